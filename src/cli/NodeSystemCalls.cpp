// The calls of the file replacement that emscripten's C library declares but does not
// provide. Node's file system offers no extended attributes to copy; the random letters
// of a temporary name come from the JavaScript engine's generator.

#include <cerrno>
#include <cstddef>
#include <sys/random.h>
#include <sys/types.h>
#include <unistd.h>

extern "C" {

ssize_t llistxattr(const char*, char*, std::size_t)
{
    errno = ENOTSUP;
    return -1;
}

ssize_t lgetxattr(const char*, const char*, void*, std::size_t)
{
    errno = ENOTSUP;
    return -1;
}

int fsetxattr(int, const char*, const void*, std::size_t, int)
{
    errno = ENOTSUP;
    return -1;
}

ssize_t getrandom(void* buffer, std::size_t length, unsigned)
{
    return getentropy(buffer, length) == 0 ? static_cast<ssize_t>(length) : -1;
}

} // extern "C"
