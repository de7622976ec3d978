#pragma once

// The program's own settings, kept for the user between runs in
// $XDG_CONFIG_HOME/brelvox/brelvox.ini (~/.config/brelvox/brelvox.ini), never in the state
// file, whose format holds the scores alone. A setting that cannot be read is its default;
// one that cannot be kept is lost at exit, silently, as the choice itself still holds.

// Whether each report is followed by the reliability and profile analyses; off at first.
bool ReliabilityAnalysesWanted();
void KeepReliabilityAnalysesWanted(bool wanted);
