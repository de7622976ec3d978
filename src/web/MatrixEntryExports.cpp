// The functions of the page's Matrix Entry dialog: the battery it opens with, the names of
// its fields, and the battery as entered, read and checked by the desktop dialog's rules,
// for Save As and OK. What the dialog holds crosses as one text, each part ended by a line
// feed, in the order of MatrixEntryFieldTexts: the name, the source, the number of Indices,
// each Index's name, abbreviation, lowest and highest score and reliability, then the
// correlations row by row.

#include "BatteryInUse.h"
#include "CrossingTexts.h"
#include "JsonText.h"

#include "battery/BatteryFile.h"
#include "entry/MatrixEntryForm.h"

#include <emscripten.h>
#include <string>

namespace {

std::optional<Battery> entered;

const char* FieldKindName(MatrixEntryField::Kind kind)
{
    switch (kind) {
    case MatrixEntryField::Kind::BatteryName:
        return "batteryName";
    case MatrixEntryField::Kind::Source:
        return "source";
    case MatrixEntryField::Kind::IndexPart:
        return "index";
    case MatrixEntryField::Kind::Cell:
        break;
    }
    return "cell";
}

// The start's mean and SD are kept as they are.
const Battery& Start(int fromBatteryInUse)
{
    return fromBatteryInUse != 0 ? BatteryInUse() : Wais3Battery();
}

} // namespace

extern "C" {

// The parts the dialog opens with: the battery in use when `fromBatteryInUse`, else the
// built-in WAIS-III.
EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixStart(int fromBatteryInUse)
{
    std::string parts;
    for (const std::string& field :
         MatrixEntryFieldTexts(MatrixEntryTextsOf(Start(fromBatteryInUse))))
        parts += field + '\n';
    return ReturnText(parts);
}

// The number of Indices that the count field's text asks for.
EMSCRIPTEN_KEEPALIVE int brelvoxMatrixIndexCount(const char* typedCount)
{
    return IndexCountOf(typedCount);
}

// How the dialog heads and names its rows, columns and fields for the abbreviations as
// typed (one per row, each ended by a line feed), as JSON: "rows" the captions of the
// Indices' rows, "headings" of the triangle's rows and columns, "fields" the names of each
// row's name, abbreviation, lowest and highest score and reliability fields, "cells" row by row the
// names of the triangle's cells.
EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixNames(const char* typedAbbreviations)
{
    const std::vector<std::string> abbreviations = SplitJoinedTexts(typedAbbreviations);
    std::vector<std::string> rows;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> fields;
    std::vector<std::vector<std::string>> cells;
    for (int i = 0; i < MaxBatteryIndices; ++i) {
        rows.push_back(IndexRowCaption(i));
        headings.push_back(IndexHeading(i, i < static_cast<int>(abbreviations.size())
                                               ? abbreviations[static_cast<std::size_t>(i)]
                                               : ""));
        std::vector<std::string> rowFields;
        for (int part = 0; part < IndexPartCount; ++part)
            rowFields.push_back(IndexFieldName(i, static_cast<IndexPart>(part)));
        fields.push_back(rowFields);
        std::vector<std::string> rowCells;
        for (int c = 0; c < i; ++c)
            rowCells.push_back(
                MatrixEntryFieldName({MatrixEntryField::Kind::Cell, i, c}, abbreviations));
        cells.push_back(rowCells);
    }
    return ReturnText(JsonObject()
                          .add("rows", rows)
                          .add("headings", headings)
                          .add("fields", fields)
                          .add("cells", cells)
                          .text());
}

// Reads and checks the parts as typed, as JSON: "usable" when the battery can be used;
// else "message", the warning, and where it is about one field "field", that field: its
// "kind" ("batteryName", "source", "index" or "cell"), with an Index's "row" and "part"
// (0 name, 1 abbreviation, 2 lowest, 3 highest, 4 reliability) or a cell's "row" and
// "column".
EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixCheck(const char* partsText, int fromBatteryInUse)
{
    const MatrixEntryReading reading = ReadMatrixEntry(
        Start(fromBatteryInUse), MatrixEntryTextsOfFields(SplitJoinedTexts(partsText)));
    JsonObject outcome;
    outcome.add("usable", reading.battery.has_value()).add("message", reading.message);
    if (const std::optional<MatrixEntryField>& field = reading.atFault)
        outcome.add("field", JsonObject()
                                 .add("kind", FieldKindName(field->kind))
                                 .add("row", field->row)
                                 .add("column", field->column)
                                 .add("part", static_cast<int>(field->part)));
    if (reading.battery)
        entered = reading.battery;
    return ReturnText(outcome.text());
}

// The name Save As proposes for the checked battery's file, and its text as the desktop's
// Save As writes it.
EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixFileName()
{
    return ReturnText(ProposedBatteryFileName(entered->name));
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixFileText()
{
    return ReturnText(BatteryFileText(*entered));
}

// Makes the checked battery the one in use: 1, or 0 when it is the built-in WAIS-III.
EMSCRIPTEN_KEEPALIVE int brelvoxUseMatrixBattery()
{
    BatteryInUse() = *entered;
    return IsWais3(*entered) ? 0 : 1;
}

} // extern "C"
