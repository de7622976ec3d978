/*
 * Checks how a battery is read from TOML text, refused with a message that names the fault, and
 * written back to a file. Most cases start from one small valid text, ThreeIndices, and change a
 * single piece of it with Replaced, so that a refusal can only come from that change. ErrorOf
 * turns the refusal into its message, which the case tables search for an expected fragment.
 * Expected line numbers count from the first line of the text, so adding or moving a line in
 * ThreeIndices shifts them. The round trip compares numbers exactly, not within a tolerance.
 */
#include "battery/BatteryFile.h"

#include "files/IoError.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// The correlations are the lower triangle without its diagonal: row 1 holds the second Index with
// the first, and row 3 holds Processing Speed with the three Indices before it. Mean and SD are
// left out, and the text must still be recognised as the built-in battery.
const std::string Wais3Text = R"(name = "WAIS-III"
source = "the manual's table of intercorrelations"   # optional
indices = [
  { name = "Verbal Comprehension", abbreviation = "VC", lowest = 50, highest = 150 },
  { name = "Perceptual Organization", abbreviation = "PO", lowest = 50, highest = 150 },
  { name = "Working Memory", abbreviation = "WM", lowest = 50, highest = 150 },
  { name = "Processing Speed", abbreviation = "PS", lowest = 54, highest = 150 },
]
correlations = [
  [0.67],
  [0.65, 0.63],
  [0.53, 0.60, 0.55],
]
)";

// Three Indices; each error case below changes one line of it.
const std::string ThreeIndices = R"(name = "Three"
mean = 10
sd = 3
indices = [
  { name = "Alpha", abbreviation = "A", lowest = 1, highest = 19 },
  { name = "Beta", abbreviation = "B", lowest = 1, highest = 19 },
  { name = "Gamma", abbreviation = "C", lowest = 1, highest = 19 },
]
correlations = [
  [0.5],
  [0.4, 0.3],
]
)";

// Changes the first match only, so a pattern that occurs on several lines must reach into
// something unique, such as the name on the next line. A pattern that is not found throws:
// otherwise a case would quietly test the unchanged text after ThreeIndices had been edited.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("no " + from);
    return text.replace(at, from.size(), to);
}

// ThreeIndices with a reliability for each Index, written as given.
std::string WithReliabilities(const std::string& a, const std::string& b, const std::string& c)
{
    // The values arrive as text rather than as doubles so that a case can also write what is no
    // valid reliability, such as nan or a number in quotes. The abbreviation is part of the
    // pattern because all three Indices share the same lowest and highest score.
    std::string text = ThreeIndices;
    for (const auto& [abbreviation, reliability] :
         {std::pair{"\"A\"", a}, {"\"B\"", b}, {"\"C\"", c}})
        text = Replaced(
            text, std::string("abbreviation = ") + abbreviation + ", lowest = 1, highest = 19",
            std::string("abbreviation = ") + abbreviation +
                ", lowest = 1, highest = 19, reliability = " + reliability);
    return text;
}

// Text that is accepted gives a marker instead of a message, so a case expecting a refusal fails
// and shows the marker. Only BatteryFileError is caught; an exception of another type leaves this
// function and fails the test that called it.
std::string ErrorOf(const std::string& text)
{
    try {
        ParseBatteryText(text);
    } catch (const BatteryFileError& error) {
        return error.what();
    }
    return "(read without error)";
}

TEST(BatteryFile, ReadsTheWais3AsTheBuiltInBattery)
{
    const Battery battery = ParseBatteryText(Wais3Text);
    EXPECT_TRUE(IsWais3(battery));
    EXPECT_EQ(battery.source, "the manual's table of intercorrelations");
    // Indices count from 0 here, so (3, 1) is Processing Speed with Perceptual Organization: row
    // 3, cell 2 of the text, 0.60. The swapped pair must give the same value although the file
    // states it once.
    EXPECT_EQ(battery.correlation(3, 1), 0.60);
    EXPECT_EQ(battery.correlation(1, 3), 0.60);
}

TEST(BatteryFile, ReadsMeanSdAndRangesAsWritten)
{
    const Battery battery = ParseBatteryText(ThreeIndices);
    EXPECT_EQ(battery.mean, 10);
    EXPECT_EQ(battery.sd, 3);
    EXPECT_EQ(battery.indexCount(), 3);
    EXPECT_EQ(battery.indices[2].abbreviation, "C");
    EXPECT_EQ(battery.indices[2].highest, 19);
    EXPECT_FALSE(IsWais3(battery));
    // With no reliability in the file the list is empty, not filled with zeros or some default.
    EXPECT_FALSE(battery.hasReliabilities());
    EXPECT_TRUE(battery.reliabilities().empty());
}

TEST(BatteryFile, ReadsReliabilitiesAndKeepsAWais3WithThemTheBuiltInBattery)
{
    EXPECT_EQ(ParseBatteryText(WithReliabilities("0.9", "0.85", "0.8")).reliabilities(),
              (std::vector<double>{0.9, 0.85, 0.8}));
    std::string wais3 = Wais3Text;
    // Every Index line ends in the same highest = 150, so each pattern runs on into the following
    // line to pick out one of them; the last one runs into the closing bracket. The inner Replaced
    // edits the pattern itself, which puts the reliability in and leaves the borrowed part of the
    // next line as it was.
    for (const char* highest :
         {"highest = 150 },\n  { name = \"Perceptual", "highest = 150 },\n  { name = \"Working",
          "highest = 150 },\n  { name = \"Processing", "highest = 150 },\n]"})
        wais3 = Replaced(wais3, highest,
                         Replaced(highest, "highest = 150", "highest = 150, reliability = 0.9"));
    const Battery battery = ParseBatteryText(wais3);
    EXPECT_TRUE(battery.hasReliabilities());
    // Reliabilities are an addition to the battery and do not count when it is compared with the
    // built-in one.
    EXPECT_TRUE(IsWais3(battery));
}

TEST(BatteryFile, ShippedExampleIsTheBuiltInWais3AndTheTemplateReads)
{
    // The folder macro must expand to a string literal, since it is joined to the file name at
    // compile time. These are the example files themselves, so an edit to either of them can fail
    // this test.
    EXPECT_TRUE(IsWais3(ReadBatteryFile(BRELVOX_EXAMPLES_DIR "/wais3.brelvox.toml")));
    EXPECT_EQ(ReadBatteryFile(BRELVOX_EXAMPLES_DIR "/battery-template.brelvox.toml").indexCount(),
              5);
}

TEST(BatteryFile, NamesWhatIsWrong)
{
    // Each message is a fragment that the full message must contain, so wording after it may
    // change freely. Two cases are less obvious. With B–A at 0.5, C–A at 0.9 and C–B at -0.9, each
    // value is allowed alone, but the determinant is 1 - 0.81 - 0.25 - 0.81 - 0.81 = -1.68; A and
    // B alone give 0.75, so C is the row to blame. The abbreviation "a" clashes with "A" because
    // case is ignored there, whereas the key SD is unknown because keys keep their case.
    const struct {
        const char* rule;
        std::string text;
        std::string message;
    } cases[] = {
        {"bad TOML names its line", Replaced(ThreeIndices, "sd = 3", "sd = = 3"),
         "Line 3 is not valid TOML: "},
        {"one Index is too few",
         "name = \"One\"\nindices = [ { name = \"A\", abbreviation = \"A\" } ]\n"
         "correlations = []\n",
         "A battery has 2 to 8 Indices; this one has 1."},
        {"a row with the wrong number of cells", Replaced(ThreeIndices, "[0.4, 0.3]", "[0.4]"),
         "Row 2 of the correlations (C) has 1 cells; it needs 2."},
        {"a missing row", Replaced(ThreeIndices, "  [0.4, 0.3],\n", ""),
         "The correlations have 1 rows; 3 Indices need 2."},
        {"a correlation of 1", Replaced(ThreeIndices, "[0.4, 0.3]", "[0.4, 1]"),
         "The correlation of C with B (row 2, cell 2) is 1; a correlation lies strictly "
         "between -1 and 1."},
        {"a correlation below -1", Replaced(ThreeIndices, "[0.5]", "[-1.5]"),
         "The correlation of B with A (row 1, cell 1) is -1.5;"},
        {"correlations that cannot hold together",
         Replaced(ThreeIndices, "[0.4, 0.3]", "[0.9, -0.9]"),
         "The correlations do not fit together (the matrix is not positive definite): "
         "check the row of C."},
        {"a range upside down",
         Replaced(ThreeIndices, "lowest = 1, highest = 19 },\n  { name = \"Gamma\"",
                  "lowest = 19, highest = 1 },\n  { name = \"Gamma\""),
         "Index 2 (Beta): the lowest score (19) must be below the highest (1)."},
        {"an Index without a name", Replaced(ThreeIndices, "name = \"Beta\", ", ""),
         "Index 2 has no name."},
        {"an Index without an abbreviation", Replaced(ThreeIndices, "abbreviation = \"C\", ", ""),
         "Index 3 (Gamma) has no abbreviation."},
        {"two Indices with one abbreviation", Replaced(ThreeIndices, "\"C\"", "\"a\""),
         "Index 3 (Gamma) has the abbreviation \"a\" of Index 1 (Alpha)."},
        {"an abbreviation that would break a column", Replaced(ThreeIndices, "\"C\"", "\"C,D\""),
         "Index 3 (Gamma): the abbreviation \"C,D\" may not hold"},
        {"an abbreviation that is a batch column's name",
         Replaced(ThreeIndices, "\"C\"", "\"Basis\""),
         "Index 3 (Gamma): the abbreviation \"Basis\" is the name of a column of the batch files."},
        {"a battery without a name", Replaced(ThreeIndices, "name = \"Three\"\n", ""),
         "The battery has no name."},
        {"text where a number belongs", Replaced(ThreeIndices, "[0.5]", "[\"0.5\"]"),
         "Row 1 of the correlations, cell 1, on line 10 must be a number."},
        {"a misspelt key", Replaced(ThreeIndices, "sd = 3", "SD = 3"),
         "unknown key \"SD\" on line 3."},
        {"no correlations", Replaced(ThreeIndices, "correlations", "correlation"),
         "unknown key \"correlation\""},
        {"an SD of zero", Replaced(ThreeIndices, "sd = 3", "sd = 0"), "The SD must be above 0."},
        {"a reliability of 1", WithReliabilities("0.9", "1", "0.8"),
         "The reliability of B (Index 2) is 1; a reliability lies strictly between 0 and 1."},
        {"a reliability of 0", WithReliabilities("0.9", "0.85", "0"),
         "The reliability of C (Index 3) is 0;"},
        {"a negative reliability", WithReliabilities("-0.9", "0.85", "0.8"),
         "The reliability of A (Index 1) is -0.9;"},
        {"a reliability that is no number", WithReliabilities("nan", "0.85", "0.8"),
         "The reliability of A (Index 1) is nan;"},
        {"a reliability in quotes", WithReliabilities("\"0.9\"", "0.85", "0.8"),
         "Index 1: \"reliability\" on line 5 must be a number."},
        {"reliabilities for some Indices only",
         Replaced(ThreeIndices, "abbreviation = \"B\", lowest = 1, highest = 19",
                  "abbreviation = \"B\", lowest = 1, highest = 19, reliability = 0.9"),
         "B (Index 2) has a reliability and A (Index 1) has none: give a reliability for every "
         "Index, or for none."},
        {"an abbreviation that is an extended batch column's name",
         Replaced(ThreeIndices, "\"C\"", "\"ProfileD2\""),
         "Index 3 (Gamma): the abbreviation \"ProfileD2\" is the name of a column"},
        {"a battery padded past the largest file with a comment",
         ThreeIndices + "#" + std::string(1 << 20, ' ') + "\n",
         "The file is too large for a battery file."},
    };
    // The message is streamed only when a check fails, so the second call to ErrorOf costs nothing
    // in a passing run.
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.text).find(c.message), std::string::npos)
            << c.rule << ": " << ErrorOf(c.text);
}

// Zero times gives an empty text.
std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Each ASCII character as UTF-16 or UTF-32 code units of the given byte order.
std::string Widened(const std::string& text, int width, bool bigEndian)
{
    // A width of 2 gives UTF-16 and 4 gives UTF-32: the letter n becomes 6E 00 in little-endian
    // UTF-16 and 00 6E in big-endian. This holds for ASCII only, because each byte gets a unit of
    // its own. No byte-order mark is added; a case that wants one puts it in front.
    std::string wide;
    for (const char c : text) {
        std::string unit(static_cast<std::size_t>(width), '\0');
        unit[bigEndian ? unit.size() - 1 : 0] = c;
        wide += unit;
    }
    return wide;
}

// A battery file from another user or a careless editor: it must neither crash the reader
// nor bring into a report, chart, table or window what a terminal, a browser or a
// spreadsheet would act on, and it must say what is wrong.
TEST(BatteryFile, RefusesWhatWouldHarmTheReaderOrWhatShowsTheBattery)
{
    // One key and 49999 more after dots make 50000 levels, far past the limit of 8. The text is
    // valid TOML in form, so it is the depth that must be refused.
    const std::string deepKey = "a" + Repeated(".a", 49999) + " = 1\n";
    // Limits are tried just past their edge where that is practical: nine keys against 8 levels,
    // 41 characters against 40, 31 against 30 and 9 against 8. With mean 10 and SD 3, ten SDs
    // reach from 10 - 30 = -20 to 10 + 30 = 40, so 40.5 is too far. Control characters are written
    // as TOML escapes and exist only once the text is parsed, so looking at the raw bytes would
    // miss them. The UTF-32 mark begins with the same two bytes as the UTF-16 one, and the two
    // zero bytes after them tell the encodings apart.
    const struct {
        const char* rule;
        std::string text;
        std::string message;
    } cases[] = {
        {"dotted keys thousands of levels deep", deepKey,
         "Line 1 nests keys, lists or tables more than 8 levels deep"},
        {"dotted keys too deep on a later line", ThreeIndices + "x.x.x.x.x.x.x.x.x = 1\n",
         "Line 13 nests keys, lists or tables more than 8 levels deep"},
        {"a table header thousands of names deep", "[" + Repeated("a.", 49999) + "a]\n",
         "Line 1 nests"},
        {"lists inside lists thousands deep",
         "x = " + Repeated("[", 20000) + Repeated("]", 20000) + "\n", "Line 1 nests"},
        {"tables inside tables", "x = " + Repeated("{ a = ", 20) + "1" + Repeated(" }", 20) + "\n",
         "Line 1 nests"},
        {"UTF-16 with a byte-order mark", "\xFF\xFE" + Widened(ThreeIndices, 2, false),
         "The file is written in UTF-16; a battery file must be UTF-8 text"},
        {"UTF-16 without one", Widened(ThreeIndices, 2, true), "written in UTF-16;"},
        {"UTF-32", "\xFF\xFE" + std::string(2, '\0') + Widened(ThreeIndices, 4, false),
         "written in UTF-32;"},
        {"an endless SD", Replaced(ThreeIndices, "sd = 3", "sd = inf"),
         "The SD must be a finite number, not inf."},
        {"an endless mean", Replaced(ThreeIndices, "mean = 10", "mean = -inf"),
         "The mean must be a finite number, not -inf."},
        {"scores that reach far beyond the scale",
         Replaced(ThreeIndices, "lowest = 1, highest = 19 },\n  { name = \"Beta\"",
                  "lowest = -1e308, highest = 1e308 },\n  { name = \"Beta\""),
         "Index 1 (Alpha): the scores from -1e+308 to 1e+308 reach more than 10 SDs from the "
         "mean; they may lie from -20 to 40."},
        {"a score just past 10 SDs",
         Replaced(ThreeIndices, "highest = 19 },\n]", "highest = 40.5 },\n]"),
         "Index 3 (Gamma): the scores from 1 to 40.5 reach more than 10 SDs"},
        {"a bell in the battery's name", Replaced(ThreeIndices, "\"Three\"", "\"Thr\\u0007ee\""),
         "The battery's name holds a control character (U+0007)."},
        {"an escape sequence in an Index's name",
         Replaced(ThreeIndices, "\"Beta\"", "\"\\u001B[31mBeta\""),
         "The name of Index 2 holds a control character (U+001B)."},
        {"a line break in the source",
         Replaced(ThreeIndices, "sd = 3", "sd = 3\nsource = \"a\\nb\""),
         "The battery's source holds a control character (U+000A)."},
        {"a C1 control in an abbreviation", Replaced(ThreeIndices, "\"C\"", "\"C\\u009B\""),
         "Index 3 (Gamma): the abbreviation holds a control character (U+009B)."},
        {"a right-to-left override in an Index's name",
         Replaced(ThreeIndices, "\"Gamma\"", "\"Gam\\u202Ema\""),
         "The name of Index 3 holds a character that changes the direction of text (U+202E)."},
        {"a directional isolate in the battery's name",
         Replaced(ThreeIndices, "\"Three\"", "\"\\u2066Three\\u2069\""), "(U+2066)"},
        {"a battery's name too long for the report's title",
         Replaced(ThreeIndices, "\"Three\"", "\"" + std::string(41, 'x') + "\""),
         "The battery's name is longer than 40 characters."},
        {"an Index's name too long for its column",
         Replaced(ThreeIndices, "\"Beta\"", "\"" + std::string(31, 'x') + "\""),
         "The name of Index 2 is longer than 30 characters."},
        {"an abbreviation too long for the matrix",
         Replaced(ThreeIndices, "\"C\"", "\"ABCDEFGHI\""),
         "Index 3 (Gamma): the abbreviation is longer than 8 characters."},
        {"an abbreviation a spreadsheet runs as a formula",
         Replaced(ThreeIndices, "\"C\"", "\"=C\""),
         "Index 3 (Gamma): the abbreviation \"=C\" must start with a letter."},
        {"an abbreviation that starts with a plus", Replaced(ThreeIndices, "\"C\"", "\"+C\""),
         "must start with a letter."},
        {"an abbreviation that starts with a minus", Replaced(ThreeIndices, "\"C\"", "\"-C\""),
         "must start with a letter."},
        {"an abbreviation that starts with an at sign", Replaced(ThreeIndices, "\"C\"", "\"@C\""),
         "must start with a letter."},
        {"an abbreviation that starts with a digit", Replaced(ThreeIndices, "\"C\"", "\"3C\""),
         "must start with a letter."},
    };
    // The message is cut to 300 characters because some of these texts run to tens of thousands,
    // and a message that quoted one would flood the test's output.
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.text).find(c.message), std::string::npos)
            << c.rule << ": " << ErrorOf(c.text).substr(0, 300);
}

TEST(BatteryFile, DotsAndBracketsInTextsCommentsAndNumbersAreNoNesting)
{
    // Eleven letters joined by dots would be eleven levels if they were read as a key, three more
    // than allowed.
    const std::string dots = "a.b.c.d.e.f.g.h.i.j.k";
    // Puts dots and brackets wherever they are mere text: a literal string in single quotes, a
    // comment, a multi-line string and an ordinary string, with 3.0 as a number that has a dot.
    // The backslash at the end of the source's first line makes TOML drop the line break, so the
    // source does not hold the U+000A that would be refused.
    const std::string text =
        Replaced(Replaced(Replaced(ThreeIndices, "\"Three\"", "'[[" + dots + "]]'"), "sd = 3",
                          "sd = 3.0 # " + dots + " [[[[[[[[[[\nsource = \"\"\"{{{{{{{{{{ \\\n" + dots +
                              "\"\"\""),
                 "\"Gamma\"", "\"Γ. " + dots.substr(0, 16) + "\"");
    const Battery battery = ParseBatteryText(text);
    EXPECT_EQ(battery.name, "[[" + dots + "]]");
    EXPECT_EQ(battery.indices[2].name, "Γ. " + dots.substr(0, 16));
    EXPECT_EQ(ParseBatteryText(Replaced(ThreeIndices, "\"C\"", "\"Ωé\"")).indices[2].abbreviation,
              "Ωé")
        << "a Greek letter starts an abbreviation";
}

TEST(BatteryFile, WrittenBatteryReadsBackTheSame)
{
    // Starts from a valid battery and swaps in values that are hard to write: quotes and a
    // backslash that need escaping, a letter outside ASCII, and a correlation with nine decimals.
    // The changed correlations must still fit together, or reading the file back would be refused.
    Battery battery = ParseBatteryText(ThreeIndices);
    battery.source = "Typed \"by hand\" from the manual, p. 12\\13";
    battery.indices[1].name = "Bêta";
    battery.correlations[1] = {0.123456789, -0.25};
    // The size counts bytes, and ê takes two in UTF-8, so all three names count five and each
    // reliability is about 0.85, within the allowed range. Being a computed sum, it also tests
    // that enough digits are written to restore the same double.
    for (BatteryIndex& index : battery.indices)
        index.reliability = 0.8 + 0.01 * static_cast<double>(index.name.size());
    ScratchFolder folder;
    const std::string path = folder.file("three.toml");
    WriteBatteryFile(path, battery);
    const Battery read = ReadBatteryFile(path);
    EXPECT_EQ(read.name, battery.name);
    EXPECT_EQ(read.source, battery.source);
    EXPECT_EQ(read.mean, battery.mean);
    EXPECT_EQ(read.sd, battery.sd);
    EXPECT_EQ(read.correlations, battery.correlations);
    // An assertion that ends the test here keeps the loop below from indexing past the end of a
    // shorter list.
    ASSERT_EQ(read.indexCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.indices[i].name, battery.indices[i].name);
        EXPECT_EQ(read.indices[i].abbreviation, battery.indices[i].abbreviation);
        EXPECT_EQ(read.indices[i].lowest, battery.indices[i].lowest);
        EXPECT_EQ(read.indices[i].highest, battery.indices[i].highest);
        EXPECT_EQ(read.indices[i].reliability, battery.indices[i].reliability);
    }
    // The file must hold the bytes of BatteryFileText and nothing else, so a line end translated
    // on writing would show up here.
    EXPECT_EQ(ReadBytes(path), BatteryFileText(battery));

    // A negative zero keeps its sign, which a whole-number "-0" would lose.
    battery.correlations[0] = {-0.0};
    // Texts are compared because -0.0 == 0.0 is true for doubles, and comparing the correlations
    // themselves would not notice a lost sign.
    EXPECT_EQ(BatteryFileText(ParseBatteryText(BatteryFileText(battery))), BatteryFileText(battery));
}

TEST(BatteryFile, MissingFileIsAnIoError)
{
    ScratchFolder folder;
    // The path lies in a fresh folder where nothing has been written. A file that cannot be opened
    // is reported apart from one whose content is wrong, which is a BatteryFileError.
    EXPECT_THROW(ReadBatteryFile(folder.file("none.toml")), IoError);
}

} // namespace
