// The Matrix Entry dialog as a clinician types a battery into it from a manual.
#include "matrixentry/MatrixEntryDialog.h"

#include "battery/BatteryCheck.h"
#include "battery/BatteryFile.h"
#include "support/BoxRecorder.h"
#include "support/SaveDialogAnswers.h"
#include "support/ScratchFolder.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The macro must expand to a string literal, since it is joined to the file name at compile time.
const std::string FiveIndices = BRELVOX_BATTERY_DIR "/five_indices.brelvox.toml";

// Drives a real dialog with simulated keys and clicks. The dialog is shown rather than run
// modally, so a test keeps control and reads result() after a click. Message boxes end up in the
// log as text such as "Warning|" followed by the message, which lets a test check that none
// appeared.
class MatrixEntryTest : public ::testing::Test {
protected:
    void open(const Battery& start)
    {
        // A test may call this again: the new dialog is built first, then the assignment destroys
        // the earlier one.
        dialog = std::make_unique<MatrixEntryDialog>(start, nullptr);
        dialog->show();
        dialog->activateWindow();
        // Focus goes to widgets of the active window, so typing and the focus checks have to wait
        // for it. ASSERT_TRUE needs a function that returns void, which is why the dialog is kept
        // in a member instead of being returned.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Replaces a field's text as the user does: select all, then type.
    static void retype(QWidget* field, const QString& text)
    {
        field->setFocus();
        // With everything selected, the first key typed replaces the old text.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no key at all and would leave the old text, so the
        // selection is deleted instead.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }

    // Row r and column c count Indices from 0, and the fields used lie below the diagonal, where c
    // < r. The battery stores its correlations one row earlier: cell(1, 0) is correlations[0][0].
    QLineEdit* cell(int r, int c) const
    {
        return dialog->cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }

    BoxRecorder boxes;
    // Refers into boxes, so it must be declared after it. The dialog comes last and is therefore
    // destroyed first, while the recorder still exists.
    std::vector<QString>& log = boxes.log();
    std::unique_ptr<MatrixEntryDialog> dialog;
};

TEST_F(MatrixEntryTest, OpensWithTheBatteryInUseAndOkKeepsIt)
{
    open(Wais3Battery());

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Matrix Entry"));
    EXPECT_EQ(dialog->txtBatteryName->text(), QStringLiteral("WAIS-III"));
    EXPECT_EQ(dialog->spnIndexCount->value(), 4);
    EXPECT_EQ(dialog->indexRows[3].lowest->text(), QStringLiteral("54"));
    EXPECT_EQ(cell(1, 0)->text(), QStringLiteral("0.67"));
    EXPECT_EQ(cell(3, 2)->text(), QStringLiteral("0.55"));
    // The row of a fifth Index exists even when the battery has four; it is hidden, not missing,
    // so indexRows[4] may be used here.
    EXPECT_FALSE(dialog->indexRows[4].name->isVisible());

    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(IsWais3(dialog->battery()));
    EXPECT_TRUE(log.empty());
}

// Typed from scratch over the WAIS-III, the five-Index battery of the test files: the same
// battery as its file gives.
TEST_F(MatrixEntryTest, TypedBatteryIsTheBatteryOfItsFile)
{
    const Battery five = ReadBatteryFile(FiveIndices);
    open(Wais3Battery());

    retype(dialog->txtBatteryName, QString::fromStdString(five.name));
    retype(dialog->txtSource, QString::fromStdString(five.source));
    // The count comes before the rows: the dialog opened with four Indices, and the fifth row is
    // hidden until the count is 5.
    retype(dialog->spnIndexCount, QStringLiteral("5"));
    for (int i = 0; i < 5; ++i) {
        const BatteryIndex& index = five.indices[static_cast<std::size_t>(i)];
        const MatrixEntryDialog::IndexRow& row = dialog->indexRows[static_cast<std::size_t>(i)];
        retype(row.name, QString::fromStdString(index.name));
        retype(row.abbreviation, QString::fromStdString(index.abbreviation));
        retype(row.lowest, QString::number(index.lowest));
        retype(row.highest, QString::number(index.highest));
        // Index i has a cell for each Index before it: none for the first and four for the fifth,
        // 0 + 1 + 2 + 3 + 4 = 10 in all. QString::number writes a decimal point whatever the
        // locale.
        for (int c = 0; c < i; ++c)
            retype(cell(i, c), QString::number(five.correlation(i, c)));
    }
    // The spoken name is built from the abbreviations just typed, the row's first: row 4 is MS and
    // column 1 is SS. Captions left over from the WAIS-III would fail here.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cell(4, 1))->text(QAccessible::Name),
              QStringLiteral("Correlation of MS with SS"));
    EXPECT_EQ(dialog->rowCaptions[4]->text(), QStringLiteral("MS"));

    // Return in the last cell has to accept the dialog as OK does, without the mouse.
    QTest::keyClick(cell(4, 3), Qt::Key_Return);

    // The streamed text is evaluated only when the check fails, which means the log has an entry,
    // so log[0] exists.
    EXPECT_TRUE(log.empty()) << log[0].toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Comparing the file texts covers everything the file format holds in one check, and a failure
    // shows readable text.
    EXPECT_EQ(BatteryFileText(dialog->battery()), BatteryFileText(five));
}

// A battery's reliabilities open in their column and come back as they were; emptied,
// the battery has none.
TEST_F(MatrixEntryTest, ReliabilitiesOpenInTheirColumnAndEmptiedLeaveNone)
{
    const Battery reliable =
        ReadBatteryFile(BRELVOX_BATTERY_DIR "/five_indices_reliable.brelvox.toml");
    open(reliable);
    EXPECT_EQ(dialog->indexRows[4].reliability->text(), QStringLiteral("0.8"));
    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    // Here the dialog may have stayed open without any box, so the log is tested before its first
    // entry is read.
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << (log.empty() ? "" : log[0].toStdString());
    EXPECT_EQ(BatteryFileText(dialog->battery()), BatteryFileText(reliable));

    open(reliable);
    // All five are emptied because a battery with reliabilities for some Indices only is refused.
    for (int i = 0; i < 5; ++i)
        retype(dialog->indexRows[static_cast<std::size_t>(i)].reliability, QString());
    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->battery().hasReliabilities());
    // This holds only while the two battery files agree in everything but the reliabilities; a
    // change to one has to be made in the other.
    EXPECT_EQ(BatteryFileText(dialog->battery()), BatteryFileText(ReadBatteryFile(FiveIndices)));
}

TEST_F(MatrixEntryTest, WhatCannotBeUsedIsNamedAndTheDialogStays)
{
    // The faults that the battery check finds are made directly in a Battery here, and
    // BatteryProblem gives the expected text. The rows so require the dialog to pass that text on
    // unchanged, whatever its wording. Letters and empty number fields never become a battery, so
    // their messages are written out in the table.
    Battery unit = Wais3Battery();
    unit.correlations[0][0] = 1;
    Battery partly = Wais3Battery();
    partly.indices[2].reliability = 0.9;
    const auto problemWith = [](const std::function<void(Battery&)>& change) {
        Battery battery = Wais3Battery();
        change(battery);
        return QString::fromStdString(BatteryProblem(battery));
    };
    const QString longSource(201, QLatin1Char('s'));
    struct Row {
        const char* rule;
        std::function<QLineEdit*(MatrixEntryDialog&)> field;
        QString typed;
        QString message;
        // The field at fault, which gets the focus: the one typed into, unless given.
        std::function<QLineEdit*(MatrixEntryDialog&)> atFault;
    };
    const Row rows[] = {
        {"a letter in a cell", [](MatrixEntryDialog& d) { return d.cells[2][1]; }, "0.6x",
         "INPUT ERROR\r(  Correlation of WM with PO  0.6x  )\r\rEnter numeric data only.", {}},
        {"an empty range", [](MatrixEntryDialog& d) { return d.indexRows[3].lowest; }, "",
         "INPUT ERROR\r\r(  Index 4 lowest score    )\r\rData have not been entered in this field.",
         {}},
        {"a correlation of 1, which the battery check refuses",
         [](MatrixEntryDialog& d) { return d.cells[1][0]; }, "1",
         QString::fromStdString(BatteryProblem(unit)), {}},
        {"a letter in a reliability",
         [](MatrixEntryDialog& d) { return d.indexRows[1].reliability; }, "0.9x",
         "INPUT ERROR\r(  Index 2 reliability  0.9x  )\r\rEnter numeric data only.", {}},
        {"a reliability for one Index alone: the first Index without one is at fault",
         [](MatrixEntryDialog& d) { return d.indexRows[2].reliability; }, " 0,9 ",
         QString::fromStdString(BatteryProblem(partly)),
         [](MatrixEntryDialog& d) { return d.indexRows[0].reliability; }},
        {"an Index without a name: its name",
         [](MatrixEntryDialog& d) { return d.indexRows[2].name; }, "",
         problemWith([](Battery& b) { b.indices[2].name.clear(); }), {}},
        {"an abbreviation another Index has: its abbreviation",
         [](MatrixEntryDialog& d) { return d.indexRows[3].abbreviation; }, "vc",
         problemWith([](Battery& b) { b.indices[3].abbreviation = "vc"; }), {}},
        {"a battery without a name: the battery's name",
         [](MatrixEntryDialog& d) { return d.txtBatteryName; }, "",
         problemWith([](Battery& b) { b.name.clear(); }), {}},
        {"a source too long: the source", [](MatrixEntryDialog& d) { return d.txtSource; },
         longSource, problemWith([&](Battery& b) { b.source = longSource.toStdString(); }), {}},
    };
    // Each row starts from a new dialog, so one fault cannot hide behind the one before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        open(Wais3Battery());
        QLineEdit* field = row.field(*dialog);
        retype(field, row.typed);
        // Moves the focus away from the field typed into; otherwise the focus check at the end
        // would pass even if the dialog never moved it.
        dialog->spnIndexCount->setFocus();
        // The recorder outlives the dialogs of the loop, so the entries of the previous row must
        // go before the click.
        log.clear();

        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);

        // Comparing the whole log also demands that there is exactly one box, so a second
        // complaint about the same input fails the row.
        EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("Warning|") + row.message}));
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->isVisible());
        // An empty atFault means the field typed into. In the lone reliability row they differ: "
        // 0,9 " is read as 0.9 for the third Index, and the focus goes to the first Index, which
        // has none.
        EXPECT_EQ(dialog->focusWidget(), row.atFault ? row.atFault(*dialog) : field);
    }
}

// Numbers as a manual prints them in a region with a decimal comma are read too; a count
// lowered and raised again gives back what was typed.
TEST_F(MatrixEntryTest, DecimalCommasAndARaisedCountKeepWhatWasTyped)
{
    open(Wais3Battery());
    // The spaces around the number are dropped and the comma is read as a decimal point, giving
    // 0.7.
    retype(cell(1, 0), QStringLiteral(" 0,7 "));
    retype(dialog->spnIndexCount, QStringLiteral("3"));
    // At a count of 3 the fourth Index is hidden, both its row of fields and its cells.
    EXPECT_FALSE(cell(3, 0)->isVisible());
    EXPECT_FALSE(dialog->indexRows[3].name->isVisible());
    retype(dialog->spnIndexCount, QStringLiteral("4"));

    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);

    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // Only one correlation differs from the WAIS-III, so the fourth Index must have come back
    // whole after it was hidden.
    Battery expected = Wais3Battery();
    expected.correlations[0][0] = 0.7;
    EXPECT_EQ(BatteryFileText(dialog->battery()), BatteryFileText(expected));
}

TEST_F(MatrixEntryTest, SaveAsWritesABatteryFileThatOpensTheProgram)
{
    ScratchFolder folder;
    SaveDialogAnswers saveDialog;
    // The answer is queued before the click that asks for it. It has no extension; the saved file
    // read below shows that .brelvox.toml is added.
    saveDialog.answerNext(QString::fromStdString(folder.path() + "/my battery"));
    open(ReadBatteryFile(FiveIndices));

    QTest::mouseClick(dialog->cmdSaveAs, Qt::LeftButton);

    EXPECT_EQ(saveDialog.proposals(),
              (std::vector<QString>{"Five-Index test battery.brelvox.toml"}));
    const Battery saved = ReadBatteryFile(folder.path() + "/my battery.brelvox.toml");
    EXPECT_EQ(BatteryFileText(saved), BatteryFileText(ReadBatteryFile(FiveIndices)));
    EXPECT_TRUE(dialog->isVisible()) << "saving does not close the dialog";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dialog->cmdSaveAs->accessibleDescription(),
              "Saved to my battery.brelvox.toml")
        << "the save told where a screen reader hears it";

    // Both kinds of change must clear the note of the last save: a cell's text and the number of
    // Indices. Otherwise a screen reader would still announce as saved what is no longer in the
    // file.
    const std::pair<QWidget*, QString> changes[] = {{cell(2, 1), QStringLiteral("0.5")},
                                                    {dialog->spnIndexCount, QStringLiteral("4")}};
    for (const auto& [field, typed] : changes) {
        SCOPED_TRACE(field->accessibleName().toStdString() + " changed since the save");
        // The note is cleared by the change of the previous round, so each round saves again
        // first.
        saveDialog.answerNext(QString::fromStdString(folder.path() + "/my battery"));
        QTest::mouseClick(dialog->cmdSaveAs, Qt::LeftButton);
        // Without a note to begin with, the check after the change would pass for nothing.
        ASSERT_FALSE(dialog->cmdSaveAs->accessibleDescription().isEmpty());
        retype(field, typed);
        EXPECT_TRUE(dialog->cmdSaveAs->accessibleDescription().isEmpty());
    }
}

// From the keyboard alone: Tab visits every control once, in reading order, and each is
// told to a screen reader by its role and a name.
TEST_F(MatrixEntryTest, TabVisitsEveryControlByName)
{
    open(ReadBatteryFile(FiveIndices));
    std::vector<QString> visited;
    // The dialog has 3 + 25 + 10 + 3 = 41 controls, so 45 steps go once round and a little
    // further, enough to see the order begin again.
    for (int i = 0; i < 45; ++i) {
        QWidget* focus = dialog->focusWidget();
        // Asks for the name through the accessibility interface, as a screen reader does, so a
        // field without a name is caught even if a label stands beside it.
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(focus);
        const QString name = told->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << focus->metaObject()->className();
        visited.push_back(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const std::vector<QString> start = {
        "Battery name",          "Source of the correlations", "Number of Indices",
        "Index 1 name",          "Index 1 abbreviation",       "Index 1 lowest score",
        "Index 1 highest score", "Index 1 reliability",        "Index 2 name"};
    EXPECT_EQ(std::vector<QString>(visited.begin(), visited.begin() + 9), start);
    // Gives the position of the first visit. A name never visited gives 45, the length of the
    // list, so a control missing from the left side of a comparison below fails it.
    const auto at = [&](const QString& name) {
        return std::find(visited.begin(), visited.end(), name) - visited.begin();
    };
    // The reliability of the fifth Index is the last of the 25 row fields, and the correlation of
    // SS with VR is the first cell: the rows are finished before the cells begin.
    EXPECT_LT(at("Index 5 reliability"), at("Correlation of SS with VR"));
    EXPECT_LT(at("Correlation of MS with SM"), at("Save As..."));
    // Three fields, five Indices of five, ten cells, three buttons: then round again.
    ASSERT_EQ(at("Cancel"), 40);
    // Cancel at 40 is the 41st and last control, so the next Tab must land on the first one again.
    EXPECT_EQ(visited[41], QStringLiteral("Battery name"));
}

} // namespace
