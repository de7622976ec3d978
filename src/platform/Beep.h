#pragma once

#include <functional>

// The system beep. Tests may count beeps through a handler.
namespace Beep {
void Sound();
void SetHandler(std::function<void()> handler); // an empty handler restores the real beep
} // namespace Beep
