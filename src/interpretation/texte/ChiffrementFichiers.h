#pragma once
// Writing the enciphered twins ".Ryy" of the RTF text files: head, key lines and closing part
// stay in clear, the body lines between "_DEBUT" and "_FIN" go through Chiffrer.
#include <QIODevice>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

#include "services/Dialogues.h"

namespace zel {

// The folder, under the program folder, where the authors' clear files may also be kept.
inline QString SousDossierFichiersRtf() {
    return u"Fichiers RTF"_qs;
}

// The lines of a twin made from the lines of a clear file. Between "_DEBUT" and "_FIN" the
// body lines and the text before a key are enciphered by ChiffrerLigne as Corps, what
// followed a key on its line as Reste (on the next line); key lines stay in clear, except a
// key that text stands before, which the clear file cannot find either: it becomes "_"
// followed by MarqueSouligne(). A key line whose key does not start its text once the
// control words are removed is left out and reported through `signaler` (the line, a line
// break and what remained of it).
QStringList LignesJumeau(const QStringList& lignes, QRandomGenerator& hasard,
                         const std::function<void(const QString&)>& signaler);

// The twin of the clear file read from `source`, written to `sortie` (both open) line by
// line, so that neither file is ever held whole. Empty on success, else why it failed, in
// French; `lectureEchouee` then tells whether reading or writing failed.
QString EcrireJumeau(QIODevice& source, QIODevice& sortie, QRandomGenerator& hasard,
                     const std::function<void(const QString&)>& signaler,
                     bool* lectureEchouee = nullptr);

// Writes the twin of `source` to `jumeau` (whole or not at all, keeping the permissions of an
// older twin). A `jumeau` that is `source` itself, or a link to it, is refused before
// anything is written. Every problem is told through `dialogues`; false when the twin could
// not be written.
bool ChiffrerFichier(const QString& source, const QString& jumeau, Dialogues& dialogues,
                     QRandomGenerator& hasard);

struct BilanChiffrement {
    QStringList jumeauxEcrits;  // paths of the twins written
    int echecs = 0;             // files that could not be enciphered
};

// Enciphers each named file ("Numero.Rtf", ...), read from the program folder or else from its
// subfolder "Fichiers RTF"; each twin (the name with everything from ".RTF" replaced by ".Ryy")
// is written into the program folder, replacing an older one. Empty names are skipped, so a
// choice written as "Numero.Rtf|Lecons.Rtf|" can be split at "|" and passed as it is.
BilanChiffrement ChiffrerFichiers(const QString& dossierProgramme, const QStringList& noms,
                                  Dialogues& dialogues, QRandomGenerator& hasard);

}  // namespace zel
