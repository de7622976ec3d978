#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run when a promise of the code under test is broken; libFuzzer then keeps the
// input that broke it.
inline void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}
