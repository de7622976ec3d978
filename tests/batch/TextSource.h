#pragma once

#include "batch/CsvRecords.h"

#include <algorithm>
#include <string>

// A text given out `piece` bytes at a time at most, as a file or a pipe would give it.
inline ByteSource SourceOf(std::string text, std::size_t piece = 64 * 1024)
{
    return [text = std::move(text), piece, at = std::size_t{0}](char* buffer,
                                                                std::size_t size) mutable {
        const std::size_t taken = std::min({size, piece, text.size() - at});
        std::copy_n(text.data() + at, taken, buffer);
        at += taken;
        return taken;
    };
}
