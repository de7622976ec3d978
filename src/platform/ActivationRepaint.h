#pragma once

class QWidget;

// Repaints the top-level `window` whole each time it becomes the active window.
//
// Under a reparenting window manager on an X server, a window's first paint after it is
// shown, sent once the window is mapped and exposed, does not always reach the screen: the
// window keeps the pixels of the one it replaced, with no new exposure to say so. What it
// paints once the window manager has framed and activated it does reach the screen.
void RepaintWhenActivated(QWidget& window);
