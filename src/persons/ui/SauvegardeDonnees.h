#pragma once
// The menu commands "Sauvegarde fichiers" and "Restaurer fichiers": the folder chooser, then the
// copy of the person files and the preferences, with the count of what was copied.
#include "persons/Contexte.h"

class QWidget;

namespace zel {

// Copies the data folder's person files and preferences into a folder the user chooses (the
// one used last, else a removable volume or a folder of the documents).
void SauvegarderDonnees(Contexte& ctx, QWidget* parent = nullptr);

// Copies them back from a chosen folder into the data folder. The preferences in memory stay
// as they are: the restored ones take effect at the next start, unless written over before.
void RestaurerDonnees(Contexte& ctx, QWidget* parent = nullptr);

}  // namespace zel
