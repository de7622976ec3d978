/*
 * Drives the real Qt file dialog behind SaveFileDialog::Run while it is open, and checks its
 * settings and what Run returns. RunRealDialog hands the open dialog to a callback, which types a
 * path through ChooseFile, answers the replace question through ChooseExistingFile, or rejects.
 * The callback has to leave the dialog closed, because Run gives its result only then. The fixture
 * makes a temporary folder the current one.
 */
#include "dialogs/SaveFileDialog.h"

#include "support/ModalWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the real dialog and hands it to `act` once it is on screen.
std::optional<QString> RunRealDialog(const QString& proposedName,
                                     const std::function<void(QFileDialog&)>& act)
{
    // Filled by the first callback once the dialog closes, after `act` has run; it stays without a
    // value when the dialog is cancelled.
    std::optional<QString> chosen;
    WithModal<QFileDialog>([&] { chosen = SaveFileDialog::Run(nullptr, proposedName, "*.txt"); },
                           act, "save dialog");
    return chosen;
}

// Fills the name field and presses Return as a user would, so the dialog's own checks on accepting
// run.
void ChooseFile(QFileDialog& dialog, const QString& path)
{
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

// Chooses an existing file and answers the dialog's own question whether to replace it.
void ChooseExistingFile(QFileDialog& dialog, const QString& path,
                        QMessageBox::StandardButton answer)
{
    // Return opens the question modally, so ChooseFile does not come back until a button is
    // clicked; hence the second WithModal nested inside the dialog's.
    WithModal<QMessageBox>([&] { ChooseFile(dialog, path); },
                           [answer](QMessageBox& box) { box.button(answer)->click(); },
                           "question whether to replace the file");
}

class RealSaveDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }
    // Leaves the temporary folder before the destructor of m_folder removes it, so the process is
    // not left in a deleted folder.
    void TearDown() override { QDir::setCurrent(m_previousFolder); }

    QString pathOf(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

TEST_F(RealSaveDialog, ProposesTheNameFiltersTextFilesAndAddsNoExtension)
{
    const std::optional<QString> chosen = RunRealDialog("results.txt", [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList{"*.txt"});
        EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(dialog.testOption(QFileDialog::ReadOnly));
        EXPECT_TRUE(dialog.isModal());
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "results.txt");
        dialog.reject();
    });
    EXPECT_FALSE(chosen.has_value()) << "a cancelled dialog chooses nothing";

    const std::optional<QString> typed = RunRealDialog(
        "results.txt", [this](QFileDialog& dialog) { ChooseFile(dialog, pathOf("case 12")); });
    EXPECT_EQ(typed, pathOf("case 12")) << "no extension is added to a typed name";
}

TEST_F(RealSaveDialog, ReplacesAnExistingFileOnlyAfterTheUserAgrees)
{
    const QString existing = pathOf("results.txt");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const std::optional<QString> declined = RunRealDialog(existing, [&](QFileDialog& dialog) {
        // No leads back to the open dialog, so the callback must still reject it; after Yes the
        // dialog accepts and closes without further help.
        ChooseExistingFile(dialog, existing, QMessageBox::No);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after No";
        dialog.reject();
    });
    EXPECT_FALSE(declined.has_value());

    const std::optional<QString> agreed = RunRealDialog(existing, [&](QFileDialog& dialog) {
        ChooseExistingFile(dialog, existing, QMessageBox::Yes);
    });
    EXPECT_EQ(agreed, existing);
}

} // namespace
