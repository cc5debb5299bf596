#pragma once
// Keyed text files: every interpretation and course text is one section of an RTF (or plain)
// text file, found by its key line and returned with its placeholders filled in.
#include <QList>
#include <QPair>
#include <QString>

namespace zel {

// The closing part that ends a document made of sections.
inline QString FinDocumentRtf() {
    return u"\\pard\\lang1033\\f1\\par}"_qs;
}

// The line without its RTF control words: each "\" up to and including the blank that ends its
// word is removed; a "\" with no blank after it cuts the line there.
QString OterMotsControle(const QString& ligne);

// The text without its trailing blanks (spaces only): what is kept of a line cut before a key,
// both when a section is read and when its twin is written.
QString SansBlancsAFin(const QString& t);

// A section request taken apart: "<CR>" tokens become paragraph marks in front of or after
// the section, "|code|value" pairs (at most 20) fill the placeholders, the rest is the key.
// A value runs to the next bar; a last bar with no closing one stays in the value before it.
struct RequeteSection {
    QString cle;    // neither cut nor padded
    QString avant;  // "\par" for each token found at the start of what remained
    QString apres;  // "\par" for each other token
    QList<QPair<QString, QString>> paires;  // ("|" + code, value), in request order
};
RequeteSection AnalyserRequete(const QString& cle);

// Indexee keeps, for each file, its lines and key lines until its size or modification time
// changes; Directe reads the file afresh line by line. Both give the same results.
enum class LectureSections { Indexee, Directe };

struct ResultatSection {
    QString texte;         // what ExtraireSection returns
    QString fichierLu;     // empty when neither the file nor its twin exists
    bool chiffre = false;  // the file read was an enciphered twin
    bool cleVide = false;  // the request held only tokens and pairs
    bool sectionTrouvee = false;
};

// The head of the file (when avecEntete and the file is RTF), the section named by `cle` with
// its placeholders and paragraph marks, then FinDocumentRtf() when avecFin. A clear ".Rtf"
// wins over its enciphered twin ".Ryy"; names are matched without regard to case; relative
// paths are read from the working folder. In the text-check mode the key of every section is
// shown and a missing one reported in the text.
ResultatSection ExtraireSectionDetaillee(const QString& chemin, const QString& cle, bool avecEntete,
                                         bool avecFin, bool modeVerificationTextes = false,
                                         LectureSections lecture = LectureSections::Indexee);

QString ExtraireSection(const QString& chemin, const QString& cle, bool avecEntete, bool avecFin,
                        bool modeVerificationTextes = false);

// Forgets every kept index (they are also refreshed on their own when a file changes).
void OublierIndexSections();

}  // namespace zel
