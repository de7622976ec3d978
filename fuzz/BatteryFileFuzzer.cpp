// Any bytes as a battery file: either a BatteryFileError, or a battery that BatteryProblem
// accepts and whose written text reads back to the same text.

#include "FuzzCheck.h"

#include "battery/BatteryCheck.h"
#include "battery/BatteryFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Battery battery;
    try {
        battery = ParseBatteryText(text);
    } catch (const BatteryFileError&) {
        return 0;
    }
    Require(BatteryProblem(battery).empty(), "a battery read is a usable battery");
    const std::string written = BatteryFileText(battery);
    try {
        Require(BatteryFileText(ParseBatteryText(written)) == written,
                "a written battery reads back to the same battery");
    } catch (const BatteryFileError&) {
        Require(false, "a written battery reads back");
    }
    return 0;
}
