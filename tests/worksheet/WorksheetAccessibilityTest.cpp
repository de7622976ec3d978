// What a screen reader is told of the worksheet: every control by its role and name, and
// the score field that Tab reaches before anything else happens in it.
#include "WorksheetFixture.h"

#include "worksheet/RadioGroup.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

QAccessibleInterface* Told(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

TEST_F(WorksheetTest, EveryControlIsToldByItsRoleAndWhatItHolds)
{
    open();
    const struct {
        QWidget* control;
        QAccessible::Role role;
        QString name;
    } rows[] = {
        {worksheet->txtInput1, QAccessible::EditableText, "Verbal Comprehension Index score:"},
        {worksheet->txtInput2, QAccessible::EditableText, "Perceptual Organization Index score:"},
        {worksheet->txtInput3, QAccessible::EditableText, "Working Memory Index score:"},
        {worksheet->txtInput4, QAccessible::EditableText, "Processing Speed Index score:"},
        {worksheet->RadioGroup1->items()[4], QAccessible::RadioButton, "5% of normal population"},
        {worksheet->RadioGroup3->items()[0], QAccessible::RadioButton,
         "Pairwise comparisons of Indices"},
        {worksheet->memoComments, QAccessible::EditableText, "User's Notes:"},
        {worksheet->DescripFld, QAccessible::EditableText, "About this program"},
        {worksheet->cmdCompute, QAccessible::Button, "Compute"},
        // Its caption's trailing blank is not spoken.
        {worksheet->btnclearData, QAccessible::Button, "Clear Data"},
        {worksheet->ExitBtn, QAccessible::Button, "Exit"},
        {worksheet->RadioGroup1, QAccessible::Grouping,
         "An abnormally low score (and abnormally large score difference) is defined as being "
         "exhibited by less than..."},
        {worksheet->RadioGroup3, QAccessible::Grouping, "Base analysis of differences on..."},
    };
    for (const auto& row : rows) {
        const std::string name = row.name.toStdString();
        QAccessibleInterface* told = Told(row.control);
        ASSERT_NE(told, nullptr) << name;
        EXPECT_EQ(told->role(), row.role) << name;
        EXPECT_EQ(told->text(QAccessible::Name), row.name);
        // Screen readers take a frame for a window of its own and stay silent inside it.
        for (QAccessibleInterface* above = told->parent();
             above != nullptr && above->object() != worksheet.get(); above = above->parent())
            EXPECT_NE(above->role(), QAccessible::Border) << name << " lies in a frame";
    }
    for (QFrame* panel : {worksheet->Panel1, worksheet->Panel3, worksheet->pan1}) {
        EXPECT_EQ(Told(panel)->role(), QAccessible::Pane);
        EXPECT_EQ(panel->frameShape(), QFrame::Panel) << "the bevel stays on screen";
    }
    EXPECT_EQ(worksheet->btnclearData->text(), "Clear Data ") << "the caption keeps its blank";
    EXPECT_TRUE(Told(worksheet->DescripFld)->state().readOnly);
    EXPECT_TRUE(Told(worksheet->memoComments)->state().editable);
    const auto labelOfScore = Told(worksheet->txtInput4)->relations(QAccessible::Label);
    ASSERT_EQ(labelOfScore.size(), 1);
    EXPECT_EQ(labelOfScore.front().first->object(), worksheet->Label4);
}

// Qt tells assistive technology of a new focus just after it tells the application. A
// screen reader told of a selection in a field before it is told that the field has the
// focus stays silent, and the user never hears which Index the field holds; so at that
// moment the field must not have selected its score yet, and it must have once Tab is done.
TEST_F(WorksheetTest, TabTellsOfTheFocusBeforeTheFieldSelectsItsScore)
{
    open();
    setScores({"95", "102.5", "87", "110"});
    const struct {
        const char* rule;
        QWidget* from;
        Qt::KeyboardModifiers modifiers;
        QLineEdit* to;
    } rows[] = {
        {"Tab to the next score", worksheet->txtInput1, Qt::NoModifier, worksheet->txtInput2},
        {"Shift+Tab to the score before", worksheet->txtInput4, Qt::ShiftModifier,
         worksheet->txtInput3},
        {"Shift+Tab from the criterion back to the last score", worksheet->RadioGroup1->items()[4],
         Qt::ShiftModifier, worksheet->txtInput4},
        {"Tab from Exit round to the first score", worksheet->ExitBtn, Qt::NoModifier,
         worksheet->txtInput1},
    };
    for (const auto& row : rows) {
        row.from->setFocus();
        QString selectedWhenTold = QStringLiteral("(not told)");
        const QMetaObject::Connection told =
            QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
                if (now == row.to)
                    selectedWhenTold = row.to->selectedText();
            });
        QTest::keyClick(row.from, Qt::Key_Tab, row.modifiers);
        QObject::disconnect(told);

        EXPECT_EQ(worksheet->focusWidget(), row.to) << row.rule;
        EXPECT_EQ(selectedWhenTold, QString()) << row.rule;
        EXPECT_EQ(row.to->selectedText(), row.to->text()) << row.rule << ": all selected";
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(WorksheetTest, AScoreReachedWithTabIsReplacedByWhatIsTyped)
{
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->txtInput1->setFocus();
    QTest::keyClick(worksheet->txtInput1, Qt::Key_Tab);
    QTest::keyClicks(worksheet->txtInput2, QStringLiteral("98"));
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "98", "87", "110"}));

    // The focus given by a click or by the program selects nothing, as before.
    worksheet->txtInput3->setFocus();
    EXPECT_FALSE(worksheet->txtInput3->hasSelectedText());
}

} // namespace
