#pragma once
// The reduction tool ("Utilitaire", F11): a text or a number typed freely, reduced as the
// numerology's letters and digits are, and kept from one use to the next in the data folder.
#include <QString>

#include "persons/Contexte.h"

class QWidget;

namespace zel {

inline const QString NomFichierUtilitaire = u"Utilitaire.txt"_qs;

// The whole menu command: reads "Utilitaire.txt" of the data folder, shows the tool modally,
// then writes the text back (Windows-1252, CR LF after each line), whole or not at all; what
// could not be read or written is told in French. Leaving the tool by any way keeps the text.
void OuvrirUtilitaire(Contexte& ctx, QWidget* parent = nullptr);

}  // namespace zel
