#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

// A stretch of a text, from `start` up to but not including `end`.
struct TextStretch {
    int start = 0;
    int end = 0;

    bool operator==(const TextStretch& other) const
    {
        return start == other.start && end == other.end;
    }
};

// Where the lines after the first begin in a multi-line field whose long lines wrap, each
// wrapped piece being a line as displayed. Empty where lines end only at line feeds.
using LineStarts = std::vector<int>;

// The characters, words, sentences, lines or paragraphs of a text, as assistive
// technology asks for them. A word runs from its first letter to the next word's first,
// taking in the blanks and marks after it, so that reading word after word reads every
// character once; text before the first word is a stretch of its own. Characters are
// what the user sees as one (a letter with its accents). A line or a paragraph runs up to
// and with its line feed; a line also ends where the field wraps it (`wrapped`). A
// single-line text is one line and one paragraph; no boundary gives the whole text.
//
// At the end of the text (offset == length) the caret stands after the last character:
// the stretch there is the last one, except for characters, and for the empty line after a
// final line feed, where it is empty. An empty text gives the empty stretch at 0. Offsets
// outside the text give {-1, -1}.
TextStretch StretchAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      const LineStarts& wrapped = {});

// The stretch just before, or just after, the one at `offset`; an empty stretch at the
// text's start or end where there is none.
TextStretch StretchBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          const LineStarts& wrapped = {});
TextStretch StretchAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                         const LineStarts& wrapped = {});

// The offset an accessible interface is asked for, with Qt's own offsets for the caret (-2)
// and the end of the text (-1) taken to where they stand.
int OffsetAsked(int offset, int caret, int length);

// The stretch's text, with its start and end for an accessible interface's answer; nothing
// for an offset outside the text.
QString StretchAnswer(const QString& text, TextStretch stretch, int* startOffset, int* endOffset);
