#pragma once

#include <Qt>

// The keys that press the focused button: Enter, on the main keyboard or the keypad, as
// Space does.
struct ButtonKey {
    const char* name;
    Qt::Key key;
};

inline constexpr ButtonKey ButtonPressKeys[] = {
    {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
