/*
 * Turns score texts into one run of blank-ended tokens and such a run back into number texts.
 * ReadStateFile only fetches the bytes; ReadStateFileContent takes the tokens from left to right,
 * one per score.
 */
#include "StateFile.h"

#include "DecimalNumber.h"

#include "files/IoError.h"
#include "files/TextFile.h"

namespace {

bool IsSeparator(char c)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would pass
    // as separators.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string StateFileContent(const std::vector<std::string>& scoreTexts)
{
    std::string content;
    for (int field = 0; field < EntryFieldCount; ++field) {
        if (field < static_cast<int>(scoreTexts.size()))
            for (const char c : scoreTexts[field])
                if (c != ' ')
                    content += c;
        content += ' ';
    }
    return content;
}

RestoredScores ReadStateFileContent(std::string_view bytes, int storedCount)
{
    RestoredScores restored;
    std::size_t position = 0;
    for (int field = 0; field < storedCount; ++field) {
        while (position < bytes.size() && IsSeparator(bytes[position]))
            ++position;
        const std::size_t start = position;
        while (position < bytes.size() && !IsSeparator(bytes[position]))
            ++position;
        const std::string_view token = bytes.substr(start, position - start);
        if (token.empty()) {
            // An empty token means that the bytes have run out, so the remaining scores become "0"
            // too: "100 95" restores as 100, 95, 0, 0.
            restored.fieldTexts.push_back("0");
            continue;
        }
        const std::optional<double> number = ReadDecimalNumber(token);
        if (!number) {
            restored.errorCode = IoError::InvalidNumericInput;
            break;
        }
        restored.fieldTexts.push_back(GeneralNumberText(*number));
    }
    return restored;
}

RestoredScores ReadStateFile(const std::string& path, int storedCount)
{
    const std::optional<std::string> bytes =
        ReadSmallRegularFile(path, StateFileReadLimit, LinkAtPath::Replaced);
    if (!bytes)
        return RestoredScores{{}, IoError::InvalidNumericInput};
    return ReadStateFileContent(*bytes, storedCount);
}
