#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

constexpr int ItemIndent = 4;

} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    for (int index = 0; index < items.size(); ++index) {
        auto* item = new QRadioButton(items[index], this);
        item->setFocusPolicy(Qt::ClickFocus);
        m_buttons->addButton(item, index);
        m_items.push_back(item);
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, &RadioGroup::takeTabStop);
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    m_items.at(static_cast<std::size_t>(index))->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    placeItems();
}

// The frame is drawn here, in the look of the style's own: the style draws its frame from
// a picture, and loading the first picture has Qt load every image-format plug-in, which
// the worksheet has no other use for.
void RadioGroup::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    QRect frame = rect().adjusted(1, 0, -1, -1);
    frame.setTop(caption.bottom() + 2);
    const QColor background = palette().color(QPalette::Window);
    painter.setPen(background.darker(111));
    painter.setBrush(background.darker(101));
    painter.drawRect(frame);
    option.subControls = QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

// Tab lands on the checked item only; the arrow keys move between the items.
void RadioGroup::takeTabStop(int id, bool checked)
{
    m_items.at(static_cast<std::size_t>(id))
        ->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

// The items share the room below the caption evenly, one row each.
void RadioGroup::placeItems()
{
    if (m_items.empty())
        return;
    const QRect room = contentsRect();
    const int rowHeight = room.height() / static_cast<int>(m_items.size());
    for (std::size_t row = 0; row < m_items.size(); ++row) {
        const int top = room.top() + static_cast<int>(row) * rowHeight;
        m_items[row]->setGeometry(room.left() + ItemIndent, top, room.width() - 2 * ItemIndent,
                                  rowHeight);
    }
}
