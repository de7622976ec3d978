// The worksheet's fixed layout: every control at its pixel place, with its font.
#include "RadioGroup.h"
#include "TemplateForm.h"

#include "analysis/AbnormalityCriterion.h"
#include "analysis/DeviationBasis.h"
#include "platform/AccessibleLineEdit.h"
#include "platform/BevelPanel.h"
#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/MemoField.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int NotesMemoLeft = 112;
constexpr int NotesMemoTop = 110;
constexpr int NotesMemoWidth = 666;

QFont WindowFont()
{
    return SansFont(QStringLiteral("System"), 13);
}

QFont BoldWindowFont()
{
    QFont font = WindowFont();
    font.setBold(true);
    return font;
}

QFont NotesFont()
{
    QFont font = CourierNewFont();
    font.setPixelSize(12);
    return font;
}

} // namespace

void TfrmTemplate::createControls()
{
    setFont(WindowFont());
    setFixedSize(792, 573);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    DescripFld = new QPlainTextEdit(this);
    DescripFld->setGeometry(12, 7, 768, 94);
    DescripFld->setReadOnly(true);
    DescripFld->setFocusPolicy(Qt::ClickFocus);
    DescripFld->setTabChangesFocus(true);
    QPalette descriptionColours = DescripFld->palette();
    descriptionColours.setColor(QPalette::Base, descriptionColours.color(QPalette::Button));
    DescripFld->setPalette(descriptionColours);
    DescripFld->setAccessibleName(QStringLiteral("About this program"));

    Panel3 = new BevelPanel(this, QFrame::Raised, QRect(12, 106, 768, 33));
    lblComments = new QLabel(QStringLiteral("User's Notes:"), Panel3);
    lblComments->setFont(BoldWindowFont());
    lblComments->move(6, 8);
    lblComments->adjustSize();

    memoComments = new MemoField(this);
    memoComments->setGeometry(NotesMemoLeft, NotesMemoTop, NotesMemoWidth, CollapsedNotesHeight);
    memoComments->setFont(NotesFont());
    memoComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoComments->setTabChangesFocus(true);
    // The label lies on the strip behind the memo, not beside it, so the memo does not take
    // its name from it unasked.
    lblComments->setBuddy(memoComments);
    memoComments->setAccessibleName(lblComments->text());

    Panel1 = new BevelPanel(this, QFrame::Raised, QRect(12, 143, 768, 346));
    createScoreRows();

    pan1 = new BevelPanel(this, QFrame::Sunken, QRect(12, 500, 768, 49));
    cmdCompute = NewCommandButton(QStringLiteral("Compute"), this, QRect(28, 506, 165, 37));
    btnclearData = NewCommandButton(QStringLiteral("Clear Data "), this, QRect(220, 506, 161, 37));
    ExitBtn = NewCommandButton(QStringLiteral("Exit"), this, QRect(603, 506, 161, 37));

    setKeyboardOrder();
    nameControls();
}

// Names for accessibility tools and test reports.
void TfrmTemplate::nameControls()
{
    const std::pair<QWidget*, const char*> controls[] = {
        {DescripFld, "DescripFld"},   {Panel3, "Panel3"},
        {lblComments, "lblComments"}, {memoComments, "memoComments"},
        {Panel1, "Panel1"},           {RadioGroup3, "RadioGroup3"},
        {Label1, "Label1"},           {txtInput1, "txtInput1"},
        {Label2, "Label2"},           {txtInput2, "txtInput2"},
        {Label3, "Label3"},           {txtInput3, "txtInput3"},
        {Label4, "Label4"},           {txtInput4, "txtInput4"},
        {RadioGroup1, "RadioGroup1"}, {pan1, "pan1"},
        {cmdCompute, "cmdCompute"},   {btnclearData, "btnclearData"},
        {ExitBtn, "ExitBtn"},
    };
    setObjectName(QStringLiteral("frmTemplate"));
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
}

void TfrmTemplate::createScoreRows()
{
    QStringList basisItems;
    for (const char* item : BasisItemTexts)
        basisItems.push_back(QString::fromUtf8(item));
    RadioGroup3 =
        new RadioGroup(QStringLiteral("Base analysis of differences on..."), basisItems, Panel1);
    RadioGroup3->setGeometry(16, 8, 329, 97);
    RadioGroup3->setItemIndex(ItemIndex(DefaultBasis));

    const std::array<int, 4> labelWidths = {353, 369, 361, 321};
    std::array<QLabel*, 4> labels{};
    std::array<QLineEdit*, 4> fields{};
    for (int row = 0; row < 4; ++row) {
        labels[row] = new QLabel(Panel1);
        labels[row]->setGeometry(360, 12 + 40 * row, labelWidths[row], 16);
        fields[row] = new AccessibleLineEdit(Panel1);
        fields[row]->setGeometry(696, 8 + 40 * row, 56, 24);
        fields[row]->setFont(BoldWindowFont());
        // A screen reader names the field by its label.
        labels[row]->setBuddy(fields[row]);
    }
    Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3];
    txtInput1 = fields[0], txtInput2 = fields[1], txtInput3 = fields[2], txtInput4 = fields[3];

    QStringList criterionItems;
    for (const CriterionDefinition& criterion : CriterionTable)
        criterionItems.push_back(QString::fromUtf8(criterion.itemText));
    RadioGroup1 = new RadioGroup(
        QStringLiteral("An abnormally low score (and abnormally large score difference) is "
                       "defined as being exhibited by less than..."),
        criterionItems, Panel1);
    RadioGroup1->setGeometry(16, 160, 737, 177);
    RadioGroup1->setItemIndex(AbnormalityCriterion().itemIndex());
}

void TfrmTemplate::setKeyboardOrder()
{
    const std::array<QLineEdit*, 4> fields = scoreFields();
    std::vector<QWidget*> order(fields.begin(), fields.end());
    for (const RadioGroup* group : {RadioGroup1, RadioGroup3})
        order.insert(order.end(), group->items().begin(), group->items().end());
    order.insert(order.end(), {memoComments, cmdCompute, btnclearData, ExitBtn});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(ExitBtn, txtInput1);
}
