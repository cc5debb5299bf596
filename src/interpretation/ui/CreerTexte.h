#pragma once
// Building the interpretation document of the studies chosen in the interpretation window,
// under a progress window and a cancel window, and showing it in the window's text box.
#include "interpretation/document/AssemblageDocument.h"
#include "persons/Contexte.h"

class QWidget;

namespace zel {

class Interpretation;

// The progress window in the middle of `fenetre` (or of the screen while it is hidden), the
// cancel window just below it.
void PlacerFenetresSuivi(const QWidget& fenetre, QWidget& forme, QWidget& esc);

// The text file `fichier` ("Numero.Rtf"...) is in `dossier` (ending with its separator), in
// clear or as its enciphered twin ".Ryy", either of which the document is read from.
bool FichierTextesInstalle(const QString& dossier, const QString& fichier);

// Builds the document for the studies that are offered and ticked in `fenetre`, writes it to
// "Temp.RTF" in the local folder and shows it in the window. The cancel window stops the
// build between two requests; the document is then closed where it stopped and shown all the
// same. What the user must know (a year too far from the birth, a text file missing, the work
// file not written) is told through ctx.dialogues.
DocumentAssemble CreerTexte(Contexte& ctx, Interpretation& fenetre);

}  // namespace zel
