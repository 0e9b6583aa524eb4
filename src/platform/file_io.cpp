#include "platform/file_io.h"

#include <QDateTime>
#include <QLocale>

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace jl {

namespace {

// Only regular files are read or replaced: a pipe would be waited on, a
// device read without end or replaced by a file.
// A missing file is left to the caller's own failure.
bool IsOtherThanAFile(const std::string& path) {
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular;
}

std::string SystemReason(int number) { return std::strerror(number); }

std::string TooLarge(size_t largest) {
    constexpr size_t kMegabyte = 1024 * 1024;
    const std::string size =
        largest % kMegabyte == 0 ? std::to_string(largest / kMegabyte) + " MB" : std::to_string(largest) + " bytes";
    return "the file is larger than " + size;
}

std::string Latin1(QString text) {
    // Some locales put narrow or thin spaces into their time formats.
    for (QChar& c : text) {
        if (c.unicode() > 0xFF && c.isSpace()) c = QLatin1Char(' ');
    }
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false, with errno set, when the close failed.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes every byte, going on after a short write; false with errno set.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write of nothing would never end; the system names no reason.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The file a replacement goes to: the target of a symbolic link (the link
// stays), else the path itself.
std::string TargetOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target.string();
}

// The permissions a new file gets: those of the file replaced, else what
// the user's file-creation mask leaves of read and write for everyone.
mode_t ModeFor(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, size_t largest) {
    if (IsOtherThanAFile(path)) {
        error = "it is not a file";
        return false;
    }
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        error = SystemReason(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = SystemReason(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "it is not a file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > largest) {
        error = TooLarge(largest);
        return false;
    }
    // Read to the end, whatever the size said: the file may change meanwhile,
    // but never beyond the limit.
    std::string read;
    read.resize(static_cast<size_t>(info.st_size));
    size_t have = 0;
    while (true) {
        if (have == read.size()) {
            if (read.size() >= largest + 1) break;
            read.resize(std::min(largest + 1, std::max<size_t>(read.size() * 2, 4096)));
        }
        const ssize_t got = ::read(file.get(), read.data() + have, read.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = SystemReason(errno);
            return false;
        }
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    if (have > largest) {
        error = TooLarge(largest);
        return false;
    }
    read.resize(have);
    bytes = std::move(read);
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    if (IsOtherThanAFile(path)) {
        error = "it is not a file";
        return false;
    }
    const std::string target = TargetOf(path);
    std::string temporary = target + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        error = SystemReason(errno);
        return false;
    }
    // The bytes count only once they are on disk: a full disk or a file
    // size limit may stop them at the write, the flush or the close.
    const bool written = ::fchmod(file.get(), ModeFor(target)) == 0 && WriteAll(file.get(), bytes.data(), bytes.size()) &&
                         ::fsync(file.get()) == 0 && file.Close();
    if (!written) {
        error = SystemReason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = SystemReason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string ShortDateNow() { return Latin1(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }

std::string ShortTimeNow() { return Latin1(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat)); }

}  // namespace jl
