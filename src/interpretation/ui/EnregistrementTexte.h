#pragma once
// The interpretation document saved as a file the user keeps without any word processor:
// a PDF printed as the window prints it, RTF, or OpenDocument text. The file is written whole
// or not at all.
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QTextDocument;

namespace zel {

enum class FormatDocument { Pdf, Rtf, Odt };

// The format a file name asks for, by its extension (any case); nothing for another one.
std::optional<FormatDocument> FormatDuFichier(const QString& chemin);

// The Save dialog's filter, PDF first.
inline const QString FiltreDocuments =
    u"Document PDF (*.pdf)|*.pdf|Document RTF (*.rtf)|*.rtf|Texte OpenDocument (*.odt)|*.odt"_qs;

// How the PDF's pages are printed: the bands' title and logo, as the window's "Imprimer".
struct PagesDocument {
    QString titre;
    QString logo;  // base name of the bands' logo; empty: none
    QString dossierProgramme;
};

// `document` is the text in twips. Empty on success, else why, in French, for a message.
QString EnregistrerDocument(const QString& chemin, FormatDocument format,
                            const QTextDocument& document, const PagesDocument& pages);

// A PDF drawn by `dessiner` on the printer it gets (A4 portrait, printing into a temporary
// file), then written over `chemin` whole. `dessiner` ends the printer's job and returns false
// when it could not. Empty on success, else why, in French.
QString EcrirePdfEntier(const QString& chemin, const QString& titre,
                        const std::function<bool(QPrinter&)>& dessiner);

}  // namespace zel
