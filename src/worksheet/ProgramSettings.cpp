/*
 * Reads and writes one yes-or-no choice in the user's INI file, opened anew at each call.
 */
#include "ProgramSettings.h"

#include <QSettings>

namespace {

// Shared by reader and writer; under another key, choices already kept would read as false.
constexpr const char* ReliabilityAnalysesKey = "report/reliabilityAndProfileAnalyses";

} // namespace

bool ReliabilityAnalysesWanted()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brelvox"),
                             QStringLiteral("brelvox"));
    return settings.value(QLatin1String(ReliabilityAnalysesKey), false).toBool();
}

void KeepReliabilityAnalysesWanted(bool wanted)
{
    // The same format, scope and names as the reader's, so both reach one file.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brelvox"),
                       QStringLiteral("brelvox"));
    settings.setValue(QLatin1String(ReliabilityAnalysesKey), wanted);
}
