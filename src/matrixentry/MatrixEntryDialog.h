#pragma once

#include "analysis/Battery.h"

#include <QDialog>

#include <array>
#include <optional>

struct MatrixEntryField;
struct MatrixEntryTexts;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ScrollingClient;

// The "Matrix Entry" dialog: a battery's name, its Indices (name, abbreviation, lowest and
// highest valid score, reliability) and one edit box per cell of the lower triangle of their correlation
// matrix. OK and Save As take the battery only once it reads and passes the battery check;
// otherwise a warning names the field or the problem and the dialog stays open.
class MatrixEntryDialog : public QDialog {
    Q_OBJECT

public:
    // Opens with `start` entered, its mean and SD kept as they are.
    MatrixEntryDialog(const Battery& start, QWidget* parent);

    // The battery that OK accepted.
    const Battery& battery() const { return m_accepted; }

    struct IndexRow {
        QLabel* caption = nullptr;
        QLineEdit* name = nullptr;
        QLineEdit* abbreviation = nullptr;
        QLineEdit* lowest = nullptr;
        QLineEdit* highest = nullptr;
        QLineEdit* reliability = nullptr; // empty for none
    };

    QLineEdit* txtBatteryName = nullptr;
    QLineEdit* txtSource = nullptr;
    QSpinBox* spnIndexCount = nullptr;
    std::array<IndexRow, MaxBatteryIndices> indexRows;
    // The Indices' abbreviations over the columns and beside the rows of the triangle.
    std::array<QLabel*, MaxBatteryIndices> columnCaptions{};
    std::array<QLabel*, MaxBatteryIndices> rowCaptions{};
    // cells[r][c], c < r: the correlation of Index r with Index c (both from 0).
    std::array<std::array<QLineEdit*, MaxBatteryIndices>, MaxBatteryIndices> cells{};
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    int indexCount() const;
    void cmdSaveAsClick();
    void cmdOkClick();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void fill(const Battery& battery);
    void showIndexCount();
    void nameCells();
    MatrixEntryTexts enteredTexts() const;
    QLineEdit* fieldOf(const MatrixEntryField& field) const;
    // The battery as entered, or nothing once a warning has named what is wrong.
    std::optional<Battery> checkedBattery();

    Battery m_start;
    Battery m_accepted;
    // Eight Indices make the dialog taller than many screens: its controls scroll.
    ScrollingClient* m_scrollingClient = nullptr;
};
