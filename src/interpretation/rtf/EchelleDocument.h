#pragma once
// The reader's documents measure in twips. A rich-text box on the screen lays its document out
// against the screen, so before it shows one, every length the reader wrote in twips (margins,
// indents, tab stops, fixed line heights, picture sizes) is turned into screen pixels; what is
// printed or written back as RTF is a copy turned into twips again. Font sizes are in points
// and need nothing.
#include <memory>

class QTextDocument;

namespace zel {

// Multiplies the lengths of the document that Qt takes in its device's units (horizontal
// margins, first-line indent) by `facteurAppareil`, and those it takes in its own pixels and
// scales to the device (vertical spacing, line heights, tab stops, pictures) by `facteurQt`.
void MettreALEchelle(QTextDocument& document, double facteurAppareil, double facteurQt);

// Binds the document to the twips device (what the reader does once it has read a file).
void MesurerEnTwips(QTextDocument* document);

// The screen's density the boxes lay out against (that of the primary screen; 96 without one).
double PointsParPouceEcran();

// A document read in twips, made ready to be shown on the screen at that density.
void PreparerPourEcran(QTextDocument& document, double pointsParPouce = PointsParPouceEcran());

// A copy in twips of a document shown on the screen, for printing or writing RTF.
std::unique_ptr<QTextDocument> CopieEnTwips(const QTextDocument& ecran,
                                            double pointsParPouce = PointsParPouceEcran());

}  // namespace zel
