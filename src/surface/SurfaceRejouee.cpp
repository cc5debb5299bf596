#include "surface/SurfaceRejouee.h"

namespace zel {

SurfaceRejouee::SurfaceRejouee(QSize taillePixels) : taille(taillePixels.expandedTo(QSize(1, 1))) {
    // The picture's size is what it measures: without it an empty picture would be 0 wide.
    commandes.setBoundingRect(QRect(QPoint(0, 0), taille));
    Commencer(&commandes);
}

SurfaceRejouee::~SurfaceRejouee() {
    if (peintre.isActive()) peintre.end();
}

bool SurfaceRejouee::Actif() {
    // Recording resumes after the commands were read: a painter begun again on a picture
    // starts it afresh, so the commands recorded so far are replayed into it first.
    if (!peintre.isActive()) {
        const QPicture faites = commandes;
        if (peintre.begin(&commandes)) {
            PeintreNeuf();
            peintre.drawPicture(0, 0, faites);
        }
    }
    return peintre.isActive();
}

const QPicture& SurfaceRejouee::Commandes() {
    if (peintre.isActive()) peintre.end();
    commandes.setBoundingRect(QRect(QPoint(0, 0), taille));
    return commandes;
}

void SurfaceRejouee::NouvellePage() {
    Clear();
}

}  // namespace zel
