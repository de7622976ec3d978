/*
 * Counts the cores open to this process and derives the number of worker threads from it.
 */
#include "ProcessorCores.h"

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

int AvailableCores()
{
#ifdef __EMSCRIPTEN__
    return 1;
#else
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = CPU_COUNT(&allowed);
#endif
    // hardware_concurrency returns 0 where it cannot tell, which becomes 1 here.
    return cores > 1 ? cores : 1;
#endif
}

int WorkersForAvailableCores()
{
    const int cores = AvailableCores();
    return cores > 1 ? cores : 0;
}
