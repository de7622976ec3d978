/*
 * Probes installed locales by name for a comma as decimal mark and, when none has it, compiles one
 * with localedef into the caller's folder. That folder must then last as long as the programs run
 * with the settings.
 */
#include "DecimalCommaLocale.h"

#include "ToolProcess.h"

#include <array>
#include <filesystem>
#include <langinfo.h>
#include <locale.h>

namespace {

bool HasDecimalComma(const char* localeName)
{
    // A separate locale object leaves the process's own locale as it is.
    locale_t locale = ::newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    // The mark is compared before the locale that owns it is freed.
    const bool comma = std::string(::nl_langinfo_l(RADIXCHAR, locale)) == ",";
    ::freelocale(locale);
    return comma;
}

} // namespace

std::optional<EnvironmentSettings> DecimalCommaEnvironment(const std::string& scratchFolder,
                                                           std::string& reason)
{
    for (const char* name : std::array{"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (HasDecimalComma(name))
            return EnvironmentSettings{{"LC_ALL", name}};

    // glibc looks in LOCPATH before its own locale folder, so nothing is installed.
    const std::string generated = scratchFolder + "/de_DE.UTF-8";
    const ProcessOutcome made = RunProcess("localedef", {"-i", "de_DE", "-f", "UTF-8", generated});
    // The written file decides, since localedef can return non-zero for mere warnings.
    if (!std::filesystem::exists(generated + "/LC_NUMERIC")) {
        reason = "no locale with a decimal comma is installed and localedef could not make one: " +
                 made.err;
        return std::nullopt;
    }
    return EnvironmentSettings{{"LOCPATH", scratchFolder}, {"LC_ALL", "de_DE.UTF-8"}};
}
