#pragma once

class QWidget;

// Centres a top-level window on the screen with its frame, title bar included, as the user
// sees it. The window system tells the frame only as it maps the window: until then the
// frame of another shown window of the program stands in for it (none without a window
// manager). Once shown, the window is put back in the middle until the window system has
// it there with its frame, and again whenever its frame or size changes; a window manager
// may frame a new window more than once, or place it itself after the program has.
//
// Call from the window's showEvent, once its size is settled: the window is not mapped yet.
void CentreWithFrame(QWidget& window);
