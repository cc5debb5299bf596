#pragma once
// The year-range dialog shown before the letter cycles and the year-by-year study: the first
// and last years to draw, and whether letter essences use the letters' ranks.
#include <cstdint>

#include "persons/Contexte.h"

class QWidget;

namespace zel {

// The last year a range may reach: the person record keeps years in 16 bits, and no study
// needs more than four digits.
inline constexpr int16_t AnneeMaximalePassage = 9999;

// Modal, for ctx.EtudeDemandee 3 or 4 (any other study has no range to choose: Annule is set
// and nothing shows). Every way of closing it stores the range of that study into the first
// person, the check box into EssencesOrdinales and writes the preferences, as long as the
// range passes the check; "A&nnuler" (or Esc) sets ctx.Annule, which the caller reads.
void AfficherPassage(Contexte& ctx, QWidget* parent = nullptr);

// A text box whose whole text is selected each time the user enters it (a line box or a
// multi-line box), so that typing replaces it.
void ToutSelectionnerEnEntrant(QWidget& boite);

}  // namespace zel
