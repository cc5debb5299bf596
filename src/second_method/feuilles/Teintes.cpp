/*
 * Turns a scheme number into a window colour and a label colour, and paints a window with them.
 * TeinterFeuille colours the window's background (a main window's central area), then walks its
 * own labels: one drawn in the design colour is marked once through its "tag" property, and every
 * marked label takes the label colour. The mark lets the next scheme find labels whose colour has
 * already changed.
 */
#include "second_method/feuilles/Teintes.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>

namespace zel {

CouleursTeinte CouleursDeTeinte(int teinte) {
    // The colours are kept in the Windows layout &H00BBGGRR: &H00C0C0FF is red FF, green C0,
    // blue C0.
    switch (teinte) {
        case 0:
            return {QColor(0xFF, 0xC0, 0xC0), QColor(0xFF, 0x80, 0x80)};
        case 1: {
            const QColor face = QApplication::palette().color(QPalette::Button);
            return {face, face};
        }
        case 2:
            return {QColor(0xC0, 0xC0, 0xFF), QColor(0x80, 0x80, 0xFF)};
        default:
            return {Qt::black, Qt::black};
    }
}

int TeinteSuivante(int teinte) {
    const int suivante = teinte + 1;
    // Example: 0 gives 1, 1 gives 2, which is above 1 and becomes 0, and 2 gives 3, which also
    // becomes 0.
    return suivante > 1 ? 0 : suivante;
}

namespace {

void Fond(QWidget& w, const QColor& couleur) {
    QPalette p = w.palette();
    p.setColor(w.backgroundRole(), couleur);
    w.setPalette(p);
    // The filled background is what the test on labels below reads, so a label coloured here is
    // found again by TeinterFeuille.
    w.setAutoFillBackground(true);
}

}  // namespace

void ColorerCommeDessin(QLabel& etiquette) {
    Fond(etiquette, CouleurDessinCor);
}

void TeinterFeuille(QWidget& fenetre, const QColor& couleurFenetre,
                    const QColor& couleurEtiquettes) {
    QWidget* fond = &fenetre;
    if (auto* principale = qobject_cast<QMainWindow*>(&fenetre)) {
        if (principale->centralWidget() != nullptr) fond = principale->centralWidget();
    }
    Fond(*fond, couleurFenetre);
    const QString marque = QString::fromUtf16(MarqueTeinteCor);
    for (QLabel* etiquette : fenetre.findChildren<QLabel*>()) {
        // A window's own labels only: the sheets and dialogs it owns take their own colours.
        if (etiquette->window() != fenetre.window()) continue;
        if (etiquette->property("tag").toString() != marque) {
            // An unmarked label joins only when it fills its background with exactly the design
            // colour; any other label keeps its own colours.
            if (!etiquette->autoFillBackground() ||
                etiquette->palette().color(etiquette->backgroundRole()) != CouleurDessinCor) {
                continue;
            }
            etiquette->setProperty("tag", marque);
        }
        Fond(*etiquette, couleurEtiquettes);
    }
}

}  // namespace zel
