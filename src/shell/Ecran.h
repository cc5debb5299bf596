#pragma once
// The screen check of the diagnostic mode: a screen too small, or enlarged so much that the
// pages no longer fit, is told to the user once at start.
#include <QSize>
#include <QString>
#include <optional>

#include "persons/Contexte.h"

namespace zel {

inline const QString TitreMessageEcran =
    u"Windows : Démarrer > Paramètres > Système > Affichage"_qs;

// The message for a screen of `pixels` physical dots shown `rapportPixels` times enlarged (the
// device pixel ratio times the text scaling), if any: below 1024 × 768 dots the definition
// message; otherwise the scaling message when the enlarged desktop is narrower than 1024 or
// lower than 768.
std::optional<QString> MessageEcran(QSize pixels, double rapportPixels);

// Under "DQX5" only: shows MessageEcran for the primary screen, with the title
// TitreMessageEcran. Nothing else changes.
void VerifierEcran(Contexte& ctx);

}  // namespace zel
