/*
 * Turns a battery into editable text and back. The constructor builds the controls, fills them
 * from the start battery and only then connects the signals; from there the spin box decides how
 * many rows and cells show, and the abbreviations name the cells. OK and Save As both go through
 * checkedBattery, which reads the fields anew, so the fields hold the state being edited. m_start
 * supplies what has no field, and m_accepted changes only when OK succeeds.
 */
#include "MatrixEntryDialog.h"

#include "battery/BatteryCheck.h"
#include "battery/BatteryFile.h"
#include "platform/AccessibleLineEdit.h"
#include "platform/ErrorDisplay.h"
#include "platform/MessageBox.h"
#include "platform/SaveFileDialog.h"
#include "platform/WindowPlacement.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

constexpr const char* BatteryFileSuffix = ".brelvox.toml";

// A number as a clinician copies it from a manual: blanks around it ignored, and a decimal
// comma read as the point, whatever the region.
std::optional<double> ReadEntryNumber(const QString& text)
{
    bool ok = false;
    // The C locale takes a comma as a group separator, so the comma is replaced first: "1,5" gives
    // 1.5, while "1,234.5" becomes "1.234.5" and is refused.
    const double value = QLocale::c().toDouble(text.trimmed().replace(QLatin1Char(','),
                                                                      QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Shown the way the worksheet tells of a score field it cannot read.
QString UnreadableNumberMessage(const QString& what, const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("INPUT ERROR\r\r(  ") + what + QStringLiteral("    )\r\r") +
               QStringLiteral("Data have not been entered in this field.");
    return QStringLiteral("INPUT ERROR\r(  ") + what + QStringLiteral("  ") + text +
           QStringLiteral("  )\r\rEnter numeric data only.");
}

QString NumberText(double value)
{
    // Six significant digits, without trailing zeros: 0.850 shows as "0.85", 100 as "100".
    return QString::number(value, 'g', 6);
}

// The battery's name as a file name: what a file system may refuse becomes "_".
QString ProposedFileName(const QString& batteryName)
{
    // For example, " A/B: 2 " gives "A_B_ 2.brelvox.toml"; a point becomes "_" too, and a name of
    // blanks alone gives "battery.brelvox.toml".
    QString name = batteryName.trimmed();
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
              c == QLatin1Char('_')))
            c = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("battery");
    return name + QLatin1String(BatteryFileSuffix);
}

} // namespace

MatrixEntryDialog::MatrixEntryDialog(const Battery& start, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_start(start), m_accepted(start)
{
    setObjectName(QStringLiteral("frmMatrixEntry"));
    setWindowTitle(QStringLiteral("Matrix Entry"));
    setModal(true);
    // The controls must exist before fill writes to them, and fill runs before the signals are
    // connected, so that the cells are not renamed for each abbreviation it sets.
    createControls();
    fill(start);

    connect(spnIndexCount, &QSpinBox::valueChanged, this, &MatrixEntryDialog::showIndexCount);
    for (const IndexRow& row : indexRows)
        connect(row.abbreviation, &QLineEdit::textChanged, this, &MatrixEntryDialog::nameCells);
    connect(cmdSaveAs, &QPushButton::clicked, this, &MatrixEntryDialog::cmdSaveAsClick);
    connect(cmdOk, &QPushButton::clicked, this, &MatrixEntryDialog::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtBatteryName->setFocus();
    adjustSize();
    PlaceCentred(*this);
}

int MatrixEntryDialog::indexCount() const
{
    return spnIndexCount->value();
}

void MatrixEntryDialog::fill(const Battery& battery)
{
    txtBatteryName->setText(QString::fromStdString(battery.name));
    txtSource->setText(QString::fromStdString(battery.source));
    // The lower triangle alone is written: row 2 fills cells (2,0) and (2,1), and row 0 has none.
    // Rows past the battery's count are left untouched.
    for (int i = 0; i < battery.indexCount(); ++i) {
        const BatteryIndex& index = battery.indices[static_cast<std::size_t>(i)];
        const IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        row.name->setText(QString::fromStdString(index.name));
        row.abbreviation->setText(QString::fromStdString(index.abbreviation));
        row.lowest->setText(NumberText(index.lowest));
        row.highest->setText(NumberText(index.highest));
        for (int c = 0; c < i; ++c)
            cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setText(
                NumberText(battery.correlation(i, c)));
    }
    spnIndexCount->setValue(battery.indexCount());
    // No signal is connected yet during construction, and setValue would tell nothing of an
    // unchanged count, so this is called outright.
    showIndexCount();
}

// Rows and cells past the count are hidden, not emptied: a count lowered by mistake and
// raised again gives back what was typed.
void MatrixEntryDialog::showIndexCount()
{
    const int count = indexCount();
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        const IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        for (QWidget* widget : {static_cast<QWidget*>(row.caption),
                                static_cast<QWidget*>(row.name),
                                static_cast<QWidget*>(row.abbreviation),
                                static_cast<QWidget*>(row.lowest),
                                static_cast<QWidget*>(row.highest)})
            widget->setVisible(i < count);
        // The last Index has no column and the first no row: with a count of 3, columns 0 and 1
        // and rows 1 and 2 show, around three cells. The two captions that are never created are
        // null, hence the tests.
        if (QLabel* column = columnCaptions[static_cast<std::size_t>(i)])
            column->setVisible(i + 1 < count);
        if (QLabel* rowCaption = rowCaptions[static_cast<std::size_t>(i)])
            rowCaption->setVisible(i < count);
        for (int c = 0; c < i; ++c)
            cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setVisible(i < count);
    }
    nameCells();
    adjustSize();
}

// Each cell is named after the two Indices it correlates, by their abbreviations as typed,
// so that a screen reader and a warning can say which cell is meant.
void MatrixEntryDialog::nameCells()
{
    const auto abbreviation = [this](int i) {
        // While an abbreviation is empty, the Index goes by its number, "Index 1" for row 0.
        const QString typed = indexRows[static_cast<std::size_t>(i)].abbreviation->text().trimmed();
        return typed.isEmpty() ? QStringLiteral("Index %1").arg(i + 1) : typed;
    };
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        if (QLabel* column = columnCaptions[static_cast<std::size_t>(i)])
            column->setText(abbreviation(i));
        if (QLabel* rowCaption = rowCaptions[static_cast<std::size_t>(i)])
            rowCaption->setText(abbreviation(i));
        for (int c = 0; c < i; ++c)
            cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setAccessibleName(
                QStringLiteral("Correlation of %1 with %2").arg(abbreviation(i), abbreviation(c)));
    }
}

std::optional<Battery> MatrixEntryDialog::checkedBattery()
{
    bool readable = true;
    // Reads one field. After the first unreadable one it gives 0 without looking further, so the
    // user meets a single warning and the focus stays on that field. Those zeros go nowhere, as
    // the battery is dropped below.
    const auto number = [&readable](QLineEdit* field) {
        if (!readable)
            return 0.0;
        const std::optional<double> value = ReadEntryNumber(field->text());
        if (value)
            return *value;
        readable = false;
        MessageBox::Warning(UnreadableNumberMessage(field->accessibleName(), field->text()));
        field->setFocus();
        field->selectAll();
        return 0.0;
    };

    // The copy carries over what the dialog has no field for; Indices and correlations are cleared
    // because they are appended afresh below.
    Battery battery = m_start;
    battery.name = txtBatteryName->text().trimmed().toStdString();
    battery.source = txtSource->text().trimmed().toStdString();
    battery.indices.clear();
    battery.correlations.clear();
    const int count = indexCount();
    for (int i = 0; i < count; ++i) {
        const IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        BatteryIndex index;
        index.name = row.name->text().trimmed().toStdString();
        index.abbreviation = row.abbreviation->text().trimmed().toStdString();
        index.lowest = number(row.lowest);
        index.highest = number(row.highest);
        battery.indices.push_back(index);
    }
    // Row 0 has no cells, so correlations[0] holds Index 1 with Index 0, and correlations[1] the
    // two cells of Index 2.
    for (int r = 1; r < count; ++r) {
        std::vector<double> cellRow;
        for (int c = 0; c < r; ++c)
            cellRow.push_back(number(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        battery.correlations.push_back(cellRow);
    }
    if (!readable)
        return std::nullopt;
    // Only a battery whose number fields could all be read reaches this check; an empty text means
    // that it passed.
    const std::string problem = BatteryProblem(battery);
    if (!problem.empty()) {
        MessageBox::Warning(QString::fromStdString(problem));
        return std::nullopt;
    }
    return battery;
}

void MatrixEntryDialog::cmdSaveAsClick()
{
    // Checked before asking for a name, so that a battery with a problem leads to no file dialog.
    // Saving leaves this dialog open and m_accepted as it was.
    const std::optional<Battery> battery = checkedBattery();
    if (!battery)
        return;
    const std::optional<QString> chosen =
        SaveFileDialog::Run(this, ProposedFileName(txtBatteryName->text()),
                            QStringLiteral("Battery files (*") + QLatin1String(BatteryFileSuffix) +
                                QLatin1Char(')'));
    if (!chosen)
        return;
    // A name typed without the file type's ending gets it, so that the file opens the
    // program from a file manager.
    QString path = *chosen;
    // The test is for ".toml" alone and minds case: "a.toml" stays, "a" becomes "a.brelvox.toml".
    if (!path.endsWith(QStringLiteral(".toml")))
        path += QLatin1String(BatteryFileSuffix);
    ErrorDisplay::Guard([&] { WriteBatteryFile(QFile::encodeName(path).toStdString(), *battery); });
}

void MatrixEntryDialog::cmdOkClick()
{
    if (const std::optional<Battery> battery = checkedBattery()) {
        // Stored before accept() ends the dialog, so that whoever hears of the acceptance finds
        // the new battery in battery().
        m_accepted = *battery;
        accept();
    }
}

// A field entered with Tab selects its text only once screen readers have been told that
// it has the focus (see AccessibleLineEdit).
bool MatrixEntryDialog::focusNextPrevChild(bool next)
{
    // The base call is an argument, so it moves the focus before the helper looks for the focused
    // field.
    return SelectHeldBackTextAfterFocusMove(*this, QDialog::focusNextPrevChild(next));
}
