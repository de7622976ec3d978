#pragma once

// Makes assistive technology meet the program's widgets through the program's own
// accessible interfaces where Qt's fail: a bevelled panel as a plain panel, every line
// edit, those of Qt's own dialogs included, through LineEditAccessibleInterface, and every
// multi-line text field through MemoAccessibleInterface. Installed once, at start, by the
// application object.
void InstallAccessibleInterfaces();
