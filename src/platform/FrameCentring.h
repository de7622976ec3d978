#pragma once

class QWidget;

// Centres a top-level window on the screen with its frame, title bar included, as the user
// sees it. The window system tells the frame only as it maps the window: until then the
// frame of another shown window of the program stands in for it (none without a window
// manager), and where the frame it gets differs, the window is placed once more as soon
// as that frame is known, before its first paint.
//
// Call from the window's showEvent, once its size is settled: the window is not mapped yet.
void CentreWithFrame(QWidget& window);
