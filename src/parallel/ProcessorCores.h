#pragma once

// How many cores this process may run on: those taskset or a container leaves it, not the
// machine's; 1 where threads cannot be started (the WebAssembly build).
int AvailableCores();

// Worker threads for work spread over every core beside the caller's thread, which mostly
// waits: one per available core, none on a single core.
int WorkersForAvailableCores();
