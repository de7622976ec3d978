#pragma once

// Exit statuses of brelvox-report, for scripts: success, and a status of its own for each
// kind of trouble.

// Everything asked for was done and written.
inline constexpr int SuccessStatus = 0;

// Some cases of a batch failed their checks; the results, theirs included, were written.
inline constexpr int FailedCasesStatus = 1;
// A usage error, or input that cannot be used: a bad option, a rejected score, a file that
// cannot be read or is not what it should be, outputs that name the input or each other.
// Nothing was written.
inline constexpr int RejectedInputStatus = 2;
inline constexpr int UsageErrorStatus = RejectedInputStatus;
// The results could not be written (a full disk, a refused file, memory exhausted).
inline constexpr int IoFailureStatus = 3;
