#include "dialogs/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, IsTheExecutableNameCutAtItsFirstPointInTitleCase)
{
    const struct {
        const char* rule;
        QString path;
        QString title;
    } rows[] = {
        {"the folder is left out", "/opt/brelvox/bin/brelvox", "Brelvox"},
        {"the name is cut at its first point", "C:/Programs/BRELVOX.EXE", "Brelvox"},
        {"only the first point counts", "/usr/bin/brel.vox.exe", "Brel"},
        {"a point in a folder name does not cut", "/home/a.b/wais3index", "Wais3index"},
        {"letters after the first are lower case", "/bin/WaIs", "Wais"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ApplicationTitleOf(row.path), row.title) << row.rule;

    EXPECT_EQ(ApplicationTitle(), "Dialogs_qt_tests")
        << "the title comes from the running executable";
}

} // namespace
