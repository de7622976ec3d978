// The functions the web page calls for a battery other than the built-in WAIS-III, in the
// module that only a battery's use loads: a battery file read and checked, the battery as
// the desktop keeps it, and its base rates computed (in the page's worker) and kept. A
// case of it goes through the case functions (CaseExports.cpp) as the WAIS-III's does.

#include "BatteryInUse.h"
#include "CrossingTexts.h"
#include "NormsTransfer.h"

#include "battery/BatteryFile.h"
#include "battery/MatrixNorms.h"

#include <emscripten.h>
#include <string>

namespace {

std::string problem;

} // namespace

// Told to the page's worker while the norms are computed.
EM_JS(void, brelvoxTellNormsProgress, (double fractionDone), {
    if (Module['onNormsProgress'])
        Module['onNormsProgress'](fractionDone);
});

extern "C" {

// Reads the `length` bytes of a battery file and makes it the battery in use: 1 for a
// battery, 0 for one that is the built-in WAIS-III (IsWais3); -1 when it cannot be used,
// the reason then coming from brelvoxBatteryProblem and the battery in use staying.
EMSCRIPTEN_KEEPALIVE int brelvoxUseBattery(const char* bytes, int length)
{
    const std::string text(bytes, static_cast<std::size_t>(length));
    try {
        BatteryInUse() = ParseBatteryText(text);
    } catch (const BatteryFileError& error) {
        problem = error.what();
        return -1;
    }
    return IsWais3(BatteryInUse()) ? 0 : 1;
}

// Makes the built-in WAIS-III the battery in use again, as the page does when it is chosen,
// so that the analyses this module adds to a report are the WAIS-III's.
EMSCRIPTEN_KEEPALIVE void brelvoxUseWais3()
{
    BatteryInUse() = Wais3Battery();
}

// Whether the battery in use is the built-in WAIS-III with nothing of its own to keep
// (IsBuiltInWais3): 1, or 0 for another battery or a WAIS-III with reliabilities.
EMSCRIPTEN_KEEPALIVE int brelvoxBuiltInWais3InUse()
{
    return IsBuiltInWais3(BatteryInUse()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryProblem()
{
    return problem.c_str();
}

// The battery as the desktop keeps it beside its state file.
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryFileText()
{
    return ReturnText(BatteryFileText(BatteryInUse()));
}

// Computes the norms of the battery in use, telling the progress to the module's
// onNormsProgress; they come back as text for brelvoxKeepBatteryNorms.
EMSCRIPTEN_KEEPALIVE const char* brelvoxComputeBatteryNorms()
{
    return ReturnText(NormsAsText(ComputeBatteryNorms(BatteryInUse(), [](double fractionDone) {
        brelvoxTellNormsProgress(fractionDone);
        return true;
    })));
}

EMSCRIPTEN_KEEPALIVE void brelvoxKeepBatteryNorms(const char* normsText)
{
    KeepBatteryNorms(BatteryInUse(), NormsFromText(normsText));
}

} // extern "C"
