#pragma once

class QFont;
class QPagedPaintDevice;
class QPainter;
class QString;

enum class PageNumbers { None, AtFoot };

// Lays `text` out as a text device prints it, on the pages of `device` that `painter` has
// begun: one printed line for each line of the text (a line break at the very end ends
// the last line rather than starting another; a carriage return before a break is no
// character), a line wider than the page going on over the next printed lines instead of
// being cut, and a new page when the next line would not fit. With PageNumbers::AtFoot
// the foot of every page says "Page N of M", below the text. Returns false when the
// device would not start a new page.
bool DrawTextPages(QPagedPaintDevice& device, QPainter& painter, const QString& text,
                   const QFont& font, PageNumbers numbers);
