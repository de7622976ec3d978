#pragma once

#include <QString>

// "Brelvox" for an executable named brelvox: the file name without its folder, cut at
// its first point, every letter after the first in lower case. The error boxes carry it.
QString ApplicationTitle();

// The same rule applied to any executable path.
QString ApplicationTitleOf(const QString& executablePath);
