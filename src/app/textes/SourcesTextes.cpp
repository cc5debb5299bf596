/*
 * Turns folders of UTF-8 text sources, written in a small markup, into the lines and Windows-1252
 * bytes of an RTF texts file, a whole RTF document or a plain list of definitions.
 * ConstruireFichierTextes reads each "*.txt" file of a folder in name order and hands it to Lire,
 * which splits it into keyed sections and blank-line-separated paragraphs. Lire converts each
 * paragraph with ParagrapheRtf, or only checks it with DefautDefinition. LignesFichierTextes,
 * LignesDocument or LignesDefinitions then assemble the output, and OctetsFichierTextes encodes
 * it. Every fault is collected as "file:line : reason", and the output is written only when none
 * was found.
 */
#include "SourcesTextes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>

#include "Typographie.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"

namespace zel::textes {
namespace {

// The head every document starts with: Arial for the texts (the trailer the program adds at
// the end of a document asks for font 1), a dark blue for the titles.
const QStringList& Entete() {
    // Built once and shared by the texts file and the document. Each entry becomes one line of the
    // output. In the colour table, the leading ";" leaves entry 0 as the automatic colour, so \cf2
    // picks the dark blue.
    static const QStringList e = {
        u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\froman\\fcharset0 "
        u"Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"_qs,
        u"{\\colortbl ;\\red0\\green0\\blue0;\\red31\\green56\\blue100;}"_qs,
        u"\\viewkind4\\uc1\\pard\\plain\\f1\\fs22"_qs,
    };
    return e;
}

// How a paragraph is laid out, chosen by the "@" word that may start it: a little space
// after each paragraph, more around the titles, which stay with what follows them.
const QHash<QString, QString>& StylesParagraphe() {
    // The empty key holds the style of a paragraph with no "@" word. Spacing is in twips, and
    // \keepn keeps a title on the page of the paragraph after it.
    static const QHash<QString, QString> s = {
        {QString(), u"\\pard\\plain\\f1\\fs22\\qj\\sa100 "_qs},
        {u"@titre"_qs, u"\\pard\\plain\\f1\\fs32\\qc\\b\\cf2\\sb240\\sa160\\keepn "_qs},
        {u"@soustitre"_qs, u"\\pard\\plain\\f1\\fs24\\b\\cf2\\sb180\\sa80\\keepn "_qs},
        {u"@centre"_qs, u"\\pard\\plain\\f1\\fs22\\qc\\sa100 "_qs},
    };
    return s;
}

// The placeholders the request lists fill: the numbers "|01" to "|69" and the title's codes.
bool CodeConnu(QStringView code) {
    static const QStringList lettres = {u"T1"_qs, u"T2"_qs, u"NE"_qs, u"JJ"_qs,
                                        u"LE"_qs, u"AA"_qs, u"DX"_qs, u"B1"_qs};
    // `code` is a view of up to two characters taken after "|", so "|1" or a "|" at the
    // paragraph's end fails here. "|07" gives 7 and is accepted, while "|00" and "|70" are
    // refused.
    if (code.size() != 2) return false;
    if (code[0].isDigit() && code[1].isDigit()) {
        const int n = code.toInt();
        return n >= 1 && n <= 69;
    }
    return lettres.contains(code.toString());
}

QString Position(const QString& fichier, int ligne) {
    return fichier + u':' + QString::number(ligne);
}

QString Montrer(QChar c) {
    // Shows the character and its code point as four uppercase hex digits; "é" gives « é »
    // (U+00E9).
    return u"« "_qs + c + u" » (U+"_qs +
           QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper() + u')';
}

// One paragraph of markup turned into the RTF of one line; an empty text and a reason in
// `erreur` when the markup is broken.
QString ParagrapheRtf(const QString& source, QString& erreur) {
    QString texte = source;
    QString style = StylesParagraphe().value(QString());
    // The test looks at the raw source, so "\@" at the start gives a literal "@" and no style.
    // "@centre Bonjour" selects the centred style with the text "Bonjour", while "@centre" alone
    // is refused.
    if (texte.startsWith(u'@')) {
        const qsizetype fin = texte.indexOf(u' ');
        const QString mot = fin < 0 ? texte : texte.left(fin);
        if (!StylesParagraphe().contains(mot)) {
            erreur = u"balise de paragraphe « "_qs + mot +
                     u" » inconnue (connues : @titre, @soustitre, @centre)"_qs;
            return {};
        }
        style = StylesParagraphe().value(mot);
        texte = fin < 0 ? QString() : texte.mid(fin + 1).trimmed();
        if (texte.isEmpty()) {
            erreur = u"la balise « "_qs + mot + u" » n'est suivie d'aucun texte"_qs;
            return {};
        }
    }
    QString rtf = style;
    bool gras = false, italique = false, souligne = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        const QChar suivant = i + 1 < texte.size() ? texte[i + 1] : QChar();
        // An escape consumes two characters. A backslash at the very end has a null `suivant` and
        // is refused.
        if (c == u'\\') {
            if (suivant.isNull() || !QStringView(u"*_|@\\%").contains(suivant)) {
                erreur = u"échappement « \\"_qs + suivant +
                         u" » inconnu (seuls \\*, \\_, \\|, \\@, \\% et \\\\ existent)"_qs;
                return {};
            }
            ++i;
            if (suivant == u'\\') {
                rtf += u"\\\\"_qs;
            } else if (suivant == u'_') {
                // A "_" would end the section when the program reads the file.
                rtf += u"\\'5f"_qs;
            } else {
                // "*", "|", "@" and "%" are copied as they are, so an escaped "|" is never checked
                // as a placeholder.
                rtf += suivant;
            }
        } else if (c == u'*' && suivant == u'*') {
            gras = !gras;
            rtf += gras ? u"\\b "_qs : u"\\b0 "_qs;
            ++i;
        } else if (c == u'*') {
            italique = !italique;
            rtf += italique ? u"\\i "_qs : u"\\i0 "_qs;
        } else if (c == u'_' && suivant == u'_') {
            souligne = !souligne;
            rtf += souligne ? u"\\ul "_qs : u"\\ulnone "_qs;
            ++i;
        } else if (c == u'_') {
            erreur =
                u"« _ » seul n'est pas une balise : écrivez __ pour souligner, \\_ pour le "
                u"caractère lui-même"_qs;
            return {};
        } else if (c == u'|') {
            const QStringView code = QStringView(texte).mid(i + 1, 2);
            if (!CodeConnu(code)) {
                erreur = u"« |"_qs + code.toString() +
                         u" » n'est pas un code de valeur connu (|01 à |69, |T1, |T2, |NE, |JJ, "
                         u"|LE, |AA, |DX, |B1 ; \\| pour la barre elle-même)"_qs;
                return {};
            }
            // The placeholder is kept verbatim for the program to fill in, and `i += 2` skips its
            // two characters.
            rtf += u'|' + code.toString();
            i += 2;
        } else if (c == u'{' || c == u'}') {
            // Braces are RTF group delimiters, so they are written escaped.
            rtf += u'\\' + QString(c);
        } else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
                   !RepresentableEnWindows1252(c)) {
            erreur = u"le caractère "_qs + Montrer(c) + u" ne s'écrit pas en Windows-1252"_qs;
            return {};
        } else {
            rtf += c;
        }
    }
    // Every markup still open at the end is named in a single message. Markup never carries over
    // to the next paragraph.
    QStringList ouvertes;
    if (gras) ouvertes << u"** (gras)"_qs;
    if (italique) ouvertes << u"* (italique)"_qs;
    if (souligne) ouvertes << u"__ (souligné)"_qs;
    if (!ouvertes.isEmpty()) {
        erreur = u"balise non fermée à la fin du paragraphe : "_qs + ouvertes.join(u", "_qs);
        return {};
    }
    // Each paragraph is emitted as one RTF line ending in \par.
    return rtf + u"\\par"_qs;
}

// A key may hold what a request can ask for; nothing that would change how the file is read.
// The words of the definitions keep their accents; the keys of the RTF files are ASCII.
QString DefautCle(const QString& cle, SorteFichier sorte) {
    if (cle.isEmpty()) return u"clé vide"_qs;
    for (QChar c : cle) {
        // Definition keys may use any printable Windows-1252 character, including accents. Keys of
        // the other sorts must be printable ASCII.
        if (sorte == SorteFichier::Definitions) {
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
                !RepresentableEnWindows1252(c)) {
                return u"la clé « "_qs + cle + u" » contient le caractère "_qs + Montrer(c) +
                       u", qui ne s'écrit pas en Windows-1252"_qs;
            }
        } else if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            return u"la clé « "_qs + cle + u" » contient le caractère "_qs + Montrer(c) +
                   u" : une clé ne s'écrit qu'en ASCII"_qs;
        }
        // These characters are refused in every sort of file.
        if (QStringView(u"_|\\{}<").contains(c)) {
            return u"la clé « "_qs + cle + u" » contient « "_qs + c +
                   u" », qui changerait la lecture du fichier"_qs;
        }
    }
    const QString comparee = CleComparee(cle);
    // Keys are compared uppercased and cut to 11 characters. "finale" becomes "FINALE     ",
    // starts with "FIN" and is refused.
    if (sorte == SorteFichier::Sections &&
        (comparee.startsWith(u"DEBUT"_qs) || comparee.startsWith(u"FIN"_qs))) {
        return u"la clé « "_qs + cle +
               u" » se confond avec les marques _DEBUT et _FIN du fichier"_qs;
    }
    return {};
}

// A definition is shown as it is written, in a tool tip: no markup to read, and nothing that
// would end it ("_") or be taken for RTF ("\\").
QString DefautDefinition(const QString& texte) {
    // A definition is plain text. It is only checked here and never converted to RTF.
    for (QChar c : texte) {
        if (c == u'_' || c == u'\\') {
            return u"une définition ne peut contenir « "_qs + c +
                   u" » (elle s'écrit en texte simple, sans balise)"_qs;
        }
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
            !RepresentableEnWindows1252(c)) {
            return u"le caractère "_qs + Montrer(c) + u" ne s'écrit pas en Windows-1252"_qs;
        }
    }
    return {};
}

// Joins the paragraph's lines with single spaces. With a null `section` (a refused key, or no key
// yet), the text is still checked but kept nowhere. The buffer is always cleared, and `debut` is
// the line of the paragraph's first line.
void AjouterParagraphe(SectionSource* section, QStringList& paragraphe, int debut,
                       const QString& nomFichier, QStringList& erreurs, SorteFichier sorte) {
    if (paragraphe.isEmpty()) return;
    const QString texte = paragraphe.join(u' ');
    QString erreur;
    const QString rtf =
        sorte == SorteFichier::Definitions ? QString() : ParagrapheRtf(texte, erreur);
    if (sorte == SorteFichier::Definitions) erreur = DefautDefinition(texte);
    if (!erreur.isEmpty()) {
        erreurs << Position(nomFichier, debut) + u" : "_qs + erreur;
    } else if (section) {
        section->lignesRtf << rtf;
        section->paragraphes << texte;
    }
    paragraphe.clear();
}

QList<SectionSource> Lire(const QString& texte, const QString& nomFichier, QStringList& erreurs,
                          SorteFichier sorte) {
    QList<SectionSource> sections;
    if (sorte == SorteFichier::Document) {
        // A whole document has no keys: all its paragraphs belong to one nameless section.
        SectionSource s;
        s.origine = Position(nomFichier, 1);
        sections << s;
    }
    QStringList paragraphe;
    int debutParagraphe = 0;
    bool cleRefusee = false;  // the text under a refused key is checked, and kept nowhere
    // NFC normalisation makes composed and decomposed accents compare and encode alike. Splitting
    // on "\n" and chopping "\r" accepts both LF and CRLF files.
    const QStringList lignes = texte.normalized(QString::NormalizationForm_C).split(u'\n');
    for (int n = 0; n < lignes.size(); ++n) {
        QString ligne = lignes[n];
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        const QString nette = ligne.trimmed();
        // Taken before the line is handled, so a key line closes the pending paragraph into the
        // section before it.
        SectionSource* courante = sections.isEmpty() || cleRefusee ? nullptr : &sections.last();
        // A "%%" comment line is skipped entirely; it neither ends nor joins a paragraph.
        if (nette.startsWith(u"%%"_qs)) continue;
        if (nette.startsWith(u"=="_qs) && sorte == SorteFichier::Document) {
            erreurs << Position(nomFichier, n + 1) +
                           u" : un document entier n'a pas de clé (« == CLÉ == »)"_qs;
            continue;
        }
        if (nette.startsWith(u"=="_qs)) {
            AjouterParagraphe(courante, paragraphe, debutParagraphe, nomFichier, erreurs, sorte);
            // "==X==" (5 characters) is the shortest accepted form. "== ==" passes this test but
            // leaves an empty key, which DefautCle refuses.
            if (!nette.endsWith(u"=="_qs) || nette.size() < 5) {
                erreurs << Position(nomFichier, n + 1) +
                               u" : une ligne de clé s'écrit « == CLÉ == »"_qs;
                // The text under a refused key is still checked, and it is not also reported as
                // text before the first key.
                cleRefusee = true;
                continue;
            }
            SectionSource s;
            // Removes the two "=" signs at each end before trimming.
            s.cle = nette.mid(2, nette.size() - 4).trimmed();
            s.origine = Position(nomFichier, n + 1);
            const QString defaut = DefautCle(s.cle, sorte);
            if (!defaut.isEmpty()) {
                erreurs << s.origine + u" : "_qs + defaut;
                cleRefusee = true;
                continue;
            }
            cleRefusee = false;
            sections << s;
            continue;
        }
        if (nette.isEmpty()) {
            AjouterParagraphe(courante, paragraphe, debutParagraphe, nomFichier, erreurs, sorte);
            continue;
        }
        if (!courante && !cleRefusee) {
            erreurs << Position(nomFichier, n + 1) +
                           u" : texte avant la première clé (« == CLÉ == »)"_qs;
            continue;
        }
        // A typography fault is reported, but the line still joins its paragraph, so that
        // paragraph's markup is checked too.
        if (const QString faute = DefautTypographie(nette, sorte == SorteFichier::Definitions);
            !faute.isEmpty()) {
            erreurs << Position(nomFichier, n + 1) + u" : "_qs + faute;
        }
        if (paragraphe.isEmpty()) debutParagraphe = n + 1;
        paragraphe << nette;
    }
    // Closes a paragraph that runs to the end of the file without a blank line.
    AjouterParagraphe(sections.isEmpty() || cleRefusee ? nullptr : &sections.last(), paragraphe,
                      debutParagraphe, nomFichier, erreurs, sorte);
    return sections;
}

}  // namespace

QString CleComparee(const QString& cle) {
    // Uppercases, then pads with spaces or truncates to exactly 11 characters. "abc" becomes "ABC"
    // plus 8 spaces, and "ABCDEFGHIJKL" becomes "ABCDEFGHIJK".
    return cle.toUpper().leftJustified(11, u' ', true);
}

QList<SectionSource> LireSource(const QString& texte, const QString& nomFichier,
                                QStringList& erreurs) {
    return Lire(texte, nomFichier, erreurs, SorteFichier::Sections);
}

QList<SectionSource> LireDefinitions(const QString& texte, const QString& nomFichier,
                                     QStringList& erreurs) {
    return Lire(texte, nomFichier, erreurs, SorteFichier::Definitions);
}

QStringList LireDocument(const QString& texte, const QString& nomFichier, QStringList& erreurs) {
    const QList<SectionSource> s = Lire(texte, nomFichier, erreurs, SorteFichier::Document);
    // A document's only section is the one Lire creates up front.
    return s.isEmpty() ? QStringList() : s.first().lignesRtf;
}

// Writes the head, then "_DEBUT", then for each key a "_KEY\par" line followed by its paragraphs,
// then "_FIN" and the closing brace.
QStringList LignesFichierTextes(const QList<SectionSource>& sections, QStringList& erreurs) {
    QStringList lignes = Entete();
    lignes << u"_DEBUT"_qs;
    QHash<QString, const SectionSource*> vues;
    for (const SectionSource& s : sections) {
        const QString comparee = CleComparee(s.cle);
        if (const SectionSource* autre = vues.value(comparee)) {
            // The first section with a compared key is kept and later ones are skipped. Equal keys
            // up to case are duplicates. Otherwise the keys differ only past their 11th character.
            if (autre->cle.compare(s.cle, Qt::CaseInsensitive) == 0) {
                erreurs << s.origine + u" : la clé « "_qs + s.cle +
                               u" » est en double (déjà en "_qs + autre->origine + u')';
            } else {
                erreurs << s.origine + u" : les clés « "_qs + s.cle + u" » et « "_qs + autre->cle +
                               u" » ("_qs + autre->origine +
                               u") se confondent : seuls leurs 11 premiers caractères comptent "
                               u"(« "_qs +
                               comparee.trimmed() + u" »)"_qs;
            }
            continue;
        }
        vues.insert(comparee, &s);
        lignes << u'_' + s.cle + u"\\par"_qs;
        lignes << s.lignesRtf;
    }
    lignes << u"_FIN"_qs << u"}"_qs;
    return lignes;
}

QStringList LignesDocument(const QStringList& paragraphesRtf) {
    return Entete() + paragraphesRtf + QStringList{u"}"_qs};
}

QStringList LignesDefinitions(const QList<SectionSource>& sections, QStringList& erreurs) {
    QList<const SectionSource*> ordre;
    for (const SectionSource& s : sections) ordre << &s;
    // The sort is stable, so keys equal up to case keep source order: the earlier file by name,
    // then the earlier line. The later one is reported.
    std::stable_sort(ordre.begin(), ordre.end(), [](const auto* a, const auto* b) {
        return a->cle.toCaseFolded() < b->cle.toCaseFolded();
    });
    QStringList lignes;
    const SectionSource* precedente = nullptr;
    for (const SectionSource* s : ordre) {
        if (precedente && precedente->cle.toCaseFolded() == s->cle.toCaseFolded()) {
            erreurs << s->origine + u" : le mot « "_qs + s->cle +
                           u" » a déjà sa définition (en "_qs + precedente->origine + u')';
            continue;
        }
        // A key with no paragraphs is reported but still output. The output of a failed build is
        // never written.
        if (s->paragraphes.isEmpty()) {
            erreurs << s->origine + u" : le mot « "_qs + s->cle + u" » n'a pas de définition"_qs;
        }
        precedente = s;
        // Definitions have no RTF head: each is a "_key" line followed by its plain paragraphs.
        lignes << u'_' + s->cle;
        lignes << s->paragraphes;
    }
    return lignes;
}

QByteArray OctetsFichierTextes(const QStringList& lignes) {
    // Every line, the last included, ends in CRLF.
    return VersWindows1252(lignes.join(u"\r\n"_qs) + u"\r\n"_qs);
}

QString ConstruireFichierTextes(const QString& dossierSource, const QString& fichierSortie,
                                SorteFichier sorte) {
    const QDir dossier(dossierSource);
    if (!dossier.exists())
        return u"le dossier des sources « "_qs + dossierSource + u" » n'existe pas"_qs;
    // Files are taken in name order, which sets the order of sections and which of two duplicate
    // keys counts as the first.
    const QStringList noms =
        dossier.entryList({u"*.txt"_qs}, QDir::Files | QDir::Readable, QDir::Name);
    if (noms.isEmpty()) return u"aucun fichier .txt dans « "_qs + dossierSource + u" »"_qs;
    QStringList erreurs;
    QList<SectionSource> sections;
    QStringList paragraphes;  // a whole document
    for (const QString& nom : noms) {
        QFile f(dossier.filePath(nom));
        if (!f.open(QIODevice::ReadOnly)) {
            erreurs << nom + u" : lecture impossible ("_qs + f.errorString() + u')';
            continue;
        }
        const QByteArray octets = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString texte = utf8.decode(octets);
        // Bytes that are not valid UTF-8 make the whole file rejected, so none of its text is
        // read.
        if (utf8.hasError()) {
            erreurs << nom + u" : le fichier n'est pas en UTF-8"_qs;
            continue;
        }
        if (sorte == SorteFichier::Document) {
            paragraphes << LireDocument(texte, nom, erreurs);
        } else {
            sections << Lire(texte, nom, erreurs, sorte);
        }
    }
    // The lines are built even when faults were already found, so duplicate and missing-definition
    // faults are reported in the same run.
    const QStringList lignes = sorte == SorteFichier::Document ? LignesDocument(paragraphes)
                               : sorte == SorteFichier::Sections
                                   ? LignesFichierTextes(sections, erreurs)
                                   : LignesDefinitions(sections, erreurs);
    // Returns every collected fault, one per line. An empty return means the file was written.
    if (!erreurs.isEmpty()) return erreurs.join(u'\n');
    const QString echec = EcrireFichierEntier(fichierSortie, OctetsFichierTextes(lignes),
                                              {.droits = Droits::Ordinaires});
    if (!echec.isEmpty())
        return u"écriture de « "_qs + fichierSortie + u" » impossible : "_qs + echec;
    return {};
}

}  // namespace zel::textes
