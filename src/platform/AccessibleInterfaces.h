#pragma once

// Makes assistive technology meet this folder's own widgets through their own accessible
// interfaces: a bevelled panel as a plain panel, and a line edit with its text reported
// whole. Installed once, by the first such widget made.
void InstallAccessibleInterfaces();
