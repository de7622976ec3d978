#pragma once

// Marks a point of a run at which a test build of the tool can hold it, so that a test acts
// on the run exactly there (ends it with a signal, say) instead of guessing when it gets
// there. The tool itself goes past every step without stopping.
//
// Steps:
//   "batch-outputs-ready"  a batch run has written and synced the new table and reports
//                          under temporary files and is about to put them in place.
void ReachRunStep(const char* step);
