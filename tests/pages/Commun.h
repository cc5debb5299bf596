#pragma once
// Helpers shared by the page tests: persons, recording surfaces of a screen or a sheet, a page
// drawn on them, reading back a reduction written one character per cell, and "zelnum page".
#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <memory>

#include "pages/Page.h"
#include "persons/fiche/Person.h"
#include "support/DialoguesScriptes.h"
#include "support/SurfaceEnregistree.h"
#include "support/Zelnum.h"

namespace zel::essai {

inline Person Personne(int16_t type, const QStringList& noms, int16_t j, int16_t m, int16_t a) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = type;
    for (int i = 0; i < noms.size() && i < 7; ++i) p.definirNom(i, noms[i]);
    p.JourNaissance = j;
    p.MoisNaissance = m;
    p.AnneeNaissance = a;
    p.JourPrevision = 13;
    p.MoisPrevision = 12;
    p.AnneePrevision = 2026;
    return p;
}

inline Person Dupont() {
    return Personne(SaisieComplete, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984);
}

// Every kind of person the input form or a file can give, for the tables that draw a page for
// each of them: every kind (and kinds no form gives), forecast years before the birth and far
// after it, forecast months outside the year, names of 50 characters, empty first names, dates
// at the 16-bit edges.
inline std::vector<Person> PersonnesDifficiles() {
    constexpr int16_t min16 = std::numeric_limits<int16_t>::min();
    constexpr int16_t max16 = std::numeric_limits<int16_t>::max();
    const QString cinquante(50, u'W');
    const auto prevision = [](Person p, int16_t mois, int16_t annee) {
        p.MoisPrevision = mois;
        p.AnneePrevision = annee;
        return p;
    };
    return {
        Dupont(),
        Personne(SaisieMorale, {u"ACME"_qs}, 1, 1, 2000),
        Personne(SaisieSimplifiee, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984),
        Personne(SaisieTousPrenoms, {u"DUPONT"_qs, u"Jean"_qs, u"Paul"_qs}, 15, 3, 1984),
        Personne(5, {u"DUPONT"_qs, u"Jean"_qs}, 15, 3, 1984),
        Personne(-7, {u"DUPONT"_qs}, 15, 3, 1984),
        prevision(Dupont(), 12, 1900),
        prevision(Dupont(), 1, max16),
        prevision(Dupont(), min16, min16),
        prevision(Dupont(), max16, 0),
        Personne(SaisieComplete, {cinquante, cinquante, cinquante}, 29, 2, 2000),
        Personne(SaisieMorale, {cinquante}, 31, 12, 9999),
        Personne(SaisieComplete, {u"DUPONT"_qs, QString()}, 1, 1, 1),
        Personne(SaisieSimplifiee, {u"X"_qs, u"  "_qs}, 0, 0, 0),
        Personne(SaisieComplete, {u"Éléonore-Françoise d'Aÿ"_qs, u"Zoë"_qs}, min16, min16, min16),
        Personne(SaisieComplete, {u"1234 *"_qs, u"***"_qs}, max16, max16, max16),
        Personne(SaisieMorale, {u"B"_qs}, max16, min16, max16),
    };
}

// A screen picture of that many pixels at 96 dots per inch (15 twips a pixel); the recorder's
// characters are 100 twips wide and 200 high.
inline FeuilleEnregistree Ecran(int pixels) {
    FeuilleEnregistree f;
    f.largeurPapier = pixels * 15.0;
    f.hauteurPapier = pixels * 15.0 * 3 / 4;
    f.resolution = 96;
    return f;
}

inline ParametresPage Parametres(Support sortie, GenrePage genre, const Person& p,
                                 const Person& seconde = {}) {
    ParametresPage r;
    r.sortie = sortie;
    r.genre = genre;
    r.personne = p;
    r.seconde = seconde;
    r.aujourdhui = QDate(2026, 12, 13);
    return r;
}

// The characters printed on the row y from x to before xFin (one cell of `cellule` each), blanks
// where a cell holds nothing, as far as the last character printed there.
inline QString Rangee(const SurfaceEnregistree& s, double y, double x, double cellule = 100,
                      double xFin = 1e9) {
    std::map<long, QString> cases;
    for (const auto& e : s.elements) {
        if (e.genre != ElementDessine::Texte || std::abs(e.y1 - y) > 0.5 || e.x1 < x - 0.5 ||
            e.x1 >= xFin)
            continue;
        cases[std::lround((e.x1 - x) / cellule)] = e.texte;
    }
    QString t;
    for (const auto& [k, c] : cases) {
        while (t.size() < k) t += u' ';
        t += c;
    }
    return t;
}

// One page drawn on the recorder (a screen of `pixels` or a sheet), with the dialogues it may
// speak through.
struct PageEnregistree {
    SurfaceEnregistree s;
    DialoguesScriptes dialogues;
    std::unique_ptr<Page> page;
    bool dessinee = false;
    PageEnregistree(GenrePage genre, bool (*dessiner)(Page&), const Person& p, Support sortie,
                    int pixels)
        : s(sortie == Support::Ecran ? Ecran(pixels) : FeuilleEnregistree{}) {
        ParametresPage parametres = Parametres(sortie, genre, p);
        parametres.dialogues = &dialogues;
        page = std::make_unique<Page>(s, parametres);
        dessinee = dessiner(*page);
    }
    const ElementDessine* Texte(const QString& t) const { return s.Trouver(t); }
};

// "zelnum page ARGUMENTS", run as a user's script would.
inline test::Resultat ZelnumPage(const QStringList& arguments) {
    return test::Zelnum(u"page"_qs, arguments);
}

// The text pdftotext reads back from a PDF; empty, and the test failed, when it did not finish.
inline QString TexteDuPdf(const QString& pdftotext, const QString& pdf) {
    QProcess p;
    p.start(pdftotext, {pdf, u"-"_qs});
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext n'a pas fini de lire " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace zel::essai
