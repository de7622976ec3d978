// The stretches of a line edit's text that a screen reader reads by character, word,
// sentence and line.
#include "platform/TextStretches.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets GoogleTest print a failed stretch as a half-open range. It stands outside the unnamed
// namespace because GoogleTest finds it by argument-dependent lookup, which does not look in
// there.
void PrintTo(const TextStretch& stretch, std::ostream* out)
{
    *out << "[" << stretch.start << ", " << stretch.end << ")";
}

namespace {

using Boundary = QAccessible::TextBoundaryType;

// One text and offset with the three stretches expected around it. Start is included and end is
// not, so {n, n} is an empty stretch: {0, 0} when nothing comes before, the text's length twice
// when nothing follows. An offset outside the text gives {-1, -1} for all three.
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
    // Eleven characters with the point at 7, so the stem with its point is {0, 8} and the
    // extension {8, 11}. Offset 11 is the end and still valid; 12 is not.
    const QString file = QStringLiteral("results.txt");
    // The blanks are at 4, 8 and 15 and the length is 21, which gives the words {0, 5}, {5, 9},
    // {9, 16} and {16, 21} and the sentences {0, 9} and {9, 21}.
    const QString visit = QStringLiteral("Case 12. Second visit");
    // The end of the text is treated by kind: there a character stretch is empty, while a word,
    // sentence or line is still the last one. Offsets count UTF-16 units, so the letter with its
    // combining accent takes two, {1, 3}.
    const Row rows[] = {
        {"a character", file, 3, QAccessible::CharBoundary, {2, 3}, {3, 4}, {4, 5}},
        {"the first character has none before it", file, 0, QAccessible::CharBoundary,
         {0, 0}, {0, 1}, {1, 2}},
        {"the last character, the whole of it", file, 10, QAccessible::CharBoundary,
         {9, 10}, {10, 11}, {11, 11}},
        {"after the last character there is none", file, 11, QAccessible::CharBoundary,
         {10, 11}, {11, 11}, {11, 11}},
        {"a letter and its accent are one character", QString::fromUtf8("ne\u0301e"), 1,
         QAccessible::CharBoundary, {0, 1}, {1, 3}, {3, 4}},
        {"a file name's stem is a word with its point", file, 3, QAccessible::WordBoundary,
         {0, 0}, {0, 8}, {8, 11}},
        {"and its extension another", file, 8, QAccessible::WordBoundary, {0, 8}, {8, 11},
         {11, 11}},
        {"a word takes the blank after it", visit, 2, QAccessible::WordBoundary, {0, 0},
         {0, 5}, {5, 9}},
        {"a number takes its point and blank", visit, 7, QAccessible::WordBoundary, {0, 5},
         {5, 9}, {9, 16}},
        {"on the blank after a word, that word", visit, 15, QAccessible::WordBoundary, {5, 9},
         {9, 16}, {16, 21}},
        {"at the end, the last word", visit, 21, QAccessible::WordBoundary, {9, 16}, {16, 21},
         {21, 21}},
        {"blanks before the first word stand alone", QStringLiteral("  ab cd"), 1,
         QAccessible::WordBoundary, {0, 0}, {0, 2}, {2, 5}},
        {"a sentence with the blank after it", visit, 3, QAccessible::SentenceBoundary, {0, 0},
         {0, 9}, {9, 21}},
        {"the last sentence", visit, 21, QAccessible::SentenceBoundary, {0, 9}, {9, 21},
         {21, 21}},
        {"the line is the whole text", file, 4, QAccessible::LineBoundary, {0, 0}, {0, 11},
         {11, 11}},
        {"at the end the line is still the whole text", file, 11, QAccessible::LineBoundary,
         {0, 0}, {0, 11}, {11, 11}},
        {"the paragraph is the whole text", visit, 0, QAccessible::ParagraphBoundary, {0, 0},
         {0, 21}, {21, 21}},
        {"no boundary gives the whole text", visit, 9, QAccessible::NoBoundary, {0, 0},
         {0, 21}, {21, 21}},
        {"an empty text has one empty stretch", QString(), 0, QAccessible::WordBoundary,
         {0, 0}, {0, 0}, {0, 0}},
        {"an offset past the end has none", file, 12, QAccessible::LineBoundary, {-1, -1},
         {-1, -1}, {-1, -1}},
        {"a negative offset has none", file, -3, QAccessible::CharBoundary, {-1, -1},
         {-1, -1}, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(StretchBefore(row.text, row.offset, row.boundary), row.before);
        EXPECT_EQ(StretchAt(row.text, row.offset, row.boundary), row.at);
        EXPECT_EQ(StretchAfter(row.text, row.offset, row.boundary), row.after);
    }
}

// Reading stretch after stretch from the start reads every character once, whatever the
// kind: no stretch is skipped, none overlaps, the walk ends, and it goes back the same way.
TEST(TextStretches, ReadingOnFromTheStartReadsTheTextOnce)
{
    // Covers a leading blank, doubled blanks, runs of punctuation, a text without letters and a
    // single character.
    const QString texts[] = {QStringLiteral("results.txt"), QStringLiteral(" Case 12.  Second, visit!? x"),
                             QStringLiteral("..."), QStringLiteral("a")};
    for (const QString& text : texts) {
        for (const Boundary boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::LineBoundary}) {
            SCOPED_TRACE(text.toStdString() + ", boundary " + std::to_string(boundary));
            QString read;
            TextStretch stretch = StretchAt(text, 0, boundary);
            // An empty stretch marks the end of the text. Since a stretch that is read holds at
            // least one character, the text's size bounds the number of steps; the limit also
            // stops a walk that never reaches the end, which the comparison after the loop then
            // fails.
            for (int steps = 0; stretch.end > stretch.start && steps <= text.size(); ++steps) {
                read += text.mid(stretch.start, stretch.end - stretch.start);
                const TextStretch next = StretchAfter(text, stretch.start, boundary);
                // The way back is not checked from the empty stretch at the end. Its start is the
                // text's length, where the word in "results.txt" is still {8, 11}, so the stretch
                // before it would be {0, 8} and not the one just read.
                if (next.end > next.start) {
                    EXPECT_EQ(StretchBefore(text, next.start, boundary), stretch);
                }
                stretch = next;
            }
            // A skipped stretch leaves characters out and an overlap repeats some, so equality
            // rules out both.
            EXPECT_EQ(read, text);
        }
    }
}

} // namespace
