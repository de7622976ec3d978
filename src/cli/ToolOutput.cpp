/*
 * Tells problems on standard error, turns input and output errors into exit statuses, and sends
 * result bytes to a replacement file or to standard output. Whether m_file is engaged, settled in
 * the constructor, decides the destination for write, prepare and commit. These all run through
 * named, so an IoError from any of them leaves as an OutputFailure.
 */
#include "ToolOutput.h"

#include "ExitStatus.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

void WriteStandardOutput(std::string_view text)
{
    // fwrite buffers, so a full count does not prove that the bytes arrived; a late failure shows
    // at the flush in commit.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        throw IoError::FromErrno(errno);
}

} // namespace

void TellProblem(std::string_view where, std::string_view message)
{
    std::cerr << "brelvox-report: " << where << ": " << message << '\n';
}

namespace {

// The message, and what it leaves out in brackets.
std::string Described(const IoError& error)
{
    if (error.detail().empty())
        return error.what();
    return std::string(error.what()) + " (" + error.detail() + ")";
}

} // namespace

int ReportIoFailure(std::string_view where, const IoError& error)
{
    TellProblem(where, Described(error));
    return IoFailureStatus;
}

int ReportUnreadableInput(std::string_view where, const IoError& error)
{
    // Said plainly: the platform's message for it would be "File access denied".
    if (dynamic_cast<const NotARegularFile*>(&error) != nullptr)
        TellProblem(where,
                    "not a regular file (a folder, a device or the like), which is not read");
    else
        TellProblem(where, Described(error));
    return RejectedInputStatus;
}

bool IsStandardOutput(const std::optional<std::string>& path)
{
    return !path || *path == "-";
}

// The file is opened in the body, not the initialiser list, because named needs m_name, which is
// declared after m_file and so initialised after it.
ToolOutputFile::ToolOutputFile(const std::optional<std::string>& path)
    : m_name(IsStandardOutput(path) ? StandardOutputName : *path)
{
    if (!IsStandardOutput(path))
        named([&] { m_file.emplace(*path); });
}

void ToolOutputFile::write(std::string_view bytes)
{
    named([&] {
        if (m_file)
            m_file->write(bytes);
        else
            WriteStandardOutput(bytes);
    });
}

// Does nothing for standard output, whose bytes were already handed over by write.
void ToolOutputFile::prepare()
{
    named([&] {
        if (m_file)
            m_file->prepare();
    });
}

void ToolOutputFile::commit()
{
    named([&] {
        if (m_file)
            m_file->commit();
        else if (std::fflush(stdout) != 0)
            throw IoError::FromErrno(errno);
    });
}

template <class Operation> void ToolOutputFile::named(const Operation& operation)
{
    try {
        operation();
    } catch (const IoError& error) {
        // OutputFailure derives from IoError, so a handler for IoError still catches it.
        throw OutputFailure(error, m_name);
    }
}
