// Measures what a document costs: 150 section requests answered from a 1 MB text file, against
// the time of reading that file once. Target: the document under 3 times that reading.
//   cmake -S . -B build -DZEL_BENCHMARKS=ON && cmake --build build --target mesure_sections
//   build/bin/mesure_sections
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "interpretation/texte/ChiffrementFichiers.h"
#include "interpretation/texte/Sections.h"
#include "services/Encodage1252.h"
#include "services/LignesFichier.h"
#include "support/DialoguesScriptes.h"

using namespace zel;

namespace {

// Requests per document; Requetes fills exactly this many: INTRO, NATAL, 147 random keys and END.
constexpr int kRequetes = 150;
// Rounds per median. Mediane takes the element at index size/2, so with 9 values it is the fifth
// in sorted order.
constexpr int kTours = 9;

// An interpretation file of about 1 MB laid out as the real ones: RTF head, one key line per
// section, paragraphs with escapes and placeholders, "_FIN" and the closing brace.
QStringList Cles() {
    // These four fixed keys occupy indices 0 to 3. Requetes draws its random keys only from index
    // 4 onward, so these keys appear only where they are placed by hand.
    QStringList cles = {u"INTRO"_qs, u"NATAL"_qs, u"SEP"_qs, u"END"_qs};
    // Twelve families of 33 numbers give 396 keys, which with the four fixed ones makes 400
    // sections. Each number is padded to two digits, so the first key is "NB EXP 01".
    for (const char* famille : {"NB EXP ", "NB INT ", "NB ACT ", "NB HER ", "NB REA ", "CV ", "AP ",
                                "MP ", "JP ", "CYCLE ", "REAL ", "DEFI "}) {
        for (int n = 1; n <= 33; ++n)
            cles << QString::fromLatin1(famille) + u"%1"_qs.arg(n, 2, 10, QChar(u'0'));
    }
    return cles;
}

QByteArray Fichier(const QStringList& cles) {
    QByteArray f =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New "
        "Roman;}}\r\n{\\colortbl;\\red0\\green0\\blue0;\\red0\\green96\\blue0;}\r\n"
        "\\pard\\plain\\f1\\fs22\r\n_DEBUT\r\n";
    const QByteArray phrase =
        "Le nombre |03 r\\'e9v\\'e8le une nature ind\\'e9pendante, curieuse et mobile ; "
        "{\\b l'expression} demande de la libert\\'e9 et du mouvement.\\par";
    // Each phrase line is the phrase plus CRLF. The 1 MB is split across sections (2^20 / 400 =
    // 2621 bytes each) and then into phrase lines, so the file comes near 1 MB whatever the key
    // count. The max keeps at least one line per section when keys are many.
    const int lignesParSection = std::max(
        1, (1 << 20) / static_cast<int>(cles.size()) / static_cast<int>(phrase.size() + 2));
    for (const QString& cle : cles) {
        // The key line is an underscore before the key. A heading with the key follows it, then
        // the body lines.
        f += "_" + cle.toLatin1() + "\\par\r\n";
        f += "{\\fs26\\b " + cle.toLatin1() + "}\\par\r\n";
        for (int i = 0; i < lignesParSection; ++i) f += phrase + "\r\n";
    }
    f += "_FIN\r\n}\r\n";
    return f;
}

std::vector<QString> Requetes(const QStringList& cles) {
    std::vector<QString> r;
    // With a fixed seed, every run and every round asks for the same sections, so timings can be
    // compared.
    QRandomGenerator hasard(150);
    r.push_back(u"INTRO"_qs);
    r.push_back(u"NATAL|LE|le 1er mai 2026|AA||T1|Jean DUPONT|NE|né(e) le 3 mars 1980|DX|   "_qs);
    // The loop stops one short of kRequetes to leave the last slot for END.
    while (static_cast<int>(r.size()) < kRequetes - 1) {
        const QString& cle =
            cles[static_cast<int>(hasard.bounded(4, static_cast<int>(cles.size())))];
        r.push_back(cle + u"|03|7|04|25<CR>"_qs);
    }
    r.push_back(u"END"_qs);
    return r;
}

// A file an hour old: the index keeps only files whose time is safely in the past.
bool Vieillir(const QString& chemin) {
    QFile f(chemin);
    // The modification time is set through the open file; setFileTime needs the file open. A
    // failure to open or to set the time returns false, and main then exits with 1.
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
}

qint64 Document(IndexSections& index, const QString& chemin, const std::vector<QString>& requetes,
                LectureSections lecture) {
    QElapsedTimer t;
    t.start();
    qsizetype total = 0;
    // The head is asked only with the first request and the trailer only with the last one.
    for (size_t i = 0; i < requetes.size(); ++i) {
        // The section sizes are summed so the results are used, and an empty document can be
        // reported.
        total +=
            ExtraireSection(
                index, QString(), chemin, requetes[i],
                {.avecEntete = i == 0, .avecFin = i + 1 == requetes.size(), .lecture = lecture})
                .size();
    }
    const qint64 ns = t.nsecsElapsed();
    if (total == 0) std::fprintf(stderr, "document vide !\n");
    return ns;
}

qint64 Lecture(const QString& chemin) {
    QElapsedTimer t;
    t.start();
    QStringList lignes;
    // The reference cost: read the file, decode it from Windows-1252 and split it into lines.
    LireLignes1252(chemin, lignes);
    const qint64 ns = t.nsecsElapsed();
    if (lignes.isEmpty()) std::fprintf(stderr, "fichier vide !\n");
    return ns;
}

qint64 LectureBrute(const QString& chemin) {
    QElapsedTimer t;
    t.start();
    QFile f(chemin);
    const QByteArray octets = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const qint64 ns = t.nsecsElapsed();
    if (octets.isEmpty()) std::fprintf(stderr, "fichier vide !\n");
    return ns;
}

// Takes its vector by value because it sorts it. It returns the element at size/2, which is the
// upper middle when the count is even.
double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Mediane(const std::function<qint64()>& mesure) {
    std::vector<double> v;
    // Converts nanoseconds to milliseconds.
    for (int i = 0; i < kTours; ++i) v.push_back(static_cast<double>(mesure()) / 1e6);
    return Mediane(std::move(v));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    if (!dossier.isValid()) return 1;
    const QStringList cles = Cles();
    const QByteArray contenu = Fichier(cles);
    const QString clair = dossier.path() + u"/Numero.Rtf"_qs;
    {
        QFile f(clair);
        // Any short write ends the run. The closing brace closes the file before it is enciphered
        // and aged.
        if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size()) return 1;
    }
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(2026);
    const QString jumeau = dossier.path() + u"/Chiffre.Ryy"_qs;
    // Writes the enciphered twin from the clear file. The fixed seed keeps the twin the same from
    // run to run.
    if (!ChiffrerFichier(clair, jumeau, dialogues, hasard)) return 1;
    // Both files are set an hour back so the index accepts them. Without this the index would keep
    // neither, and the run stops here.
    if (!Vieillir(clair) || !Vieillir(jumeau)) return 1;
    const std::vector<QString> requetes = Requetes(cles);
    IndexSections index;  // as the program's context holds one

    // The machine may be busy: the reading and the first document are measured in turn, and
    // the ratio is taken round by round.
    std::vector<double> lectures, froids, rapports;
    for (int i = 0; i < kTours; ++i) {
        const double l = static_cast<double>(Lecture(clair)) / 1e6;
        // Emptying the index makes this round's document build it again, which is the cold case
        // the target is about.
        index.oublier();
        const double d =
            static_cast<double>(Document(index, clair, requetes, LectureSections::Indexee)) / 1e6;
        lectures.push_back(l);
        froids.push_back(d);
        // Pairing each document with the reading just before it lets a slow moment weigh on both
        // at once.
        rapports.push_back(d / l);
    }
    const double lecture = Mediane(lectures);
    const double froid = Mediane(froids);
    const double rapport = Mediane(rapports);
    const double brute = Mediane([&] { return LectureBrute(clair); });
    // The last loop round left the index built for the clear file, so each of these rounds finds
    // it ready.
    const double chaud =
        Mediane([&] { return Document(index, clair, requetes, LectureSections::Indexee); });
    const double froidJumeau = Mediane([&] {
        // Cleared before every round, so each reading of the twin builds the index from scratch.
        index.oublier();
        return Document(index, jumeau, requetes, LectureSections::Indexee);
    });
    const double direct =
        Mediane([&] { return Document(index, clair, requetes, LectureSections::Directe); });

    std::printf("Fichier de textes : %lld octets, %lld sections ; document de %d requêtes\n",
                static_cast<long long>(contenu.size()), static_cast<long long>(cles.size()),
                kRequetes);
    std::printf("(médianes de %d tours, en millisecondes)\n", kTours);
    std::printf("  lecture du fichier une fois (octets, Windows-1252, lignes) : %8.2f\n", lecture);
    std::printf(
        "  document, index à construire (premier document)            : %8.2f  (%.2f × la lecture "
        "; objectif < 3)\n",
        froid, rapport);
    std::printf("  document, index déjà construit                              : %8.2f  (%.2f ×)\n",
                chaud, chaud / lecture);
    std::printf("    soit par requête, index construit (µs)                     : %8.1f\n",
                chaud * 1000 / kRequetes);
    std::printf("  document depuis le double chiffré, index à construire      : %8.2f  (%.2f ×)\n",
                froidJumeau, froidJumeau / lecture);
    std::printf("  document sans index (150 lectures du fichier)              : %8.2f  (%.2f ×)\n",
                direct, direct / lecture);
    std::printf("  pour mémoire, lecture des seuls octets du fichier          : %8.2f\n", brute);
    std::printf("Objectif %s.\n", rapport < 3 ? "atteint" : "manqué");
    // Exits with 1 when the target is missed, so a script can fail on it.
    return rapport < 3 ? 0 : 1;
}
