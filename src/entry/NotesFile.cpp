/*
 * Cuts a text into lines, and for a file first fetches its bytes within the size limit.
 */
#include "NotesFile.h"

#include "files/TextFile.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::vector<std::string> SplitNotesLines(std::string_view text)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // CR LF must go as one line end, or each such line would be followed by an empty one:
        // "a\r\n\nb" gives "a", "" and "b".
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadNotesFile(const std::string& path)
{
    const std::optional<std::string> text = ReadSmallRegularFile(path, NotesFileReadLimit);
    if (!text)
        return std::nullopt;
    return SplitNotesLines(*text);
}
