#pragma once
// RTF measures in twips (1/1440 inch); a QTextDocument lays out margins, indents and pictures
// in pixels at the screen's logical resolution, the one its fonts are sized with. The reader
// and the writer convert with the same factor, so a round trip keeps every length.
namespace zel::rtf {

// Pixels of the document for one twip.
double PixelsParTwip();

}  // namespace zel::rtf
