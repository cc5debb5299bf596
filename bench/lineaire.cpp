// Measures how the text engine's costs grow with its input: each measure is taken at three
// sizes, each four times the previous one. A linear cost grows about four times from one
// size to the next; a quadratic one sixteen times.
//   cmake -S . -B build-mesure -DCMAKE_BUILD_TYPE=Release -DZEL_BENCHMARKS=ON -DZEL_TESTS=OFF
//   cmake --build build-mesure --target mesure_lineaire && build-mesure/bin/mesure_lineaire
// With "--fichier CHEMIN MO" it only writes a text file of about MO megabytes (whose last
// section "CIBLE" is found after the whole file), for measuring the memory of the zelnum
// commands with /usr/bin/time -v.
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
#include "support/DialoguesScriptes.h"

using namespace zel;

namespace {

const QByteArray kPhrase =
    "Le nombre |03 r\\'e9v\\'e8le une nature ind\\'e9pendante, curieuse et mobile ; "
    "{\\b l'expression} demande de la libert\\'e9 et du mouvement.\\par";

// A text file of `sections` ordinary sections followed by the section "CIBLE", whose key line
// holds `motsControle` control words.
QByteArray FichierTextes(int sections, int lignesParSection, int motsControle) {
    QByteArray f =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
        "\\pard\\plain\\f1\\fs22\r\n_DEBUT\r\n";
    for (int s = 0; s < sections; ++s) {
        f += "_SECTION " + QByteArray::number(s) + "\\par\r\n";
        for (int i = 0; i < lignesParSection; ++i) f += kPhrase + "\r\n";
    }
    f += "_CIBLE";
    f.reserve(f.size() + motsControle * 5 + 64);
    for (int i = 0; i < motsControle; ++i) f += "\\f1 ";
    f += "\\par\r\n";
    for (int i = 0; i < lignesParSection; ++i) f += kPhrase + "\r\n";
    f += "_FIN\r\n}\r\n";
    return f;
}

// A file an hour old: the index keeps only files whose time is safely in the past.
bool Vieillir(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
}

bool EcrireOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        return false;
    f.close();
    return Vieillir(chemin);
}

// Median of `tours` runs, in milliseconds.
double Mesurer(int tours, const std::function<void()>& travail) {
    std::vector<double> v;
    for (int i = 0; i < tours; ++i) {
        QElapsedTimer t;
        t.start();
        travail();
        v.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Ligne(const char* quoi, const char* unite, const std::vector<long long>& tailles,
           const std::vector<double>& ms) {
    std::printf("  %-44s", quoi);
    for (size_t i = 0; i < ms.size(); ++i) {
        std::printf("  %9lld %s : %10.2f ms", tailles[i], unite, ms[i]);
        if (i > 0) std::printf(" (×%.1f)", ms[i] / std::max(ms[i - 1], 1e-6));
    }
    std::printf("\n");
}

// ---- The calls measured (kept together: they follow the engine's interface). ----

// What the measures ask of the engine, with the index a program's context would own.
struct Moteur {
    IndexSections index;

    QString Section(const QString& chemin, const QString& cle, LectureSections lecture) {
        return ExtraireSection(index, QString(), chemin, cle, {.lecture = lecture});
    }
    void OublierIndex() { index.oublier(); }
};

bool Jumeau(const QString& clair, const QString& jumeau) {
    DialoguesScriptes dialogues;
    QRandomGenerator hasard(2026);
    return ChiffrerFichier(clair, jumeau, dialogues, hasard) && Vieillir(jumeau);
}

// ---- Measures. ----

void MotsControle() {
    std::vector<long long> tailles = {8000, 32000, 128000};
    std::vector<double> ms;
    for (const long long n : tailles) {
        QString ligne = u"_CLE"_qs;
        for (long long i = 0; i < n; ++i) ligne += u"\\f1 "_qs;
        ligne += u"texte"_qs;
        ms.push_back(Mesurer(3, [&] {
            if (OterMotsControle(ligne) != u"_CLEtexte"_qs) std::fprintf(stderr, "faux !\n");
        }));
    }
    Ligne("mots de contrôle ôtés d'une ligne", "mots", tailles, ms);
}

void Decodage() {
    std::vector<long long> tailles = {1 << 20, 1 << 22, 1 << 24};
    std::vector<double> ms1252, msLatin1;
    QRandomGenerator hasard(1252);
    for (const long long n : tailles) {
        // French text: mostly ASCII, accents, and now and then a typographic apostrophe or
        // dash from the 0x80..0x9F range.
        QByteArray octets;
        octets.reserve(n);
        while (octets.size() < n) {
            octets += kPhrase;
            octets += hasard.bounded(4) == 0 ? "\x92\xE9\x96 " : "\xE9\xE8 ";
        }
        octets.truncate(n);
        ms1252.push_back(Mesurer(5, [&] {
            if (DepuisWindows1252(octets).size() != n) std::fprintf(stderr, "faux !\n");
        }));
        msLatin1.push_back(Mesurer(5, [&] {
            if (QString::fromLatin1(octets).size() != n) std::fprintf(stderr, "faux !\n");
        }));
    }
    Ligne("décodage Windows-1252", "o", tailles, ms1252);
    Ligne("pour mémoire : QString::fromLatin1", "o", tailles, msLatin1);
    std::printf("  %-44s", "rapport Windows-1252 / fromLatin1");
    for (size_t i = 0; i < tailles.size(); ++i) std::printf("  %.1f", ms1252[i] / msLatin1[i]);
    std::printf("\n");
}

void Fichiers(Moteur& moteur, const QString& dossier) {
    // The key line's control words and the file's body grow together.
    const std::vector<int> mots = {8000, 32000, 128000};
    std::vector<long long> tailles;
    std::vector<double> direct, indexe, chiffrer, jumeauFroid, jumeauChaud, clairChaud;
    for (const int n : mots) {
        const QString clair = dossier + u"/Textes%1.Rtf"_qs.arg(n);
        const QString jumeau = dossier + u"/Jumeau%1.Ryy"_qs.arg(n);
        const QByteArray contenu = FichierTextes(n / 400, 40, n);
        tailles.push_back(contenu.size());
        if (!EcrireOctets(clair, contenu)) return;
        const int tours = 3;
        direct.push_back(Mesurer(tours, [&] {
            if (moteur.Section(clair, u"CIBLE"_qs, LectureSections::Directe).isEmpty())
                std::fprintf(stderr, "section absente !\n");
        }));
        indexe.push_back(Mesurer(tours, [&] {
            moteur.OublierIndex();
            moteur.Section(clair, u"CIBLE"_qs, LectureSections::Indexee);
        }));
        chiffrer.push_back(Mesurer(tours, [&] {
            if (!Jumeau(clair, jumeau)) std::fprintf(stderr, "double non écrit !\n");
        }));
        // A document: every section of the file asked for in turn, from the twin and from the
        // clear file, once the index is built.
        QStringList cles;
        for (int s = 0; s < n / 400; ++s) cles << u"SECTION %1"_qs.arg(s);
        const auto document = [&](const QString& chemin) {
            for (const QString& c : cles) moteur.Section(chemin, c, LectureSections::Indexee);
        };
        jumeauFroid.push_back(Mesurer(tours, [&] {
            moteur.OublierIndex();
            document(jumeau);
        }));
        jumeauChaud.push_back(Mesurer(tours, [&] { document(jumeau); }));
        document(clair);  // its index built first, as for the twin
        clairChaud.push_back(Mesurer(tours, [&] { document(clair); }));
        QFile::remove(jumeau);
        QFile::remove(clair);
    }
    Ligne("section lue directement (ligne de clé longue)", "o", tailles, direct);
    Ligne("section, index à construire", "o", tailles, indexe);
    Ligne("chiffrer (double écrit)", "o", tailles, chiffrer);
    Ligne("document depuis le double, index à construire", "o", tailles, jumeauFroid);
    Ligne("document depuis le double, index construit", "o", tailles, jumeauChaud);
    Ligne("pour mémoire : même document, fichier clair", "o", tailles, clairChaud);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == u"--fichier"_qs) {
        const long long mo = args[3].toLongLong();
        const int lignes = static_cast<int>(mo * (1 << 20) / (kPhrase.size() + 2) / 1000);
        return EcrireOctets(args[2], FichierTextes(1000, std::max(lignes, 1), 1000)) ? 0 : 1;
    }
    QTemporaryDir dossier;
    if (!dossier.isValid()) return 1;
    std::printf(
        "Coût selon la taille de l'entrée (médianes, millisecondes ; ×4 par taille = "
        "linéaire)\n");
    MotsControle();
    Decodage();
    Moteur moteur;
    Fichiers(moteur, dossier.path());
    return 0;
}
