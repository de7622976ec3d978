#include "files/FileReplacement.h"

#include "FilesFixture.h"

#include "files/TextFile.h"
#include "support/ChildProcess.h"
#include "support/PermissionBitsApply.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

using FileReplacementTest = FilesTest;

constexpr uid_t Nobody = 65534;
constexpr gid_t Users = 100;

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

mode_t ModeOf(const std::string& path)
{
    return StatOf(path).st_mode & 07777;
}

// Sets the process's umask while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) {}
    ~Umask() { ::umask(m_saved); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_saved;
};

// A report the clinician made private stays private; a file shared with a group stays
// shared, and stays theirs.
TEST_F(FileReplacementTest, ReplacedFileKeepsItsModeOwnerGroupAndAttributes)
{
    const bool root = ::geteuid() == 0;
    const Umask typical(022);
    for (const mode_t mode : {0600, 0640, 0660, 0604, 0664}) {
        SCOPED_TRACE(std::to_string(mode));
        const std::string file = path("report.txt");
        WriteBytes(file, "earlier");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        if (root) {
            ASSERT_EQ(::chown(file.c_str(), Nobody, Users), 0);
        }
        const bool attributes =
            ::setxattr(file.c_str(), "user.brelvox.origin", "clinic", 6, 0) == 0;

        ReplaceFileAtomically(file, "new content");

        EXPECT_EQ(ReadBytes(file), "new content");
        EXPECT_EQ(ModeOf(file), mode);
        if (root) {
            EXPECT_EQ(StatOf(file).st_uid, Nobody) << "root keeps the user's file theirs";
            EXPECT_EQ(StatOf(file).st_gid, Users);
        }
        if (attributes) {
            char value[16] = {};
            EXPECT_EQ(::getxattr(file.c_str(), "user.brelvox.origin", value, sizeof value), 6);
            EXPECT_STREQ(value, "clinic");
        }
        fs::remove(file);
    }
}

TEST_F(FileReplacementTest, NewFileFollowsTheUmaskOrIsTheOwnersAlone)
{
    for (const mode_t mask : {022, 027, 077}) {
        const Umask umask(mask);
        ReplaceFileAtomically(path("saved.txt"), "x");
        ReplaceFileAtomically(path("state.txt"), "x", NewFileAccess::OwnerOnly);
        EXPECT_EQ(ModeOf(path("saved.txt")), 0666 & ~mask) << "umask " << mask;
        EXPECT_EQ(ModeOf(path("state.txt")), 0600u) << "umask " << mask;
        fs::remove(path("saved.txt"));
        fs::remove(path("state.txt"));
    }
}

// A user who may not give a file to another user still keeps the group it was shared with.
TEST_F(FileReplacementTest, ReplacingAnotherUsersFileKeepsItsGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two users";
    const std::string shared = path("shared");
    fs::create_directory(shared);
    fs::permissions(m_folder, fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(::chown(shared.c_str(), 0, Users), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0770), 0);
    const std::string file = shared + "/results.csv";
    WriteBytes(file, "earlier");
    ASSERT_EQ(::chown(file.c_str(), 1, Users), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0660), 0);

    // The other user belongs to the group, which is not their own group.
    const ChildEnd end = RunInChild([&] {
        const gid_t groups[] = {Users};
        if (::setgroups(1, groups) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            return 2;
        try {
            ReplaceFileAtomically(file, "new content");
        } catch (const IoError&) {
            return 1;
        }
        return 0;
    });
    ASSERT_EQ(end.exitStatus, 0);
    EXPECT_EQ(ReadBytes(file), "new content");
    EXPECT_EQ(StatOf(file).st_uid, Nobody) << "the replacing user owns the new file";
    EXPECT_EQ(StatOf(file).st_gid, Users);
    EXPECT_EQ(ModeOf(file), 0660u);
}

// Where the temporary file is while the content is written: open to its owner alone, and
// without a name anyone could find in the folder.
TEST_F(FileReplacementTest, ContentIsPrivateAndOutOfSightUntilCommitted)
{
    const Umask typical(022);
    const std::string file = path("report.txt");
    WriteBytes(file, "earlier");
    FileReplacement replacement(file);
    replacement.write(std::string(200 * 1024, 'r'));

    EXPECT_EQ(fileNames(), std::vector<std::string>{"report.txt"});
    EXPECT_EQ(ReadBytes(file), "earlier");
    int temporaries = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (error || target.rfind(m_folder.string() + "/", 0) != 0)
            continue;
        ++temporaries;
        EXPECT_EQ(ModeOf(entry.path().string()), 0600u) << target;
    }
    EXPECT_EQ(temporaries, 1);

    // Of outputs that belong together, none gets a name before all are ready: one killed
    // while another is synced must leave nothing behind.
    replacement.prepare();
    EXPECT_EQ(fileNames(), std::vector<std::string>{"report.txt"});
    EXPECT_EQ(ReadBytes(file), "earlier");

    replacement.commit();
    EXPECT_EQ(ReadBytes(file), std::string(200 * 1024, 'r'));
    EXPECT_EQ(fileNames(), std::vector<std::string>{"report.txt"});
}

TEST_F(FileReplacementTest, AnyNameTheFolderAllowsCanBeReplaced)
{
    const std::string longest(NAME_MAX, 'n');
    ReplaceFileAtomically(path(longest), "first");
    ReplaceFileAtomically(path(longest), "second");
    EXPECT_EQ(ReadBytes(path(longest)), "second");
    EXPECT_EQ(fileNames(), std::vector<std::string>{longest});
}

TEST_F(FileReplacementTest, AbandonedOrKilledReplacementLeavesNoTrace)
{
    const std::string file = path("report.txt");
    WriteBytes(file, "earlier");
    {
        FileReplacement abandoned(file);
        abandoned.write(std::string(100 * 1024, 'a'));
    }
    EXPECT_EQ(ReadBytes(file), "earlier");
    EXPECT_EQ(fileNames(), std::vector<std::string>{"report.txt"});

    // Killed while it writes, as kill -9 or a power cut would end it.
    int written[2];
    ASSERT_EQ(::pipe(written), 0);
    const ChildEnd end = RunInChild([&] {
        FileReplacement killed(file);
        killed.write(std::string(1024 * 1024, 'k'));
        ::write(written[1], "w", 1);
        ::raise(SIGKILL);
        return 0;
    });
    ::close(written[1]);
    char signal = 0;
    EXPECT_EQ(::read(written[0], &signal, 1), 1) << "the child wrote before it was killed";
    ::close(written[0]);
    EXPECT_EQ(end.signal, SIGKILL);
    EXPECT_EQ(ReadBytes(file), "earlier");
    EXPECT_EQ(fileNames(), std::vector<std::string>{"report.txt"});
}

// A limit on the size of files is a full disk like any other: the process is not ended,
// and nothing is left of the new content.
TEST_F(FileReplacementTest, FileSizeLimitIsADiskFull)
{
    const std::string file = path("report.txt");
    WriteBytes(file, "earlier");
    const ChildEnd end = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return CodeOf([&] { ReplaceFileAtomically(file, std::string(5000, 'x')); });
    });
    EXPECT_EQ(end.signal, 0) << "ended by signal " << end.signal;
    EXPECT_EQ(end.exitStatus, IoError::DiskFull);
    EXPECT_EQ(ReadBytes(file), "earlier");
    EXPECT_EQ(fileNames(), std::vector<std::string>{"report.txt"});
}

TEST_F(FileReplacementTest, LinkIsFollowedEvenWhenItsTargetIsMissing)
{
    fs::create_directory(path("data"));
    fs::create_symlink("data/report.txt", path("to-missing"));
    WriteBytes(path("data/kept.txt"), "earlier");
    fs::create_symlink("data/kept.txt", path("to-existing"));

    ReplaceFileAtomically(path("to-missing"), "created");
    ReplaceFileAtomically(path("to-existing"), "replaced");

    EXPECT_TRUE(fs::is_symlink(path("to-missing")));
    EXPECT_TRUE(fs::is_symlink(path("to-existing")));
    EXPECT_EQ(ReadBytes(path("data/report.txt")), "created");
    EXPECT_EQ(ReadBytes(path("data/kept.txt")), "replaced");
}

// A file the program keeps for itself: a link planted at its place is replaced by the new
// file, and the file it points to is neither written nor created.
TEST_F(FileReplacementTest, LinkThatIsToBeReplacedIsNotFollowed)
{
    WriteBytes(path("clinicians.txt"), "kept");
    fs::create_symlink("clinicians.txt", path("to-existing"));
    fs::create_symlink("missing.txt", path("to-missing"));

    for (const char* link : {"to-existing", "to-missing"}) {
        ReplaceFileAtomically(path(link), "state", NewFileAccess::OwnerOnly, LinkAtPath::Replaced);
        EXPECT_FALSE(fs::is_symlink(path(link))) << link;
        EXPECT_EQ(ReadBytes(path(link)), "state") << link;
        EXPECT_EQ(ModeOf(path(link)), 0600u) << link;
    }
    EXPECT_EQ(ReadBytes(path("clinicians.txt")), "kept");
    EXPECT_FALSE(fs::exists(path("missing.txt")));
}

// In a folder that takes no new files, a file that may be written is written in place; one
// its owner made read-only is not touched, wherever it lies.
TEST_F(FileReplacementTest, FolderThatTakesNoFilesStillLetsItsWritableFilesBeWritten)
{
    const std::string writable = path("writable.txt");
    const std::string readOnly = path("read-only.txt");
    WriteBytes(writable, "earlier content, longer than the new");
    WriteBytes(readOnly, "kept");
    ASSERT_EQ(::chmod(writable.c_str(), 0640), 0);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const ino_t inode = StatOf(writable).st_ino;
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        PermissionBitsApply bits;
        ASSERT_TRUE(bits.holds());
        EXPECT_EQ(CodeOf([&] { ReplaceFileAtomically(writable, "new"); }), 0);
        EXPECT_EQ(CodeOf([&] { ReplaceFileAtomically(path("new.txt"), "x"); }),
                  IoError::FileAccessDenied);
        EXPECT_EQ(CodeOf([&] { ReplaceFileAtomically(readOnly, "x"); }), IoError::FileAccessDenied);
    }
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(writable), "new");
    EXPECT_EQ(StatOf(writable).st_ino, inode);
    EXPECT_EQ(ModeOf(writable), 0640u);
    EXPECT_EQ(ReadBytes(readOnly), "kept");

    PermissionBitsApply bits;
    EXPECT_EQ(CodeOf([&] { ReplaceFileAtomically(readOnly, "x"); }), IoError::FileAccessDenied)
        << "a read-only file in a writable folder is not replaced either";
}

} // namespace

namespace {

// A run killed between giving its temporary file a name and renaming it over the target
// (kill -9, which no handler sees) leaves the new content under that name. The next
// replacement in the folder removes such a leftover of the user's own; a file another run
// still has in use, one that was changed a moment ago, one of another user and anything
// that merely looks like one stay.
TEST_F(FileReplacementTest, ReplacementRemovesWhatAKilledRunLeftBehind)
{
    const auto leave = [&](const std::string& name, bool settled) {
        WriteBytes(path(name), "a killed run's report");
        if (settled) {
            const timespec minuteAgo[2] = {{std::time(nullptr) - 60, 0},
                                           {std::time(nullptr) - 60, 0}};
            EXPECT_EQ(::utimensat(AT_FDCWD, path(name).c_str(), minuteAgo, 0), 0);
        }
    };
    leave(".bvxKiLLed", true);
    leave(".bvxInUse1", true);
    leave(".bvxJustNw", false);
    leave(".bvxLonger1", true);
    leave("bvxNoDot01", true);
    fs::create_directory(path(".bvxFolder"));
    const FileDescriptor inUse(::open(path(".bvxInUse1").c_str(), O_RDONLY));
    ASSERT_EQ(::flock(inUse.get(), LOCK_SH), 0);
    std::vector<std::string> kept = {".bvxFolder", ".bvxInUse1", ".bvxJustNw", ".bvxLonger1",
                                     "bvxNoDot01", "results.csv"};
    if (::geteuid() == 0) {
        leave(".bvxOthers", true);
        ASSERT_EQ(::chown(path(".bvxOthers").c_str(), Nobody, Nobody), 0);
        kept.insert(kept.begin() + 3, ".bvxOthers");
    }

    ReplaceFileAtomically(path("results.csv"), "new");
    std::vector<std::string> names = fileNames();
    std::sort(names.begin(), names.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names, kept);
}

} // namespace
