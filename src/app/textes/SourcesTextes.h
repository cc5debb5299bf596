#pragma once
// The program's texts are written by their authors in small UTF-8 source files (one section
// per key, light markup for paragraphs, bold, italic and underline, placeholders such as "|03"
// where the text names the person's values). This turns a folder of them into one RTF text
// file as the program reads it: the RTF head, "_DEBUT", each key line and its paragraphs,
// "_FIN", in Windows-1252 with CR LF. Every fault of the sources is refused with its file and
// line, in French, so that a broken text never reaches a document.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zel::textes {

// What a folder of sources becomes.
enum class SorteFichier {
    Sections,     // an RTF text file of keyed sections (the interpretation texts, the lessons...)
    Document,     // one whole RTF document, its paragraphs without keys (the presentation)
    Definitions,  // a plain-text file of "_word" lines each followed by its definition
};

// One section as its author wrote it, turned into RTF lines (one line per paragraph).
struct SectionSource {
    QString cle;      // as written, blanks around it removed
    QString origine;  // "file:line" of its key line, for the messages
    QStringList lignesRtf;
    QStringList paragraphes;  // as written, each joined on one line (the definitions)
};

// What one source file holds. `nomFichier` only names the file in the messages; each fault
// found is appended to `erreurs` ("file:line : reason").
QList<SectionSource> LireSource(const QString& texte, const QString& nomFichier,
                                QStringList& erreurs);
// The same for a file of definitions: keys are words with their accents, paragraphs plain text.
QList<SectionSource> LireDefinitions(const QString& texte, const QString& nomFichier,
                                     QStringList& erreurs);

// The key as an RTF text file compares it: its first 11 characters, upper-cased, padded.
QString CleComparee(const QString& cle);

// The lines of the RTF text file made of the sections, in their order. Two sections answering
// to the same compared key (the same key twice, or two keys alike on their first 11
// characters) are refused through `erreurs`.
QStringList LignesFichierTextes(const QList<SectionSource>& sections, QStringList& erreurs);

// The bytes of the file: Windows-1252, CR LF after each line.
QByteArray OctetsFichierTextes(const QStringList& lignes);

// The paragraphs of a source without keys (a whole document), as RTF lines.
QStringList LireDocument(const QString& texte, const QString& nomFichier, QStringList& erreurs);

// The lines of a whole RTF document: the same head as the text files, then the paragraphs.
QStringList LignesDocument(const QStringList& paragraphesRtf);

// The lines of the plain-text file of definitions. A definition is looked up as the first key
// line that starts with the word asked, so the keys go in the order of their folded text: a
// word always comes before the longer keys it begins. Definitions are plain text: one line per
// paragraph, no "_" (it would end the definition), no "\". Two keys that differ only by case
// are refused.
QStringList LignesDefinitions(const QList<SectionSource>& sections, QStringList& erreurs);

// Every "*.txt" of `dossierSource`, in the order of their names, turned into the text file
// `fichierSortie`, written whole or not at all. Empty on success, else every fault, one a line.
QString ConstruireFichierTextes(const QString& dossierSource, const QString& fichierSortie,
                                SorteFichier sorte = SorteFichier::Sections);

}  // namespace zel::textes
