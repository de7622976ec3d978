// The state file as the worksheet restores and clears it.
#include "WorksheetFixture.h"

#include "entry/StateFileLocation.h"
#include "dialogs/ApplicationTitle.h"
#include "dialogs/ErrorDisplay.h"
#include "support/FileBytes.h"
#include "support/PermissionBitsApply.h"
#include "worksheet/RadioGroup.h"
#include "worksheet/StateFilePath.h"

#include <QPlainTextEdit>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST_F(WorksheetTest, StartRestoresTheScoresOfTheFile)
{
    struct Row {
        const char* rule;
        std::string bytes;
        std::array<QString, 4> texts;
        std::vector<QString> errors; // message texts of error boxes
    };
    const std::vector<Row> rows = {
        {"the program's own file", "95 102.5 87 110     ", {"95", "102.5", "87", "110"}, {}},
        {"stored texts come back in plain form",
         "095 95. 102.50 1e2",
         {"95", "95", "102.5", "100"},
         {}},
        {"one number per line", "95\r\n102.5\n87\n110\n", {"95", "102.5", "87", "110"}, {}},
        {"tab separated", "\t95\t102.5\t87\t110", {"95", "102.5", "87", "110"}, {}},
        {"missing numbers read as zero", "100", {"100", "0", "0", "0"}, {}},
        {"an empty file", "", {"0", "0", "0", "0"}, {}},
        {"numbers after the fourth are ignored",
         "95 102.5 87 110 1 2",
         {"95", "102.5", "87", "110"},
         {}},
        {"a bad token keeps the fields before it",
         "95 102.5 abc 110",
         {"95", "102.5", "", ""},
         {"Invalid numeric input."}},
        {"exponent form beyond plain notation comes back in exponent form",
         "1e300 2.5E-7 -1.5e+3 1234567",
         {"1e+300", "2.5e-07", "-1500", "1.23457e+06"},
         {}},
        {"binary garbage is not a number",
         std::string("\x7f\xff\x80\xc3(\0\x01zz", 9),
         {"", "", "", ""},
         {"Invalid numeric input."}},
        {"4,000 digits make a number too large to hold",
         std::string(4000, '7'),
         {"", "", "", ""},
         {"Invalid numeric input."}},
        {"a file longer than any state file is not read",
         std::string(4096, '0') + " 95 102.5 87 110",
         {"", "", "", ""},
         {"Invalid numeric input."}},
        {"a file of the longest length that is read",
         std::string(4096 - 16, '0') + "95 102.5 87 110 ",
         {"95", "102.5", "87", "110"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        writeStateFile(row.bytes);
        log.clear();
        open();

        EXPECT_EQ(fieldTexts(), row.texts);
        std::vector<QString> errors;
        for (const QString& entry : log)
            errors.push_back(entry.section(QLatin1Char('|'), 1));
        EXPECT_EQ(errors, row.errors);
        EXPECT_EQ(stateFileBytes(), row.bytes);
    }
}

// What is not a file, where the state file should be, is neither waited for nor read to
// no end: the start goes on, as after any file that cannot be read.
TEST_F(WorksheetTest, StateFileThatIsNoFileIsNotReadAndTheStartGoesOn)
{
    const std::string fifo = statePath + ".fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& target : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(target);
        std::remove(statePath.c_str());
        fs::create_symlink(target, statePath);
        log.clear();
        open();

        EXPECT_EQ(log, (std::vector<QString>{
                           ApplicationTitle() + QStringLiteral("|File access denied.\r") +
                           QString::fromStdString(statePath) +
                           QStringLiteral(": it is a symbolic link, which is not followed here.")}));
        EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
        EXPECT_TRUE(worksheet->isVisible());
    }
}

// A folder where the file should be is reported at start like a pipe; a link there, to
// whatever file, is neither read nor written through: Compute puts the state file in its
// place, and the file it pointed to stays as it was.
TEST_F(WorksheetTest, NoLinkOrFolderWhereTheStateFileShouldBeIsFollowed)
{
    const std::string clinicians = statePath + ".clinician";
    WriteBytes(clinicians, "90 91 92 93");
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a link to the clinician's file");
        if (folder)
            fs::create_directory(statePath);
        else
            fs::create_symlink(clinicians, statePath);
        log.clear();
        open();
        EXPECT_EQ(log, (std::vector<QString>{
                           ApplicationTitle() + QStringLiteral("|File access denied.\r") +
                           QString::fromStdString(statePath) +
                           (folder ? QStringLiteral(": it is a folder, not a file.")
                                   : QStringLiteral(
                                         ": it is a symbolic link, which is not followed here."))}));
        EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
        fs::remove(statePath);
    }

    fs::create_symlink(clinicians, statePath);
    open();
    setScores({"95", "102.5", "87", "110"});
    QTest::mouseClick(worksheet->cmdCompute, Qt::LeftButton);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(fs::is_symlink(statePath));
    EXPECT_EQ(ReadBytes(statePath), "95 102.5 87 110     ");
    EXPECT_EQ(ReadBytes(clinicians), "90 91 92 93");
}

// A state folder that another user could change, with a link planted in it at the state
// file's place: the user is told once, the clinician's file it points to is neither read
// at start nor overwritten by Compute, and the worksheet works without a state file.
TEST_F(WorksheetTest, AStateFolderOthersMayChangeIsToldOnceAndLeftAlone)
{
    QTemporaryDir folder;
    const std::string root = folder.path().toStdString();
    const std::string stateFolder = root + "/state/brelvox";
    fs::create_directories(stateFolder);
    fs::permissions(stateFolder, fs::perms::all);
    const std::string clinicians = root + "/clinicians-scores.txt";
    WriteBytes(clinicians, "90 91 92 93");
    fs::create_symlink(clinicians, stateFolder + "/wais3_index.txt");

    const std::optional<std::string> path =
        StateFileToUse(StateFileLocation(root + "/gone", "", stateFolder));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Warning|"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QString::fromStdString(stateFolder)));
    EXPECT_EQ(path, std::nullopt);

    log.clear();
    worksheet = std::make_unique<TfrmTemplate>(path);
    viewer = std::make_unique<TfrmTemplateResults>();
    worksheet->setResultsViewer(viewer.get());
    worksheet->show();
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    setScores({"95", "102.5", "87", "110"});
    QTest::mouseClick(worksheet->cmdCompute, Qt::LeftButton);
    EXPECT_TRUE(viewer->isVisible()) << "Compute works without a state file";
    viewer->cmdReturnClick();
    QTest::mouseClick(worksheet->btnclearData, Qt::LeftButton);
    EXPECT_TRUE(log.empty()) << "told once, at start";
    EXPECT_EQ(ReadBytes(clinicians), "90 91 92 93");
    EXPECT_TRUE(fs::is_symlink(stateFolder + "/wais3_index.txt"));
}

// The state file holds the last person's scores: no one else may read a new one, and one
// its owner gave another mode keeps it.
TEST_F(WorksheetTest, NewStateFileIsTheOwnersAloneAndAGivenModeStays)
{
    const mode_t mask = ::umask(022);
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();
    EXPECT_EQ(fs::status(statePath).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(statePath,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    viewer->cmdReturnClick();
    setScores({"100", "101", "102", "103"});
    worksheet->cmdCompute->click();
    ::umask(mask);
    EXPECT_EQ(stateFileBytes(), "100 101 102 103     ");
    EXPECT_EQ(fs::status(statePath).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WorksheetTest, UnreadableFileIsReportedAndTheStartGoesOn)
{
    statePath = "/sys/bus/pci/rescan"; // exists, and cannot be read even by root
    if (access(statePath.c_str(), F_OK) != 0)
        GTEST_SKIP() << "no write-only file under /sys here";
    open();

    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("|File access denied."))) << log[0].toStdString();
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
}

// A file the program may not read is left as it is: once it can be read again, the next
// start restores its scores.
TEST_F(WorksheetTest, UnreadableFileIsKeptForALaterStart)
{
    writeStateFile("95 102.5 87 110     ");
    fs::permissions(statePath, fs::perms::owner_write);
    {
        PermissionBitsApply bits;
        ASSERT_TRUE(bits.holds());
        open();
    }
    fs::permissions(statePath, fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(log,
              (std::vector<QString>{ApplicationTitle() + QStringLiteral("|File access denied.")}));
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");

    log.clear();
    open();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "102.5", "87", "110"}));
}

// A number that only a hand-written file can hold is shown as the file gives it, and
// Compute then names the field it is in; the file stays as it was.
TEST_F(WorksheetTest, ComputeRejectsAnExponentRestoredFromTheFile)
{
    writeStateFile("1e300 102.5 87 110");
    open();
    EXPECT_EQ(worksheet->txtInput1->text(), QStringLiteral("1e+300"));

    worksheet->cmdCompute->click();

    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral(
                       "Warning|INPUT ERROR\r(  Verbal Comprehension Index score:  1e+300  )\r\r"
                       "Enter numeric data only.")}));
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
    EXPECT_EQ(stateFileBytes(), "1e300 102.5 87 110");
    EXPECT_FALSE(viewer->isVisible());
}

// The focus waits in the Processing Speed field once there are scores, and in the
// Verbal Comprehension field when there are none.
TEST_F(WorksheetTest, StartFocusDependsOnRestoredScores)
{
    writeStateFile("95 102.5 87 110     ");
    open();
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput4);

    writeStateFile("95 102.5 abc 110");
    open();
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput4);

    std::remove(statePath.c_str());
    open();
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
}

TEST_F(WorksheetTest, BadFileIsReplacedByTheNextCompute)
{
    writeStateFile("95 102.5 abc 110");
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");
}

TEST_F(WorksheetTest, ClearDataEmptiesTheWorksheetAndDeletesTheFile)
{
    writeStateFile("95 102.5 87 110     ");
    open();
    worksheet->memoComments->setPlainText(QStringLiteral("retest in six months"));
    worksheet->RadioGroup1->setItemIndex(6);
    worksheet->RadioGroup3->setItemIndex(0);
    worksheet->cmdCompute->setFocus();

    QTest::mouseClick(worksheet->btnclearData, Qt::LeftButton);

    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    EXPECT_TRUE(worksheet->memoComments->toPlainText().isEmpty());
    EXPECT_FALSE(stateFileExists());
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
    EXPECT_EQ(worksheet->RadioGroup1->itemIndex(), 6);
    EXPECT_EQ(worksheet->RadioGroup3->itemIndex(), 0);

    worksheet->btnclearDataClick(); // no file any more: still no message
    EXPECT_TRUE(log.empty());

    open();
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
}

// An installed program lies in a folder the user may not write. Its scores go to the
// user's own state folder, created for the user alone at the first Compute, come back at
// the next start, and Clear Data deletes them there; a copy the user may write keeps them
// beside the program as before.
TEST_F(WorksheetTest, AProgramFolderTheUserCannotWriteKeepsTheScoresInTheUsersStateFolder)
{
    QTemporaryDir folder;
    const std::string root = folder.path().toStdString();
    const std::string userFolder = root + "/home/.local/state/brelvox";
    fs::create_directories(root + "/installed");
    fs::create_directories(root + "/portable");
    fs::permissions(root + "/installed", fs::perms::owner_read | fs::perms::owner_exec);
    const auto computeAndRestart = [&](const std::string& programFolder) {
        PermissionBitsApply bits;
        ASSERT_TRUE(bits.holds());
        statePath = *StateFileLocation(programFolder, "", userFolder).path;
        open();
        setScores({"95", "102.5", "87", "110"});
        worksheet->cmdCompute->click();
        EXPECT_TRUE(viewer->isVisible()) << "the Compute went through";
        open();
    };

    computeAndRestart(root + "/installed");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(statePath, userFolder + "/wais3_index.txt");
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");
    EXPECT_EQ(fs::status(userFolder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(root + "/installed"));
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "102.5", "87", "110"}));
    worksheet->btnclearDataClick();
    EXPECT_FALSE(stateFileExists());

    computeAndRestart(root + "/portable");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(statePath, root + "/portable/wais3_index.txt");
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "102.5", "87", "110"}));
    EXPECT_TRUE(fs::is_empty(userFolder)) << "nothing goes to the user's folder";
    fs::permissions(root + "/installed", fs::perms::owner_all);
}

// Another user may create the user's state folder, open to all, between the start and the
// first Compute, or put scores of their own into it: the folder is checked at every write
// and every read, and neither the clinician's scores go there nor those found there come in.
TEST_F(WorksheetTest, AStateFolderOpenToOthersSinceTheStartIsNeitherWrittenNorRead)
{
    const std::string scratch = fs::path(statePath).parent_path().string();
    const std::string folder = scratch + "/state/brelvox";
    statePath = folder + "/wais3_index.txt";
    const QString refusal = ApplicationTitle() +
                            QStringLiteral("|File access denied.\rThe folder ") +
                            QString::fromStdString(folder) +
                            QStringLiteral(" belongs to another user or may be changed by other "
                                           "users.");
    open();
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();
    EXPECT_EQ(log, std::vector<QString>{refusal});
    EXPECT_FALSE(stateFileExists());
    EXPECT_FALSE(viewer->isVisible());

    log.clear();
    writeStateFile("90 91 92 93");
    open();
    EXPECT_EQ(log, std::vector<QString>{refusal});
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));

    // A folder the program creates itself is the user's own.
    fs::remove_all(scratch + "/state");
    log.clear();
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");
}
