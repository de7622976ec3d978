#include "RememberedNormalCdf.h"

#include "NormalDistribution.h"

#include <cstdint>
#include <cstring>

namespace {

// Room for the arguments of a few thousand cases, 256 KiB a thread. Zero-initialized thread
// storage, set aside with each thread's stack: no allocation, and the same memory however
// long the batch and however many threads analyse it.
constexpr int SlotBits = 14;

struct Slot {
    std::uint64_t argument; // x's bits, so that -0.0 and 0.0 stay apart; 0 in an empty slot
    double value;
};

thread_local Slot slots[std::size_t(1) << SlotBits];

std::uint64_t BitsOf(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

} // namespace

double RememberedNormalCdf(double x)
{
    const std::uint64_t bits = BitsOf(x);
    // 0.0 has the bits of an empty slot.
    if (bits == 0)
        return NormalCdf(x);
    // Fibonacci hashing spreads arguments that differ only in their low bits.
    Slot& slot = slots[(bits * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits)];
    if (slot.argument == bits)
        return slot.value;
    const int warningsBefore = TooManyStepsCount();
    const double value = NormalCdf(x);
    if (TooManyStepsCount() == warningsBefore)
        slot = {bits, value};
    return value;
}
