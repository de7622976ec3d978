#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The worksheet's memory of the last scores: the entry field texts, each followed by
// one blank, with no line ends.

inline constexpr const char* DataFileName = "wais3_index.txt";
inline constexpr int EntryFieldCount = 8;
inline constexpr int StoredInputCount = 4;
// The program writes at most 56 bytes (eight fields of up to six characters and a blank
// each); a file longer than this was not written by it nor kept by hand as a state file.
inline constexpr std::size_t StateFileReadLimit = 4096;

// The file's bytes for the given score texts; the spare entry fields the worksheet
// does not show are written as empty. Blanks inside a score can only have been pasted;
// they do not change the number it reads as, but the reader would split the score at
// them, so they are left out.
std::string StateFileContent(const std::vector<std::string>& scoreTexts);

// What the file restores: one text per stored score read before any failure, and the
// I/O error code of the token that was not a number.
struct RestoredScores {
    std::vector<std::string> fieldTexts;
    std::optional<int> errorCode;
};

// Reads `storedCount` numbers separated by runs of characters of code 32 or lower;
// a missing number reads as 0. Each restored text is the number in "%1.6g" form with a
// full stop, whatever the locale.
RestoredScores ReadStateFileContent(std::string_view bytes, int storedCount = StoredInputCount);

// Reads the state file and restores its scores. Raises IoError when it cannot be read,
// and "File access denied" for what is not a regular file (a pipe, a device, a folder, a
// symbolic link, whatever it points to), which is never read at all. A file longer than
// StateFileReadLimit restores nothing and gives "Invalid numeric input".
RestoredScores ReadStateFile(const std::string& path, int storedCount = StoredInputCount);
