#pragma once

#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using EnvironmentSettings = std::vector<std::pair<std::string, std::string>>;

inline bool HasDecimalComma(const char* localeName)
{
    locale_t locale = ::newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    const bool comma = std::string(::nl_langinfo_l(RADIXCHAR, locale)) == ",";
    ::freelocale(locale);
    return comma;
}

// Settings under which a program's regional decimal mark is a comma: an installed German
// or French locale, or else a German one compiled into `scratchFolder` with localedef.
// Without either, nothing, and `reason` says why.
inline std::optional<EnvironmentSettings> DecimalCommaEnvironment(const std::string& scratchFolder,
                                                                  std::string& reason)
{
    for (const char* name : std::array{"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (HasDecimalComma(name))
            return EnvironmentSettings{{"LC_ALL", name}};

    // glibc looks in LOCPATH before its own locale folder, so nothing is installed.
    const std::string generated = scratchFolder + "/de_DE.UTF-8";
    const std::string messages = scratchFolder + "/localedef.log";
    RunInChild(
        [&] {
            const int log = ::open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::execlp("localedef", "localedef", "-i", "de_DE", "-f", "UTF-8", generated.c_str(),
                     static_cast<char*>(nullptr));
            return 127;
        },
        60);
    if (!std::filesystem::exists(generated + "/LC_NUMERIC")) {
        reason = "no locale with a decimal comma is installed and localedef could not make one: " +
                 ReadBytes(messages);
        return std::nullopt;
    }
    return EnvironmentSettings{{"LOCPATH", scratchFolder}, {"LC_ALL", "de_DE.UTF-8"}};
}
