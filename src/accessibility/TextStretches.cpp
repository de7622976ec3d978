/*
 * Cuts a text into characters, words, sentences, lines or paragraphs and finds the stretch at,
 * before or after an offset. StretchStarts() lists where the stretches begin, closed by the text's
 * length; Find() looks the offset up in that list, and the three finders return its stretch or a
 * neighbour. OffsetAsked() belongs before them and StretchAnswer() after. An offset outside the
 * text yields -1 and -1, which the later steps pass on.
 */
#include "TextStretches.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// After a closing line feed comes one more, empty line, which the end of the text belongs to.
bool EndsInLineFeed(const QString& text, QAccessible::TextBoundaryType boundary)
{
    return (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) &&
           text.endsWith(QLatin1Char('\n'));
}

// Where the stretches of that kind begin, in order, and the text's length last.
std::vector<int> StretchStarts(const QString& text, QAccessible::TextBoundaryType boundary,
                               const LineStarts& wrapped)
{
    const int length = static_cast<int>(text.size());
    std::vector<int> starts{0};
    QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
        if (!wrapped.empty()) {
            for (const int start : wrapped) {
                // Keeps the list rising, as the binary searches need; a start at the text's end is
                // left to the closing entry.
                if (start > starts.back() && start < length)
                    starts.push_back(start);
            }
            starts.push_back(length);
            return starts;
        }
        [[fallthrough]];
    case QAccessible::ParagraphBoundary:
        // A line feed at the very end opens no entry of its own: "a\nb\n" gives 0, 2, 4.
        for (int at = 0; at + 1 < length; ++at) {
            if (text.at(at) == QLatin1Char('\n'))
                starts.push_back(at + 1);
        }
        starts.push_back(length);
        return starts;
    case QAccessible::NoBoundary:
        starts.push_back(length);
        return starts;
    }
    QTextBoundaryFinder finder(finderType, text);
    for (int at = static_cast<int>(finder.toNextBoundary()); at > 0 && at < length;
         at = static_cast<int>(finder.toNextBoundary())) {
        // Word boundaries also fall at word ends; counting only starts keeps the spaces after a
        // word with it: "two words" gives 0, 4, 9.
        const bool wordStart = finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        if (finderType != QTextBoundaryFinder::Word || wordStart)
            starts.push_back(at);
    }
    starts.push_back(length);
    return starts;
}

// The stretch at `offset` and the starts it was found among.
struct Found {
    std::vector<int> starts;
    TextStretch stretch;
};

Found Find(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
           const LineStarts& wrapped)
{
    const int length = static_cast<int>(text.size());
    // The starts stay empty here, so callers must test for -1 before searching them.
    if (offset < 0 || offset > length)
        return {{}, {-1, -1}};
    Found found{StretchStarts(text, boundary, wrapped), {length, length}};
    if (offset == length &&
        (boundary == QAccessible::CharBoundary || length == 0 || EndsInLineFeed(text, boundary)))
        return found;
    // The end of the text otherwise belongs to the last stretch: in "ab cd" by words, offset 5 is
    // looked up as 4 and gives 3 to 5.
    const int inside = std::min(offset, length - 1);
    const auto next = std::upper_bound(found.starts.begin(), found.starts.end(), inside);
    found.stretch = {*(next - 1), *next};
    return found;
}

} // namespace

TextStretch StretchAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      const LineStarts& wrapped)
{
    return Find(text, offset, boundary, wrapped).stretch;
}

TextStretch StretchBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                          const LineStarts& wrapped)
{
    const Found found = Find(text, offset, boundary, wrapped);
    const int start = found.stretch.start;
    // Covers both the first stretch, with nothing before it, and -1.
    if (start <= 0)
        return {start, start};
    const auto before = std::lower_bound(found.starts.begin(), found.starts.end(), start) - 1;
    return {*before, start};
}

TextStretch StretchAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                         const LineStarts& wrapped)
{
    const Found found = Find(text, offset, boundary, wrapped);
    const int end = found.stretch.end;
    const int length = static_cast<int>(text.size());
    if (end < 0 || end >= length)
        return {end, end};
    // In "two words", offset 1 has the stretch 0 to 4, so the next is 4 to 9.
    const auto after = std::upper_bound(found.starts.begin(), found.starts.end(), end);
    return {end, *after};
}

QString StretchAnswer(const QString& text, TextStretch stretch, int* startOffset, int* endOffset)
{
    *startOffset = stretch.start;
    *endOffset = stretch.end;
    if (stretch.start < 0)
        return {};
    return text.mid(stretch.start, stretch.end - stretch.start);
}

int OffsetAsked(int offset, int caret, int length)
{
    // Any negative offset other than these two goes through unchanged and is turned away by
    // Find().
    if (offset == -2)
        return caret;
    if (offset == -1)
        return length;
    return offset;
}
