#pragma once
// The reasons the system gives for a failed file operation, told in French: the messages of
// the program never show the system's own English text.
#include <QFileDevice>
#include <QString>

namespace zel {

// French text for a system error number (errno): "le disque est plein", "le fichier est protégé
// en écriture", ... A number without its own text gives a general one that still names it.
QString RaisonSysteme(int numero);

// Why `chemin` could not be opened: the system's error number when the failure set one, else
// what the file system shows (missing folder, a folder in the way, a protected file or folder,
// a read-only volume).
QString RaisonOuverture(const QString& chemin, bool ecriture, int numero = 0);

// Why a read or write through `f` failed; `numero` is errno taken right after the failure.
QString RaisonFichier(const QFileDevice& f, bool ecriture, int numero = 0);

}  // namespace zel
