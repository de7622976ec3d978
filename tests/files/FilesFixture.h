#pragma once

#include "files/IoError.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A fresh folder for each test, removed with everything in it afterwards.
class FilesTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return m_scratch.file(name); }
    std::vector<std::string> fileNames() const { return m_scratch.fileNames(); }

    ScratchFolder m_scratch;
    const fs::path m_folder{m_scratch.path()};
};

// The code of the IoError the operation raises; 0 when it raises none.
inline int CodeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}
