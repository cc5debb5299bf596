// mesure_pages: time to draw the chart pages (birth, year, months and days, letter cycles, year by
// year, union with a second person) for a few persons, on a screen picture 1920 pixels wide and on
// an A4 PDF page. Targets: a quarter of a 16 ms frame on the screen (4 ms), 50 ms for a PDF page.
// Prints the median of several runs per person and target. A page name keeps that page only, and
// "ecran" or "pdf" that target only (to profile one drawing, e.g. under callgrind).
//   mesure_pages [REPETITIONS [PAGE [ecran|pdf]]]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "pages/CyclesEtAnnees.h"
#include "pages/EtudeAnnee.h"
#include "pages/EtudeNaissance.h"
#include "pages/EtudeUnion.h"
#include "pages/MoisJours.h"
#include "pages/Page.h"
#include "surface/SurfacePeintre.h"

namespace {

using namespace zel;

Person Personne(int16_t type, const QStringList& noms, int16_t j, int16_t m, int16_t a) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = type;
    for (int i = 0; i < noms.size(); ++i) p.definirNom(i, noms[i]);
    p.JourNaissance = j;
    p.MoisNaissance = m;
    p.AnneeNaissance = a;
    // December: the months and days page lists 31 days.
    p.MoisPrevision = 12;
    p.AnneePrevision = 2026;
    // The multi-year pages over the whole life: as many rows and blocks as a page holds.
    p.AnDebutCycles = p.AnDebutAnnees = a;
    p.AnFinCycles = p.AnFinAnnees = static_cast<int16_t>(a + 119);
    return p;
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of each run of `dessiner`.
std::vector<double> Mesurer(int repetitions, const std::function<void()>& dessiner) {
    std::vector<double> temps;
    dessiner();  // fonts loaded and caches filled before the runs that count
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        dessiner();
        temps.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return temps;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QString seulePage = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString seulSupport = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool ecranMesure = seulSupport.isEmpty() || seulSupport == u"ecran"_qs;
    const bool pdfMesure = seulSupport.isEmpty() || seulSupport == u"pdf"_qs;
    const struct {
        const char* nom;
        Person personne;
    } personnes[] = {
        {"complète",
         Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs, u"Pierre"_qs}, 15, 3, 1984)},
        {"simplifiée", Personne(SaisieSimplifiee, {u"MARTIN"_qs, u"Zoé"_qs}, 31, 12, 1999)},
        {"société", Personne(SaisieMorale, {u"SOLEIL ET LUNE"_qs}, 1, 4, 1990)},
        {"noms de 50",
         Personne(SaisieComplete, {QString(50, u'W'), QString(50, u'M')}, 29, 2, 2000)},
    };
    // The union page sets each person beside the same second one.
    const Person seconde =
        Personne(SaisieComplete, {u"MARTIN"_qs, u"Zoé"_qs, u"Anne"_qs}, 31, 12, 1999);
    QTemporaryDir dossier;
    const auto colonne = [](const QString& t, int largeur) {
        return t.leftJustified(largeur).toUtf8();
    };
    const struct {
        const char* nom;
        GenrePage genre;
        std::function<bool(Page&)> dessiner;
    } pages[] = {
        {"naissance", GenrePage::Naissance, DessinerEtudeNaissance},
        {"année", GenrePage::Annee, DessinerEtudeAnnee},
        {"mois", GenrePage::MoisJours, DessinerMoisJours},
        {"union", GenrePage::Union, DessinerUnion},
        {"cycles", GenrePage::CyclesLettres,
         [](Page& page) { return DessinerCyclesLettres(page, false); }},
        {"annees", GenrePage::AnneeParAnnee,
         [](Page& page) { return DessinerCyclesLettres(page, true); }},
    };
    std::printf("%s %s %s %s\n", colonne(u"page"_qs, 10).constData(),
                colonne(u"personne"_qs, 12).constData(),
                colonne(u"écran 1920 (ms)"_qs, 16).constData(), "PDF A4 (ms)");
    double pireEcran = 0, pirePdf = 0;
    for (const auto& [nomPage, genre, dessiner] : pages) {
        if (!seulePage.isEmpty() && seulePage != QString::fromUtf8(nomPage)) continue;
        for (const auto& [nom, personne] : personnes) {
            ParametresPage parametres;
            parametres.genre = genre;
            parametres.personne = personne;
            parametres.seconde = seconde;
            parametres.aujourdhui = QDate(2026, 12, 13);
            SurfaceImage image(QSize(1920, 1440), 96);
            const double ecran = !ecranMesure ? 0 : Mediane(Mesurer(repetitions, [&] {
                parametres.sortie = Support::Ecran;
                Page page(image, parametres);
                dessiner(page);
                // The picture as the window shows it: the painter hands its drawing over.
                image.Image();
            }));
            const double pdf = !pdfMesure ? 0 : Mediane(Mesurer(repetitions, [&] {
                QPrinter imprimante(QPrinter::HighResolution);
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(dossier.filePath(u"page.pdf"_qs));
                imprimante.setPageSize(QPageSize(QPageSize::A4));
                SurfaceImprimante surface(imprimante);
                parametres.sortie = Support::Papier;
                Page page(surface, parametres);
                dessiner(page);
            }));
            pireEcran = std::max(pireEcran, ecran);
            pirePdf = std::max(pirePdf, pdf);
            std::printf("%s %s %s %.2f\n", colonne(QString::fromUtf8(nomPage), 10).constData(),
                        colonne(QString::fromUtf8(nom), 12).constData(),
                        colonne(QString::number(ecran, 'f', 2), 16).constData(), pdf);
        }
    }
    std::printf("pire : écran %.2f ms (objectif 4), PDF %.2f ms (objectif 50)\n", pireEcran,
                pirePdf);
    return pireEcran <= 4 && pirePdf <= 50 ? 0 : 1;
}
