// What a screen reader and a keyboard user meet in the results viewer.
#include "viewer/TemplateResults.h"

#include <QAccessible>
#include <QApplication>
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

} // namespace
