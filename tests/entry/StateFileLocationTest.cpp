/*
 * Covers the choice of the place where the state file is kept, and the creation of its folders.
 * UserStateFolder and HomeFolder turn environment values into absolute folders, StateFileLocation
 * picks between the program's folder and the user's, and CreateStateFileFolder then makes what is
 * missing. Only that last step may change the disk; the decision before it must leave no trace.
 * Tests that rely on permission bits set up their folders first and go on only once
 * PermissionBitsApply holds.
 */
#include "entry/StateFileLocation.h"

#include "files/IoError.h"
#include "support/PermissionBitsApply.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The mask keeps the read, write and execute bits and drops the special ones, so a set-group-ID
// bit inherited from the parent folder does not disturb a comparison.
fs::perms ModeOf(const std::string& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

TEST(UserStateFolder, FollowsTheXdgRules)
{
    // A null pointer stands for a variable that is not set, as getenv reports it. A relative
    // "state" is passed over in favour of the home folder; if that is relative too, as "ann" is,
    // the result is an empty string and not a path that depends on the current folder.
    const struct {
        const char* rule;
        const char* xdgStateHome;
        const char* home;
        std::string folder;
    } rows[] = {
        {"XDG_STATE_HOME names the state folder", "/data/state", "/home/ann",
         "/data/state/brelvox"},
        {"a trailing slash adds no empty folder", "/data/state/", "/home/ann",
         "/data/state/brelvox"},
        {"without XDG_STATE_HOME, ~/.local/state", nullptr, "/home/ann",
         "/home/ann/.local/state/brelvox"},
        {"an empty XDG_STATE_HOME counts as unset", "", "/home/ann",
         "/home/ann/.local/state/brelvox"},
        {"a relative XDG_STATE_HOME is ignored", "state", "/home/ann",
         "/home/ann/.local/state/brelvox"},
        {"no absolute folder at all: none", "state", "ann", ""},
        {"nothing set: none", nullptr, nullptr, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(UserStateFolder(row.xdgStateHome, row.home), row.folder) << row.rule;
}

// $HOME as the shell expands ~, else the account's home: never a relative folder, which
// would put the state folder wherever the program was started.
TEST(HomeFolder, IsHomeWhenAbsoluteElseTheAccountsHome)
{
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    // Copied at once, because getpwuid returns storage that a later account lookup may overwrite.
    const std::string accountHome = account->pw_dir;
    const struct {
        const char* rule;
        const char* home;
        std::string folder;
    } rows[] = {
        {"an absolute HOME is the home", "/home/ann", "/home/ann"},
        {"an empty HOME gives the account's home", "", accountHome},
        {"a relative HOME gives the account's home", "ann", accountHome},
        {"no HOME gives the account's home", nullptr, accountHome},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HomeFolder(row.home), row.folder) << row.rule;
}

// The program's folder decides: a copy the user may write keeps its file beside it, as
// before, unless it is the installed program, which even root may write; a folder the user
// may not write sends the file to the user's state folder, and without one that the user
// alone may change the scores are kept nowhere.
TEST(StateFileLocation, BesideTheProgramOnlyWhereTheUserMayWriteItsFolderAndItIsNotInstalled)
{
    ScratchFolder folder;
    for (const char* created : {"portable", "bin", "read-only", "home", "shared"})
        fs::create_directory(folder.file(created));
    // The owner can list and enter this folder but cannot create a file in it.
    fs::permissions(folder.file("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
    // Set explicitly because the umask would otherwise take write permission away from the folder
    // as created; fs::permissions is not subject to it.
    fs::permissions(folder.file("shared"), fs::perms::all);
    // Nothing below home exists yet, so the rows that choose this folder also show that it need
    // not exist to be chosen.
    const std::string user = folder.file("home/.local/state/brelvox");
    const std::string bin = folder.file("bin");

    // Permission bits do not hold root back, so without this the read-only folder would count as
    // writable in a run as root.
    PermissionBitsApply bits;
    ASSERT_TRUE(bits.holds());
    // A choice has one of three forms here: a path, nothing at all, or no path but the name of the
    // folder that was refused.
    const struct {
        const char* rule;
        std::string programFolder;
        std::string userFolder;
        StateFileChoice choice;
    } rows[] = {
        {"a writable folder keeps the file beside the program", folder.file("portable"), user,
         {folder.file("portable/wais3_index.txt"), std::nullopt}},
        {"the installed program uses the user's folder, though it may write its own", bin, user,
         {user + "/wais3_index.txt", std::nullopt}},
        {"the installed program by another spelling", folder.file("home/../bin"), user,
         {user + "/wais3_index.txt", std::nullopt}},
        {"a read-only folder sends it to the user's state folder", folder.file("read-only"), user,
         {user + "/wais3_index.txt", std::nullopt}},
        {"a missing folder cannot be written either", folder.file("gone"), user,
         {user + "/wais3_index.txt", std::nullopt}},
        {"without a user state folder the scores are kept nowhere", folder.file("read-only"), "",
         {std::nullopt, std::nullopt}},
        {"the installed program never falls back to its own folder", bin, "",
         {std::nullopt, std::nullopt}},
        {"a state folder open to others is refused", bin, folder.file("shared"),
         {std::nullopt, folder.file("shared")}},
    };
    for (const auto& row : rows) {
        // The same bin is given as the installed folder for every row. "home/../bin" has to match
        // it, so comparing the two paths as plain strings would not be enough.
        const StateFileChoice choice = StateFileLocation(row.programFolder, bin, row.userFolder);
        EXPECT_EQ(choice.path, row.choice.path) << row.rule;
        EXPECT_EQ(choice.refusedFolder, row.choice.refusedFolder) << row.rule;
    }
    EXPECT_FALSE(fs::exists(folder.file("home/.local"))) << "deciding creates nothing";
    // Finding out whether a folder can be written must not leave a trial file behind in it.
    EXPECT_TRUE(fs::is_empty(bin));
}

TEST(CreateStateFileFolder, CreatesTheMissingFoldersForTheUserAlone)
{
    ScratchFolder folder;
    fs::create_directory(folder.file("home"));
    // Mode 0755 differs from the 0700 expected of the new folders, so a change to the existing
    // folder would be noticed.
    fs::permissions(folder.file("home"), fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);

    CreateStateFileFolder(folder.file("home/.local/state/brelvox/wais3_index.txt"));

    // Each level is checked, since a private last folder alone would still leave the ones above it
    // open to others.
    for (const char* created : {"home/.local", "home/.local/state", "home/.local/state/brelvox"})
        EXPECT_EQ(ModeOf(folder.file(created)), fs::perms::owner_all) << created;
    EXPECT_EQ(ModeOf(folder.file("home")), fs::perms::owner_all | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read |
                                               fs::perms::others_exec)
        << "an existing folder keeps its mode";
    EXPECT_FALSE(fs::exists(folder.file("home/.local/state/brelvox/wais3_index.txt")));

    // Again, with everything in place: nothing to do, nothing raised.
    CreateStateFileFolder(folder.file("home/.local/state/brelvox/wais3_index.txt"));
}

TEST(CreateStateFileFolder, AFolderThatCannotBeCreatedIsAnIoError)
{
    ScratchFolder folder;
    fs::create_directory(folder.file("home"));
    fs::permissions(folder.file("home"), fs::perms::owner_read | fs::perms::owner_exec);

    // Declared after the scratch folder and so destroyed before it: the cleanup runs when this
    // object has already ended.
    PermissionBitsApply bits;
    ASSERT_TRUE(bits.holds());
    try {
        CreateStateFileFolder(folder.file("home/.local/state/brelvox/wais3_index.txt"));
        // Reached only if the call returns normally; without this line a missing exception would
        // let the test pass.
        ADD_FAILURE() << "no error raised";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), IoError::FileAccessDenied);
    }
}

} // namespace
