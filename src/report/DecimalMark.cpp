#include "DecimalMark.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

std::string RegionalDecimalMark()
{
    // An empty name asks for the locale the environment names, as setlocale(LC_ALL, "") would.
    locale_t regional = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (regional == static_cast<locale_t>(nullptr))
        return ".";
    std::string mark = nl_langinfo_l(RADIXCHAR, regional);
    freelocale(regional);
    return mark.empty() ? "." : mark;
}
