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
#include <functional>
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

// The reader program's name, and where it is: next to the running program (the build tree,
// an installation in one folder) or in the package's folder of helper programs
// (../libexec/zelvor-numerologie from /usr/bin). Empty when neither holds it.
inline constexpr char NomLecteurBaseAncienne[] = "zelbaseancienne";
QString ProgrammeLecteurBaseAncienne();
QString ProgrammeLecteurBaseAncienne(const QString& dossierProgramme);

// How long a reading may take before the base is taken for damaged (libmdb can loop on a
// broken chain of pages). The old edition's bases hold a few thousand persons at most.
inline constexpr int DelaiLecteurBaseMs = 120'000;

// How a run of the reader program ended.
enum class IssueLecteur {
    Lue,           // it printed a whole reading: the rows, or its reason for giving none
    NonLance,      // missing, or the system could not start it
    TropLongue,    // still reading after the delay, stopped
    Interrompue,   // it died, or printed something that is not a whole reading
    AutreVersion,  // it printed a reading of another version of the program
    Abandonnee,    // the user stopped the reading
};

struct OptionsLecteurBase {
    int delaiMs = DelaiLecteurBaseMs;
    // The program's error output (libmdb's notes, a memory checker's report) is thrown away
    // unless kept here for a check that reads it.
    bool garderSortieErreur = false;
    // Asked about ten times a second while the program reads, after the user interface has had
    // its turn; false stops the reading.
    std::function<bool()> continuer;
};

// One run of a reader program on `chemin`. `lecture` holds what it read, or the reason (in
// French) why there is nothing: the program's own reason when it read, else ours.
struct ExecutionLecteurBase {
    LectureBaseAncienne lecture;
    IssueLecteur issue = IssueLecteur::Lue;
    QByteArray sortieErreur;
};
ExecutionLecteurBase ExecuterLecteurBase(const QString& programme, const QString& chemin,
                                         const OptionsLecteurBase& options = {});

// The whole table, read by the reader program found beside this one. The rows read before an
// error are not given: an error stops the import before anything is written.
ExecutionLecteurBase LireBaseAncienne(const QString& chemin, const OptionsLecteurBase& options);
LectureBaseAncienne LireBaseAncienne(const QString& chemin);

// What the reader program prints: a reading, whole, in a form only these functions know.
// Decoding refuses anything that is not one complete reading of this version.
QByteArray EncoderLectureBase(const LectureBaseAncienne& lecture);
std::optional<LectureBaseAncienne> DecoderLectureBase(const QByteArray& octets);
// Output that starts as a reading but of another version of the format (a reader program left
// from another version of the package).
bool LectureDAutreVersion(const QByteArray& octets);

}  // namespace zel
