#pragma once

#include <QAccessible>
#include <QString>

// A stretch of a text, from `start` up to but not including `end`.
struct TextStretch {
    int start = 0;
    int end = 0;

    bool operator==(const TextStretch& other) const
    {
        return start == other.start && end == other.end;
    }
};

// The characters, words, sentences or the line of a single-line text, as assistive
// technology asks for them. A word runs from its first letter to the next word's first,
// taking in the blanks and marks after it, so that reading word after word reads every
// character once; text before the first word is a stretch of its own. Characters are
// what the user sees as one (a letter with its accents). Line, paragraph and no boundary
// each give the whole text.
//
// At the end of the text (offset == length) the caret stands after the last character:
// the stretch there is the last one, except for characters, where it is empty. An empty
// text gives the empty stretch at 0. Offsets outside the text give {-1, -1}.
TextStretch StretchAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

// The stretch just before, or just after, the one at `offset`; an empty stretch at the
// text's start or end where there is none.
TextStretch StretchBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextStretch StretchAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
