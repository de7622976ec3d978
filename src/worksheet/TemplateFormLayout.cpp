// The worksheet's fixed layout: every control at its pixel place, with its font.
#include "RadioGroup.h"
#include "TemplateForm.h"

#include "accessibility/AnnouncedLineEdit.h"
#include "analysis/AbnormalityCriterion.h"
#include "analysis/DeviationBasis.h"
#include "entry/BatteryScoreEntry.h"
#include "entry/ScoreEntry.h"
#include "platform/ScrollingClient.h"
#include "platform/WindowPlacement.h"
#include "report/BatteryReport.h"
#include "report/ProgramTitle.h"
#include "style/BevelPanel.h"
#include "style/CommandButton.h"
#include "style/Fonts.h"
#include "style/FromWording.h"
#include "style/MemoField.h"
#include "wording/BatteryWording.h"
#include "wording/WorksheetDescription.h"
#include "wording/WorksheetWording.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Builds the worksheet window once at fixed pixel places, then refits it to whichever battery is
// in use. createControls makes the widgets from the outside in: createScoreRows needs Panel1 as a
// parent, and setKeyboardOrder and nameControls need the control pointers to be set. showScoreRows
// works on those same widgets, rewriting the labels, showing or hiding the eight prepared rows and
// moving what lies beneath them. Both paths spell out the places 160, 346, 500 and 506, so a place
// changed in one must be changed in the other.
constexpr int NotesMemoLeft = 112;
constexpr int NotesMemoTop = 110;
constexpr int NotesMemoWidth = 666;
constexpr int WindowWidth = 792;
constexpr int WindowHeight = 573;
constexpr int ScoreRowPitch = 40;
constexpr int ScoreLabelLeft = 360;
constexpr int ScoreLabelTop = 12;
constexpr int ScoreFieldLeft = 696;
// The WAIS-III's own labels; a battery's caption may take two lines beside its field.
constexpr std::array<int, 4> Wais3LabelWidths = {353, 369, 361, 321};
// 696 - 360 - 8 gives 328 pixels, which leaves a gap of 8 between a caption and its field.
constexpr int BatteryLabelWidth = ScoreFieldLeft - ScoreLabelLeft - 8;
// The least room between a battery's last label and the criterion's heading.
constexpr int LabelGap = 4;

QRect Wais3LabelPlace(int row)
{
    // The widths cover rows 0 to 3 only, so the test keeps the index inside the array. Row 5 gets
    // the battery width: left 360, top 12 + 40 * 5 = 212, width 328.
    const int width = row < 4 ? Wais3LabelWidths[static_cast<std::size_t>(row)] : BatteryLabelWidth;
    return QRect(ScoreLabelLeft, ScoreLabelTop + ScoreRowPitch * row, width, 16);
}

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
    // A size in pixels, unlike one in points, does not change with the screen's resolution, so the
    // text keeps its proportion to the memo's pixel place.
    font.setPixelSize(12);
    return font;
}

} // namespace

void TfrmTemplate::createControls()
{
    setFont(WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window is held at the size its layout asks for, so the user cannot resize it; its size
    // follows the scrolling client.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_scrollingClient = new ScrollingClient(this);
    layout->addWidget(m_scrollingClient);
    m_scrollingClient->setClientSize(QSize(WindowWidth, WindowHeight));
    // The controls below are children of this inner widget or of panels on it, not of the form.
    // Their places are counted from the parent's corner, and the parent deletes them.
    QWidget* client = m_scrollingClient->client();

    DescripFld = new QPlainTextEdit(client);
    DescripFld->setGeometry(12, 7, 768, 94);
    DescripFld->setReadOnly(true);
    // Text can be selected and copied after a click, but Tab does not stop here, which is why
    // setKeyboardOrder leaves this field out.
    DescripFld->setFocusPolicy(Qt::ClickFocus);
    DescripFld->setTabChangesFocus(true);
    // The palette is changed in a copy and set back. Base is the colour behind the text, so taking
    // the button colour makes the read-only text look like part of the window.
    QPalette descriptionColours = DescripFld->palette();
    descriptionColours.setColor(QPalette::Base, descriptionColours.color(QPalette::Button));
    DescripFld->setPalette(descriptionColours);
    DescripFld->setAccessibleName(FromWording(DescriptionName));

    Panel3 = new BevelPanel(client, QFrame::Raised, QRect(12, 106, 768, 33));
    lblComments = new QLabel(FromWording(NotesCaption), Panel3);
    lblComments->setFont(BoldWindowFont());
    lblComments->move(6, 8);
    // No layout manages this label, so it must be sized by hand, and only after the bold font is
    // set, since the size is measured from the font.
    lblComments->adjustSize();

    // The memo is a child of the client, not of Panel3, though its corner at 112, 110 falls on
    // that strip. A child of the strip would be cut off at its 33 pixels of height; as a later
    // sibling the memo is drawn over it.
    memoComments = new MemoField(client);
    memoComments->setGeometry(NotesMemoLeft, NotesMemoTop, NotesMemoWidth, CollapsedNotesHeight);
    memoComments->setFont(NotesFont());
    memoComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoComments->setTabChangesFocus(true);
    // The label lies on the strip behind the memo, not beside it, so the memo does not take
    // its name from it unasked.
    lblComments->setBuddy(memoComments);
    memoComments->setAccessibleName(lblComments->text());

    Panel1 = new BevelPanel(client, QFrame::Raised, QRect(12, 143, 768, 346));
    createScoreRows();

    pan1 = new BevelPanel(client, QFrame::Sunken, QRect(12, 500, 768, 49));
    // The buttons are siblings of pan1 that lie on top of it, 6 pixels below its edge (506 against
    // 500). Moving pan1 does not carry them along, so showScoreRows moves them separately.
    cmdCompute = NewCommandButton(FromWording(ComputeCaption), client, QRect(28, 506, 165, 37));
    btnclearData =
        NewCommandButton(FromWording(ClearDataCaption), client, QRect(220, 506, 161, 37));
    ExitBtn = NewCommandButton(FromWording(ExitCaption), client, QRect(603, 506, 161, 37));

    setKeyboardOrder();
    nameControls();
}

// Names for accessibility tools and test reports.
void TfrmTemplate::nameControls()
{
    // The names repeat the members' spelling, so txtinput8 keeps its small i; Qt's search by
    // object name tells capitals from small letters.
    const std::pair<QWidget*, const char*> controls[] = {
        {DescripFld, "DescripFld"},   {Panel3, "Panel3"},
        {lblComments, "lblComments"}, {memoComments, "memoComments"},
        {Panel1, "Panel1"},           {RadioGroup3, "RadioGroup3"},
        {Label1, "Label1"},           {txtInput1, "txtInput1"},
        {Label2, "Label2"},           {txtInput2, "txtInput2"},
        {Label3, "Label3"},           {txtInput3, "txtInput3"},
        {Label4, "Label4"},           {txtInput4, "txtInput4"},
        {Label5, "Label5"},           {txtInput5, "txtInput5"},
        {Label6, "Label6"},           {txtInput6, "txtInput6"},
        {Label7, "Label7"},           {txtInput7, "txtInput7"},
        {Label8, "Label8"},           {txtinput8, "txtinput8"},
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
        basisItems.push_back(FromWording(item));
    RadioGroup3 = new RadioGroup(FromWording(BasisGroupCaption), basisItems, Panel1);
    RadioGroup3->setGeometry(16, 8, 329, 97);
    // The choice is made by position, so the order of BasisItemTexts has to agree with the numbers
    // ItemIndex gives.
    RadioGroup3->setItemIndex(ItemIndex(DefaultBasis));

    std::array<QLabel*, 8> labels{};
    std::array<QLineEdit*, 8> fields{};
    // All eight rows are made whatever the battery, so a change of battery creates and deletes no
    // widgets and the pointers stay valid.
    for (int row = 0; row < 8; ++row) {
        labels[row] = new QLabel(Panel1);
        // A battery's Index names are shown as written, never read as markup.
        labels[row]->setTextFormat(Qt::PlainText);
        labels[row]->setGeometry(Wais3LabelPlace(row));
        // The field is made after its label so that it lies on top: the first WAIS-III label
        // reaches to 360 + 353 = 713, past the field's left edge at 696.
        fields[row] = new AnnouncedLineEdit(Panel1);
        // The field starts 4 pixels above its label and is 8 pixels taller, so their middles
        // agree. In row 2 the label spans 92 to 108 and the field 88 to 112, both centred on 100.
        fields[row]->setGeometry(ScoreFieldLeft, 8 + ScoreRowPitch * row, 56, 24);
        fields[row]->setFont(BoldWindowFont());
        // A screen reader names the field by its label.
        labels[row]->setBuddy(fields[row]);
    }
    Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3];
    txtInput1 = fields[0], txtInput2 = fields[1], txtInput3 = fields[2], txtInput4 = fields[3];
    Label5 = labels[4], Label6 = labels[5], Label7 = labels[6], Label8 = labels[7];
    txtInput5 = fields[4], txtInput6 = fields[5], txtInput7 = fields[6], txtinput8 = fields[7];

    QStringList criterionItems;
    for (const CriterionDefinition& criterion : CriterionTable)
        criterionItems.push_back(FromWording(criterion.itemText));
    RadioGroup1 = new RadioGroup(FromWording(CriterionGroupCaption), criterionItems, Panel1);
    RadioGroup1->setGeometry(16, 160, 737, 177);
    // The first choice is taken from a default-made criterion, so the default is not written a
    // second time here.
    RadioGroup1->setItemIndex(AbnormalityCriterion().itemIndex());
}

void TfrmTemplate::setKeyboardOrder()
{
    const std::array<QLineEdit*, 8> fields = entryFields();
    std::vector<QWidget*> order(fields.begin(), fields.end());
    // The criterion comes before the basis in the Tab order, although the basis group stands
    // higher on the panel and is made first.
    for (const RadioGroup* group : {RadioGroup1, RadioGroup3})
        order.insert(order.end(), group->items().begin(), group->items().end());
    order.insert(order.end(), {memoComments, cmdCompute, btnclearData, ExitBtn});
    // Each call places one widget directly after another, so the pairs must be linked from front
    // to back; a pair linked out of turn could pull a widget away from its place. Tab passes over
    // hidden widgets, so the chain need not be rebuilt when rows are hidden.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Closes the ring, so that Tab on the last button returns to the first score.
    setTabOrder(ExitBtn, txtInput1);
}

// The WAIS-III keeps its four rows exactly; a battery's rows continue below them at the same
// pitch, and everything under the rows moves down with the window's foot.
void TfrmTemplate::showScoreRows()
{
    // For a battery other than the WAIS-III, m_battery must be set and the count must lie between
    // 1 and 8, because the battery is dereferenced and the label at count - 1 is read below.
    const int count = inputCount();
    const bool wais3 = IsWais3(batteryInUse());
    const std::array<QLabel*, 8> labels = entryLabels();
    const std::array<QLineEdit*, 8> fields = entryFields();
    for (int row = 0; row < 8; ++row) {
        QLabel* label = labels[static_cast<std::size_t>(row)];
        // Both branches set the text, place, alignment and wrapping, so nothing is left over from
        // the battery shown before.
        if (!wais3 && row < count) {
            label->setText(QString::fromStdString(BatteryFieldCaption(*m_battery, row)));
            label->setGeometry(ScoreLabelLeft, ScoreLabelTop + ScoreRowPitch * row,
                               BatteryLabelWidth, 2 * 16);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Wrapping must be on before the last label is measured below, or a second line would
            // not count towards its height.
            label->setWordWrap(true);
        } else {
            // Only rows 0 to 3 have a WAIS-III caption; the others are emptied, so a hidden label
            // keeps no old Index name.
            label->setText(row < 4 ? QString::fromStdString(ScoreFieldCaption(row)) : QString());
            label->setGeometry(Wais3LabelPlace(row));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setWordWrap(false);
        }
        label->setVisible(row < count);
        fields[static_cast<std::size_t>(row)]->setVisible(row < count);
    }

    // The caption and the description name the battery whose scores the worksheet takes.
    DescripFld->setPlainText(
        wais3 ? QString::fromStdString(WorksheetDescription())
              : QString::fromStdString(BatteryWorksheetDescription(m_battery->name)));
    setWindowTitle(QString::fromStdString(wais3 ? std::string(ProgramTitle)
                                                : BatteryProgramTitle(*m_battery)));
    markBatteryInUse();

    // A battery's last label that takes two lines would reach into the criterion's heading
    // below it: everything under the rows moves down as far as it needs.
    int extra = ScoreRowPitch * std::max(0, count - 4);
    if (!wais3) {
        const QLabel* last = labels[static_cast<std::size_t>(count - 1)];
        // The height is asked of the text, because the label itself is 32 pixels high even when
        // its caption takes one line.
        const int lastBottom = last->y() + last->heightForWidth(last->width());
        // With four rows the last label starts at 132. If its text needs 32 pixels it ends at 164,
        // and 164 + 4 - 160 moves everything down by 8. At 16 pixels the sum is -8 and extra stays
        // 0. With five rows and 32 pixels the sum is 48, which replaces the 40 of the extra row.
        extra = std::max(extra, lastBottom + LabelGap - 160);
    }
    // Heights and tops are worked out from the fixed layout, not from where things stand now, so
    // calling this again does not make them drift.
    Panel1->resize(Panel1->width(), 346 + extra);
    RadioGroup1->move(RadioGroup1->x(), 160 + extra);
    pan1->move(pan1->x(), 500 + extra);
    for (QPushButton* button : {cmdCompute, btnclearData, ExitBtn})
        button->move(button->x(), 506 + extra);
    // The window is resized and centred only when its height changes; between batteries of equal
    // height it stays where the user put it.
    if (m_scrollingClient->client()->height() != WindowHeight + extra) {
        m_scrollingClient->setClientSize(QSize(WindowWidth, WindowHeight + extra));
        PlaceCentred(*this);
    }
}
