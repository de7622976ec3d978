// Every text and limit the web page shows or applies, asked of the core so that none is
// typed in the page's JavaScript or HTML: the page's HTML is written from them when it is
// built, and its scripts ask for them once the core has loaded.

#include "CrossingTexts.h"
#include "JsonText.h"

#include "analysis/AbnormalityCriterion.h"
#include "analysis/Battery.h"
#include "analysis/DeviationBasis.h"
#include "battery/BatteryFile.h"
#include "entry/NotesFile.h"
#include "entry/ScoreEntry.h"
#include "files/IoError.h"
#include "report/ProgramTitle.h"
#include "wording/BatteryWording.h"
#include "wording/DialogWording.h"
#include "wording/MatrixEntryWording.h"
#include "wording/TextPattern.h"
#include "wording/ViewerWording.h"
#include "wording/WorksheetDescription.h"
#include "wording/WorksheetWording.h"

#include <emscripten.h>
#include <string>
#include <vector>

namespace {

// The page's own words, which no window of the desktop shows. The error display is titled
// as the desktop program's, whose executable is brelvox.
constexpr const char* PageApplicationTitle = "Brelvox";
constexpr const char* EndedNote = "Brelvox has ended. Nothing of this session was kept but the "
                                  "last scores. Close this tab, or reload it to start again.";
// The site's folder opened from disk, where browsers run none of its modules.
constexpr const char* FromDiskNote =
    "This copy of Brelvox was opened from a folder on disk, where the browser does not run "
    "the parts of the page, so nothing could be typed or computed. Open brelvox.html "
    "instead, the page in one file, which works from disk; or open this folder through a "
    "web server.";
constexpr const char* SaveChartCaption = "Save Chart";
constexpr const char* SavedChartFileName = "chart.svg";

// The line of a range check's warning that gives the range.
std::string RangeLine(const RangeCheck& check)
{
    return check.message.substr(check.message.rfind('\r') + 1);
}

void AddWorksheetTexts(JsonObject& texts)
{
    std::vector<std::string> criteria;
    for (const CriterionDefinition& criterion : CriterionTable)
        criteria.emplace_back(criterion.itemText);
    std::vector<std::string> captions;
    for (int index = 0; index < 4; ++index)
        captions.push_back(ScoreFieldCaption(index));
    texts.add("ProgramTitle", ProgramTitle)
        .add("WorksheetDescription", WorksheetDescription())
        .add("BatteryWorksheetDescriptionPattern", BatteryWorksheetDescriptionPattern())
        .add("DescriptionName", DescriptionName)
        .add("NotesCaption", NotesCaption)
        .add("MaxNotesLength", MaxNotesLength)
        .add("BasisGroupCaption", BasisGroupCaption)
        .add("BasisItems", std::vector<std::string>(BasisItemTexts.begin(), BasisItemTexts.end()))
        .add("DefaultBasis", ItemIndex(DefaultBasis))
        .add("CriterionGroupCaption", CriterionGroupCaption)
        .add("CriterionItems", criteria)
        .add("DefaultCriterion", AbnormalityCriterion().itemIndex())
        .add("ScoreCaptions", captions)
        .add("ComputeCaption", ComputeCaption)
        .add("ClearDataCaption", ClearDataCaption)
        .add("ExitCaption", ExitCaption)
        .add("ExitQuestion", ExitQuestion)
        .add("MaxScoreLength", MaxScoreLength)
        .add("RejectedKeyMessage", RejectedKeyMessage)
        .add("OverlongInputMessage", OverlongInputMessage)
        .add("InputErrorLine", InputErrorLine)
        .add("NotEnteredLine", NotEnteredLine)
        .add("NumericOnlyLine", NumericOnlyLine)
        .add("IndexRangeLine", RangeLine(CheckIndexRange("", 0)))
        .add("ProcessingSpeedRangeLine", RangeLine(CheckProcessingSpeedRange("", 0)))
        .add("FileAccessDenied", IoError::MessageFor(IoError::FileAccessDenied));
}

void AddViewerAndDialogTexts(JsonObject& texts)
{
    texts.add("ResultsViewerPattern", ResultsViewerPattern)
        .add("ViewerCaption", ResultsViewerCaption(ProgramTitle))
        .add("PrinterMenuCaption", PrinterMenuCaption)
        .add("PrintAllItem", PrintAllItem)
        .add("PrintSelectionItem", PrintSelectionItem)
        .add("ReportName", ReportName)
        .add("SaveOutputCaption", SaveOutputCaption)
        .add("ClearResultsCaption", ClearResultsCaption)
        .add("ReturnCaption", ReturnCaption)
        .add("SavedReportFileName", SavedReportFileName)
        .add("NoSelectionMessage", NoSelectionMessage)
        .add("WarningCaption", WarningCaption)
        .add("ConfirmCaption", ConfirmCaption)
        .add("OkCaption", OkCaption)
        .add("YesCaption", YesCaption)
        .add("NoCaption", NoCaption)
        .add("CancelCaption", CancelCaption)
        .add("ErrorDisplayPattern", ErrorDisplayPattern)
        .add("PageApplicationTitle", PageApplicationTitle)
        .add("EndedNote", EndedNote)
        .add("FromDiskNote", FromDiskNote)
        .add("SaveChartCaption", SaveChartCaption)
        .add("SavedChartFileName", SavedChartFileName);
}

void AddBatteryTexts(JsonObject& texts)
{
    std::vector<std::string> headings;
    std::vector<std::string> fieldPatterns;
    for (int part = 0; part < IndexPartCount; ++part) {
        headings.emplace_back(IndexPartHeading(static_cast<IndexPart>(part)));
        fieldPatterns.emplace_back(IndexFieldPattern(static_cast<IndexPart>(part)));
    }
    texts.add("BatteryMenuCaption", BatteryMenuCaption)
        .add("OpenBatteryItem", OpenBatteryItem)
        .add("MatrixEntryItem", MatrixEntryItem)
        .add("Wais3Item", Wais3Item)
        .add("ReliabilityAnalysesItem", ReliabilityAnalysesItem)
        .add("BatteryMenuHint", BatteryMenuHint)
        .add("KeptBatteryFileName", KeptBatteryFileName)
        .add("BatteryFileSuffix", BatteryFileSuffix)
        .add("TomlFileSuffix", TomlFileSuffix)
        .add("UnusableBatteryPattern", UnusableBatteryPattern)
        .add("NormsProgressCaption", NormsProgressCaption)
        .add("NormsProgressPattern", NormsProgressPattern)
        .add("NormsProgressDelayMs", NormsProgressDelayMs)
        .add("NormsFailureMessage", NormsFailureMessage)
        .add("MatrixEntryCaption", MatrixEntryCaption)
        .add("BatteryNameLabel", BatteryNameLabel)
        .add("SourceLabel", SourceLabel)
        .add("IndexCountLabel", IndexCountLabel)
        .add("IndicesGroupCaption", IndicesGroupCaption)
        .add("IndexPartHeadings", headings)
        .add("IndexRowPattern", IndexRowPattern)
        .add("IndexFieldPatterns", fieldPatterns)
        .add("CorrelationCellPattern", CorrelationCellPattern)
        .add("CorrelationsGroupCaption", CorrelationsGroupCaption)
        .add("SaveAsCaption", SaveAsCaption)
        .add("MinBatteryIndices", MinBatteryIndices)
        .add("MaxBatteryIndices", MaxBatteryIndices);
}

} // namespace

extern "C" {

// Every text and limit as one JSON object. Texts with places for what they tell of (named
// ...Pattern) are filled by brelvoxFill; labels and menu items carry their access keys
// after an ampersand.
EMSCRIPTEN_KEEPALIVE const char* brelvoxTexts()
{
    static const std::string texts = [] {
        JsonObject all;
        AddWorksheetTexts(all);
        AddViewerAndDialogTexts(all);
        AddBatteryTexts(all);
        return all.text();
    }();
    return texts.c_str();
}

// `pattern` with its places filled by `arguments`, each ended by a line feed.
EMSCRIPTEN_KEEPALIVE const char* brelvoxFill(const char* pattern, const char* arguments)
{
    const std::vector<std::string> lines = SplitJoinedTexts(arguments);
    return ReturnText(
        FillPattern(pattern, std::vector<std::string_view>(lines.begin(), lines.end())));
}

} // extern "C"
