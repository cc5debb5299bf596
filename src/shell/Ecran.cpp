#include "shell/Ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zel {

std::optional<QString> MessageEcran(QSize pixels, double rapportPixels) {
    const int largeur = pixels.width();
    const int hauteur = pixels.height();
    if (largeur < 1024 || hauteur < 768) {
        return u"Vous utilisez un écran dont la définition |1x|2 ne vous permettra pas "
               u"d’utiliser toutes les fonctions du logiciel."_qs
                   .replace(u"|1"_qs, QString::number(largeur))
                   .replace(u"|2"_qs, QString::number(hauteur));
    }
    // A ratio the system could not tell counts as no enlargement.
    const double rapport = std::isfinite(rapportPixels) && rapportPixels > 0 ? rapportPixels : 1.0;
    if (largeur / rapport < 1024 || hauteur / rapport < 768) {
        return u"La Mise à l'échelle du texte et des applications doit suivre la valeur "
               u"recommandée (100 ou 125%)"_qs;
    }
    return std::nullopt;
}

void VerifierEcran(Contexte& ctx) {
    if (!ctx.TraceSaisie) return;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran == nullptr) return;
    // Qt measures the desktop in enlarged units: the physical dots are that size times the
    // device pixel ratio. Desktops that enlarge the text through the fonts' resolution rather
    // than through the ratio report it as a logical resolution above the usual 96.
    const double rapportPeripherique = ecran->devicePixelRatio();
    const QSize pixels = (QSizeF(ecran->size()) * rapportPeripherique).toSize();
    const double agrandissementTexte = ecran->logicalDotsPerInch() / 96.0;
    const double rapport =
        rapportPeripherique * (agrandissementTexte > 0 ? agrandissementTexte : 1.0);
    if (const std::optional<QString> message = MessageEcran(pixels, rapport)) {
        ctx.dialogues.message(*message, TitreMessageEcran);
    }
}

}  // namespace zel
