/*
 * Lets the user enter a battery of Indices and their correlations, and hands it on only once it
 * has been read without fault. The fields hold plain text: fill writes a battery into them,
 * enteredTexts collects them again, and checkedBattery has them read into a battery or shows what
 * is wrong and where. Save As and OK both pass through that check, but only OK changes the
 * accepted battery and closes the dialog. The Index count decides which rows and cells are shown
 * and collected, while the text in the others is kept.
 */
#include "MatrixEntryDialog.h"

#include "battery/BatteryFile.h"
#include "entry/MatrixEntryForm.h"
#include "accessibility/AnnouncedLineEdit.h"
#include "accessibility/SaveConfirmation.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/MessageBox.h"
#include "dialogs/SaveFileDialog.h"
#include "platform/ScrollingClient.h"
#include "platform/WindowPlacement.h"
#include "wording/MatrixEntryWording.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

MatrixEntryDialog::MatrixEntryDialog(const Battery& start, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_start(start), m_accepted(start)
{
    setObjectName(QStringLiteral("frmMatrixEntry"));
    setWindowTitle(QString::fromUtf8(MatrixEntryCaption));
    setModal(true);
    // The controls must exist before fill writes to them, and the signals are connected only
    // afterwards, so that filling the fields neither renames the cells at each abbreviation nor
    // counts as a change by the user.
    createControls();
    fill(start);

    connect(spnIndexCount, &QSpinBox::valueChanged, this, &MatrixEntryDialog::showIndexCount);
    for (const IndexRow& row : indexRows)
        connect(row.abbreviation, &QLineEdit::textChanged, this, &MatrixEntryDialog::nameCells);
    // A battery changed since it was saved is no longer the one saved; the count's own
    // field is among the line edits.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this,
                [this] { WithdrawSaveConfirmation(*cmdSaveAs); });
    connect(cmdSaveAs, &QPushButton::clicked, this, &MatrixEntryDialog::cmdSaveAsClick);
    connect(cmdOk, &QPushButton::clicked, this, &MatrixEntryDialog::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtBatteryName->setFocus();
    // The size is settled first, since centring depends on it.
    adjustSize();
    PlaceCentred(*this);
}

int MatrixEntryDialog::indexCount() const
{
    return spnIndexCount->value();
}

void MatrixEntryDialog::fill(const Battery& battery)
{
    const MatrixEntryTexts texts = MatrixEntryTextsOf(battery);
    txtBatteryName->setText(QString::fromStdString(texts.batteryName));
    txtSource->setText(QString::fromStdString(texts.source));
    // Only as many rows are written as the battery has Indices; the rest keep what they hold.
    for (std::size_t i = 0; i < texts.indices.size(); ++i) {
        const MatrixEntryIndexTexts& index = texts.indices[i];
        const IndexRow& row = indexRows[i];
        row.name->setText(QString::fromStdString(index.name));
        row.abbreviation->setText(QString::fromStdString(index.abbreviation));
        row.lowest->setText(QString::fromStdString(index.lowest));
        row.highest->setText(QString::fromStdString(index.highest));
        row.reliability->setText(QString::fromStdString(index.reliability));
        // The correlations are the triangle below the diagonal, without the empty row of the first
        // Index, hence i - 1: the third Index (i = 2) takes its two cells from correlations[1].
        // For i = 0 the loop does not run, so the subtraction never wraps around.
        for (std::size_t c = 0; c < i; ++c)
            cells[i][c]->setText(QString::fromStdString(texts.correlations[i - 1][c]));
    }
    spnIndexCount->setValue(battery.indexCount());
    // Called directly because the constructor fills the fields before the count's signal is
    // connected, and because setValue sends no signal when the value stays the same.
    showIndexCount();
}

// Rows and cells past the count are hidden, not emptied: a count lowered by mistake and
// raised again gives back what was typed.
void MatrixEntryDialog::showIndexCount()
{
    const int count = indexCount();
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        const IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        for (QWidget* widget :
             {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.name),
              static_cast<QWidget*>(row.abbreviation), static_cast<QWidget*>(row.lowest),
              static_cast<QWidget*>(row.highest), static_cast<QWidget*>(row.reliability)})
            widget->setVisible(i < count);
        // The last Index shown heads no column, as a cell's column is always lower than its row:
        // with a count of 4, columns 0 to 2 are shown beside rows up to 3. A position without a
        // caption holds null and is passed over.
        if (QLabel* column = columnCaptions[static_cast<std::size_t>(i)])
            column->setVisible(i + 1 < count);
        if (QLabel* rowCaption = rowCaptions[static_cast<std::size_t>(i)])
            rowCaption->setVisible(i < count);
        // Testing the row is enough: c is below i, so a row within the count has its columns
        // within it too.
        for (int c = 0; c < i; ++c)
            cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setVisible(i < count);
    }
    // The headings are set before the layout is fitted, because their text affects the room the
    // captions need.
    nameCells();
    m_scrollingClient->fitToClientLayout();
    adjustSize();
}

// Each cell is named after the two Indices it correlates, by their abbreviations as typed,
// so that a screen reader and a warning can say which cell is meant.
void MatrixEntryDialog::nameCells()
{
    // Hidden rows are included, so that the position in this list is the Index's own number and
    // cells are already named when a higher count shows them.
    std::vector<std::string> abbreviations;
    for (const IndexRow& row : indexRows)
        abbreviations.push_back(row.abbreviation->text().toStdString());
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        const QString heading =
            QString::fromStdString(IndexHeading(i, abbreviations[static_cast<std::size_t>(i)]));
        if (QLabel* column = columnCaptions[static_cast<std::size_t>(i)])
            column->setText(heading);
        if (QLabel* rowCaption = rowCaptions[static_cast<std::size_t>(i)])
            rowCaption->setText(heading);
        for (int c = 0; c < i; ++c)
            cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setAccessibleName(
                QString::fromStdString(
                    MatrixEntryFieldName({MatrixEntryField::Kind::Cell, i, c}, abbreviations)));
    }
}

MatrixEntryTexts MatrixEntryDialog::enteredTexts() const
{
    MatrixEntryTexts texts;
    texts.batteryName = txtBatteryName->text().toStdString();
    texts.source = txtSource->text().toStdString();
    const int count = indexCount();
    for (int i = 0; i < count; ++i) {
        const IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        texts.indices.push_back(
            {row.name->text().toStdString(), row.abbreviation->text().toStdString(),
             row.lowest->text().toStdString(), row.highest->text().toStdString(),
             row.reliability->text().toStdString()});
    }
    // Builds the same triangle that fill reads: a count of 3 gives two rows, with one and two
    // entries, and a count of 1 gives none. Hidden cells are left out, so text kept there cannot
    // cause a fault or reach the battery.
    for (int r = 1; r < count; ++r) {
        texts.correlations.emplace_back();
        for (int c = 0; c < r; ++c)
            texts.correlations.back().push_back(
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                    ->text()
                    .toStdString());
    }
    return texts;
}

QLineEdit* MatrixEntryDialog::fieldOf(const MatrixEntryField& field) const
{
    // The row has a meaning only for a cell or a part of an Index; the battery's name and source
    // return before it is used.
    const auto row = static_cast<std::size_t>(field.row);
    switch (field.kind) {
    case MatrixEntryField::Kind::BatteryName:
        return txtBatteryName;
    case MatrixEntryField::Kind::Source:
        return txtSource;
    case MatrixEntryField::Kind::Cell:
        return cells[row][static_cast<std::size_t>(field.column)];
    case MatrixEntryField::Kind::IndexPart:
        break;
    }
    // Reached for a part of an Index, the one kind that leaves the first switch without returning.
    const IndexRow& index = indexRows[row];
    switch (field.part) {
    case IndexPart::Name:
        return index.name;
    case IndexPart::Abbreviation:
        return index.abbreviation;
    case IndexPart::Lowest:
        return index.lowest;
    case IndexPart::Highest:
        return index.highest;
    case IndexPart::Reliability:
        return index.reliability;
    }
    // Reached only by a part that no case names, so that the caller still gets a field it can
    // focus.
    return index.name;
}

std::optional<Battery> MatrixEntryDialog::checkedBattery()
{
    const MatrixEntryReading reading = ReadMatrixEntry(m_start, enteredTexts());
    if (reading.battery)
        return reading.battery;
    // The warning comes first and the focus is set after it, so that the user returns to the field
    // at fault with its text selected, ready to be typed over. A fault that belongs to no single
    // field gives the message alone.
    MessageBox::Warning(QString::fromStdString(reading.message));
    if (reading.atFault) {
        QLineEdit* field = fieldOf(*reading.atFault);
        field->setFocus();
        field->selectAll();
    }
    return std::nullopt;
}

void MatrixEntryDialog::cmdSaveAsClick()
{
    // Checked before a file name is asked for, so that nobody chooses one for entries that cannot
    // be saved. The battery written is the one read here.
    const std::optional<Battery> battery = checkedBattery();
    if (!battery)
        return;
    const std::optional<QString> chosen = SaveFileDialog::Run(
        this, QString::fromStdString(ProposedBatteryFileName(txtBatteryName->text().toStdString())),
        QStringLiteral("Battery files (*") + QLatin1String(BatteryFileSuffix) + QLatin1Char(')'));
    if (!chosen)
        return;
    // A name typed without the file type's ending gets it, so that the file opens the
    // program from a file manager.
    QString path = *chosen;
    if (!path.endsWith(QLatin1String(TomlFileSuffix)))
        path += QLatin1String(BatteryFileSuffix);
    // Set only after WriteBatteryFile has returned: an exception skips the assignment, and the
    // save is then not confirmed.
    bool saved = false;
    ErrorDisplay::Guard([&] {
        WriteBatteryFile(QFile::encodeName(path).toStdString(), *battery);
        saved = true;
    });
    if (saved)
        ConfirmSave(*cmdSaveAs, path);
}

void MatrixEntryDialog::cmdOkClick()
{
    if (const std::optional<Battery> battery = checkedBattery()) {
        // Stored before accept ends the dialog, so that the result is in place by the time
        // acceptance is signalled. Until then m_accepted holds the battery the dialog started
        // with, and a refused entry leaves both it and the dialog as they were.
        m_accepted = *battery;
        accept();
    }
}

// A field entered with Tab selects its text only once screen readers have been told that
// it has the focus (see AnnouncedLineEdit).
bool MatrixEntryDialog::focusNextPrevChild(bool next)
{
    // The base class moves the focus first, as an argument is evaluated before the call; its
    // answer, whether a field was found to move to, is handed on with it.
    return SelectHeldBackTextAfterFocusMove(*this, QDialog::focusNextPrevChild(next));
}
