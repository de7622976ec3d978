/*
 * Exercises the whole-file operations (replace, bounded read, delete) in a scratch folder, and the
 * translation of system error numbers into IoError codes, messages and details. The file tests
 * write through ReplaceFileAtomically or WriteBytes and then look at the bytes and at the folder's
 * listing, so stray files count as well as content. The failure tests provoke real system errors
 * or hand errno values to FromErrno. Reads that could block run in a child process, whose exit
 * status carries the verdict back.
 */
#include "files/TextFile.h"

#include "FilesFixture.h"

#include "support/ChildProcess.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

using TextFileTest = FilesTest;

TEST_F(TextFileTest, ReplacesContentAndLeavesNoTemporaryFile)
{
    const std::string file = path("results.txt");
    // The first call creates the file and the second meets an existing one, so both ways of
    // writing are covered. The listing must then hold this one name, which a leftover temporary
    // file would break.
    ReplaceFileAtomically(file, "first\r\n");
    ReplaceFileAtomically(file, "second\r\n");
    EXPECT_EQ(ReadBytes(file), "second\r\n");
    EXPECT_EQ(fileNames(), std::vector<std::string>{"results.txt"});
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
    // A regular file stands where a folder is needed, so the write cannot even begin. The error is
    // InvalidFilename, and the file used as a folder must keep its bytes.
    EXPECT_EQ(CodeOf([&] { ReplaceFileAtomically(file + "/inside", "x"); }),
              IoError::InvalidFilename);
    EXPECT_EQ(ReadBytes(file), "kept");
}

TEST_F(TextFileTest, FailuresCarryTheMessageTheUserSees)
{
    // The paths provoke genuine errors: on Linux every write to /dev/full fails for lack of space,
    // and /sys lets nobody create files, root included. The last two rows differ on purpose: a
    // missing folder while writing is an invalid filename, a missing file while reading is a file
    // not found.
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
        {"reading a missing file", [this] { ReadSmallRegularFile(path("absent.txt"), 10); },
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
    // Code 32 has no wording of its own and shows as a number, while EMFILE maps to a named code.
    EXPECT_EQ(IoError::MessageFor(32), "I/O error 32");
    EXPECT_EQ(IoError::FromErrno(EMFILE).code(), IoError::TooManyOpenFiles);
    EXPECT_STREQ(IoError(IoError::InvalidNumericInput).what(), "Invalid numeric input");
}

// The error numbers of the system overlap the codes that have messages: each must still
// read as what it is, never as another error's message.
TEST(IoError, SystemErrorsWithoutAMessageNeverReadAsAnotherError)
{
    // System errors without a code of their own are shown as 1000 plus errno. On Linux EPIPE is 32
    // and ESPIPE is 29, the very codes that EBUSY and EIO are given here; without the offset a
    // broken pipe would read as a held file.
    const struct {
        const char* rule;
        int osError;
        const char* message;
    } rows[] = {
        {"an interrupted call (4) is no lack of files", EINTR, "I/O error 1004"},
        {"a missing device (6) is numbered", ENXIO, "I/O error 1006"},
        {"a broken pipe (32) is not a held file", EPIPE, "I/O error 1032"},
        {"an illegal seek (29) is not a failed device", ESPIPE, "I/O error 1029"},
        {"a held file keeps its own number", EBUSY, "I/O error 32"},
        {"a failed device keeps its own number", EIO, "I/O error 29"},
        {"a named error keeps its message", ENOENT, "File not found"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(IoError::FromErrno(row.osError).what(), row.message) << row.rule;
}

// Where the message leaves the cause open and the user can mend it, the error says it.
TEST(IoError, CausesTheMessageLeavesOpenAreGiven)
{
    // EROFS, EISDIR and EACCES share the message "File access denied", so the detail alone tells
    // them apart. For EACCES it stays empty, as there is nothing to add.
    const struct {
        const char* rule;
        int osError;
        const char* message;
        const char* detail;
    } rows[] = {
        {"a read-only file system", EROFS, "File access denied", "the file system is read-only"},
        {"a folder", EISDIR, "File access denied", "it is a folder, not a file"},
        {"a pipe nobody reads", ENXIO, "I/O error 1006",
         "no program reads from the pipe, or the device is not there"},
        {"a pipe whose reader has gone", EPIPE, "I/O error 1032",
         "the program that read from the pipe has ended"},
        {"a file where a folder should be", ENOTDIR, "Invalid filename",
         "a part of the path is not a folder"},
        {"a refusal says no more than the system does", EACCES, "File access denied", ""},
    };
    for (const auto& row : rows) {
        const IoError error = IoError::FromErrno(row.osError);
        EXPECT_STREQ(error.what(), row.message) << row.rule;
        EXPECT_EQ(error.detail(), row.detail) << row.rule;
    }
}

TEST_F(TextFileTest, DeletingAMissingFileIsNoError)
{
    EXPECT_NO_THROW(DeleteFileIfPresent(path("absent.txt")));
    // The second half shows that a file which does exist is really removed; a function that did
    // nothing would pass the first check.
    ReplaceFileAtomically(path("present.txt"), "x");
    DeleteFileIfPresent(path("present.txt"));
    EXPECT_FALSE(FileExists(path("present.txt")));
}

TEST_F(TextFileTest, SmallFileIsReadUpToItsBound)
{
    WriteBytes(path("four.txt"), "1234");
    // The bound is inclusive: four bytes fit a bound of 4. With a bound of 3 the result is
    // nullopt, not the first three bytes.
    EXPECT_EQ(ReadSmallRegularFile(path("four.txt"), 4), "1234");
    EXPECT_EQ(ReadSmallRegularFile(path("four.txt"), 3), std::nullopt);
    WriteBytes(path("empty.txt"), "");
    // An empty file gives an empty string, which is a value and distinct from the nullopt of a
    // file that is too long.
    EXPECT_EQ(ReadSmallRegularFile(path("empty.txt"), 0), "");
}

// Each read runs in a child process that is killed after a few seconds: a reader that
// waited for a writer, or read an endless device, would otherwise hang the test.
TEST_F(TextFileTest, SmallFileReaderRefusesWhatIsNotAFileWithoutWaiting)
{
    const std::string fifo = path("state.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("link-to-zero"));
    const struct {
        const char* rule;
        std::string path;
    } rows[] = {
        {"a FIFO that nobody writes to", fifo},
        {"an endless device", "/dev/zero"},
        {"a link to one", path("link-to-zero")},
        {"a folder", m_folder.string()},
    };
    // The child's exit status is all that tells the parent what happened, so the two outcomes are
    // plain numbers.
    constexpr int Refused = 0;
    constexpr int Read = 1;
    for (const auto& row : rows) {
        const ChildEnd end = RunInChild(
            [&] {
                try {
                    ReadSmallRegularFile(row.path, 4096);
                    // Any return without an exception counts as Read, even one with nullopt, so
                    // treating the endless device as merely too long would fail the row.
                    return Read;
                } catch (const NotARegularFile& error) {
                    // The right exception with another code is also reported as Read, to fail the
                    // row.
                    return error.code() == IoError::FileAccessDenied ? Refused : Read;
                }
            },
            5);
        // Checked apart from the status, so that a hanging read is told from one that ended with
        // the wrong outcome.
        EXPECT_FALSE(end.timedOut) << row.rule << ": the read did not come back";
        EXPECT_EQ(end.exitStatus, Refused) << row.rule;
    }
}

} // namespace
