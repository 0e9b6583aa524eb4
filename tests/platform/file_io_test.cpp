// Files replaced in one step: a failed write leaves the old file as it was
// and is reported. The failures are real for root too: a folder that is a
// regular file, and a file-size limit that stops the write part-way.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/file_io.h"
#include "temp_folder.h"

namespace jl::testing {
namespace {

class FileIoTest : public TempFolderTest {
protected:
    size_t FilesInFolder() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }
};

TEST_F(FileIoTest, ReplacesAndReadsBackEveryByte) {
    std::string bytes = "\"\"\r\n\"\xA8\xFF\",\"\",\"\",\"\"\r\n";
    bytes += std::string(1, '\0');
    std::string error;
    ASSERT_TRUE(ReplaceFile(Path("tape.txt"), "old", error)) << error;
    ASSERT_TRUE(ReplaceFile(Path("tape.txt"), bytes, error)) << error;
    std::string read;
    ASSERT_TRUE(ReadWholeFile(Path("tape.txt"), read, error, 1 << 20)) << error;
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileIoTest, AFolderThatIsAFileIsReported) {
    std::ofstream(Path("plain")) << "x";
    std::string error;
    EXPECT_FALSE(ReplaceFile(Path("plain") + "/tape.txt", "rows", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(Path("plain")), "x");
}

TEST_F(FileIoTest, AWriteStoppedPartWayLeavesTheOldFile) {
    const std::string old = "\"\"\r\n\"old\",\"\",\"\",\"\"\r\n";
    std::string error;
    ASSERT_TRUE(ReplaceFile(Path("tape.txt"), old, error)) << error;

    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = ReplaceFile(Path("tape.txt"), std::string(1 << 20, 'x'), error);
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(Path("tape.txt")), old);
    EXPECT_EQ(FilesInFolder(), 1u);   // no half-written file left beside it
}

// Replaces a file on a full disk: a 64 KB memory file system mounted in a
// child process of its own, whose mount nobody else sees. Returns the
// reason given, or nothing when the system lets no such mount be made.
std::optional<std::string> ReasonOnAFullDisk(const std::string& folder) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        std::string reason = "\x01";   // no mount could be made
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
            std::string error;
            reason = ReplaceFile(folder + "/tape.txt", std::string(1 << 20, 'x'), error) ? "saved" : error;
        }
        if (write(out[1], reason.data(), reason.size()) < 0) _exit(2);
        _exit(0);
    }
    close(out[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (reason == "\x01") return std::nullopt;
    return reason;
}

TEST_F(FileIoTest, FailuresGiveTheSystemsReason) {
    // A full disk.
    const auto full = ReasonOnAFullDisk(dir_.string());
    if (!full) GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(*full, "No space left on device");
    // A file size limit, a missing folder, a file where a folder should be.
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string limited;
    ReplaceFile(Path("tape.txt"), std::string(1 << 20, 'x'), limited);
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(limited, "File too large");
    std::ofstream(Path("plain")) << "x";
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {Path("none") + "/tape.txt", "No such file or directory"},
        {Path("plain") + "/tape.txt", "Not a directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplaceFile(c.path, "rows", error));
        EXPECT_EQ(error, c.reason);
        std::string bytes;
        EXPECT_FALSE(ReadWholeFile(c.path, bytes, error, 1 << 20));
        EXPECT_EQ(error, c.reason);
    }
}

TEST_F(FileIoTest, AFileOverTheLimitIsNotRead) {
    std::ofstream(Path("big.txt"), std::ios::binary) << std::string(4097, 'x');
    std::string bytes = "kept", error;
    EXPECT_FALSE(ReadWholeFile(Path("big.txt"), bytes, error, 4096));
    EXPECT_EQ(error, "the file is larger than 4096 bytes");
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(ReadWholeFile(Path("big.txt"), bytes, error, 4097)) << error;
    EXPECT_EQ(bytes.size(), 4097u);
}

TEST_F(FileIoTest, MissingFilesFoldersAndDevicesAreReported) {
    std::string bytes, error;
    EXPECT_FALSE(ReadWholeFile(Path("none.txt"), bytes, error, 1 << 20));
    EXPECT_FALSE(error.empty());
    for (const std::string& path : {dir_.string(), std::string("/dev/zero")}) {
        error.clear();
        EXPECT_FALSE(ReadWholeFile(path, bytes, error, 1 << 20)) << path;
        EXPECT_FALSE(error.empty());
    }
    error.clear();
    EXPECT_FALSE(ReplaceFile("/dev/null", "rows", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace jl::testing
