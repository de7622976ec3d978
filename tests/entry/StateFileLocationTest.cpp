#include "entry/StateFileLocation.h"

#include "files/IoError.h"
#include "support/PermissionBitsApply.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::perms ModeOf(const std::string& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

TEST(UserStateFolder, FollowsTheXdgRules)
{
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

// The program's folder decides: a copy the user may write keeps its file beside it, as
// before; a folder the user may not write sends the file to the user's state folder.
TEST(StateFileLocation, BesideTheProgramOnlyWhereTheUserMayWriteItsFolder)
{
    ScratchFolder folder;
    fs::create_directory(folder.file("portable"));
    fs::create_directory(folder.file("installed"));
    fs::permissions(folder.file("installed"), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string user = folder.file("home/.local/state/brelvox");

    PermissionBitsApply bits;
    ASSERT_TRUE(bits.holds());
    const struct {
        const char* rule;
        std::string programFolder;
        std::string userFolder;
        std::string stateFile;
    } rows[] = {
        {"a writable folder keeps the file beside the program", folder.file("portable"), user,
         folder.file("portable/wais3_index.txt")},
        {"a read-only folder sends it to the user's state folder", folder.file("installed"), user,
         user + "/wais3_index.txt"},
        {"a missing folder cannot be written either", folder.file("gone"), user,
         user + "/wais3_index.txt"},
        {"without a user state folder it stays beside the program", folder.file("installed"), "",
         folder.file("installed/wais3_index.txt")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StateFileLocation(row.programFolder, row.userFolder), row.stateFile) << row.rule;
    EXPECT_FALSE(fs::exists(folder.file("home"))) << "deciding creates nothing";
}

TEST(CreateStateFileFolder, CreatesTheMissingFoldersForTheUserAlone)
{
    ScratchFolder folder;
    fs::create_directory(folder.file("home"));
    fs::permissions(folder.file("home"), fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);

    CreateStateFileFolder(folder.file("home/.local/state/brelvox/wais3_index.txt"));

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

    PermissionBitsApply bits;
    ASSERT_TRUE(bits.holds());
    try {
        CreateStateFileFolder(folder.file("home/.local/state/brelvox/wais3_index.txt"));
        ADD_FAILURE() << "no error raised";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), IoError::FileAccessDenied);
    }
}

} // namespace
