#pragma once

#include <string>
#include <vector>

// A print server of the test's own: cupsd with its configuration, spool and logs in a
// private folder, listening on a free local port, with one file-backed queue that prints
// PDF into that folder and is the server's default. Nothing of the system's print
// setup is read or changed.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the server runs; otherwise why it could not be started.
    const std::string& startFailure() const { return m_startFailure; }

    // For CUPS_SERVER.
    std::string address() const;

    // A private home folder, so that no user printer setting applies.
    std::string homeFolder() const { return m_folder + "/home"; }

    // Adds the file-backed queue and makes it the default. Returns an error text on failure.
    std::string addDefaultQueue();

    // Waits until the queue is idle and the last job's file is complete, then returns the
    // printed text of a job in 8-point Courier New, pages separated by form feeds, each
    // line indented by the page margin. Gives up after a minute.
    bool readPrintedText(std::string& text) const;

    // Removes the last job's output, so that the next job's file can be told apart.
    void forgetOutput() const;

private:
    std::string m_folder;
    int m_port = 0;
    int m_pid = -1;
    std::string m_startFailure;
};

// Runs a program, waits for it and returns its exit status; `output` gets its standard output.
int RunProgram(const std::vector<std::string>& arguments, std::string* output = nullptr);
