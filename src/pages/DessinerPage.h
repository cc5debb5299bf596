#pragma once
// Any chart page of the first method, by its kind.
#include "pages/Page.h"

namespace zel {

// Draws the page of page.parametres.genre; false when it was not drawn (nobody to draw for).
bool DessinerPage(Page& page);

}  // namespace zel
