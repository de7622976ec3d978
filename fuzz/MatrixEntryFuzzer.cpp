// Any bytes as what Matrix Entry's fields hold (split at line feeds: the battery's name and
// source, the number of Indices, each Index's five fields, then the correlations): reading
// never crashes; it gives a battery that the battery check accepts, or one warning, which
// names a field of the dialog when a number cannot be read. The texts a battery opens with
// read back to it. Every field's text trimmed, and read as a number, and the battery's name
// as a file name, keep their promises whatever bytes they hold.

#include "FuzzCheck.h"

#include "battery/BatteryCheck.h"
#include "battery/BatteryFile.h"
#include "entry/MatrixEntryForm.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.emplace_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return lines;
}

// Whether every character of the text is well-formed UTF-8 when the text it came from was.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

void CheckText(const std::string& text)
{
    const std::string trimmed = TrimmedEntry(text);
    Require(text.find(trimmed) != std::string::npos, "a trimmed text is part of the text");
    Require(TrimmedEntry(trimmed) == trimmed, "a trimmed text trims to itself");
    if (const std::optional<double> number = ReadEntryNumber(text))
        Require(std::isfinite(*number), "a number read is finite");

    const std::string fileName = ProposedBatteryFileName(text);
    const std::string suffix = BatteryFileSuffix;
    Require(fileName.size() > suffix.size() &&
                fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0,
            "a proposed file name ends in the battery files' suffix");
    Require(IsUtf8(fileName), "a proposed file name is well-formed UTF-8");
    for (const char c : fileName.substr(0, fileName.size() - suffix.size()))
        Require(static_cast<unsigned char>(c) >= 0x20 &&
                    std::string_view("/\\:*?\"<>|.").find(c) == std::string_view::npos,
                "a proposed file name holds no sign a file system may refuse");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines =
        Lines(std::string_view(reinterpret_cast<const char*>(data), size));
    const MatrixEntryTexts texts = MatrixEntryTextsOfFields(lines);
    const int count = static_cast<int>(texts.indices.size());
    Require(count >= MinBatteryIndices && count <= MaxBatteryIndices,
            "the count of Indices is within the battery limits");
    const MatrixEntryReading reading = ReadMatrixEntry(Wais3Battery(), texts);
    Require(reading.battery.has_value() == reading.message.empty(),
            "a battery comes without a warning, a warning without a battery");
    if (reading.battery) {
        Require(BatteryProblem(*reading.battery).empty(), "a battery read passes the check");
        const MatrixEntryReading again = ReadMatrixEntry(
            Wais3Battery(),
            MatrixEntryTextsOfFields(MatrixEntryFieldTexts(MatrixEntryTextsOf(*reading.battery))));
        Require(again.battery &&
                    BatteryFileText(*again.battery) == BatteryFileText(*reading.battery),
                "the texts a battery opens with read back to it");
    }
    if (const std::optional<MatrixEntryField>& field = reading.atFault) {
        Require(field->row >= 0 && field->row < count &&
                    (field->kind != MatrixEntryField::Kind::Cell || field->column < field->row),
                "the field a warning is about is a field of the dialog");
    }
    for (const std::string& line : lines)
        CheckText(line);
    return 0;
}
