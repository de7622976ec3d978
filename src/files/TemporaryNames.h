#pragma once

#include <string>

// The names of the temporary files that a replacement writes beside its target, and the
// removal of those that a killed run left behind.

// ".bvx" and six random letters or digits: short, so that every name the folder allows for
// the target leaves room for it.
std::string TemporaryName();

// Whether `name` is one that TemporaryName gives.
bool IsTemporaryName(const std::string& name);

// Marks the temporary file open as `fd` as in use for as long as this process keeps it
// open (an advisory lock, which the system lets go when the process ends, however it
// ends).
void MarkTemporaryInUse(int fd);

// Removes, from the folder open as `folder` (O_PATH will do), every temporary file of this
// process's user that no process has in use and that was last changed a while ago: what a
// run killed by a signal no process can catch (kill -9) left there. Another run's file,
// one of another user and anything else are left alone; nothing is reported.
void RemoveLeftoverTemporaries(int folder);
