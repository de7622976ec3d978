#pragma once

#include "battery/MatrixNorms.h"

#include <string>

// A battery's norms handed from the module that computed them (the page's worker) to the
// page's own as text. Every number is written in hexadecimal, so that it arrives to
// the last bit and the page's reports are those of the native program.
std::string NormsAsText(const BatteryNorms& norms);

// Reads what NormsAsText wrote.
BatteryNorms NormsFromText(const std::string& text);
