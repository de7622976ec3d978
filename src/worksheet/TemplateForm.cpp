#include "TemplateForm.h"

#include "NormsComputation.h"
#include "RadioGroup.h"

#include "entry/NotesFile.h"
#include "entry/ScoreEntry.h"
#include "accessibility/AnnouncedLineEdit.h"
#include "platform/Beep.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/MessageBox.h"
#include "platform/WindowPlacement.h"
#include "viewer/TemplateResults.h"
#include "wording/WorksheetDescription.h"
#include "wording/WorksheetWording.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Above this many characters the description needs a scroll bar.
constexpr int DescriptionFitLength = 550;

// Whether a key press types a character. Delete carries one on some keyboards but
// removes text like the arrow keys move the cursor.
bool TypesCharacter(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.key() != Qt::Key_Delete;
}

// Copy, cut and paste from the keyboard count as typed control characters and are
// refused like them, also through the keys that carry no character at all.
bool IsClipboardShortcut(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Paste);
}

// Whether the focus moved between the worksheet's controls, not to another window or to
// a popup menu and back; only such moves enter or leave the notes memo.
bool MovesWithinWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

TfrmTemplate::TfrmTemplate(std::optional<std::string> stateFilePath)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_stateFilePath(std::move(stateFilePath))
{
    createControls();
    PlaceCentred(*this);

    connect(DescripFld, &QPlainTextEdit::textChanged, this, &TfrmTemplate::DescripFldChange);
    connect(memoComments, &QPlainTextEdit::textChanged, this, &TfrmTemplate::limitNotesLength);
    connect(cmdCompute, &QPushButton::clicked, this, &TfrmTemplate::cmdComputeClick);
    connect(btnclearData, &QPushButton::clicked, this, &TfrmTemplate::btnclearDataClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TfrmTemplate::ExitBtnClick);
    memoComments->installEventFilter(this);
    for (QLineEdit* field : entryFields())
        field->installEventFilter(this);
    createBatteryMenu();

    ErrorDisplay::Guard([this] { FormCreate(); });
}

TfrmTemplate::~TfrmTemplate() = default;

void TfrmTemplate::setResultsViewer(TfrmTemplateResults* viewer)
{
    m_viewer = viewer;
    connect(m_viewer, &TfrmTemplateResults::returnToWorksheet, this, &QWidget::show);
}

void TfrmTemplate::FormCreate()
{
    DescripFld->setPlainText(QString::fromStdString(WorksheetDescription()));
    restoreBattery();
    LoadPreviousData();
}

void TfrmTemplate::FormShow()
{
    if (txtInput1->text().isEmpty()) {
        txtInput1->setFocus();
        return;
    }
    raise();
    activateWindow();
    // The focus goes to the field after the restored ones when there is one; the fields
    // past the ones in use are hidden, so it stays on the last restored score.
    entryFields()[static_cast<std::size_t>(inputCount() - 1)]->setFocus();
}

void TfrmTemplate::ExitBtnClick()
{
    if (MessageBox::Confirm(QString::fromUtf8(ExitQuestion)))
        QCoreApplication::exit();
}

void TfrmTemplate::DescripFldChange()
{
    const bool overflows = DescripFld->toPlainText().size() > DescriptionFitLength;
    DescripFld->setVerticalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
}

void TfrmTemplate::memoCommentsEnter()
{
    if (notesAsDisplayed().size() > 1)
        setNotesHeight(ExpandedNotesHeight);
}

void TfrmTemplate::memoCommentsKeyUp(int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || notesAsDisplayed().size() > 1)
        setNotesHeight(ExpandedNotesHeight);
}

void TfrmTemplate::memoCommentsExit()
{
    setNotesHeight(CollapsedNotesHeight);
}

bool TfrmTemplate::txtInputKeyPress(const QKeyEvent& event)
{
    const bool refused =
        IsClipboardShortcut(event) ||
        (TypesCharacter(event) && !NumericKeyFilter(event.text().front().unicode()));
    if (!refused)
        return true;
    Beep::Sound();
    MessageBox::Warning(QString::fromUtf8(RejectedKeyMessage));
    return false;
}

void TfrmTemplate::txtInputKeyUp(QLineEdit& field)
{
    if (field.text().size() <= MaxScoreLength)
        return;
    Beep::Sound();
    MessageBox::Warning(QString::fromUtf8(OverlongInputMessage));
    field.setText(field.text().left(MaxScoreLength));
    field.selectAll();
}

std::vector<std::string> TfrmTemplate::notesAsDisplayed() const
{
    QTextDocument* document = memoComments->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    std::vector<std::string> lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Blocks out of view are laid out only on demand.
        layout->ensureBlockLayout(block);
        const QTextLayout* blockLayout = block.layout();
        const QString text = block.text();
        if (blockLayout->lineCount() == 0)
            lines.push_back(text.toStdString());
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            lines.push_back(text.mid(line.textStart(), line.textLength()).toStdString());
        }
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void TfrmTemplate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Closing the worksheet ends the program without the exit question.
void TfrmTemplate::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::exit();
}

bool TfrmTemplate::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == memoComments) {
        if (type == QEvent::FocusIn && MovesWithinWindow(*static_cast<QFocusEvent*>(event)))
            memoCommentsEnter();
        else if (type == QEvent::FocusOut && MovesWithinWindow(*static_cast<QFocusEvent*>(event)))
            memoCommentsExit();
        else if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            memoCommentsKeyUp(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr)
        return false;
    if (type == QEvent::KeyPress)
        return !txtInputKeyPress(*static_cast<QKeyEvent*>(event));
    if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        txtInputKeyUp(*field);
    return false;
}

// A score field entered with Tab selects its text only once screen readers have been told
// that it has the focus, so that they name the field.
bool TfrmTemplate::focusNextPrevChild(bool next)
{
    return SelectHeldBackTextAfterFocusMove(*this, QWidget::focusNextPrevChild(next));
}

// A typed or pasted piece that would take the notes past their limit is cut short.
void TfrmTemplate::limitNotesLength()
{
    const int excess = memoComments->document()->characterCount() - 1 - MaxNotesLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = memoComments->textCursor();
    const int end = cursor.position();
    cursor.setPosition(end);
    cursor.setPosition(end - std::min(end, excess), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TfrmTemplate::setNotesHeight(int height)
{
    memoComments->resize(memoComments->width(), height);
    // Expanded, the memo reaches over the first score row.
    memoComments->raise();
}

std::array<QLineEdit*, 8> TfrmTemplate::entryFields() const
{
    return {txtInput1, txtInput2, txtInput3, txtInput4, txtInput5, txtInput6, txtInput7, txtinput8};
}

std::array<QLabel*, 8> TfrmTemplate::entryLabels() const
{
    return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8};
}
