/*
 * Handles "<CR>" marks on requests: they are taken off the request, a paragraph mark is added only
 * where the text does not already end one, and a redundant last "\par" before the RTF trailer is
 * dropped.
 */
#include "interpretation/document/MarquesParagraphe.h"

#include "interpretation/texte/Sections.h"

namespace zel {

RequeteSansMarques OterMarques(const QString& cle) {
    RequeteSansMarques r{.cle = cle};
    const QString jeton = u"<CR>"_qs;
    // Example: "<CR>CYC<CR>" gives the key "CYC" with both flags set, because a token found at
    // position 0 after earlier removals counts as a leading mark.
    for (qsizetype p = r.cle.indexOf(jeton); p >= 0; p = r.cle.indexOf(jeton)) {
        r.cle.remove(p, jeton.size());
        (p == 0 ? r.marqueAvant : r.marqueApres) = true;
    }
    return r;
}

bool FinitParParagraphe(QStringView rtf) {
    qsizetype fin = rtf.size();
    while (fin > 0 && (rtf[fin - 1].isSpace() || rtf[fin - 1] == u'}')) --fin;
    const QStringView mot = u"\\par";
    if (fin < mot.size() || rtf.mid(fin - mot.size(), mot.size()) != mot) return false;
    // "\\par" itself, not the end of an escaped backslash followed by "par".
    qsizetype barres = 0;
    // An odd number of backslashes before "\par" means its backslash closes an escaped "\\", so
    // the word is plain text.
    for (qsizetype i = fin - mot.size(); i > 0 && rtf[i - 1] == u'\\'; --i) ++barres;
    return barres % 2 == 0;
}

QString SectionAvecMarques(QStringView documentPrecedent, const QString& section, bool marqueAvant,
                           bool marqueApres) {
    if (section.trimmed().isEmpty()) return {};
    QString t = section;
    if (marqueAvant && !FinitParParagraphe(documentPrecedent)) t.prepend(u"\\par "_qs);
    if (marqueApres && !FinitParParagraphe(t)) t += u"\\par"_qs;
    return t;
}

QString FinSansParagrapheVide(const QString& fin) {
    const QString trailer = FinDocumentRtf();
    if (!fin.endsWith(trailer)) return fin;
    QString avant = fin.left(fin.size() - trailer.size());
    qsizetype bout = avant.size();
    while (bout > 0 && avant[bout - 1].isSpace()) --bout;
    const QStringView mot = u"\\par";
    if (!FinitParParagraphe(QStringView(avant).left(bout)) ||
        QStringView(avant).left(bout).endsWith(u'}'))
        return fin;
    // Example: "texte\par \r\n" followed by the trailer becomes "texte", then CR LF, then the
    // trailer. The check for '}' keeps a "\par" that sits inside a group.
    avant.truncate(bout - mot.size());
    return avant + u"\r\n"_qs + trailer;
}

}  // namespace zel
