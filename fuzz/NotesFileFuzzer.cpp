// Any bytes as a notes file: read from a file, below its bound and past it, the lines are
// the text cut at its line ends, holding no line end themselves, and put together again
// they give the text.

#include "FuzzCheck.h"

#include "entry/NotesFile.h"
#include "files/IoError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The lines put back together: a LF between them, and after the last when the text ended
// in a line end; every CR LF and every lone CR is a LF there.
void CheckLines(std::string_view text, const std::vector<std::string>& lines)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    std::string joined;
    for (const std::string& line : lines) {
        Require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
        joined += line + '\n';
    }
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i] == '\r' ? '\n' : text[i];
    if (!plain.empty() && plain.back() != '\n')
        joined.pop_back();
    Require(joined == plain, "the lines are the text cut at its line ends");
}

// Reads the text as a file would be read: a file in memory, reached by its path.
std::optional<std::vector<std::string>> ReadAsFile(std::string_view text)
{
    const int fd = ::memfd_create("notes", MFD_CLOEXEC);
    Require(fd >= 0, "a file in memory can be made");
    Require(::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()),
            "the file in memory takes the text");
    std::optional<std::vector<std::string>> lines;
    try {
        lines = ReadNotesFile("/proc/self/fd/" + std::to_string(fd));
    } catch (const IoError&) {
        Require(false, "a regular file is read");
    }
    ::close(fd);
    return lines;
}

void Check(std::string_view text)
{
    const std::optional<std::vector<std::string>> lines = ReadAsFile(text);
    Require(lines.has_value() == (text.size() <= NotesFileReadLimit),
            "a file is read exactly when it is within the bound");
    if (lines) {
        Require(*lines == SplitNotesLines(text), "the file gives the lines of its text");
        CheckLines(text, *lines);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    // One input in eight again, filled up to a few bytes either side of the bound: the
    // first byte, a multiple of 8, picks the length by its higher bits.
    if (size > 0 && size < NotesFileReadLimit && data[0] % 8 == 0) {
        std::string near(text);
        near.resize(NotesFileReadLimit - 8 + data[0] / 8 % 16, 'n');
        Check(near);
    }
    return 0;
}
