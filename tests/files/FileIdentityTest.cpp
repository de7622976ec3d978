/*
 * Checks that a file's identity depends on where a path leads and not on how it is written, even
 * for a file that does not exist yet, and that some paths have no identity.
 */
#include "files/FileIdentity.h"

#include "FilesFixture.h"

namespace {

using FileIdentityTest = FilesTest;

// Every way of naming one file gives the same identity, so that no output can overwrite
// an input or another output under another name.
TEST_F(FileIdentityTest, EveryNameOfAFileIsTheSameFile)
{
    WriteBytes(path("cases.csv"), "id,VC,PO,WM,PS\n");
    fs::create_symlink("cases.csv", path("link.csv"));
    fs::create_hard_link(path("cases.csv"), path("hard.csv"));
    fs::create_directory(path("sub"));
    // A link's target is resolved from the folder that holds the link, so this one leads from sub
    // to new.csv beside it, which is never created.
    fs::create_symlink("../new.csv", path("sub/dangling.csv"));
    WriteBytes(path("other.csv"), "other");

    const auto same = [](const std::string& a, const std::string& b) {
        const std::optional<FileIdentity> first = IdentityOfPath(a);
        const std::optional<FileIdentity> second = IdentityOfPath(b);
        // Both identities must exist, because two empty optionals compare equal and two failed
        // lookups would pass for the same file.
        return first && second && *first == *second;
    };
    const std::string cases = path("cases.csv");
    EXPECT_TRUE(same(cases, path("link.csv"))) << "a symbolic link";
    EXPECT_TRUE(same(cases, path("hard.csv"))) << "a hard link";
    EXPECT_TRUE(same(cases, path("sub/../cases.csv"))) << "another spelling";
    EXPECT_TRUE(same(path("new.csv"), path("sub/../new.csv"))) << "a file yet to be created";
    EXPECT_TRUE(same(path("new.csv"), path("sub/dangling.csv"))) << "a link to it";
    EXPECT_FALSE(same(cases, path("other.csv")));
    EXPECT_FALSE(same(path("new.csv"), path("newer.csv")));
    EXPECT_FALSE(IdentityOfPath("/dev/null")) << "a device overwrites no file";
    EXPECT_FALSE(IdentityOfPath(path("missing/new.csv")));
}

} // namespace
