#pragma once

#include <sys/resource.h>

// Keeps every file this process writes below `bytes` while it lives, as a disk that fills up
// half way through a write would. The signal that a write past the limit sends is left as
// the program has it: unless the program ignores it, it ends the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_held = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool holds() const { return m_held; }

private:
    rlimit m_saved{};
    bool m_held = false;
};
