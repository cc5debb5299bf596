#pragma once
// Writing the enciphered twins ".Ryy" of the RTF text files: head, key lines and closing part
// stay in clear, the body lines between "_DEBUT" and "_FIN" go through Chiffrer.
#include <QString>
#include <QStringList>
#include <functional>

#include "services/Dialogues.h"

namespace zel {

// The folder, under the program folder, where the authors' clear files may also be kept.
inline QString SousDossierFichiersRtf() {
    return u"Fichiers RTF"_qs;
}

// The lines of a twin made from the lines of a clear file. A key line whose key does not start
// its text once the control words are removed is left out and reported through `signaler`
// (the line, a line break and what remained of it).
QStringList LignesJumeau(const QStringList& lignes,
                         const std::function<void(const QString&)>& signaler);

// Writes the twin of `source` to `jumeau` (whole or not at all). Every problem is told through
// `dialogues`; false when the twin could not be written.
bool ChiffrerFichier(const QString& source, const QString& jumeau, Dialogues& dialogues);

struct BilanChiffrement {
    QStringList jumeauxEcrits;  // paths of the twins written
    int echecs = 0;             // files that could not be enciphered
};

// Enciphers each named file ("Numero.Rtf", ...), read from the program folder or else from its
// subfolder "Fichiers RTF"; each twin (the name with everything from ".RTF" replaced by ".Ryy")
// is written into the program folder, replacing an older one. Empty names are skipped, so a
// choice written as "Numero.Rtf|Lecons.Rtf|" can be split at "|" and passed as it is.
BilanChiffrement ChiffrerFichiers(const QString& dossierProgramme, const QStringList& noms,
                                  Dialogues& dialogues);

}  // namespace zel
