#pragma once
// An interpretation document put together from its requests: the head and opening text of the
// text file, the title section, every requested section in list order, then the closing text
// and the RTF trailer. The sections come from the text engine's index, so a file asked for a
// hundred sections is read once.
#include <QByteArray>
#include <QString>
#include <functional>

#include "interpretation/requetes/ListesRequetes.h"
#include "interpretation/texte/Sections.h"

namespace zel {

// What the build tells its user while it runs, and how it is stopped. Every member may be
// left empty.
struct SuiviDocument {
    std::function<void(const QString& legende)> legende;  // the progress window's caption
    std::function<void(double fraction)> barre;           // its bar, 0 to 1 of its width
    std::function<bool()> abandon;                        // asked before each request
};

struct DocumentAssemble {
    QString texte;            // the lines of the document, CR LF after each
    int requetesEcrites = 0;  // list requests extracted
    bool abandonne = false;   // stopped by the user: the document is shorter but whole
};

// `dossier` is the folder the text files are read in (a relative file name of a request is
// found there). `verificationTextes` shows each key and reports the missing ones. A section
// asked for a second time gives its reprise instead, or nothing (see Reprises.h).
DocumentAssemble AssemblerDocument(IndexSections& index, const QString& dossier,
                                   const ListesRequetes& listes, const QString& requeteTitre,
                                   const SuiviDocument& suivi = {},
                                   bool verificationTextes = false);

// What the interpretation window shows instead of a document when the first or the second
// person is a company: there is no interpretation for them.
QString MessageInterpretationSociete(bool premiere, bool seconde);

// The interpretation window's caption, which also titles the printed pages.
QString TitreInterpretation(int methode);

// The requests that the assembly extracts, in order: those whose text is not blank.
struct RequeteNumerotee {
    int liste = 0;
    Requete requete;
};
QList<RequeteNumerotee> RequetesExtraites(const ListesRequetes& listes);

// The bytes of a document file: Windows-1252, with RTF's Unicode escape for any character that
// code page cannot hold (only a typed value can bring one).
QByteArray OctetsDocument(const QString& texte);

// The document's file in the local folder, replaced whole or not at all.
inline constexpr QStringView NomDocumentTemporaire = u"Temp.RTF";
// Empty on success, else why it could not be written, in French.
QString EcrireDocumentTemporaire(const QString& dossierLocal, const QByteArray& octets);

}  // namespace zel
