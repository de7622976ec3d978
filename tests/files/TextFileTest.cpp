#include "files/TextFile.h"

#include "files/IoError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "brelvox-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

int CodeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

TEST_F(TextFileTest, ReplacesContentAndLeavesNoTemporaryFile)
{
    const std::string file = path("results.txt");
    ReplaceFileAtomically(file, "first\r\n");
    ReplaceFileAtomically(file, "second\r\n");
    EXPECT_EQ(ReadWholeFile(file), "second\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, EmptyContentWritesAnEmptyFile)
{
    ReplaceFileAtomically(path("empty.txt"), "");
    EXPECT_TRUE(FileExists(path("empty.txt")));
    EXPECT_EQ(fs::file_size(path("empty.txt")), 0u);
}

TEST_F(TextFileTest, AFailedWriteLeavesTheEarlierFileIntact)
{
    const std::string file = path("results.txt");
    ReplaceFileAtomically(file, "kept");
    EXPECT_EQ(CodeOf([&] { ReplaceFileAtomically(file + "/inside", "x"); }),
              IoError::InvalidFilename);
    EXPECT_EQ(ReadWholeFile(file), "kept");
}

TEST_F(TextFileTest, FailuresCarryTheMessageTheUserSees)
{
    struct {
        const char* rule;
        std::function<void()> operation;
        int code;
        const char* message;
    } cases[] = {
        {"a full disk", [] { ReplaceFileAtomically("/dev/full", "report"); }, IoError::DiskFull,
         "Disk full"},
        {"a folder that refuses writes", [] { ReplaceFileAtomically("/sys/results.txt", "x"); },
         IoError::FileAccessDenied, "File access denied"},
        {"a path that is a folder", [this] { ReplaceFileAtomically(m_folder.string(), "x"); },
         IoError::FileAccessDenied, "File access denied"},
        {"a missing folder", [this] { ReplaceFileAtomically(path("missing/results.txt"), "x"); },
         IoError::InvalidFilename, "Invalid filename"},
        {"reading a missing file", [this] { ReadWholeFile(path("absent.txt")); },
         IoError::FileNotFound, "File not found"},
    };
    for (const auto& c : cases) {
        try {
            c.operation();
            ADD_FAILURE() << c.rule << ": no error";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), c.code) << c.rule;
            EXPECT_STREQ(error.what(), c.message) << c.rule;
        }
    }
}

TEST(IoError, CodesWithoutAMessageAreNumbered)
{
    EXPECT_EQ(IoError::MessageFor(32), "I/O error 32");
    EXPECT_EQ(IoError::FromErrno(EMFILE).code(), IoError::TooManyOpenFiles);
    EXPECT_STREQ(IoError(IoError::InvalidNumericInput).what(), "Invalid numeric input");
}

TEST_F(TextFileTest, DeletingAMissingFileIsNoError)
{
    EXPECT_NO_THROW(DeleteFileIfPresent(path("absent.txt")));
    ReplaceFileAtomically(path("present.txt"), "x");
    DeleteFileIfPresent(path("present.txt"));
    EXPECT_FALSE(FileExists(path("present.txt")));
}

} // namespace
