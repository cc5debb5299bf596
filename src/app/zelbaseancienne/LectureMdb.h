#pragma once
// The older edition's database read with libmdb, in the reader program's own process.
#include "second_method/fichiers/BaseAncienne.h"

namespace zel {

// The whole table "Coordonnées", or why it cannot be read; no rows with an error.
LectureBaseAncienne LireBaseMdb(const QString& chemin);

}  // namespace zel
