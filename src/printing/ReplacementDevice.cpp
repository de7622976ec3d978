/*
 * Passes the bytes Qt writes on to a FileReplacement and turns its IoError into a failed write,
 * kept until rethrowIfFailed is called.
 */
#include "ReplacementDevice.h"

#include "files/FileReplacement.h"
#include "files/IoError.h"

#include <string_view>

ReplacementDevice::ReplacementDevice(FileReplacement& replacement) : m_replacement(replacement)
{
    open(QIODevice::WriteOnly);
}

void ReplacementDevice::rethrowIfFailed() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

qint64 ReplacementDevice::readData(char*, qint64)
{
    return -1;
}

qint64 ReplacementDevice::writeData(const char* data, qint64 size)
{
    // After one failure nothing more is written, so the first error stays the one reported.
    if (m_failure)
        return -1;
    try {
        m_replacement.write(std::string_view(data, static_cast<std::size_t>(size)));
    } catch (const IoError&) {
        m_failure = std::current_exception();
        return -1;
    }
    return size;
}
