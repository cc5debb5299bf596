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

// One section as its author wrote it, turned into RTF lines (one line per paragraph).
struct SectionSource {
    QString cle;      // as written, blanks around it removed
    QString origine;  // "file:line" of its key line, for the messages
    QStringList lignesRtf;
};

// What one source file holds. `nomFichier` only names the file in the messages; each fault
// found is appended to `erreurs` ("file:line : reason").
QList<SectionSource> LireSource(const QString& texte, const QString& nomFichier,
                                QStringList& erreurs);

// The key as an RTF text file compares it: its first 11 characters, upper-cased, padded.
QString CleComparee(const QString& cle);

// The lines of the RTF text file made of the sections, in their order. Two sections answering
// to the same compared key (the same key twice, or two keys alike on their first 11
// characters) are refused through `erreurs`.
QStringList LignesFichierTextes(const QList<SectionSource>& sections, QStringList& erreurs);

// The bytes of the file: Windows-1252, CR LF after each line.
QByteArray OctetsFichierTextes(const QStringList& lignes);

// Every "*.txt" of `dossierSource`, in the order of their names, turned into the text file
// `fichierSortie`, written whole or not at all. Empty on success, else every fault, one a line.
QString ConstruireFichierTextes(const QString& dossierSource, const QString& fichierSortie);

}  // namespace zel::textes
