#pragma once
// The unit of the documents the reader builds is the twip (1/1440 inch), RTF's own: margins,
// indents, tab stops and pictures keep the numbers of the file, and the document is laid out
// against a device of 1440 dots per inch, so that its fonts measure in twips as well. Nothing
// depends on the screen: the same file lays out the same in a window, in zelnum and on paper.
#include <QTextFormat>

class QPaintDevice;

namespace zel::rtf {

// A paragraph that stays on the page of the one after it (RTF's "\keepn", a heading): the
// printing never ends a page with it.
inline constexpr int ProprieteGarderAvecSuivant = QTextFormat::UserProperty + 1;

inline constexpr int TwipsParPouce = 1440;

// A picture without a size of its own in the file is shown at 96 dots per inch, the
// resolution word processors assume for bitmaps: 15 twips for each of its pixels.
inline constexpr double TwipsParPixelImage = 15.0;

// Qt lays out some lengths of a document in pixels of 96 dots per inch and scales them to the
// device it lays out against: the space before and after a paragraph, exact and minimum line
// heights, tab stops and picture sizes. The horizontal margins and the first-line indent it
// takes in the device's own units. On the twips device the former are therefore kept as
// twips / 15 and the latter as twips, so that every one of them measures its twips there.
inline constexpr double TwipsParPixelQt = 15.0;  // 1440 / 96
inline constexpr double VersUniteQt(double twips) {
    return twips / TwipsParPixelQt;
}
inline constexpr double DepuisUniteQt(double longueur) {
    return longueur * TwipsParPixelQt;
}

// The paint device of 1440 dots per inch every document is laid out against. It has no
// paint engine, so no painter ever opens on it: it holds no state and one is shared by every
// document, which keep a pointer to it for as long as they live.
QPaintDevice* PeripheriqueTwips();

}  // namespace zel::rtf
