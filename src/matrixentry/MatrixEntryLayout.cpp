// The dialog's controls, in the order the Tab key visits them.
#include "MatrixEntryDialog.h"

#include "accessibility/AnnouncedLineEdit.h"
#include "platform/ScrollingClient.h"
#include "style/Fonts.h"
#include "style/FromWording.h"
#include "wording/DialogWording.h"
#include "wording/MatrixEntryWording.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int ScoreWidth = 56;
constexpr int CellWidth = 56;

// A width of 0 leaves the field's width to the layout; a positive one fixes it. The accessible
// name is what a screen reader announces, since the visible captions of the grids are separate
// labels.
QLineEdit* NewField(QWidget* parent, const std::string& accessibleName, int width = 0)
{
    auto* field = new AnnouncedLineEdit(parent);
    field->setAccessibleName(QString::fromStdString(accessibleName));
    if (width > 0)
        field->setFixedWidth(width);
    return field;
}

QLabel* NewHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Shows abbreviations as they are typed, which may look like markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Makes the widgets for the largest battery, whatever count is entered, so the member pointers set
// here can be used for any count. Values are not entered and no signals are connected here. Tab
// follows the order in which the widgets are made, so moving a block also moves its place in the
// Tab order.
void MatrixEntryDialog::createControls()
{
    setFont(SansFont(QStringLiteral("System"), 13));
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    // The dialog takes the size its layout asks for and follows it when that changes; the user
    // cannot resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);
    m_scrollingClient = new ScrollingClient(this);
    window->addWidget(m_scrollingClient);
    // The controls are children of the client, not of the dialog itself, so that they scroll.
    QWidget* client = m_scrollingClient->client();
    auto* layout = new QVBoxLayout(client);

    auto* about = new QFormLayout;
    txtBatteryName = NewField(client, BatteryNameName);
    txtBatteryName->setMinimumWidth(360);
    about->addRow(FromWording(BatteryNameLabel), txtBatteryName);
    txtSource = NewField(client, SourceName);
    about->addRow(FromWording(SourceLabel), txtSource);
    spnIndexCount = new QSpinBox(client);
    spnIndexCount->setRange(MinBatteryIndices, MaxBatteryIndices);
    spnIndexCount->setAccessibleName(FromWording(IndexCountName));
    spnIndexCount->setFixedWidth(ScoreWidth);
    about->addRow(FromWording(IndexCountLabel), spnIndexCount);
    layout->addLayout(about);

    auto* indices = new QGroupBox(FromWording(IndicesGroupCaption), client);
    auto* indexGrid = new QGridLayout(indices);
    // Row 0 holds the headings, shifted right by one because column 0 is kept for the row
    // captions: part 0 stands over column 1.
    for (int column = 0; column < IndexPartCount; ++column)
        indexGrid->addWidget(
            NewHeading(FromWording(IndexPartHeading(static_cast<IndexPart>(column))), indices), 0,
            column + 1);
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        row.caption = new QLabel(QString::fromStdString(IndexRowCaption(i)), indices);
        row.name = NewField(indices, IndexFieldName(i, IndexPart::Name));
        row.name->setMinimumWidth(240);
        row.abbreviation = NewField(indices, IndexFieldName(i, IndexPart::Abbreviation), 96);
        row.lowest = NewField(indices, IndexFieldName(i, IndexPart::Lowest), ScoreWidth);
        row.highest = NewField(indices, IndexFieldName(i, IndexPart::Highest), ScoreWidth);
        row.reliability = NewField(indices, IndexFieldName(i, IndexPart::Reliability), ScoreWidth);
        // After the caption, the order must be that of IndexPart, or fields would stand under the
        // wrong headings.
        QWidget* rowWidgets[] = {row.caption, row.name,    row.abbreviation,
                                 row.lowest,  row.highest, row.reliability};
        for (int column = 0; column < 6; ++column)
            indexGrid->addWidget(rowWidgets[column], i + 1, column);
    }
    layout->addWidget(indices);

    auto* matrix = new QGroupBox(FromWording(CorrelationsGroupCaption), client);
    auto* cellGrid = new QGridLayout(matrix);
    // The cells keep to the left, beside their rows' captions.
    cellGrid->setColumnStretch(MaxBatteryIndices, 1);
    // The last Index gets no column, as nothing lies below its place on the diagonal: with a
    // maximum of 8, c runs from 0 to 6 and columnCaptions[7] stays null.
    for (int c = 0; c + 1 < MaxBatteryIndices; ++c) {
        columnCaptions[static_cast<std::size_t>(c)] = NewHeading(QString(), matrix);
        cellGrid->addWidget(columnCaptions[static_cast<std::size_t>(c)], 0, c + 1,
                            Qt::AlignHCenter);
    }
    // The first Index has no row, so rowCaptions[0] stays null and grid row 0 is free for the
    // column captions. Row r has r cells; cells[3][1] goes to grid row 3, column 2. Entries on and
    // above the diagonal stay null.
    for (int r = 1; r < MaxBatteryIndices; ++r) {
        rowCaptions[static_cast<std::size_t>(r)] = NewHeading(QString(), matrix);
        cellGrid->addWidget(rowCaptions[static_cast<std::size_t>(r)], r, 0);
        for (int c = 0; c < r; ++c) {
            QLineEdit* cell = NewField(matrix, std::string(), CellWidth);
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
            cellGrid->addWidget(cell, r, c + 1);
        }
    }
    layout->addWidget(matrix);

    auto* buttons = new QHBoxLayout;
    cmdSaveAs = new QPushButton(FromWording(SaveAsCaption), client);
    cmdOk = new QPushButton(FromWording(OkCaption), client);
    // Enter in a field presses the default button, so it is set to OK rather than left to Qt's
    // choice.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(FromWording(CancelCaption), client);
    buttons->addWidget(cmdSaveAs);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
}
