#pragma once

#include "files/FileReplacement.h"
#include "files/IoError.h"

#include <optional>
#include <string>
#include <string_view>

// Tells a problem with a file on standard error: "brelvox-report: WHERE: MESSAGE".
void TellProblem(std::string_view where, std::string_view message);

// Tells the failure to write and returns IoFailureStatus.
int ReportIoFailure(std::string_view where, const IoError& error);

// Tells why an input file cannot be read and returns RejectedInputStatus.
int ReportUnreadableInput(std::string_view where, const IoError& error);

// The name the tool gives standard output in messages.
inline constexpr const char* StandardOutputName = "standard output";

// A failure to write one of the tool's outputs, with the output's name.
class OutputFailure : public IoError {
public:
    OutputFailure(const IoError& error, std::string name) : IoError(error), m_name(std::move(name))
    {
    }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

// Where a result goes: a file, replaced when commit() is called (see FileReplacement), or
// standard output, for no path or "-", written as it comes, with the bytes the file
// would get. Raises OutputFailure.
class ToolOutputFile {
public:
    explicit ToolOutputFile(const std::optional<std::string>& path);

    void write(std::string_view bytes);
    // See FileReplacement: all outputs of a run are prepared before any is committed.
    void prepare();
    void commit();

    // The path, or "standard output".
    const std::string& name() const { return m_name; }

private:
    // Runs the operation, its failure named after this output.
    template <class Operation> void named(const Operation& operation);

    std::optional<FileReplacement> m_file;
    std::string m_name;
};

// Whether a path given for an output means standard output.
bool IsStandardOutput(const std::optional<std::string>& path);
