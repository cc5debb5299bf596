#pragma once
// Where a dialog opens and how its standard buttons read: every dialog of the program opens
// the same way, centred across the screen and a little above its middle.
#include <QPoint>
#include <QSize>

class QWidget;

namespace zel {

// The top-left corner of a window of that size on a screen of that size: centred across,
// its top at 35% of the free height; with `pasAuDessus`, never above the screen's top.
QPoint PositionCentree(QSize ecran, QSize fenetre, bool pasAuDessus);

// The standard layout of a dialog as it opens: `chargementEnCours` set, `annule` cleared;
// the button "CmdOk" reads "&OK" and is the default button (Enter), "CmdCan" reads "&Annuler"
// and is the cancel button (Esc clicks it), "CmdAid" reads "Aide" (each only when the window
// has it); the window is placed by PositionCentree, never above the screen.
void MiseEnPageDialogue(QWidget& fenetre, bool& chargementEnCours, bool& annule);

// The same flags and placement, without the buttons and without the move to the screen's top.
void CentrerFenetre(QWidget& fenetre, bool& chargementEnCours, bool& annule);

}  // namespace zel
