// What a screen reader and a keyboard user meet in the results viewer.
#include "viewer/TemplateResults.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ViewerKeys : public testing::Test {
protected:
    void SetUp() override
    {
        m_viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_viewer));
    }

    TfrmTemplateResults m_viewer;
};

TEST_F(ViewerKeys, ReportAndButtonsAreToldByRoleAndNameOutsideAnyFrame)
{
    const struct {
        QWidget* control;
        QAccessible::Role role;
        QString name;
    } rows[] = {
        {m_viewer.memoResults, QAccessible::EditableText, "Results report"},
        {m_viewer.cmdSaveOutput, QAccessible::Button, "Save Output"},
        {m_viewer.cmdClearResults, QAccessible::Button, "Clear Results"},
        {m_viewer.cmdReturn, QAccessible::Button, "Return to Worksheet"},
        {m_viewer.cmdExit, QAccessible::Button, "Exit"},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(row.control);
        EXPECT_EQ(told->role(), row.role) << row.name.toStdString();
        EXPECT_EQ(told->text(QAccessible::Name), row.name);
        for (QAccessibleInterface* above = told->parent();
             above != nullptr && above->object() != &m_viewer; above = above->parent())
            EXPECT_NE(above->role(), QAccessible::Border) << row.name.toStdString();
    }
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(m_viewer.memoResults);
    EXPECT_TRUE(report->state().editable) << "the user may still type into the report";
    EXPECT_FALSE(m_viewer.memoResults->isReadOnly());
}

// F10 does what Alt and then Down do: the printer menu opens with its first item chosen,
// and Escape takes the keyboard back where it was, one step at a time.
TEST_F(ViewerKeys, F10OpensThePrinterMenuAtPrintAll)
{
    QTest::keyClick(m_viewer.cmdReturn, Qt::Key_F10);
    ASSERT_TRUE(m_viewer.File1->isVisible());
    EXPECT_EQ(m_viewer.File1->activeAction(), m_viewer.mnuPrint);

    QTest::keyClick(m_viewer.File1, Qt::Key_Escape);
    EXPECT_FALSE(m_viewer.File1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), m_viewer.MainMenu1) << "back on the menu bar";
    QTest::keyClick(m_viewer.MainMenu1, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), m_viewer.cmdReturn);
}

// Down goes from item to item of the printer menu, each told as a menu item by its text.
TEST_F(ViewerKeys, EveryPrinterMenuItemIsReachedWithTheArrowsAndNamed)
{
    QTest::keyClick(m_viewer.cmdReturn, Qt::Key_F10);
    ASSERT_TRUE(m_viewer.File1->isVisible());
    const struct {
        QAction* item;
        QString name;
    } rows[] = {
        {m_viewer.mnuPrint, "Print All"},
        {m_viewer.mnuPrintSelection, "Print Selection"},
        {m_viewer.mnuSavePdf, "Save All as PDF..."},
        {m_viewer.mnuSaveSelectionPdf, "Save Selection as PDF..."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(m_viewer.File1->activeAction(), row.item) << row.name.toStdString();
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m_viewer.File1);
        QAccessibleInterface* told = menu->child(m_viewer.File1->actions().indexOf(row.item));
        ASSERT_NE(told, nullptr) << row.name.toStdString();
        EXPECT_EQ(told->role(), QAccessible::MenuItem) << row.name.toStdString();
        EXPECT_EQ(told->text(QAccessible::Name), row.name);
        QTest::keyClick(m_viewer.File1, Qt::Key_Down);
    }
    m_viewer.File1->hide();
}

// Entered with Alt, the menu bar marks the chosen title as it marks an open menu's title.
TEST_F(ViewerKeys, TheMenuBarShowsThatItHasTheKeyboard)
{
    QMenuBar* bar = m_viewer.MainMenu1;
    const QRect title = bar->actionGeometry(m_viewer.File1->menuAction());
    const QImage untouched = bar->grab(title).toImage();

    QTest::keyClick(m_viewer.cmdReturn, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    const QImage entered = bar->grab(title).toImage();
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_TRUE(m_viewer.File1->isVisible());
    const QImage opened = bar->grab(title).toImage();
    m_viewer.File1->hide();

    EXPECT_NE(entered, untouched);
    EXPECT_EQ(entered, opened);
}

} // namespace
