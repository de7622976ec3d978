#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A captioned box of radio buttons in one column, chosen by item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    // The index of the checked item, or -1 when none is checked.
    int itemIndex() const;
    void setItemIndex(int index);

    const std::vector<QRadioButton*>& items() const { return m_items; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeItems();
    void takeTabStop(int id, bool checked);

    QButtonGroup* m_buttons;
    std::vector<QRadioButton*> m_items;
};
