#pragma once
// Reading the persons of the older edition's database, an Access file "Coordonnées.mdb": the
// table "Coordonnées" and its columns, found by their names.
//
// The Access reader (libmdb) trusts the file it reads: a damaged base can make it read out of
// its buffers. It therefore runs in a process of its own, the small program
// `zelbaseancienne`, which prints what it read; the workbench survives whatever that program
// meets and tells the user the base is damaged when it dies.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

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

// The whole table, read by the reader program. The rows read before an error are not given:
// an error stops the import before anything is written.
LectureBaseAncienne LireBaseAncienne(const QString& chemin);

// The reader program's name, and where it is: next to the running program (the build tree,
// an installation in one folder) or in the package's folder of helper programs
// (../libexec/zelvor-numerologie from /usr/bin). Empty when neither holds it.
inline constexpr char NomLecteurBaseAncienne[] = "zelbaseancienne";
QString ProgrammeLecteurBaseAncienne();
QString ProgrammeLecteurBaseAncienne(const QString& dossierProgramme);

// How long a reading may take before the base is taken for damaged (libmdb can loop on a
// broken chain of pages). The old edition's bases hold a few thousand persons at most.
inline constexpr int DelaiLecteurBaseMs = 120'000;

// One run of a reader program on `chemin`: what it read (or why nothing), and what it wrote
// on its error output (libmdb's notes, a sanitizer's report), which the user never sees.
struct ExecutionLecteurBase {
    LectureBaseAncienne lecture;
    QByteArray sortieErreur;
    bool interrompu = false;  // the program died, stopped early or wrote something unreadable
};
ExecutionLecteurBase ExecuterLecteurBase(const QString& programme, const QString& chemin,
                                         int delaiMs = DelaiLecteurBaseMs);

// What the reader program prints: a reading, whole, in a form only these two functions know.
// Decoding refuses anything that is not one complete reading.
QByteArray EncoderLectureBase(const LectureBaseAncienne& lecture);
std::optional<LectureBaseAncienne> DecoderLectureBase(const QByteArray& octets);

}  // namespace zel
