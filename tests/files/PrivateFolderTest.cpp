/*
 * Checks IsUsersOwnFolder against real folders and links made in the fixture's folder. The first
 * test sets permission bits and compares the answer for each path with a table. The second hands a
 * folder and a link to another user, which takes root, and expects both to be refused along with
 * what is reached through that folder.
 */
#include "files/PrivateFolder.h"

#include "FilesFixture.h"

#include <unistd.h>

namespace {

using PrivateFolderTest = FilesTest;

constexpr uid_t Nobody = 65534;

// chmod sets the bits exactly, whereas the mode of a newly created folder is narrowed by the
// umask. A failed ASSERT_EQ leaves this helper only, so the test itself runs on.
void SetMode(const std::string& path, mode_t mode)
{
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// Another user could plant a link in a folder they may write, or swap the folder for
// their own: only a folder that the user alone may change is trusted, and so is every
// folder and link on the way to it.
TEST_F(PrivateFolderTest, OnlyAFolderThatNoOtherUserCanChangeIsTheUsersOwn)
{
    // Parents stand before their children, since create_directory makes one level at a time.
    for (const char* folder : {"own", "open", "group", "sticky", "sticky/inside", "open/inside"})
        fs::create_directory(path(folder));
    SetMode(path("own"), 0755);
    SetMode(path("open"), 0777);
    SetMode(path("group"), 0770);
    // In a sticky folder an entry can be renamed or removed only by its owner, the folder's owner
    // or root. That is why sticky/inside passes while open/inside, with no such guard, does not.
    SetMode(path("sticky"), 01777);
    SetMode(path("sticky/inside"), 0700);
    // These targets are relative, so they resolve from the folder that holds the link.
    fs::create_symlink("own", path("link-to-own"));
    fs::create_symlink("open/inside", path("link-through-open"));
    fs::create_symlink("missing/state", path("link-to-nowhere"));

    const struct {
        const char* rule;
        std::string folder;
        bool usersOwn;
    } rows[] = {
        {"the user's folder, which others may read", path("own"), true},
        {"a folder open to all", path("open"), false},
        {"a folder its group may write", path("group"), false},
        {"a folder yet to be created in the user's own", path("own/state/brelvox"), true},
        {"a folder yet to be created in one open to all", path("open/brelvox"), false},
        {"the user's folder in a folder open to all", path("open/inside"), false},
        {"the user's folder in a sticky folder, as in /tmp", path("sticky/inside"), true},
        {"reached through the user's own link", path("link-to-own"), true},
        {"a link that leads through a folder open to all", path("link-through-open"), false},
        {"a link that leads nowhere", path("link-to-nowhere"), false},
        {"a relative folder", "state/brelvox", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsUsersOwnFolder(row.folder), row.usersOwn) << row.rule;
}

TEST_F(PrivateFolderTest, AFolderOrLinkOfAnotherUserIsNotTheUsersOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    fs::create_directory(path("theirs"));
    fs::create_directory(path("mine"));
    fs::create_directory(path("theirs/inside"));
    ASSERT_EQ(::chown(path("theirs").c_str(), Nobody, Nobody), 0);
    fs::create_symlink(path("mine"), path("their-link"));
    // lchown changes the link itself; chown would follow it and give away "mine", which the last
    // check needs to stay the user's.
    ASSERT_EQ(::lchown(path("their-link").c_str(), Nobody, Nobody), 0);
    fs::create_symlink(path("theirs/inside"), path("my-link-into-theirs"));

    EXPECT_FALSE(IsUsersOwnFolder(path("theirs"))) << "a folder of another user";
    EXPECT_FALSE(IsUsersOwnFolder(path("theirs/inside")))
        << "the user's folder inside another user's, who may swap it";
    EXPECT_FALSE(IsUsersOwnFolder(path("their-link"))) << "a link of another user";
    EXPECT_FALSE(IsUsersOwnFolder(path("my-link-into-theirs")))
        << "the user's link into another user's folder";
    EXPECT_TRUE(IsUsersOwnFolder(path("mine")));
}

} // namespace
