#include "DecimalMark.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// WebAssembly's C library knows no locale but "C"; the JavaScript engine's
// internationalisation knows the mark of every language and region.
// clang-format off
EM_JS(char*, IntlDecimalMark, (const char* localeName), {
    const name = UTF8ToString(localeName);
    let mark = '.';
    try {
        const tag = name.split(/[.@]/)[0].replace(/_/g, '-');
        const parts = new Intl.NumberFormat(tag).formatToParts(1.5);
        mark = parts.find(part => part.type === 'decimal').value;
    } catch (error) {
        mark = '.';
    }
    const size = lengthBytesUTF8(mark) + 1;
    const text = _malloc(size);
    stringToUTF8(mark, text, size);
    return text;
});
// clang-format on

// The locale name the numeric category takes, by the precedence the C library gives.
std::string NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

} // namespace

std::string RegionalDecimalMark()
{
    const std::string name = NumericLocaleName();
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
        return ".";
    const std::unique_ptr<char, decltype(&std::free)> mark(IntlDecimalMark(name.c_str()),
                                                           &std::free);
    return *mark ? std::string(mark.get()) : ".";
}
