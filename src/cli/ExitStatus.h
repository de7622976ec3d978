#pragma once

// Exit statuses of brelvox-report besides success (0) and usage errors (CLI11's codes).

// A file could not be read or written.
inline constexpr int IoFailureStatus = 1;
// Some cases of a batch failed their checks; the others were written.
inline constexpr int FailedCasesStatus = 1;
// The scores were rejected, or the batch file is not a table of cases; nothing written.
inline constexpr int RejectedInputStatus = 2;
