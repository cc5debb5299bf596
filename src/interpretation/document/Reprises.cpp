/*
 * Compares requests by their text file and upper-cased 11-character key, and builds the "+"
 * request for a section's reprise.
 */
#include "interpretation/document/Reprises.h"

#include "interpretation/texte/Sections.h"

namespace zel {

namespace {

constexpr qsizetype CaracteresCles = 11;

}  // namespace

QString SectionDemandee(const QString& fichier, const QString& requete) {
    const QString cle = AnalyserRequete(requete).cle.trimmed().toUpper().left(CaracteresCles);
    if (cle.isEmpty() || cle == u"SEP"_qs) return {};
    return fichier.toLower() + u'\n' + cle;
}

QString RequeteReprise(const QString& requete) {
    const RequeteSection r = AnalyserRequete(requete);
    const QString cle = r.cle.trimmed();
    // A key of 11 or more characters gets no reprise, because its "+" would fall outside the
    // compared characters.
    if (cle.isEmpty() || cle.size() >= CaracteresCles) return {};
    QString reprise = cle + u'+';
    for (const auto& [nom, valeur] : r.paires) reprise += nom + u'|' + valeur;
    return reprise;
}

}  // namespace zel
