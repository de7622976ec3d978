#pragma once

class QWidget;

// Centres a top-level window on the screen with its frame, title bar included, as the user
// sees it. The window system tells the frame only once it has mapped the window: until
// then the frame of another shown window of the program stands in for it (none without a
// window manager), and when the window is first exposed, before it is painted, it is
// placed once more with its own frame.
//
// Call from the window's showEvent, once its size is settled: the window is not mapped yet.
void CentreWithFrame(QWidget& window);
