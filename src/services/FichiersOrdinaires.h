#pragma once
// The one way the program opens a file to read it. Whatever stands at a path may not be what the
// program expects there: a pipe that never answers, a device without end, a link another user
// planted. Only ordinary files are read, checked on the opened descriptor.
#include <sys/types.h>
#include <QFile>
#include <QString>

namespace zel {

// What a link standing at the path means.
enum class Lien {
    Suivre,   // the file it names is the one meant (a path the user typed)
    Refuser,  // the program named the path: a link there is not its file
};

// Opens `chemin` for reading into `f` (an unopened QFile). Empty when it is open, else why not
// in French, ready to follow " : " ("ce n'est pas un fichier ordinaire", "le fichier ou son
// dossier n'existe pas", ...). Never blocks: a pipe is refused at once.
QString OuvrirEnLecture(QFile& f, const QString& chemin, Lien lien = Lien::Suivre);

// Why an object of this type (st_mode) is not read (`lecture`) or replaced as a file: a folder,
// a link, a device, a pipe; empty for an ordinary file.
QString RaisonTypeFichier(mode_t mode, bool lecture);

// Why the object standing at `chemin` is not an ordinary file, or empty when it is one or when
// nothing is there. `lien` Refuser: a link is taken as itself.
QString RaisonPasFichierOrdinaire(const QString& chemin, Lien lien = Lien::Suivre);

}  // namespace zel
