/*
 * Compares every pair of named files that includes an output and returns the first pair that is
 * one file. Identity decides, not spelling, and standard output is looked up by its descriptor
 * since it has no path.
 */
#include "FileClash.h"

#include "ToolOutput.h"

#include "files/FileIdentity.h"

#include <unistd.h>

namespace {

bool IsStandardOutputOf(const NamedFile& file)
{
    return file.isOutput && IsStandardOutput(file.path);
}

std::optional<FileIdentity> IdentityOf(const NamedFile& file)
{
    if (IsStandardOutputOf(file))
        return IdentityOfDescriptor(STDOUT_FILENO);
    return IdentityOfPath(*file.path);
}

bool SameFile(const NamedFile& a, const NamedFile& b)
{
    // Needs no identity, so it holds even when the descriptor yields none.
    if (IsStandardOutputOf(a) && IsStandardOutputOf(b))
        return true;
    const std::optional<FileIdentity> first = IdentityOf(a);
    const std::optional<FileIdentity> second = IdentityOf(b);
    return first && second && *first == *second;
}

std::string NameOf(const NamedFile& file)
{
    return IsStandardOutputOf(file) ? StandardOutputName : *file.path;
}

} // namespace

std::optional<FileClash> FindFileClash(const std::vector<NamedFile>& files)
{
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if ((files[i].isOutput || files[j].isOutput) && SameFile(files[i], files[j])) {
                // Of two outputs the later one is blamed: --chart followed by --pdf gives "--pdf
                // names the same file as --chart".
                const NamedFile& output = files[j].isOutput ? files[j] : files[i];
                const NamedFile& other = files[j].isOutput ? files[i] : files[j];
                return FileClash{NameOf(output),
                                 output.role + " names the same file as " + other.role};
            }
    return std::nullopt;
}
