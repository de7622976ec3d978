#include "files/LinkResolution.h"

#include "FilesFixture.h"

#include "files/RereadableInput.h"
#include "files/TextFile.h"
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using LinkResolutionTest = FilesTest;

constexpr uid_t Root = 0;
constexpr uid_t Nobody = 65534;
constexpr uid_t FolderOwner = 4242;
constexpr uid_t OtherUser = 5353;

// The system's own rule for links in sticky folders that everyone may write.
TEST(MayFollowLink, ALinkInASharedStickyFolderIsFollowedOnlyWhenItsOwnerIsTrusted)
{
    const struct {
        const char* rule;
        uid_t linkOwner;
        uid_t folderOwner;
        mode_t folderMode;
        uid_t follower;
        bool followed;
    } rows[] = {
        {"any link in a folder only its owner may write", OtherUser, FolderOwner, 0755, Nobody,
         true},
        {"any link in a folder all may write that is not sticky", OtherUser, FolderOwner, 0777,
         Nobody, true},
        {"any link in a sticky folder that only its group may write", OtherUser, FolderOwner, 01770,
         Nobody, true},
        {"the follower's own link in a shared sticky folder", Nobody, Root, 01777, Nobody, true},
        {"the folder owner's link in a shared sticky folder", Root, Root, 01777, Nobody, true},
        {"another user's link in a shared sticky folder", OtherUser, Root, 01777, Nobody, false},
        {"another user's link in a shared sticky folder, followed by root", OtherUser, Root, 01777,
         Root, false},
        {"root's link in another user's shared sticky folder", Root, FolderOwner, 01777, Nobody,
         false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MayFollowLink(row.linkOwner, row.folderOwner, row.folderMode, row.follower),
                  row.followed)
            << row.rule;
}

TEST_F(LinkResolutionTest, LinksAreFollowedToWhereTheSystemWouldGo)
{
    fs::create_directories(path("data/deep"));
    fs::create_symlink("data/deep", path("to-deep"));
    fs::create_symlink("../new.csv", path("data/up-to-new"));
    fs::create_symlink(path("data/deep"), path("absolute-to-deep"));
    fs::create_symlink("to-deep", path("link-to-link"));

    const struct {
        const char* rule;
        std::string path;
        std::string reached;
    } rows[] = {
        {"a path without links stays as it is", path("data/results.csv"), path("data/results.csv")},
        {"a relative link is read from its own folder", path("data/up-to-new"), path("new.csv")},
        {"a link to a folder on the way is followed", path("to-deep/results.csv"),
         path("data/deep/results.csv")},
        {"\"..\" leaves the folder a link led to", path("to-deep/../results.csv"),
         path("data/results.csv")},
        {"an absolute link starts again at the root", path("absolute-to-deep/x.csv"),
         path("data/deep/x.csv")},
        {"a link to a link is followed to its end", path("link-to-link/x.csv"),
         path("data/deep/x.csv")},
        {"names below a missing folder are taken as they are", path("missing/a/../b.csv"),
         path("missing/a/../b.csv")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FollowLinks(row.path).path, row.reached) << row.rule;

    fs::create_symlink("loop", path("loop"));
    EXPECT_EQ(CodeOf([&] { FollowLinks(path("loop")); }), IoError::InvalidFilename)
        << "a loop of links";
}

// A pipe or a device behind one of the system's links (/dev/stdout while standard output
// is a pipe) leads to no path of its own: the link is where the path ends.
TEST_F(LinkResolutionTest, ALinkToAPipeIsOpenedAsItIs)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string viaProc = "/proc/self/fd/" + std::to_string(pipeEnds[1]);
    fs::create_symlink(viaProc, path("to-pipe"));
    EXPECT_EQ(FollowLinks(path("to-pipe")).path, path("to-pipe"));
    ReplaceFileAtomically(path("to-pipe"), "through the pipe");
    ::close(pipeEnds[1]);
    char got[32] = {};
    EXPECT_EQ(std::string(got, static_cast<std::size_t>(::read(pipeEnds[0], got, sizeof got))),
              "through the pipe");
    ::close(pipeEnds[0]);
    EXPECT_TRUE(fs::is_symlink(path("to-pipe"))) << "the link stays";
}

// An open file without a name (one made in memory, or deleted since it was opened) is
// reached through the system's link to it, whose text names no path.
TEST_F(LinkResolutionTest, ALinkToAFileWithoutANameIsOpenedAsItIs)
{
    const int file = ::memfd_create("notes", MFD_CLOEXEC);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "Seen twice\n", 11), 11);
    const std::string viaProc = "/proc/self/fd/" + std::to_string(file);
    EXPECT_EQ(FollowLinks(viaProc).path,
              "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(file));
    EXPECT_EQ(ReadSmallRegularFile(viaProc, 1024), "Seen twice\n");
    ::close(file);
}

// Between the walk of a path and the opening of what it reached, another program swaps the
// file for a link to the clinician's thesis: the open refuses the link instead of following
// it, and a link the walk kept on purpose (to a pipe) is still opened through.
TEST_F(LinkResolutionTest, AFileSwappedForALinkAfterTheWalkIsRefused)
{
    WriteBytes(path("cases.csv"), "id,VC,PO,WM,PS\n");
    WriteBytes(path("thesis.csv"), "the thesis\n");
    const FollowedPath reached = FollowLinks(path("cases.csv"));
    EXPECT_FALSE(reached.endsAtLink);
    fs::remove(path("cases.csv"));
    fs::create_symlink(path("thesis.csv"), path("cases.csv"));
    try {
        OpenFollowedPath(reached, O_RDONLY);
        ADD_FAILURE() << "the link was followed";
    } catch (const IoError& error) {
        EXPECT_EQ(error.detail(), "it is a symbolic link, which is not followed here");
    }

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    fs::create_symlink("/proc/self/fd/" + std::to_string(pipeEnds[1]), path("to-pipe"));
    const FollowedPath toPipe = FollowLinks(path("to-pipe"));
    EXPECT_TRUE(toPipe.endsAtLink);
    EXPECT_TRUE(OpenFollowedPath(toPipe, O_WRONLY).isOpen());
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// Another user plants a link in a sticky folder that all may write, under the name of a
// file a clinician is about to write or read there, pointing to the clinician's thesis.
// Writing, reading a small file and reading a batch file all refuse it, whoever runs the
// program, and the thesis is left as it was; a link the runner or the folder's owner made
// is followed.
TEST_F(LinkResolutionTest, ALinkPlantedByAnotherUserInASharedFolderIsNeverFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as several users";
    fs::permissions(m_folder, fs::perms::others_exec, fs::perm_options::add);
    const std::string shared = path("shared");
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), FolderOwner, FolderOwner), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string home = path("home");
    fs::create_directory(home);
    ASSERT_EQ(::chown(home.c_str(), Nobody, Nobody), 0);
    const std::string thesis = home + "/thesis.csv";
    const std::string planted = shared + "/results.csv";
    const std::string plantedFolder = shared + "/reports";

    const struct {
        const char* rule;
        uid_t runner;
        uid_t linkOwner;
        bool followed;
    } rows[] = {
        {"root and another user's link", Root, OtherUser, false},
        {"an ordinary user and another user's link", Nobody, OtherUser, false},
        {"an ordinary user and root's link in a folder root does not own", Nobody, Root, false},
        {"root and the folder owner's link", Root, FolderOwner, true},
        {"an ordinary user and the folder owner's link", Nobody, FolderOwner, true},
        {"an ordinary user and their own link", Nobody, Nobody, true},
    };
    enum Outcome { Followed = 0, Refused = 1, OtherError = 2, NoSuchUser = 3 };
    for (const auto& row : rows) {
        for (const std::string& link : {planted, plantedFolder}) {
            fs::remove(link);
            fs::create_symlink(link == planted ? thesis : home, link);
            ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);
        }
        const std::string viaFolder = plantedFolder + "/thesis.csv";
        const struct {
            const char* what;
            std::function<void()> operation;
        } operations[] = {
            {"a write", [&] { ReplaceFileAtomically(planted, "overwritten"); }},
            {"a write through a linked folder",
             [&] { ReplaceFileAtomically(viaFolder, "overwritten"); }},
            {"a small file read", [&] { ReadSmallRegularFile(planted, 1024); }},
            {"a batch file read", [&] { RereadableInput input(planted); }},
        };
        for (const auto& operation : operations) {
            WriteBytes(thesis, "the clinician's thesis");
            ASSERT_EQ(::chown(thesis.c_str(), Nobody, Nobody), 0);
            const ChildEnd end = RunInChild([&] {
                const gid_t groups[] = {static_cast<gid_t>(row.runner)};
                if (::setgroups(1, groups) != 0 || ::setgid(row.runner) != 0 ||
                    ::setuid(row.runner) != 0)
                    return NoSuchUser;
                try {
                    operation.operation();
                } catch (const RefusedLink&) {
                    return Refused;
                } catch (const IoError&) {
                    return OtherError;
                }
                return Followed;
            });
            EXPECT_EQ(end.exitStatus, row.followed ? Followed : Refused)
                << row.rule << ", " << operation.what;
            if (!row.followed) {
                EXPECT_EQ(ReadBytes(thesis), "the clinician's thesis")
                    << row.rule << ", " << operation.what;
            }
        }
    }
}

} // namespace
