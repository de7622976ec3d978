// The stretches of a text field's text that a screen reader reads by character, word,
// sentence, line and paragraph.
#include "accessibility/TextStretches.h"

#include <gtest/gtest.h>

#include <ostream>

// Checks StretchBefore, StretchAt and StretchAfter on plain strings, without a widget. Two tables
// give the expected answers for single offsets, and a last test walks whole texts from stretch to
// stretch. A stretch runs up to but not including its end, so equal numbers mean an empty one, and
// {-1, -1} means the offset lies outside the text. GoogleTest finds this printer through the type
// of its argument, so it must stay in the namespace of TextStretch, outside the unnamed one; a
// failure then reads "[0, 8)".
void PrintTo(const TextStretch& stretch, std::ostream* out)
{
    *out << "[" << stretch.start << ", " << stretch.end << ")";
}

namespace {

using Boundary = QAccessible::TextBoundaryType;
constexpr Boundary Char = QAccessible::CharBoundary;
constexpr Boundary Word = QAccessible::WordBoundary;
constexpr Boundary Sentence = QAccessible::SentenceBoundary;
constexpr Boundary Line = QAccessible::LineBoundary;
constexpr Boundary Paragraph = QAccessible::ParagraphBoundary;
constexpr Boundary Whole = QAccessible::NoBoundary;

// One question and its three answers. The neighbours are those of the stretch, not of the offset:
// at offset 2 in "Case 12. Second visit" the word is {0, 5}, so before is the empty {0, 0} and
// after is {5, 9}.
struct Row {
    const char* rule;
    QString text;
    int offset;
    Boundary boundary;
    TextStretch before;
    TextStretch at;
    TextStretch after;
};

TEST(TextStretches, EachStretchAndItsNeighbours)
{
    const QString file = QStringLiteral("results.txt");
    const QString visit = QStringLiteral("Case 12. Second visit");
    // Four units: n at 0, e at 1, its combining accent at 2 and e at 3. The accented letter is
    // therefore {1, 3}, and a cut at 2 would part the accent from its letter.
    const QString accented = QString::fromUtf8("ne\u0301e");
    const QString blanksFirst = QStringLiteral("  ab cd");
    // The offset just after the text is valid, but the kinds differ there: by character the
    // stretch is empty, {11, 11}, while by word or line it is the last one. One step further, at
    // 12, there is no stretch at all. Where a neighbour is lacking, the answer is an empty stretch
    // at that end of the text.
    const Row rows[] = {
        {"a character", file, 3, Char, {2, 3}, {3, 4}, {4, 5}},
        {"the first character has none before it", file, 0, Char, {0, 0}, {0, 1}, {1, 2}},
        {"the last character, the whole of it", file, 10, Char, {9, 10}, {10, 11}, {11, 11}},
        {"after the last character there is none", file, 11, Char, {10, 11}, {11, 11}, {11, 11}},
        {"a letter and its accent are one character", accented, 1, Char, {0, 1}, {1, 3}, {3, 4}},
        {"a file name's stem is a word with its point", file, 3, Word, {0, 0}, {0, 8}, {8, 11}},
        {"and its extension another", file, 8, Word, {0, 8}, {8, 11}, {11, 11}},
        {"a word takes the blank after it", visit, 2, Word, {0, 0}, {0, 5}, {5, 9}},
        {"a number takes its point and blank", visit, 7, Word, {0, 5}, {5, 9}, {9, 16}},
        {"on the blank after a word, that word", visit, 15, Word, {5, 9}, {9, 16}, {16, 21}},
        {"at the end, the last word", visit, 21, Word, {9, 16}, {16, 21}, {21, 21}},
        {"blanks before the first word stand alone", blanksFirst, 1, Word, {0, 0}, {0, 2}, {2, 5}},
        {"a sentence with the blank after it", visit, 3, Sentence, {0, 0}, {0, 9}, {9, 21}},
        {"the last sentence", visit, 21, Sentence, {0, 9}, {9, 21}, {21, 21}},
        {"the line is the whole text", file, 4, Line, {0, 0}, {0, 11}, {11, 11}},
        {"at the end the line is still the whole text", file, 11, Line, {0, 0}, {0, 11}, {11, 11}},
        {"the paragraph is the whole text", visit, 0, Paragraph, {0, 0}, {0, 21}, {21, 21}},
        {"no boundary gives the whole text", visit, 9, Whole, {0, 0}, {0, 21}, {21, 21}},
        {"an empty text has one empty stretch", QString(), 0, Word, {0, 0}, {0, 0}, {0, 0}},
        {"an offset past the end has none", file, 12, Line, {-1, -1}, {-1, -1}, {-1, -1}},
        {"a negative offset has none", file, -3, Char, {-1, -1}, {-1, -1}, {-1, -1}},
    };
    for (const Row& row : rows) {
        // Adds the row's rule to any failure message, since the three checks below are the same
        // for all rows.
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(StretchBefore(row.text, row.offset, row.boundary), row.before);
        EXPECT_EQ(StretchAt(row.text, row.offset, row.boundary), row.at);
        EXPECT_EQ(StretchAfter(row.text, row.offset, row.boundary), row.after);
    }
}

// The lines of a multi-line text, each up to and with its line feed, and the pieces of a
// line the field wraps as lines of their own.
TEST(TextStretches, LinesOfAMultiLineText)
{
    // "\n" at 0, "Title\n" at 1, "ab cd ef\n" at 7, wrapped at 10 ("ab " and "cd ef\n").
    const QString report = QStringLiteral("\nTitle\nab cd ef\n");
    // Lists where the shown lines begin, leaving out the first at 0. The starts 1 and 7 follow
    // line feeds, and only 10 is a wrap.
    const LineStarts wrapped = {1, 7, 10};
    // With an empty list, line feeds alone divide the lines, so offset 9 gives {7, 16}; with the
    // wrap at 10 offset 8 gives {7, 10}. The text is 16 long and ends in a line feed, so an empty
    // line {16, 16} follows it.
    const struct {
        const char* rule;
        int offset;
        Boundary boundary;
        LineStarts wrapped;
        TextStretch before;
        TextStretch at;
        TextStretch after;
    } rows[] = {
        {"an empty first line is a line, its line feed", 0, Line, {}, {0, 0}, {0, 1}, {1, 7}},
        {"a line with its line feed, from any offset in it", 4, Line, {}, {0, 1}, {1, 7}, {7, 16}},
        {"on a line feed, the line it ends", 6, Line, {}, {0, 1}, {1, 7}, {7, 16}},
        {"the last line, and the empty one below it", 9, Line, {}, {1, 7}, {7, 16}, {16, 16}},
        {"after a final line feed, the empty line", 16, Line, {}, {7, 16}, {16, 16}, {16, 16}},
        {"a wrapped line's first piece", 8, Line, wrapped, {1, 7}, {7, 10}, {10, 16}},
        {"and its second", 12, Line, wrapped, {7, 10}, {10, 16}, {16, 16}},
        {"a paragraph is not cut where it wraps",
         12,
         Paragraph,
         wrapped,
         {1, 7},
         {7, 16},
         {16, 16}},
        {"a word ends at a line feed", 3, Word, {}, {0, 1}, {1, 7}, {7, 10}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(StretchBefore(report, row.offset, row.boundary, row.wrapped), row.before);
        EXPECT_EQ(StretchAt(report, row.offset, row.boundary, row.wrapped), row.at);
        EXPECT_EQ(StretchAfter(report, row.offset, row.boundary, row.wrapped), row.after);
    }
}

// Reading stretch after stretch from the start reads every character once, whatever the
// kind: no stretch is skipped, none overlaps, the walk ends, and it goes back the same way.
TEST(TextStretches, ReadingOnFromTheStartReadsTheTextOnce)
{
    // The texts bring in what could upset a walk: blanks at the start and in pairs, signs in a
    // row, nothing but points, a single letter, and empty lines.
    const QString texts[] = {QStringLiteral("results.txt"),
                             QStringLiteral(" Case 12.  Second, visit!? x"), QStringLiteral("..."),
                             QStringLiteral("a"), QStringLiteral("\nTitle\n\n A: 1.\n")};
    for (const QString& text : texts) {
        for (const Boundary boundary : {Char, Word, Sentence, Line, Paragraph}) {
            SCOPED_TRACE(text.toStdString() + ", boundary " + std::to_string(boundary));
            QString read;
            TextStretch stretch = StretchAt(text, 0, boundary);
            // Each stretch that is not empty takes at least one character, so a sound walk needs
            // no more steps than the text is long. The limit ends a walk that stands still, and
            // the repeated text then fails the comparison.
            for (int steps = 0; stretch.end > stretch.start && steps <= text.size(); ++steps) {
                read += text.mid(stretch.start, stretch.end - stretch.start);
                const TextStretch next = StretchAfter(text, stretch.start, boundary);
                // The empty stretch after the last one is not walked back from. By line, the
                // stretch before offset 11 of "results.txt" is {0, 0}, because offset 11 still
                // belongs to the line {0, 11}.
                if (next.end > next.start) {
                    EXPECT_EQ(StretchBefore(text, next.start, boundary), stretch);
                }
                stretch = next;
            }
            // A skipped stretch would leave characters out and an overlap would repeat some, so
            // this one comparison catches both.
            EXPECT_EQ(read, text);
        }
    }
}

} // namespace
