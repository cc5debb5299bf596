// Bad inputs of the command-line tool, run as a user's script runs it: the exit status, the
// French reason on standard error, and the files around left as they were.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "catalogue/Catalogue.h"
#include "support/VolumesTest.h"

namespace zel::catalogue {
namespace {

using catalogue::PrintTo;

const QString Zelnum = QStringLiteral(ZEL_BIN "/zelnum");
const QString Refuse = u"l'accès est refusé (fichier ou dossier protégé)"_qs;

QByteArray Dupont() {
    return Lire(Fixtures + u"/persons/dupont.num"_qs);
}
QByteArray NumeroRtf() {
    return Lire(Fixtures + u"/sections/Numero.Rtf"_qs);
}

// The folder of one case: `d` is its path with a trailing slash.
struct Lieu {
    // Holds the case's folder with a trailing slash, so each path is plain concatenation such as
    // `l.d + "p.num"`; the same string replaces %1 in the expected message.
    QString d;
    // Always holds the path of the test's small volume; it is filled only for the cases that set
    // `disquePlein`.
    QString volume;  // a small full volume, when the case asks for one
};

// One row of the table below, set up by aggregate initialisation in this order: name, preparation,
// arguments, status, message, then the optional flags and expected output.
struct CasZelnum {
    const char* nom;
    // Prepares the files; returns why the case cannot run here, or empty.
    std::function<QString(const Lieu&)> preparer;
    // A first element "sh" runs /bin/sh with the remaining elements instead of zelnum.
    std::function<QStringList(const Lieu&)> arguments;
    // Expected exit code: 0 for success, 1 for a file that cannot be read or written, 2 for a bad
    // argument. Only a non-zero status triggers the checks on output and untouched files.
    int statut;
    // Matched with `contains`, not equality, so a short fragment such as "le disque est plein" is
    // enough when the rest of the message varies.
    QString erreur;  // part of standard error, with %1 the case's folder (ending with "/")
    // Launches zelnum through `LancerSansPrivileges`, so removed rights still refuse access when
    // the suite runs as root.
    bool sansPrivileges = false;
    // The test skips when no small volume can be mounted; otherwise it fills the volume before the
    // case is prepared.
    bool disquePlein = false;
    // Standard output of a failure: nothing, but for a section that is absent, whose (empty)
    // text is still written as the documents would receive it.
    QByteArray sortie = {};
};

// Preparation for cases that need no file. Its empty result means the case runs.
QString Rien(const Lieu&) {
    return {};
}

// Removes every permission. The probe's result becomes the preparation's skip reason, empty when
// the file really cannot be read here.
QString SansLecture(const QString& chemin) {
    QFile::setPermissions(chemin, {});
    return RefusImpossible(chemin, false);
}

// Mode 0555 keeps listing and entering but forbids creating files. The probe tries to write
// "essai" inside to learn whether the refusal holds for this user.
QString DossierProtege(const QString& dossier) {
    ::chmod(QFile::encodeName(dossier).constData(), 0555);
    return RefusImpossible(dossier + u"/essai"_qs, true);
}

// A folder "protege" holding an older output that must survive.
QString SortieProtegee(const Lieu& l, const char* ancienne) {
    // The old output is written before the folder is protected; in the other order the write
    // itself would be refused.
    QDir().mkpath(l.d + u"protege"_qs);
    Ecrire(l.d + u"protege/"_qs + QString::fromLatin1(ancienne), "ancienne sortie");
    return DossierProtege(l.d + u"protege"_qs);
}

// A pipe where a file is expected: a reader that opened it would wait for a writer for ever.
QString Tube(const QString& chemin) {
    // Mode 0600 lets the tool's user open the pipe. A failed mkfifo skips the case rather than
    // failing it.
    return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0 ? QString()
                                                                      : u"mkfifo impossible"_qs;
}

// Dupont born on -1/-1/-32768: a record no input form would have written.
QByteArray DupontNeNullePart() {
    // The record has the fixture's exact length, so the length check passes and the date is what
    // the tool rejects.
    QByteArray o = Dupont();
    const char date[] = {'\xff', '\xff', '\xff', '\xff', '\x00', '\x80'};
    // Overwrites six bytes in place at offset 352. `replace` with an equal length keeps every
    // later byte at its offset.
    o.replace(352, 6, date, 6);
    return o;
}

// Arguments of "texte" with no studies ("--etudes 0"). The format flag defaults to "--rtf", and
// the output path comes last.
QStringList Texte(const QString& personne, const QString& textes, const QString& sortie,
                  const QString& format = u"--rtf"_qs) {
    return {u"texte"_qs,    u"--personne"_qs, personne, u"--etudes"_qs, u"0"_qs,
            u"--textes"_qs, textes,           format,   sortie};
}

const QString PasOrdinaire = u"ce n'est pas un fichier ordinaire"_qs;

// Each case names only the files inside its own folder or fixtures, so the before/after snapshots
// of the folder and the volume cover everything a failure could change.
const CasZelnum CasZelnums[] = {
    // ---- the person file ----
    {"CalculPersonneSansDroitDeLecture",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, Dupont());
         return SansLecture(l.d + u"p.num"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"calcul"_qs, u"--personne"_qs, l.d + u"p.num"_qs};
     },
     1, u"zelnum calcul : Le fichier %1p.num ne peut pas être ouvert : "_qs + Refuse + u".\n"_qs,
     true},
    {"CalculPersonneEnUtf16",
     [](const Lieu& l) {
         // 24 characters in UTF-16 take 48 bytes, plus the 2-byte byte-order mark gives the 50
         // bytes in the message, short of a 374-byte record.
         Ecrire(l.d + u"p.num"_qs, EnUtf16(u"DUPONT;Jean;15/03/1984\r\n"_qs));
         return QString();
     },
     [](const Lieu& l) {
         return QStringList{u"calcul"_qs, u"--personne"_qs, l.d + u"p.num"_qs};
     },
     1,
     u"zelnum calcul : Le fichier %1p.num est incomplet : il compte 50 octets au lieu des 374 "
     u"d'une fiche de personne. Il n'a pas été lu.\n"_qs},
    // Only the record is read from a file far too long.
    {"CalculPersonneEnorme50Mo",
     [](const Lieu& l) {
         // A valid record followed by 50 MB of junk: the run must succeed with an empty standard
         // error.
         EcrireEnorme(l.d + u"p.num"_qs, 50 * Mo, Dupont());
         return QString();
     },
     [](const Lieu& l) {
         return QStringList{u"calcul"_qs, u"--personne"_qs, l.d + u"p.num"_qs};
     },
     0,
     {}},
    {"CalculPersonnePeripherique", Rien,
     [](const Lieu&) {
         // The final loop of the test also checks that /dev/zero is still a character device
         // afterwards.
         return QStringList{u"calcul"_qs, u"--personne"_qs, u"/dev/zero"_qs};
     },
     1,
     u"zelnum calcul : Le fichier /dev/zero ne peut pas être ouvert : c'est un périphérique, pas "
     u"un fichier.\n"_qs},
    // Bytes that are no UTF-8 reach the program through a shell.
    {"CalculNomPasEnUtf8", Rien,
     [](const Lieu&) {
         // `$0` is the zelnum path, and printf produces the raw bytes FF FE inside the shell. The
         // argument thus reaches zelnum as bytes that are not UTF-8, which a QString argument list
         // could not carry.
         return QStringList{u"sh"_qs, u"-c"_qs,
                            u"exec \"$0\" calcul --nom \"$(printf '\\377\\376')\" "
                            u"--naissance 1/1/2000"_qs,
                            Zelnum};
     },
     2, u"contient un caractère qu'un fichier Numérologie ne peut pas conserver"_qs},
    {"CalculNomDe100000Lettres", Rien,
     [](const Lieu&) {
         // 100000 letters against a limit of 50: a usage error (status 2), not a crash or a
         // truncated name.
         return QStringList{u"calcul"_qs, u"--nom"_qs, QString(100000, u'A'), u"--naissance"_qs,
                            u"1/1/2000"_qs};
     },
     2, u"zelnum calcul : --nom : Pas plus de 50 caractères pour le Nom.\n"_qs},
    {"CalculDateDeVingtChiffres", Rien,
     [](const Lieu&) {
         // Twenty digits fit no integer type; the date must be refused as malformed rather than
         // overflow into a valid-looking day.
         return QStringList{u"calcul"_qs, u"--nom"_qs, u"DUPONT"_qs, u"--naissance"_qs,
                            u"99999999999999999999/1/1"_qs};
     },
     2,
     u"zelnum calcul : --naissance « 99999999999999999999/1/1 » : attendu J/M/A en nombres "
     u"entiers (par exemple 15/3/1984).\n"_qs},
    {"PagePersonneTronquee",
     [](const Lieu& l) {
         // The first 200 bytes of the record, so the message reports 200 of the 374 expected.
         Ecrire(l.d + u"p.num"_qs, Dupont().left(200));
         return QString();
     },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--png"_qs,     l.d + u"p.png"_qs};
     },
     1,
     u"zelnum page : Le fichier %1p.num est incomplet : il compte 200 octets au lieu des 374 "
     u"d'une fiche de personne. Il n'a pas été lu.\n"_qs},
    // ---- the text files ----
    {"SectionFichierEnUtf16",
     [](const Lieu& l) {
         // The text is not found in a UTF-16 file. The fields after the message are
         // `sansPrivileges`, `disquePlein` and `sortie`; the expected output is a lone newline for
         // the absent section.
         Ecrire(l.d + u"Numero.Rtf"_qs, EnUtf16(QString::fromLatin1(NumeroRtf())));
         return QString();
     },
     [](const Lieu& l) {
         return QStringList{u"section"_qs, l.d + u"Numero.Rtf"_qs, u"INTRO"_qs};
     },
     1, u"zelnum section : la section « INTRO » est absente de « %1Numero.Rtf ».\n"_qs, false,
     false, "\n"},
    {"SectionFichierSansDroitDeLecture",
     [](const Lieu& l) {
         Ecrire(l.d + u"Numero.Rtf"_qs, NumeroRtf());
         return SansLecture(l.d + u"Numero.Rtf"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"section"_qs, l.d + u"Numero.Rtf"_qs, u"INTRO"_qs};
     },
     1,
     u"zelnum section : impossible de lire le fichier « %1Numero.Rtf » : "_qs + Refuse + u".\n"_qs,
     true},
    {"SectionPeripheriqueSansFin", Rien,
     [](const Lieu&) {
         return QStringList{u"section"_qs, u"/dev/zero"_qs, u"INTRO"_qs};
     },
     1,
     u"zelnum section : impossible de lire le fichier « /dev/zero » : c'est un périphérique, pas "
     u"un fichier.\n"_qs},
    {"ChiffrerDansUnDossierEnLectureSeule",
     [](const Lieu& l) {
         // The clear file sits inside the protected folder, so its twin Numero.Ryy cannot be
         // created beside it.
         QDir().mkpath(l.d + u"protege"_qs);
         Ecrire(l.d + u"protege/Numero.Rtf"_qs, NumeroRtf());
         return DossierProtege(l.d + u"protege"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"chiffrer"_qs, l.d + u"protege/Numero.Rtf"_qs};
     },
     1, u"Impossible d'écrire le fichier « %1protege/Numero.Ryy » : "_qs + Refuse + u'.', true},
    // ---- the RTF reader and the PDF written ----
    {"Rtf2pdfSourcePeripherique", Rien,
     [](const Lieu& l) {
         return QStringList{u"rtf2pdf"_qs, u"/dev/zero"_qs, l.d + u"s.pdf"_qs};
     },
     1,
     u"zelnum rtf2pdf : Impossible de lire le fichier « /dev/zero » : c'est un périphérique, pas "
     u"un fichier.\n"_qs},
    {"Rtf2pdfSourceSansDroitDeLecture",
     [](const Lieu& l) {
         Ecrire(l.d + u"t.rtf"_qs, NumeroRtf());
         return SansLecture(l.d + u"t.rtf"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"rtf2pdf"_qs, l.d + u"t.rtf"_qs, l.d + u"s.pdf"_qs};
     },
     1, u"zelnum rtf2pdf : Impossible de lire le fichier « %1t.rtf » : "_qs + Refuse + u".\n"_qs,
     true},
    // Not RTF: printed as plain text.
    {"Rtf2pdfSourceEnBruit",
     [](const Lieu& l) {
         // 16 KB of noise is not RTF but is printed as plain text: status 0 and no message.
         Ecrire(l.d + u"t.rtf"_qs, Bruit(16 * 1024));
         return QString();
     },
     [](const Lieu& l) {
         return QStringList{u"rtf2pdf"_qs, l.d + u"t.rtf"_qs, l.d + u"s.pdf"_qs};
     },
     0,
     {}},
    {"Rtf2pdfSortieDansUnDossierEnLectureSeule",
     [](const Lieu& l) {
         Ecrire(l.d + u"t.rtf"_qs, NumeroRtf());
         // The older s.pdf inside the protected folder must survive, which the folder snapshot
         // checks.
         return SortieProtegee(l, "s.pdf");
     },
     [](const Lieu& l) {
         return QStringList{u"rtf2pdf"_qs, l.d + u"t.rtf"_qs, l.d + u"protege/s.pdf"_qs};
     },
     1, u"impossible d'écrire le fichier PDF « %1protege/s.pdf » : "_qs + Refuse, true},
    {"PageSortieDansUnDossierEnLectureSeule",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, Dupont());
         return SortieProtegee(l, "p.png");
     },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--png"_qs,     l.d + u"protege/p.png"_qs};
     },
     1, u"zelnum page : impossible d'écrire « %1protege/p.png » : "_qs + Refuse, true},
    {"PageSortieSurUnDisquePlein",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, Dupont());
         return QString();
     },
     [](const Lieu& l) {
         // The PDF goes to the volume filled beforehand. The trailing `false, true` set
         // `disquePlein` without dropping privileges.
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--pdf"_qs,     l.volume + u"/p.pdf"_qs};
     },
     1, u"le disque est plein"_qs, false, true},
    // ---- pipes and devices where files are expected ----
    {"CalculPersonneTube", [](const Lieu& l) { return Tube(l.d + u"p.num"_qs); },
     [](const Lieu& l) {
         // A program that opened this pipe for reading would block waiting for a writer; the
         // 60-second wait in the test turns such a hang into a failure.
         return QStringList{u"calcul"_qs, u"--personne"_qs, l.d + u"p.num"_qs};
     },
     1,
     u"zelnum calcul : Le fichier %1p.num ne peut pas être ouvert : "_qs + PasOrdinaire +
         u".\n"_qs},
    {"PagePersonneTube", [](const Lieu& l) { return Tube(l.d + u"p.num"_qs); },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--png"_qs,     l.d + u"p.png"_qs};
     },
     1,
     u"zelnum page : Le fichier %1p.num ne peut pas être ouvert : "_qs + PasOrdinaire + u".\n"_qs},
    {"SectionFichierTube", [](const Lieu& l) { return Tube(l.d + u"Numero.Rtf"_qs); },
     [](const Lieu& l) {
         return QStringList{u"section"_qs, l.d + u"Numero.Rtf"_qs, u"INTRO"_qs};
     },
     1, u"zelnum section : impossible de lire le fichier « %1Numero.Rtf » : "_qs + PasOrdinaire},
    {"Rtf2pdfSourceTube", [](const Lieu& l) { return Tube(l.d + u"t.rtf"_qs); },
     [](const Lieu& l) {
         return QStringList{u"rtf2pdf"_qs, l.d + u"t.rtf"_qs, l.d + u"s.pdf"_qs};
     },
     1, u"zelnum rtf2pdf : Impossible de lire le fichier « %1t.rtf » : "_qs + PasOrdinaire},
    {"TexteTextesTube",
     [](const Lieu& l) {
         QDir().mkpath(l.d + u"textes"_qs);
         // The textes folder holds a pipe under the name of a text file, so "texte" meets it while
         // reading its sources.
         return Tube(l.d + u"textes/Numero.Rtf"_qs);
     },
     [](const Lieu& l) {
         return Texte(Fixtures + u"/persons/dupont.num"_qs, l.d + u"textes"_qs, l.d + u"t.rtf"_qs);
     },
     1, PasOrdinaire},
    {"PageSortieTube",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, Dupont());
         // The output path is a pipe; writing would block until some reader opened it.
         return Tube(l.d + u"f"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--png"_qs,     l.d + u"f"_qs};
     },
     1, u"zelnum page : impossible d'écrire « %1f » : "_qs + PasOrdinaire},
    {"PageSortiePdfTube",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, Dupont());
         return Tube(l.d + u"f"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--pdf"_qs,     l.d + u"f"_qs};
     },
     1, u"zelnum page : impossible d'écrire « %1f » : "_qs + PasOrdinaire},
    // As root, the device node itself would have been replaced.
    {"PageSortiePeripherique",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, Dupont());
         // Skips where /dev/full does not exist. The final loop checks the node stays a character
         // device.
         return QFileInfo::exists(u"/dev/full"_qs) ? QString() : u"pas de /dev/full"_qs;
     },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--png"_qs,     u"/dev/full"_qs};
     },
     1, u"zelnum page : impossible d'écrire « /dev/full » : "_qs + PasOrdinaire},
    {"TexteSortieRtfTube", [](const Lieu& l) { return Tube(l.d + u"f"_qs); },
     [](const Lieu& l) {
         return Texte(Fixtures + u"/persons/dupont.num"_qs, Fixtures + u"/document"_qs,
                      l.d + u"f"_qs);
     },
     1, u"zelnum texte : impossible d'écrire « %1f » : "_qs + PasOrdinaire},
    {"TexteSortiePdfTube", [](const Lieu& l) { return Tube(l.d + u"f"_qs); },
     [](const Lieu& l) {
         return Texte(Fixtures + u"/persons/dupont.num"_qs, Fixtures + u"/document"_qs,
                      l.d + u"f"_qs, u"--pdf"_qs);
     },
     1, u"zelnum texte : impossible d'écrire le fichier PDF « %1f » : "_qs + PasOrdinaire},
    {"Rtf2pdfSortieTube",
     [](const Lieu& l) {
         Ecrire(l.d + u"t.rtf"_qs, NumeroRtf());
         return Tube(l.d + u"f"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"rtf2pdf"_qs, l.d + u"t.rtf"_qs, l.d + u"f"_qs};
     },
     1, u"zelnum rtf2pdf : impossible d'écrire le fichier PDF « %1f » : "_qs + PasOrdinaire},
    {"ChiffrerJumeauTube",
     [](const Lieu& l) {
         Ecrire(l.d + u"Numero.Rtf"_qs, NumeroRtf());
         return Tube(l.d + u"Numero.Ryy"_qs);
     },
     [](const Lieu& l) {
         return QStringList{u"chiffrer"_qs, l.d + u"Numero.Rtf"_qs};
     },
     1, u"Impossible d'écrire le fichier « %1Numero.Ryy » : "_qs + PasOrdinaire},
    // ---- a record no input form would write ----
    {"PagePersonneNeeNullePart",
     [](const Lieu& l) {
         // Same bad date as in the "page" case, reached through the "texte" command instead.
         Ecrire(l.d + u"p.num"_qs, DupontNeNullePart());
         return QString();
     },
     [](const Lieu& l) {
         return QStringList{u"page"_qs,        u"naissance"_qs, u"--personne"_qs,
                            l.d + u"p.num"_qs, u"--png"_qs,     l.d + u"p.png"_qs};
     },
     1,
     u"zelnum page : le fichier « %1p.num » n'est pas calculé, date de naissance : Jour "
     u"incorrect (de 1 à 31).\n"_qs},
    {"TextePersonneNeeNullePart",
     [](const Lieu& l) {
         Ecrire(l.d + u"p.num"_qs, DupontNeNullePart());
         return QString();
     },
     [](const Lieu& l) {
         return Texte(l.d + u"p.num"_qs, Fixtures + u"/document"_qs, l.d + u"t.rtf"_qs);
     },
     1,
     u"zelnum texte : le fichier « %1p.num » n'est pas calculé, date de naissance : Jour "
     u"incorrect (de 1 à 31).\n"_qs},
    {"TexteSortieDansUnDossierEnLectureSeule",
     [](const Lieu& l) { return SortieProtegee(l, "t.rtf"); },
     [](const Lieu& l) {
         // The same list `Texte` would build, spelled out with the output inside the protected
         // folder.
         return QStringList{u"texte"_qs,
                            u"--personne"_qs,
                            Fixtures + u"/persons/dupont.num"_qs,
                            u"--etudes"_qs,
                            u"0"_qs,
                            u"--textes"_qs,
                            Fixtures + u"/document"_qs,
                            u"--rtf"_qs,
                            l.d + u"protege/t.rtf"_qs};
     },
     1, u"zelnum texte : impossible d'écrire « %1protege/t.rtf » : "_qs + Refuse, true},
    {"RapportSortieDansUnDossierEnLectureSeule",
     [](const Lieu& l) { return SortieProtegee(l, "r.pdf"); },
     [](const Lieu& l) {
         return QStringList{u"rapport"_qs,
                            u"--personne"_qs,
                            Fixtures + u"/persons/dupont.num"_qs,
                            u"--etudes"_qs,
                            u"0"_qs,
                            u"--textes"_qs,
                            Fixtures + u"/document"_qs,
                            u"--pdf"_qs,
                            l.d + u"protege/r.pdf"_qs};
     },
     1, u"impossible d'écrire le fichier PDF « %1protege/r.pdf » : "_qs + Refuse, true},
    {"RapportSortieSurUnDisquePlein", Rien,
     [](const Lieu& l) {
         // Studies "2,3" make a longer report to write onto the full volume.
         return QStringList{u"rapport"_qs,
                            u"--personne"_qs,
                            Fixtures + u"/persons/dupont.num"_qs,
                            u"--etudes"_qs,
                            u"2,3"_qs,
                            u"--textes"_qs,
                            Fixtures + u"/document"_qs,
                            u"--pdf"_qs,
                            l.volume + u"/r.pdf"_qs};
     },
     1, u"le disque est plein"_qs, false, true},
};

class CatalogueZelnum : public ::testing::TestWithParam<CasZelnum> {};

TEST_P(CatalogueZelnum, StatutEtRaisonEnFrancaisSansRienAbimer) {
    const CasZelnum& c = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A 64 KB volume is created for every case, but only disk-full cases require it to be usable.
    // Its path is in `lieu` before the preparation runs.
    test::VolumeTemporaire volume(64 * 1024);
    Lieu lieu{dossier.path() + u'/', volume.chemin()};
    if (c.disquePlein) {
        if (!volume.ok()) GTEST_SKIP() << "pas le droit de monter un petit volume ici";
        // Filled before the preparation and before the snapshots, so the full state is the
        // reference state.
        volume.Remplir();
    }
    const QString pourquoi = c.preparer(lieu);
    if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    // Taken after the preparation, so only changes made by zelnum show in `Differences`.
    const EtatDossier avant = Releve(dossier.path());
    const EtatDossier avantVolume = Releve(volume.chemin());

    QStringList arguments = c.arguments(lieu);
    QProcess p;
    if (c.sansPrivileges) LancerSansPrivileges(p);
    // Relative writes by the tool would land in the snapshotted folder and be caught.
    p.setWorkingDirectory(dossier.path());
    if (arguments.first() == u"sh"_qs) {
        p.start(u"/bin/sh"_qs, arguments.mid(1));
    } else {
        p.start(Zelnum, arguments);
    }
    // 60 seconds: a tool blocked on a pipe fails the case instead of hanging the suite.
    ASSERT_TRUE(p.waitForFinished(60000)) << "zelnum ne s'arrête pas";
    // Checked before the exit code: a crash gives no meaningful status.
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << "zelnum s'est planté";
    const QString erreur = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), c.statut) << erreur.toStdString();
    if (c.erreur.isEmpty()) {
        EXPECT_EQ(erreur, QString());
    } else {
        EXPECT_TRUE(erreur.contains(QString(c.erreur).replace(u"%1"_qs, lieu.d)))
            << erreur.toStdString();
    }
    // Successful runs may create their output, so only failures must leave the folder and the
    // volume unchanged.
    if (c.statut != 0) {
        // Empty by default; only an absent section writes its newline.
        EXPECT_EQ(p.readAllStandardOutput(), c.sortie);
        // A failure writes nothing and leaves every file as it was.
        EXPECT_EQ(Differences(avant, Releve(dossier.path())), QString());
        EXPECT_EQ(Differences(avantVolume, Releve(volume.chemin())), QString());
    }
    // A device named in the arguments is still that device.
    for (const QString& a : arguments) {
        // Zero-initialised so a failed stat leaves no stale mode. Every argument under /dev/ must
        // still be a character device, not a regular file left by a write.
        struct stat s {};
        if (a.startsWith(u"/dev/"_qs)) {
            EXPECT_EQ(::stat(QFile::encodeName(a).constData(), &s), 0);
            EXPECT_TRUE(S_ISCHR(s.st_mode)) << a.toStdString();
        }
    }
}

// Stopped half-way by a signal, the command leaves the old output as it was and nothing beside
// it: the pages are printed into a file that has no name until it is complete.
TEST(CatalogueZelnumSignal, InterrompuNeLaisseRien) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString sortie = dossier.filePath(u"s.pdf"_qs);
    Ecrire(sortie, "ancien PDF");
    // A long text keeps the printer busy for a while.
    QByteArray rtf = "{\\rtf1\\ansi ";
    // 4000 lines, long enough for the printing to likely still run after the 400 ms wait.
    for (int i = 0; i < 4000; ++i) rtf += "Une ligne de texte pour remplir des pages.\\par ";
    rtf += "}";
    Ecrire(dossier.filePath(u"t.rtf"_qs), rtf);
    // Both signals run in the same folder; the output is rewritten after each so the next round
    // starts from "ancien PDF".
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QProcess p;
        p.start(Zelnum, {u"rtf2pdf"_qs, dossier.filePath(u"t.rtf"_qs), sortie});
        ASSERT_TRUE(p.waitForStarted());
        // Gives the tool time to begin printing; a run that already finished is accepted below.
        QThread::msleep(400);
        ::kill(static_cast<pid_t>(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QStringList restent =
            QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // `entryList` sorts by name, so exactly these two files must remain, with no partial
        // output beside them.
        EXPECT_EQ(restent, (QStringList{u"s.pdf"_qs, u"t.rtf"_qs}));
        // Either the command was stopped in time, or it had finished its PDF.
        const QByteArray apres = Lire(sortie);
        // The output is either untouched or a complete PDF whose bytes start with "%PDF", never a
        // mix of the two.
        EXPECT_TRUE(apres == "ancien PDF" || apres.startsWith("%PDF")) << apres.left(20).data();
        Ecrire(sortie, "ancien PDF");
    }
}

// Each case's `nom` becomes the test name, so names must be letters, digits or underscores and
// unique.
INSTANTIATE_TEST_SUITE_P(Cas, CatalogueZelnum, ::testing::ValuesIn(CasZelnums),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::catalogue
