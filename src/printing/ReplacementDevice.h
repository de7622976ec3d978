#pragma once

#include <QIODevice>

#include <exception>

class FileReplacement;

// A write-only device for Qt's writers whose bytes go into the temporary file of a
// FileReplacement. Qt's writers do not expect a write to raise, so the first IoError is
// kept, that write and every later one fails, and rethrowIfFailed() raises it once the
// writer is done.
class ReplacementDevice : public QIODevice {
public:
    explicit ReplacementDevice(FileReplacement& replacement);

    bool isSequential() const override { return true; }

    void rethrowIfFailed() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    FileReplacement& m_replacement;
    std::exception_ptr m_failure;
};
