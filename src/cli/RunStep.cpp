/*
 * Defines the step marker as a function that does nothing and ignores its argument.
 */
#include "RunStep.h"

void ReachRunStep(const char*) {}
