// Another user of the machine plants links in a sticky folder that all may write, such as
// /tmp, under the names a clinician is about to give the tool, pointing to the clinician's
// own files.
#include "ReportTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr long Root = 0;
constexpr long Nobody = 65534;
// Needs only to differ from the two users that run the tool. Ownership is set by number, so no
// account with this id has to exist.
constexpr uid_t OtherUser = 5353;

TEST(SharedFolderLinks, ALinkAnotherUserPlantedIsRefusedForEveryOutputAndInput)
{
    // Giving files to other users and running the tool as one of them both take root's rights.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as several users";
    ScratchFolder folder;
    // Without the right to pass through the scratch folder, the run as Nobody could not reach
    // `shared` or `home` at all and would fail for another reason than the link.
    fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
    const std::string shared = folder.file("shared");
    const std::string home = folder.file("home");
    fs::create_directory(shared);
    fs::create_directory(home);
    // Sticky and writable by all. The mode is set by chmod because the umask cuts down the one a
    // new folder is created with.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(home.c_str(), Nobody, Nobody), 0);
    const std::string cases = home + "/cases.csv";
    fs::copy_file(std::string(EXAMPLES_DIR) + "/cases.csv", cases);
    fs::copy_file(std::string(EXAMPLES_DIR) + "/wais3.brelvox.toml", home + "/wais3.brelvox.toml");
    WriteBytes(home + "/notes.txt", "seen in clinic\n");
    // The file does not exist yet while the links are planted. A symbolic link may lead to a
    // missing target, and the loop below writes the file before each run.
    const std::string thesis = home + "/thesis.csv";

    // Each link lies in the shared folder, belongs to the other user and leads to `target`.
    const auto plant = [&](const std::string& name, const std::string& target) {
        const std::string link = shared + "/" + name;
        fs::remove(link);
        fs::create_symlink(target, link);
        // lchown changes the owner of the link itself, where chown would follow it to the target.
        EXPECT_EQ(::lchown(link.c_str(), OtherUser, OtherUser), 0);
        return link;
    };
    const std::vector<std::string> worked = {"110", "95", "100", "80"};
    const auto with = [&](std::vector<std::string> arguments, bool withScores) {
        if (withScores)
            arguments.insert(arguments.end(), worked.begin(), worked.end());
        return arguments;
    };
    const struct {
        const char* rule;
        std::vector<std::string> arguments;
        // 3 where the link stands in for an output, 2 where it stands in for an input.
        int status;
    } rows[] = {
        {"the report", with({"--output", plant("report.txt", thesis)}, true), 3},
        {"the results table",
         with({"--batch", cases, "--csv", plant("results.csv", thesis)}, false), 3},
        {"every case's reports",
         with({"--batch", cases, "--csv", home + "/r.csv", "--reports",
               plant("reports.txt", thesis)},
              false),
         3},
        {"the chart", with({"--chart", plant("chart.svg", thesis)}, true), 3},
        {"the case file", with({"--pdf", plant("case.pdf", thesis)}, true), 3},
        {"the notes", with({"--notes", plant("notes.txt", home + "/notes.txt")}, true), 2},
        {"the batch file", with({"--batch", plant("cases.csv", cases)}, false), 2},
        {"the battery file",
         with({"--battery", plant("battery.toml", home + "/wais3.brelvox.toml")}, true), 2},
    };
    // The links are planted once, while the table is built, and serve both runners. Root is
    // refused like the ordinary user, although file permissions would not hold it back.
    for (const long runner : {Root, Nobody}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.rule) +
                         (runner == Root ? ", run by root" : ", run by a user"));
            // Written afresh and given back to its owner before each run, so that damage done in
            // one row cannot be mistaken for the work of another.
            WriteBytes(thesis, "the clinician's thesis");
            ASSERT_EQ(::chown(thesis.c_str(), Nobody, Nobody), 0);
            ProcessOptions options;
            options.user = runner;
            const ProcessOutcome run = RunReportTool(row.arguments, options);
            EXPECT_EQ(run.exitStatus, row.status) << run.err;
            // Nobody owns the thesis and could write to it directly, so the message has to name
            // the link in the shared folder as the cause.
            EXPECT_NE(run.err.find(": File access denied (the link " + shared + "/"),
                      std::string::npos)
                << run.err;
            // Refusing is not enough: the target must also not have been emptied or overwritten
            // before the refusal.
            EXPECT_EQ(ReadBytes(thesis), "the clinician's thesis");
        }
    }
}

} // namespace
