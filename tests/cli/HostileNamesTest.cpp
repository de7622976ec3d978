// A battery file or a batch file from someone else may carry texts that a browser, an SVG
// or PDF reader or a spreadsheet would act on. Every output shows them as the very text
// they are, and none becomes markup or a formula.
#include "support/HostileNames.h"

#include "ReportTool.h"

#include "batch/CsvRecords.h"
#include "battery/BatteryFile.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

// Every element of the SVG by its name, then each text it holds, one per line; fails on an
// SVG that no XML parser accepts.
const char* const SvgContent = R"(import sys, xml.etree.ElementTree as tree
for element in tree.parse(sys.argv[1]).getroot().iter():
    print('element', element.tag.split('}')[-1])
    if element.text and element.text.strip():
        print('text', element.text)
)";

std::string Printed(const std::string& program, const Arguments& arguments)
{
    const ProcessOutcome run = RunProcess(program, arguments);
    EXPECT_EQ(run.exitStatus, 0) << program << ": " << run.err;
    return run.out;
}

// A battery of two Indices whose name, source and Index names are all the hostile text.
Battery TwoIndexBattery(const std::string& text)
{
    Battery battery = HostileBattery(text);
    battery.indices.pop_back();
    battery.correlations.pop_back();
    return battery;
}

TEST(HostileNames, EveryChartAndReportShowsABatterysTextsAsTheyAre)
{
    const std::vector<HostileName> names = HostileNames();
    ASSERT_FALSE(names.empty());
    for (const HostileName& hostile : names) {
        SCOPED_TRACE(hostile.rule);
        ScratchFolder folder;
        const std::string battery = folder.file("hostile.toml");
        WriteBytes(battery, BatteryFileText(TwoIndexBattery(hostile.text)));
        const Arguments scores = {"100", "90"};
        const std::string svg = folder.file("chart.svg");
        const std::string caseFile = folder.file("case.pdf");
        const std::string chartPdf = folder.file("chart.pdf");

        const ProcessOutcome report = RunReportTool(Arguments{"--battery", battery, "100", "90"});
        ASSERT_EQ(report.exitStatus, 0) << report.err;
        EXPECT_NE(report.out.find(" BATTERY: " + hostile.text + ", 2 Indices"), std::string::npos)
            << "the report";
        ASSERT_EQ(
            RunReportTool({"--battery", battery, "--pdf", caseFile, "--chart", svg, "100", "90"})
                .exitStatus,
            0);
        ASSERT_EQ(
            RunReportTool({"--battery", battery, "--chart", chartPdf, "100", "90"}).exitStatus, 0);

        const std::string content = Printed("python3", {"-c", SvgContent, svg});
        for (const char* element : {"script", "img", "h1"})
            EXPECT_EQ(content.find(std::string("element ") + element + "\n"), std::string::npos)
                << "an element made of the text in the SVG: " << element;
        EXPECT_NE(content.find("text Brelvox: Analysis of " + hostile.text + " Index Scores"),
                  std::string::npos)
            << "the SVG's title: " << content;
        EXPECT_NE(content.find("text " + hostile.text + "\n"), std::string::npos)
            << "an Index's name in the SVG: " << content;

        for (const std::string& pdf : {caseFile, chartPdf})
            EXPECT_NE(Printed("pdfinfo", {pdf}).find("Brelvox: Analysis of " + hostile.text),
                      std::string::npos)
                << "the title of " << pdf;
        EXPECT_NE(Printed("pdftotext", {"-layout", caseFile, "-"})
                      .find(" BATTERY: " + hostile.text + ", 2 Indices"),
                  std::string::npos)
            << "the case file's report";
    }
    ScratchFolder folder;
    const std::string battery = folder.file("hostile.toml");
    WriteBytes(battery, BatteryFileText(TwoIndexBattery(names.front().text)));
    ASSERT_EQ(
        RunReportTool({"--battery", battery, "--chart", folder.file("chart.png"), "100", "90"})
            .exitStatus,
        0);
    EXPECT_EQ(ReadBytes(folder.file("chart.png")).substr(0, 4), "\x89PNG");
}

// An id is the batch results' one text that the user types freely: one that a spreadsheet
// would run is written to be shown as text, and every other reads back as it was.
TEST(HostileNames, EveryIdReachesTheResultsAsTextAndNoneAsAFormula)
{
    const std::vector<HostileName> names = HostileNames();
    std::string cases = "id,VC,PO,WM,PS\n";
    for (const HostileName& hostile : names) {
        std::string quoted = "\"";
        for (const char c : hostile.text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        cases += quoted + "\",110,95,100,80\n";
    }
    ScratchFolder folder;
    WriteBytes(folder.file("cases.csv"), cases);
    const ProcessOutcome run = RunReportTool({"--batch", folder.file("cases.csv")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<CsvRecord> records = ParseCsvRecords(run.out);
    ASSERT_EQ(records.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& text = names[i].text;
        const bool formula = std::string("=+-@").find(text.front()) != std::string::npos;
        EXPECT_EQ(records[i + 1].fields.front(), formula ? "'" + text : text) << names[i].rule;
    }
}

} // namespace
