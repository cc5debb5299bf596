#pragma once
// The welcome picture: digits scattered in random colours, fonts and sizes, shown in the main
// window's picture until a page is asked for.
#include <QColor>
#include <QRandomGenerator>

#include "surface/PageSurface.h"

namespace zel {

// How many digits the welcome picture tries to print (a digit whose colour would vanish on
// the back colour, or is one of the two greys, is left out).
inline constexpr int EssaisAccueil = 70;

// Draws the welcome digits on the surface, which the caller has cleared to `fond`. Every draw
// comes from `hasard` (the context's generator), never reseeded here: each call gives a new
// picture, and a seeded generator gives the same picture again. The surface's pen, font and
// colour are given back as they were.
void DessinerAccueil(PageSurface& surface, QRandomGenerator& hasard,
                     const QColor& fond = Qt::white);

}  // namespace zel
