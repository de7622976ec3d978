#pragma once

#include <string>

class QFont;
class QString;

// Saves `text` as a PDF laid out as the printer lays it out (see DrawTextPages): in `font`,
// on A4 pages with margins of 15 mm and the page number at the foot of each page, with
// `title` as the document's title, which PDF readers show for the file. The file at `path`
// is replaced at once (see FileReplacement): a failure raises IoError and leaves any
// earlier file as it was.
void SaveTextAsPdf(const QString& text, const QFont& font, const std::string& path,
                   const QString& title);
