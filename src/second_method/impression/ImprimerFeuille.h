#pragma once
// A window printed as it looks on screen: each of its controls drawn in turn (labels, text
// boxes, buttons, lists, frames and lines) onto the page, inside the frame under the header
// band, scaled so that the window fills the frame's width. The texts go through the page
// surface as texts, so a PDF printout holds its words.
#include <QString>

class QWidget;

namespace zel {

struct Impression;

// Sets the printout's frame from the page (a landscape page keeps a smaller top margin),
// prints the header band with `titre` and the logo of impression.LogoPage, then the window's
// visible controls, menus and pictures left out, and a frame around them. The caller opens
// the printout and ends it (EndDoc) afterwards.
void DessinerFeuille(Impression& impression, QWidget& fenetre, const QString& titre);

}  // namespace zel
