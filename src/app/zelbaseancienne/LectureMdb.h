#pragma once
// The older edition's database read with libmdb, in the reader program's own process.
#include "second_method/fichiers/BaseAncienne.h"

namespace zel {

// How much a base of the older edition may hold. Its bases keep a few thousand persons with
// short names; a damaged one can make libmdb return rows without end, and the reading must
// stop before it takes the machine's memory.
struct LimitesLecture {
    qsizetype fiches = 100'000;
    qsizetype caracteres = 32'000'000;  // of all the values read, together
};

// The whole table "Coordonnées", or why it cannot be read; no rows with an error.
LectureBaseAncienne LireBaseMdb(const QString& chemin, const LimitesLecture& limites = {});

}  // namespace zel
