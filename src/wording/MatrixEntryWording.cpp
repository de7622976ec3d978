/*
 * Names the rows, fields and cells of Matrix Entry from patterns; a field's name is built on its
 * row's caption.
 */
#include "MatrixEntryWording.h"

#include "TextPattern.h"

#include <array>

namespace {

struct PartWords {
    const char* heading;
    const char* fieldPattern;
};

// In the order of IndexPart, whose value is the position here: a part moved there must move here
// too.
constexpr std::array<PartWords, IndexPartCount> Parts = {{
    {"Name", "%1 name"},
    {"Abbreviation", "%1 abbreviation"},
    {"Lowest", "%1 lowest score"},
    {"Highest", "%1 highest score"},
    {"Reliability", "%1 reliability"},
}};

const PartWords& WordsOf(IndexPart part)
{
    return Parts[static_cast<std::size_t>(part)];
}

} // namespace

const char* IndexPartHeading(IndexPart part)
{
    return WordsOf(part).heading;
}

std::string IndexRowCaption(int index)
{
    return FillPattern(IndexRowPattern, {std::to_string(index + 1)});
}

const char* IndexFieldPattern(IndexPart part)
{
    return WordsOf(part).fieldPattern;
}

std::string IndexFieldName(int index, IndexPart part)
{
    // Index 0 with Lowest gives "Index 1", then "Index 1 lowest score".
    return FillPattern(IndexFieldPattern(part), {IndexRowCaption(index)});
}

std::string CorrelationCellName(std::string_view rowIndex, std::string_view columnIndex)
{
    return FillPattern(CorrelationCellPattern, {rowIndex, columnIndex});
}
