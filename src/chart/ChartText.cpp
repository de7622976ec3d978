/*
 * Wraps text in three stages: at line breaks, then after dashes where a paragraph is too wide,
 * then between words. Each stage appends to the same list, so the lines come out in reading order.
 * An empty paragraph still yields one empty line, which keeps blank lines in the text.
 */
#include "ChartText.h"

#include <string_view>
#include <utility>

namespace {

// The words of one paragraph; a "<" is one word with the number it compares.
std::vector<std::string> WordsOf(std::string_view paragraph)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : paragraph) {
        // The space after a lone "<" joins the word, so "< 0.001%" stays whole. Other spaces end a
        // word, and a run of them adds no empty words.
        if (c != ' ' || word == "<")
            word += c;
        else if (!word.empty())
            words.push_back(std::exchange(word, std::string()));
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

void WrapWords(std::string_view piece, double width, const ChartFont& font,
               const ChartTextMeasure& measure, std::vector<std::string>& lines)
{
    std::string line;
    for (const std::string& word : WordsOf(piece)) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // Without the test for an empty line, an overlong first word would push an empty line
        // ahead of itself.
        if (!line.empty() && measure.width(longer, font) > width)
            lines.push_back(std::exchange(line, word));
        else
            line = longer;
    }
    lines.push_back(line);
}

// Breaks after each dash when the paragraph is too wide for one line.
void WrapParagraph(std::string_view paragraph, double width, const ChartFont& font,
                   const ChartTextMeasure& measure, std::vector<std::string>& lines)
{
    constexpr std::string_view Dash = " \u2014 ";
    std::size_t dash = paragraph.find(Dash);
    if (dash == std::string_view::npos || measure.width(std::string(paragraph), font) <= width) {
        WrapWords(paragraph, width, font, measure, lines);
        return;
    }
    for (; dash != std::string_view::npos; dash = paragraph.find(Dash)) {
        // The piece keeps its dash but not the space after it, so the dash closes a line and the
        // next piece opens with a word.
        WrapWords(paragraph.substr(0, dash + Dash.size() - 1), width, font, measure, lines);
        paragraph.remove_prefix(dash + Dash.size());
    }
    WrapWords(paragraph, width, font, measure, lines);
}

} // namespace

std::vector<std::string> WrapChartText(const std::string& text, double width, const ChartFont& font,
                                       const ChartTextMeasure& measure)
{
    std::vector<std::string> lines;
    std::string_view rest = text;
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        WrapParagraph(rest.substr(0, end), width, font, measure, lines);
        rest.remove_prefix(end + 1);
    }
    WrapParagraph(rest, width, font, measure, lines);
    return lines;
}
