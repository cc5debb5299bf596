#pragma once
// Files that hold the user's data are written whole or not at all: a failed write leaves the
// old file as it was.
#include <QByteArray>
#include <QString>

namespace zel {

// Writes the bytes to the file, replacing it. Empty on success, else the reason in French
// ("le disque est plein", "le dossier est protégé en écriture") for the caller's message.
QString EcrireFichierEntier(const QString& chemin, const QByteArray& octets);

}  // namespace zel
