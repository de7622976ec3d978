// The dialog's controls, in the order the Tab key visits them.
#include "MatrixEntryDialog.h"

#include "platform/AccessibleLineEdit.h"
#include "platform/Fonts.h"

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

// The accessible name serves more than screen readers: checkedBattery quotes it when the field
// cannot be read. A width of 0 leaves the field free to stretch.
QLineEdit* NewField(QWidget* parent, const QString& accessibleName, int width = 0)
{
    auto* field = new AccessibleLineEdit(parent);
    field->setAccessibleName(accessibleName);
    if (width > 0)
        field->setFixedWidth(width);
    return field;
}

QLabel* NewHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

void MatrixEntryDialog::createControls()
{
    // Set before the children are made, since NewHeading copies the font its label has inherited.
    setFont(SansFont(QStringLiteral("System"), 13));
    auto* layout = new QVBoxLayout(this);
    // Holds the window at the size its contents ask for, so it shrinks and grows as showIndexCount
    // hides and shows rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* about = new QFormLayout;
    // Qt's Tab order follows the order in which the widgets are created, so moving a creation
    // moves its stop. addRow makes the field its label's buddy: Alt+B goes here.
    txtBatteryName = NewField(this, QStringLiteral("Battery name"));
    txtBatteryName->setMinimumWidth(360);
    about->addRow(QStringLiteral("&Battery name:"), txtBatteryName);
    txtSource = NewField(this, QStringLiteral("Source of the correlations"));
    about->addRow(QStringLiteral("Sou&rce of the correlations:"), txtSource);
    spnIndexCount = new QSpinBox(this);
    // Set before fill gives a value; these bounds keep indexCount() within the fixed arrays.
    spnIndexCount->setRange(MinBatteryIndices, MaxBatteryIndices);
    spnIndexCount->setAccessibleName(QStringLiteral("Number of Indices"));
    spnIndexCount->setFixedWidth(ScoreWidth);
    about->addRow(QStringLiteral("&Number of Indices:"), spnIndexCount);
    layout->addLayout(about);

    auto* indices = new QGroupBox(QStringLiteral("Indices"), this);
    auto* indexGrid = new QGridLayout(indices);
    const char* headings[] = {"Name", "Abbreviation", "Lowest", "Highest"};
    for (int column = 0; column < 4; ++column)
        indexGrid->addWidget(NewHeading(QLatin1String(headings[column]), indices), 0, column + 1);
    // The rows are made once, up to the maximum, so the code that fills and reads them needs no
    // null test; showIndexCount hides those past the count.
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        const QString index = QStringLiteral("Index %1").arg(i + 1);
        IndexRow& row = indexRows[static_cast<std::size_t>(i)];
        row.caption = new QLabel(index, indices);
        row.name = NewField(indices, index + QStringLiteral(" name"));
        row.name->setMinimumWidth(240);
        row.abbreviation = NewField(indices, index + QStringLiteral(" abbreviation"), 96);
        row.lowest = NewField(indices, index + QStringLiteral(" lowest score"), ScoreWidth);
        row.highest = NewField(indices, index + QStringLiteral(" highest score"), ScoreWidth);
        QWidget* rowWidgets[] = {row.caption, row.name, row.abbreviation, row.lowest,
                                 row.highest};
        // Grid row 0 holds the headings and column 0 the captions: the lowest score of Index 1
        // lands in row 1, column 3, under "Lowest".
        for (int column = 0; column < 5; ++column)
            indexGrid->addWidget(rowWidgets[column], i + 1, column);
    }
    layout->addWidget(indices);

    auto* matrix = new QGroupBox(QStringLiteral("Correlations (lower triangle)"), this);
    auto* cellGrid = new QGridLayout(matrix);
    // The cells keep to the left, beside their rows' captions.
    cellGrid->setColumnStretch(MaxBatteryIndices, 1);
    // The last Index gets no column and, below, the first no row; those two caption entries stay
    // null.
    for (int c = 0; c + 1 < MaxBatteryIndices; ++c) {
        columnCaptions[static_cast<std::size_t>(c)] = NewHeading(QString(), matrix);
        cellGrid->addWidget(columnCaptions[static_cast<std::size_t>(c)], 0, c + 1, Qt::AlignHCenter);
    }
    for (int r = 1; r < MaxBatteryIndices; ++r) {
        rowCaptions[static_cast<std::size_t>(r)] = NewHeading(QString(), matrix);
        cellGrid->addWidget(rowCaptions[static_cast<std::size_t>(r)], r, 0);
        for (int c = 0; c < r; ++c) {
            // Without a name until fill leads to nameCells, which gives it one. The cell for r =
            // 2, c = 1 sits in grid row 2, column 2.
            QLineEdit* cell = NewField(matrix, QString(), CellWidth);
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
            cellGrid->addWidget(cell, r, c + 1);
        }
    }
    layout->addWidget(matrix);

    auto* buttons = new QHBoxLayout;
    cmdSaveAs = new QPushButton(QStringLiteral("&Save As..."), this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    // Enter in an edit box presses OK.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(cmdSaveAs);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
}
