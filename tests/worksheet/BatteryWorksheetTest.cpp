// The worksheet with a battery other than the built-in WAIS-III: its score rows, its own
// file of scores beside the WAIS-III's, the battery kept for the next start, and Compute.
#include "WorksheetFixture.h"

#include "analysis/CaseAnalysis.h"
#include "battery/BatteryFile.h"
#include "battery/MatrixNorms.h"
#include "dialogs/ApplicationTitle.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/OpenFileDialog.h"
#include "entry/BatteryScoreEntry.h"
#include "matrixentry/MatrixEntryDialog.h"
#include "report/BatteryReport.h"
#include "report/ExtendedReport.h"
#include "support/FileBytes.h"
#include "support/HostileNames.h"
#include "support/RunUntil.h"
#include "support/WidgetEventWatcher.h"
#include "wording/WorksheetDescription.h"
#include "worksheet/ProgramSettings.h"
#include "worksheet/RadioGroup.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSpinBox>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

namespace fs = std::filesystem;

namespace {

// BRELVOX_BATTERY_DIR has to expand to a string literal, because the path is formed by joining
// adjacent literals.
const std::string FiveIndices = BRELVOX_BATTERY_DIR "/five_indices.brelvox.toml";

const std::string Wais3Reliable = BRELVOX_BATTERY_DIR "/wais3_reliable.brelvox.toml";

// The report the viewer holds after one Compute of `scores` with the battery, with the
// criterion and basis the worksheet starts with.
QByteArray SavedBatteryReport(const Battery& battery, const std::vector<double>& scores)
{
    CaseInput input;
    input.scores = scores;
    input.criterion = AbnormalityCriterion();
    const BatteryNorms& norms = CachedBatteryNorms(battery);
    LineList lines;
    AppendBatteryReport(lines, BatteryProgramTitle(battery), battery, norms, input,
                        AnalyseCase(battery, norms, input), RegionalDecimalMark());
    return WithCrLf(lines.lines());
}

// A battery of `count` Indices, each correlating `r` with every other.
Battery EvenBattery(const std::string& name, int count, double r)
{
    Battery battery;
    battery.name = name;
    for (int i = 0; i < count; ++i)
        battery.indices.push_back({"Index " + std::to_string(i + 1), "I" + std::to_string(i + 1)});
    // The correlations are a lower triangle without its diagonal: row 0 has no entry, and row n
    // holds n values. A count of 3 with r = 0.3 gives {0.3} and {0.3, 0.3}; a count of 1 gives
    // none.
    for (int row = 1; row < count; ++row)
        battery.correlations.emplace_back(static_cast<std::size_t>(row), r);
    return battery;
}

} // namespace

class BatteryWorksheetTest : public WorksheetTest {
protected:
    // The battery and its scores are kept in the folder of the WAIS-III state file, so their paths
    // are derived from statePath.
    std::string beside(const char* name) const
    {
        return (fs::path(statePath).parent_path() / name).string();
    }

    // Position k in the result is taken by the tests as Index k. isVisibleTo asks whether a field
    // would show if the worksheet did, so the answer does not depend on the worksheet itself being
    // on screen.
    std::vector<QLineEdit*> visibleFields() const
    {
        std::vector<QLineEdit*> shown;
        for (QLineEdit* field : worksheet->Panel1->findChildren<QLineEdit*>())
            if (field->isVisibleTo(worksheet.get()))
                shown.push_back(field);
        return shown;
    }

    // Typing key by key sends each character through the field's keystroke rules, which setText
    // would bypass. The fields are cleared first so that restored scores do not mix with the new
    // ones. A failed ASSERT leaves this helper only; the calling test runs on.
    void typeScores(const std::vector<QString>& texts)
    {
        const std::vector<QLineEdit*> shown = visibleFields();
        ASSERT_EQ(shown.size(), texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            shown[k]->clear();
            QTest::keyClicks(shown[k], texts[k]);
        }
    }

    // Compute, and the wait for the base rates, which are computed on a thread of their own.
    void computeAndWait()
    {
        worksheet->cmdComputeClick();
        ASSERT_TRUE(RunUntil([&] { return viewer->isVisible() || !log.empty(); }, 60));
    }

    const Battery five = ReadBatteryFile(FiveIndices);
};

TEST_F(BatteryWorksheetTest, OpenedBatteryShowsItsRowsAndComputesItsReport)
{
    // The WAIS-III scores are on disk before the start, so the test can show both that they do not
    // leak into the battery's rows and that the battery's Compute leaves their file alone.
    writeStateFile("95 102.5 87 110     ");
    open();
    worksheet->openBatteryFile(QString::fromStdString(FiveIndices));

    // The streamed message is evaluated only when the check fails, so log[0] is not read from an
    // empty log.
    ASSERT_TRUE(log.empty()) << log[0].toStdString();
    const std::vector<QLineEdit*> shown = visibleFields();
    ASSERT_EQ(shown.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(shown[static_cast<std::size_t>(k)]->text().isEmpty());
        // A screen reader names the field by its label, as it does the WAIS-III's.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(k)])
                      ->text(QAccessible::Name),
                  QString::fromStdString(BatteryFieldCaption(five, k)));
    }
    // The fifth row starts at 8 + 4 * 40 = 168, and what lies below the rows moves down by one
    // pitch: the radio group from 160 to 200, the Compute button from 506 to 546.
    EXPECT_EQ(worksheet->size(), QSize(792, 573 + 40)) << "one more row of the same pitch";
    EXPECT_EQ(worksheet->txtInput5->geometry(), QRect(696, 8 + 4 * 40, 56, 24));
    EXPECT_EQ(worksheet->RadioGroup1->geometry(), QRect(16, 160 + 40, 737, 177));
    EXPECT_EQ(worksheet->cmdCompute->geometry(), QRect(28, 506 + 40, 165, 37));
    EXPECT_EQ(worksheet->windowTitle(),
              QStringLiteral("Brelvox.EXE: Analysis of Five-Index test battery Index Scores"));
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);

    typeScores({"100", "95", "110", "90", "105"});
    computeAndWait();

    EXPECT_TRUE(log.empty()) << log[0].toStdString();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(worksheet->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Results viewer: Brelvox.EXE: Analysis of "
                                                    "Five-Index test battery Index Scores"));
    EXPECT_EQ(viewer->savedBytes(), SavedBatteryReport(five, {100, 95, 110, 90, 105}));
    EXPECT_EQ(ReadBatteryFile(beside("battery.brelvox.toml")).name, five.name);
    EXPECT_EQ(ReadBytes(beside("battery_scores.txt")), "100 95 110 90 105    ");
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ") << "the WAIS-III's file is not touched";
}

// The item is kept in the program's settings, not in the state file; checked, every report
// is followed by the analyses' section, whatever the battery.
TEST_F(BatteryWorksheetTest, ReliabilityAnalysesItemAddsTheirSectionAndIsKeptForTheNextStart)
{
    KeepReliabilityAnalysesWanted(false);
    open();
    ASSERT_TRUE(worksheet->mnuReliabilityAnalyses->isCheckable());
    EXPECT_EQ(worksheet->mnuReliabilityAnalyses->text(),
              QStringLiteral("&Reliability and Profile Analyses"));
    EXPECT_FALSE(worksheet->mnuReliabilityAnalyses->isChecked());
    setScores({"110", "95", "100", "80"});
    computeAndWait();
    const QByteArray plain = viewer->savedBytes();
    EXPECT_FALSE(plain.contains("RELIABILITY AND PROFILE ANALYSES"));

    worksheet->mnuReliabilityAnalyses->trigger();
    open();
    EXPECT_TRUE(worksheet->mnuReliabilityAnalyses->isChecked()) << "kept for the next start";
    EXPECT_EQ(stateFileBytes(), "110 95 100 80     ") << "the state file holds the scores alone";
    computeAndWait();
    const QByteArray extended = viewer->savedBytes();
    ASSERT_TRUE(extended.startsWith(plain)) << "the report itself stays as it was";
    EXPECT_TRUE(extended.mid(plain.size()).startsWith(
        "\r\n\r\n RELIABILITY AND PROFILE ANALYSES:\r\n"));
    EXPECT_TRUE(extended.contains(" Confidence limits and reliable differences need"));

    open();
    worksheet->openBatteryFile(
        QStringLiteral(BRELVOX_BATTERY_DIR "/five_indices_reliable.brelvox.toml"));
    typeScores({"110", "95", "100", "80", "120"});
    computeAndWait();
    EXPECT_TRUE(viewer->savedBytes().contains(
        "  MS       120.00         0.800       116.00     6.00      106.13 to 125.87      "
        "104.24 to 127.76"));

    worksheet->mnuReliabilityAnalyses->trigger();
    open();
    EXPECT_FALSE(worksheet->mnuReliabilityAnalyses->isChecked());
}

TEST_F(BatteryWorksheetTest, BatteryAndItsScoresComeBackAtTheNextStart)
{
    open();
    worksheet->openBatteryFile(QString::fromStdString(FiveIndices));
    typeScores({"100", "95", "110", "90", "105"});
    computeAndWait();

    // This open() stands for the next start. No battery file is chosen after it, so the battery
    // and the scores must come from what the first Compute kept.
    open();
    ASSERT_TRUE(worksheet->battery().has_value());
    EXPECT_EQ(worksheet->battery()->name, five.name);
    std::vector<QString> texts;
    for (QLineEdit* field : visibleFields())
        texts.push_back(field->text());
    EXPECT_EQ(texts, (std::vector<QString>{"100", "95", "110", "90", "105"}));
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput5) << "the last restored score";
    // No WAIS-III scores were computed here, and keeping a battery must not create their file.
    EXPECT_FALSE(stateFileExists());
    EXPECT_TRUE(log.empty());
}

TEST_F(BatteryWorksheetTest, EachIndexIsCheckedAgainstItsOwnRange)
{
    open();
    worksheet->openBatteryFile(QString::fromStdString(FiveIndices));
    // 45 is valid for the first four Indices of this battery, not for the fifth.
    typeScores({"45", "155", "100", "100", "45"});
    // The click is not followed by a wait: the warning must be there as soon as the handler
    // returns, before any base rates are computed.
    worksheet->cmdComputeClick();

    const BatteryScoreValidation expected =
        ValidateBatteryScoreFields(five, {"45", "155", "100", "100", "45"});
    // failedField counts from 0, so 4 is the fifth field, txtInput5. The same 45 passes in the
    // first field, and 155 passes in the second.
    ASSERT_EQ(expected.failedField, 4);
    EXPECT_EQ(log, (std::vector<QString>{"Warning|" + QString::fromStdString(expected.message)}));
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput5);
    EXPECT_FALSE(viewer->isVisible());
    // A refused score ends Compute before the scores are saved.
    EXPECT_FALSE(fs::exists(beside("battery_scores.txt")));
}

TEST_F(BatteryWorksheetTest, ScoreRowsKeepTheKeystrokeRules)
{
    open();
    worksheet->openBatteryFile(QString::fromStdString(FiveIndices));
    // The "a" is refused with a beep and a warning, leaving "1". Of the next six digits, 2 to 6
    // fill the field to "123456" and the 7 is refused for length, which gives the second beep and
    // warning.
    QTest::keyClicks(worksheet->txtInput5, QStringLiteral("1a"));
    QTest::keyClicks(worksheet->txtInput5, QStringLiteral("234567"));

    EXPECT_EQ(log, (std::vector<QString>{"beep", "Warning|INPUT ERROR\r\rEnter numeric data only.",
                                         "beep", "Warning|Maximum length of input is 6 characters."}));
    EXPECT_EQ(worksheet->txtInput5->text(), QStringLiteral("123456"));
}

// Back to the WAIS-III: its four rows and captions exactly, its own last scores, and no
// battery kept for the next start. Clear Data with a battery deletes the battery's scores
// and leaves the WAIS-III's.
TEST_F(BatteryWorksheetTest, WaisThreeComesBackWithItsOwnScores)
{
    writeStateFile("95 102.5 87 110     ");
    open();
    worksheet->openBatteryFile(QString::fromStdString(FiveIndices));
    typeScores({"100", "95", "110", "90", "105"});
    computeAndWait();
    viewer->cmdReturnClick();
    worksheet->btnclearDataClick();
    EXPECT_FALSE(fs::exists(beside("battery_scores.txt")));
    EXPECT_TRUE(stateFileExists());

    // The switch happens after Clear Data, so the four scores checked below can only have come
    // from the WAIS-III's own file.
    worksheet->mnuWais3Click();

    EXPECT_FALSE(worksheet->battery().has_value());
    EXPECT_EQ(worksheet->windowTitle(),
              QStringLiteral("Brelvox.EXE: Analysis of WAIS-III Index Scores"));
    EXPECT_EQ(worksheet->size(), QSize(792, 573));
    EXPECT_EQ(visibleFields().size(), 4u);
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "102.5", "87", "110"}));
    EXPECT_EQ(worksheet->Label1->text(), QStringLiteral("Verbal Comprehension Index score:"));
    EXPECT_EQ(worksheet->Label2->geometry(), QRect(360, 52, 369, 16));
    EXPECT_EQ(worksheet->RadioGroup1->geometry(), QRect(16, 160, 737, 177));
    EXPECT_EQ(worksheet->cmdCompute->geometry(), QRect(28, 506, 165, 37));
    // With the kept file gone, the next start has no battery to bring back.
    EXPECT_FALSE(fs::exists(beside("battery.brelvox.toml")));
    EXPECT_TRUE(log.empty());
}

// A WAIS-III that gives reliabilities, from its file or typed into Matrix Entry, is the
// WAIS-III in everything (its rows, title, state file and report, byte for byte) and keeps
// its reliabilities for the analyses that need them, at the next start too, until the
// built-in WAIS-III is chosen.
TEST_F(BatteryWorksheetTest, WaisThreeWithReliabilitiesKeepsThemForTheAnalyses)
{
    KeepReliabilityAnalysesWanted(true);
    const Battery reliable = ReadBatteryFile(Wais3Reliable);
    CaseInput input;
    input.scores = {110, 95, 100, 80};
    LineList lines;
    AppendCase(lines, input);
    AppendExtendedReport(lines, reliable, input.basis, input.scores, RegionalDecimalMark());
    const QByteArray expected = WithCrLf(lines.lines());
    ASSERT_TRUE(expected.contains(" Confidence limits of each Index score"));

    const struct {
        const char* rule;
        std::function<void()> use;
    } ways[] = {
        {"opened from its file",
         [&] { worksheet->openBatteryFile(QString::fromStdString(Wais3Reliable)); }},
        {"typed into Matrix Entry",
         [&] {
             WithModal<MatrixEntryDialog>([&] { worksheet->mnuMatrixEntryClick(); },
                                          [&](MatrixEntryDialog& dialog) {
                                              for (MatrixEntryDialog::IndexRow& row :
                                                   dialog.indexRows)
                                                  row.reliability->setText(QStringLiteral("0.9"));
                                              dialog.cmdOkClick();
                                          },
                                          "Matrix Entry dialog");
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.rule);
        writeStateFile("110 95 100 80     ");
        open();
        way.use();
        ASSERT_TRUE(log.empty()) << log[0].toStdString();
        EXPECT_EQ(worksheet->windowTitle(),
                  QStringLiteral("Brelvox.EXE: Analysis of WAIS-III Index Scores"));
        EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"110", "95", "100", "80"}))
            << "the WAIS-III's own last scores";
        EXPECT_TRUE(worksheet->mnuWais3->isChecked());
        computeAndWait();
        EXPECT_EQ(viewer->savedBytes(), expected);
        EXPECT_FALSE(fs::exists(beside("battery_scores.txt")));

        open();
        ASSERT_TRUE(worksheet->battery().has_value()) << "kept for the next start";
        EXPECT_EQ(worksheet->battery()->reliabilities(), reliable.reliabilities());
        EXPECT_EQ(visibleFields().size(), 4u);
        computeAndWait();
        EXPECT_EQ(viewer->savedBytes(), expected);
        EXPECT_EQ(stateFileBytes(), "110 95 100 80     ");

        viewer->cmdReturnClick();
        worksheet->mnuWais3Click();
        EXPECT_FALSE(worksheet->battery().has_value());
        EXPECT_FALSE(fs::exists(beside("battery.brelvox.toml")));
        EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"110", "95", "100", "80"}));
        EXPECT_TRUE(log.empty());
    }
    KeepReliabilityAnalysesWanted(false);
}

TEST_F(BatteryWorksheetTest, UnusableBatteryFilesLeaveTheBatteryInUse)
{
    const std::string unusable = beside("bad.brelvox.toml");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is read.
    std::ofstream(unusable) << "name = \"Bad\"\nindices = [ { name = \"A\", abbreviation = \"A\" } ]\n";
    std::string problem;
    // The reader's own message is captured first, so the expected warning quotes it whatever its
    // wording.
    try {
        ReadBatteryFile(unusable);
    } catch (const BatteryFileError& error) {
        problem = error.what();
    }
    ASSERT_FALSE(problem.empty());
    open();

    worksheet->openBatteryFile(QString::fromStdString(unusable));
    worksheet->openBatteryFile(QString::fromStdString(beside("missing.brelvox.toml")));

    EXPECT_EQ(log, (std::vector<QString>{
                       "Warning|The battery file bad.brelvox.toml cannot be used.\r\r" +
                           QString::fromStdString(problem),
                       ApplicationTitle() + "|File not found."}));
    EXPECT_FALSE(worksheet->battery().has_value());
    EXPECT_EQ(visibleFields().size(), 4u);
}

// A kept battery that has become unreadable is reported once at start, and the worksheet
// opens with the WAIS-III.
TEST_F(BatteryWorksheetTest, KeptBatteryThatNoLongerReadsGivesWayToTheWaisThree)
{
    // A key without a value is not valid TOML. The file has to be in place before open(), which is
    // when a kept battery is read.
    std::ofstream(beside("battery.brelvox.toml")) << "name = ";
    writeStateFile("95 102.5 87 110     ");
    open();

    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].startsWith("Warning|The battery file battery.brelvox.toml cannot be used."))
        << log[0].toStdString();
    EXPECT_FALSE(worksheet->battery().has_value());
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "102.5", "87", "110"}));
}

// Cancelled, the computation shows nothing and the worksheet stays; the next Compute
// computes and reports.
TEST_F(BatteryWorksheetTest, CancelledBaseRatesShowNoReport)
{
    const Battery three = EvenBattery("Three even Indices", 3, 0.3);
    ASSERT_FALSE(HasCachedBatteryNorms(three));
    open();
    worksheet->useBattery(three);
    typeScores({"100", "101", "70"});

    worksheet->cmdComputeClick();
    auto* progress = worksheet->findChild<QProgressDialog*>(QStringLiteral("frmNormsProgress"));
    ASSERT_NE(progress, nullptr);
    progress->cancel();
    // A computation that has ended resets its dialog.
    ASSERT_TRUE(RunUntil([&] { return progress->value() == -1; }, 10));

    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(HasCachedBatteryNorms(three));

    computeAndWait();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->savedBytes(),
              SavedBatteryReport(three, {100, 101, 70}));
}

// The battery menu opens from the keyboard at its first item; Matrix Entry opened from it
// makes the battery entered there the one in use.
TEST_F(BatteryWorksheetTest, MatrixEntryFromTheMenuPutsItsBatteryInUse)
{
    open();
    QTest::keyClick(worksheet->focusWidget(), Qt::Key_F10);
    ASSERT_TRUE(RunUntil([&] { return worksheet->mnuBattery->isVisible(); }, 20));
    EXPECT_EQ(worksheet->mnuBattery->activeAction(), worksheet->mnuOpenBattery);
    QTest::keyClick(worksheet->mnuBattery, Qt::Key_Escape);
    EXPECT_FALSE(worksheet->mnuBattery->isVisible());

    WithModal<MatrixEntryDialog>(
        [&] { worksheet->mnuMatrixEntryClick(); },
        [&](MatrixEntryDialog& dialog) {
            EXPECT_EQ(dialog.txtBatteryName->text(), QStringLiteral("WAIS-III"));
            dialog.txtBatteryName->setText(QStringLiteral("Two Indices"));
            dialog.spnIndexCount->setValue(2);
            dialog.indexRows[1].lowest->setText(QStringLiteral("40"));
            dialog.cmdOkClick();
        },
        "Matrix Entry dialog");

    ASSERT_TRUE(worksheet->battery().has_value());
    EXPECT_EQ(worksheet->battery()->name, "Two Indices");
    EXPECT_EQ(visibleFields().size(), 2u);
    EXPECT_EQ(worksheet->Label2->text(), QStringLiteral("Perceptual Organization Index score:"));
    EXPECT_EQ(worksheet->size(), QSize(792, 573));
    EXPECT_EQ(ReadBatteryFile(beside("battery.brelvox.toml")).indices[1].lowest, 40);
    EXPECT_TRUE(log.empty());
}

TEST_F(BatteryWorksheetTest, OpenBatteryFileTakesTheChosenFileAndCancelKeepsTheBattery)
{
    // One answer is used up per click: nullopt first, for a cancelled dialog, then the chosen
    // path.
    std::vector<std::optional<QString>> answers = {std::nullopt, QString::fromStdString(FiveIndices)};
    OpenFileDialog::SetHandler([&]() {
        const std::optional<QString> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    open();

    worksheet->mnuOpenBatteryClick();
    EXPECT_FALSE(worksheet->battery().has_value());
    worksheet->mnuOpenBatteryClick();
    // The handler refers to the local answers, so it must be removed before the test returns. The
    // check between the clicks is an EXPECT, which lets a failing test still get here.
    OpenFileDialog::SetHandler({});

    ASSERT_TRUE(worksheet->battery().has_value());
    // Comparing the file texts covers everything the battery file format records, not just the
    // name.
    EXPECT_EQ(BatteryFileText(*worksheet->battery()), BatteryFileText(five));
    EXPECT_TRUE(log.empty());
}

// A battery's texts could be taken for markup by a label (an image that loads a local
// file, a heading that grows the label): every label that shows them shows them as
// written, in the worksheet, in Matrix Entry and in the base rates' progress dialog.
TEST_F(BatteryWorksheetTest, LabelsShowABatterysTextsAsWritten)
{
    open();
    for (const HostileName& hostile : HostileNames()) {
        SCOPED_TRACE(hostile.rule);
        const Battery battery = HostileBattery(hostile.text);
        worksheet->useBattery(battery);
        typeScores({"100", "101", "70"});
        worksheet->cmdComputeClick();
        auto* progress = worksheet->findChild<QProgressDialog*>(QStringLiteral("frmNormsProgress"));
        MatrixEntryDialog entry(battery, worksheet.get());
        QList<QLabel*> labels = worksheet->findChildren<QLabel*>();
        for (QLabel* label : entry.findChildren<QLabel*>())
            labels.append(label);
        const QString text = QString::fromStdString(hostile.text);
        int showingIt = 0;
        for (const QLabel* label : labels)
            if (label->text().contains(text)) {
                ++showingIt;
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        EXPECT_GE(showingIt, 3) << "the Index names' labels";
        EXPECT_EQ(worksheet->windowTitle(), QString::fromStdString(BatteryProgramTitle(battery)));
        if (progress != nullptr) {
            progress->cancel();
            ASSERT_TRUE(RunUntil([&] { return progress->value() == -1; }, 10));
        }
    }
}

// Eight long names, each taking two lines beside its field: no label reaches another's row
// or the criterion's heading below them, and the description names the battery in use
// where it named the WAIS-III.
TEST_F(BatteryWorksheetTest, EightLongLabelsStayApartAndTheDescriptionNamesTheBattery)
{
    open();
    Battery battery = EvenBattery("Long-named battery", 8, 0.5);
    for (BatteryIndex& index : battery.indices)
        index.name = "Auditory Working Memory and Processing Speed Composite";
    worksheet->useBattery(battery);

    const std::array<QLabel*, 8> labels = {worksheet->Label1, worksheet->Label2, worksheet->Label3,
                                           worksheet->Label4, worksheet->Label5, worksheet->Label6,
                                           worksheet->Label7, worksheet->Label8};
    int below = 0;
    for (const QLabel* label : labels) {
        const int bottom = label->y() + label->heightForWidth(label->width());
        EXPECT_GT(label->heightForWidth(label->width()), label->fontMetrics().height())
            << "the caption takes two lines";
        EXPECT_GT(label->y(), below) << "below the label above";
        below = bottom;
    }
    EXPECT_LT(below, worksheet->RadioGroup1->y()) << "above the criterion's heading";
    // The method is the WAIS-III's, applied to the battery; no other program is pointed to.
    const QString description = worksheet->DescripFld->toPlainText();
    EXPECT_TRUE(description.startsWith(
        "The method this program applies was set out in a published paper on judging how "
        "unusual a profile of WAIS-III Index scores is; here it is applied to the Index scores "
        "of Long-named battery,"));
    EXPECT_TRUE(description.contains("interpretation of an individual's Long-named battery Index "
                                     "scores"));
    EXPECT_EQ(description.count("WAIS-III"), 1);
    EXPECT_FALSE(description.contains("Companion programs"));

    worksheet->mnuWais3Click();
    EXPECT_EQ(worksheet->DescripFld->toPlainText(),
              QString::fromStdString(WorksheetDescription()));
}

// The Battery menu marks the battery in use: the built-in WAIS-III, or the battery by name.
TEST_F(BatteryWorksheetTest, BatteryMenuMarksTheBatteryInUse)
{
    open();
    EXPECT_TRUE(worksheet->mnuWais3->isChecked());
    EXPECT_FALSE(worksheet->mnuBatteryInUse->isVisible());

    worksheet->useBattery(EvenBattery("Tests & Measures", 3, 0.3));
    EXPECT_FALSE(worksheet->mnuWais3->isChecked());
    EXPECT_TRUE(worksheet->mnuBatteryInUse->isVisible());
    EXPECT_TRUE(worksheet->mnuBatteryInUse->isChecked());
    EXPECT_EQ(worksheet->mnuBatteryInUse->text(), "Tests && Measures") << "its & shown as typed";

    worksheet->mnuBatteryInUse->trigger();
    EXPECT_TRUE(worksheet->mnuBatteryInUse->isChecked()) << "chosen again, it stays in use";
    worksheet->mnuWais3Click();
    EXPECT_TRUE(worksheet->mnuWais3->isChecked());
    EXPECT_FALSE(worksheet->mnuBatteryInUse->isVisible());
}

// The context-menu key in a score field or in the notes opens the field's own menu of edit
// commands, which ends in the Battery menu.
TEST_F(BatteryWorksheetTest, FieldMenusEndInTheBatteryMenu)
{
    open();
    const std::pair<QWidget*, QWidget*> fields[] = {
        {worksheet->txtInput2, worksheet->txtInput2},
        {worksheet->memoComments, worksheet->memoComments->viewport()},
    };
    for (const auto& [field, receiver] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        // What the menu held, read as it is shown (it is gone once closed), then closed
        // from its own event loop.
        QStringList items;
        bool endsInBatteryMenu = false;
        const WidgetEventWatcher<QMenu> watcher(QEvent::Show, [&](QMenu& menu) {
            for (const QAction* item : menu.actions())
                items << item->text();
            endsInBatteryMenu = menu.actions().back()->menu() == worksheet->mnuBattery;
            QMetaObject::invokeMethod(&menu, &QMenu::close, Qt::QueuedConnection);
        });
        field->setFocus();
        RunInEventLoop(
            [&] {
                QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                      receiver->mapToGlobal(QPoint(4, 4)));
                QApplication::sendEvent(receiver, &key);
            },
            "the field's menu");
        ASSERT_GE(items.size(), 3);
        EXPECT_TRUE(endsInBatteryMenu);
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const QString& item) {
            return item.contains(QStringLiteral("Paste"));
        })) << "its own edit commands stay";
    }
}
