// Files replaced in one step: a failed write leaves the old file as it was
// and is reported. The failures are real for root too: a folder that is a
// regular file, and a file-size limit that stops the write part-way.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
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
    ASSERT_TRUE(ReadWholeFile(Path("tape.txt"), read, error)) << error;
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

TEST_F(FileIoTest, MissingFilesFoldersAndDevicesAreReported) {
    std::string bytes, error;
    EXPECT_FALSE(ReadWholeFile(Path("none.txt"), bytes, error));
    EXPECT_FALSE(error.empty());
    for (const std::string& path : {dir_.string(), std::string("/dev/zero")}) {
        error.clear();
        EXPECT_FALSE(ReadWholeFile(path, bytes, error)) << path;
        EXPECT_FALSE(error.empty());
    }
    error.clear();
    EXPECT_FALSE(ReplaceFile("/dev/null", "rows", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace jl::testing
