#pragma once
// A manual of the program folder (a PDF document) opened in the desktop's PDF viewer. Both
// methods' windows open theirs this way, with the same message when no viewer can show it.
#include <QString>

#include "services/Dialogues.h"
#include "services/Dossiers.h"

namespace zel {

// Opens `nomFichier` of the program folder (found without regard to case). A missing
// document, or no PDF viewer to show it, is told in a message titled `titre`.
void OuvrirDocumentPdf(const Dossiers& dossiers, Dialogues& dialogues, const QString& nomFichier,
                       const QString& titre);

}  // namespace zel
