#pragma once
// Room for a small window's title: window managers cut a title that is wider than the window
// ("Modifie… 'Etude"), so the windows whose contents are narrow ask for the width it needs.
#include <QWidget>

namespace zel {

// The width at which the window manager shows `fenetre`'s title whole: the title in the
// application's font made bold, as most title bars draw it, plus the room the frame's icon and
// buttons take.
int LargeurPourTitre(const QWidget& fenetre);

}  // namespace zel
