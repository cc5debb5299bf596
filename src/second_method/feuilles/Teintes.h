#pragma once
// The second method's colour schemes: a window colour and a label colour chosen by the
// preference TeinteMethode2, and the way any window takes them (the input window, its
// study-date dialog and every result sheet).
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace zel {

// The colour a label is drawn in, at design, to follow the label colour of every scheme: light
// pink (&H00C0C0FF, decimal 12632319).
inline const QColor CouleurDessinCor = QColor(0xFF, 0xC0, 0xC0);
// The mark such a label keeps (its "tag" property) once it has been recoloured.
inline constexpr auto MarqueTeinteCor = u"12632319";

struct CouleursTeinte {
    QColor fenetre;
    QColor etiquettes;
};

// 0: pink, 1: the system's button face for both, 2: blue; any other scheme: black for both.
CouleursTeinte CouleursDeTeinte(int teinte);

// The scheme a click on the logo gives: 0 and 1 in turn (2, read from an older preferences
// file, gives 0).
int TeinteSuivante(int teinte);

// Gives a label the design colour, so that every scheme recolours it.
void ColorerCommeDessin(QLabel& etiquette);

// The window's background becomes `couleurFenetre`; each label in the design colour is marked
// once, and every marked label takes `couleurEtiquettes`. The mark stays, so the label follows
// the next scheme although its colour is no longer the design colour. Labels of the windows it
// owns (sheets, dialogs) are left to them. A main window keeps its
// menu bar in the desktop's colours: its central area takes the colour.
void TeinterFeuille(QWidget& fenetre, const QColor& couleurFenetre,
                    const QColor& couleurEtiquettes);

}  // namespace zel
