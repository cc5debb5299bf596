#pragma once
// Reading the persons of the older edition's database, an Access file "Coordonnées.mdb": the
// table "Coordonnées" and its columns, found by their names.
#include <QList>
#include <QString>
#include <array>

namespace zel {

// One row as the database holds it; an empty text stands for a null or empty value. Dates are
// read as text, whatever the column's type, and turned into numbers by the import.
struct FicheAncienne {
    QString nom;
    QString prenomUsuel;
    std::array<QString, 5> prenoms;
    QString jour, mois, annee;
};

struct LectureBaseAncienne {
    QList<FicheAncienne> fiches;  // in the table's order
    QString erreur;               // why the base could not be read, in French; empty when read
};

// The whole table. The rows read before an error are not given: an error stops the import
// before anything is written.
LectureBaseAncienne LireBaseAncienne(const QString& chemin);

}  // namespace zel
