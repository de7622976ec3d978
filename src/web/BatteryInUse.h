#pragma once

#include "analysis/Battery.h"

#include <optional>

// The battery the page's core analyses: set from a battery file or from Matrix Entry.
std::optional<Battery>& BatteryInUse();
