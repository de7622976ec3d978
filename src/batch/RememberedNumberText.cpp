#include "RememberedNumberText.h"

#include "battery/ShortestText.h"

#include <cstdint>
#include <cstring>

namespace {

// 128 KiB a thread of zero-initialized thread storage: no allocation, and the same memory
// however long the batch and however many threads write it.
constexpr int SlotBits = 12;
// A double's shortest text takes at most 24 characters ("-2.2250738585072014e-308").
constexpr std::size_t LongestText = 24;

struct Slot {
    std::uint64_t number; // the double's bits; 0 (the number 0) in an empty slot
    unsigned char length;
    char text[LongestText];
};

thread_local Slot slots[std::size_t(1) << SlotBits];

} // namespace

void AppendRememberedNumberText(std::string& text, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Fibonacci hashing spreads numbers that differ only in their low bits.
    Slot& slot = slots[(bits * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits)];
    if (bits != 0 && slot.number == bits) {
        text.append(slot.text, slot.length);
        return;
    }
    const std::size_t start = text.size();
    AppendShortestText(text, value);
    const std::size_t length = text.size() - start;
    if (bits != 0 && length <= LongestText) {
        slot.number = bits;
        slot.length = static_cast<unsigned char>(length);
        std::memcpy(slot.text, text.data() + start, length);
    }
}
