// Whatever is typed in the boxes, the calculation ends with a result or a message, and the
// result keeps the shape every sheet relies on.
#include <gtest/gtest.h>

#include <random>

#include "second_method/calcul/CorCharte.h"
#include "second_method/calcul/CorGraphique.h"
#include "second_method/calcul/CorGrilleKarmique.h"

namespace zel {
namespace {

// Runs the chart calculation on 1500 sets of random box contents from a seeded generator and
// checks that each outcome is a refusal or a result with the expected shape. Hasard draws names
// and digit strings. Compose and LettresDe recount the A–Z letters the grids must hold, and Somme
// adds up any range of ints. When a chart succeeds, it is passed on to the forecasting graph, the
// milestones, the personal days and the karmic grid, using a random forecast year and month.
class Hasard {
  public:
    explicit Hasard(unsigned graine) : gen_(graine) {}
    // Both bounds are inclusive, so a test such as entre(0, 10) == 0 holds about one time in
    // eleven.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }

    QString nom() {
        static const QString lettres =
            u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzéèêëàâäçñÿŸÉÈœŒæÆßµ -'_[{~0123456789*"_qs;
        QString n;
        // About one name in eleven is 51 to 400 characters long; the others are 0 to 50.
        const int longueur = entre(0, 10) == 0 ? entre(51, 400) : entre(0, 50);
        for (int i = 0; i < longueur; ++i) {
            if (entre(0, 30) == 0) {
                // One character in 31 is any nonzero UTF-16 unit, so the calculation also meets
                // unpaired surrogates and unassigned code points.
                n += QChar(
                    static_cast<char16_t>(entre(1, 0xFFFF)));  // anything, lone surrogates too
            } else {
                n += lettres[entre(0, static_cast<int>(lettres.size()) - 1)];
            }
        }
        return n;
    }

    QString boiteDate(int chiffresMax) {
        QString t;
        // About one box in thirteen gets 19 to 30 digits, which can go past the range of a 64-bit
        // integer.
        const int longueur = entre(0, 12) == 0 ? entre(19, 30) : entre(0, chiffresMax);
        for (int i = 0; i < longueur; ++i) t += QChar(u'0' + entre(0, 9));
        // About one box in sixteen has a digit replaced by 'x', so its text is no longer a number.
        // An empty box is skipped because it has no index to pick.
        if (entre(0, 15) == 0 && !t.isEmpty()) t[entre(0, static_cast<int>(t.size()) - 1)] = u'x';
        return t;
    }

  private:
    std::mt19937 gen_;
};

// The calculation reads each name in its composed form (a letter and a combining accent
// typed apart are one accented letter).
QString Compose(const QString& nom) {
    return nom.normalized(QString::NormalizationForm_C);
}

int LettresDe(const std::array<QString, NombreNomsCor>& noms, int jusquA) {
    int n = 0;
    for (int i = 0; i < jusquA; ++i) {
        // Only A–Z is counted after PlierNom has folded the composed name. Characters outside that
        // range add nothing to the total the grids are expected to match.
        for (QChar c : PlierNom(Compose(noms[static_cast<size_t>(i)]))) n += c >= u'A' && c <= u'Z';
    }
    return n;
}

// The auto parameter makes this a template, so it takes std::array or QList alike; each element is
// read as an int.
int Somme(const auto& tableau) {
    int s = 0;
    for (int v : tableau) s += v;
    return s;
}

// Accepts a blank followed by a digit, such as " 5", or two digits joined by a slash, such as
// "3/7". Only 1 to 9 count as digits; zero is always rejected.
bool EssenceValide(const QString& e) {
    const auto chiffre = [](QChar c) { return c >= u'1' && c <= u'9'; };
    if (e.size() == 2) return e[0] == u' ' && chiffre(e[1]);
    return e.size() == 3 && chiffre(e[0]) && e[1] == u'/' && chiffre(e[2]);
}

TEST(CorRobustesse, SaisiesAuHasard) {
    Hasard h(20240615);
    int reussis = 0;
    for (int essai = 0; essai < 1500; ++essai) {
        CorSaisieCharte s;
        // One name in four is left empty, so the AucuneDonnee path runs whenever the NomN name
        // draws empty.
        for (QString& n : s.noms) n = h.entre(0, 3) == 0 ? QString() : h.nom();
        // Mostly dates the calculation accepts, so that the checks of a result count.
        s.jour = h.entre(0, 4) ? QString::number(h.entre(1, 31)) : h.boiteDate(3);
        s.mois = h.entre(0, 4) ? QString::number(h.entre(1, 12)) : h.boiteDate(3);
        // Half the years have at most 4 digits and the other half up to 18, so years past any
        // accepted range appear too.
        s.annee = h.boiteDate(h.entre(0, 1) ? 4 : 18);
        const CorCharte c = Calculer(s);
        SCOPED_TRACE(essai);

        if (s.noms[NomN].isEmpty()) {
            EXPECT_EQ(c.etat, EtatCalculCor::AucuneDonnee);
            continue;
        }
        // Grids: every letter counted once by value, once by plane and once by type.
        const int lettres = LettresDe(s.noms, NombreNomsCor);
        EXPECT_EQ(Somme(c.GrilleUS.valeurs), lettres);
        EXPECT_EQ(
            c.GrilleUS.plans[0] + c.GrilleUS.plans[1] + c.GrilleUS.plans[2] + c.GrilleUS.plans[3],
            lettres);
        // Planes 0 to 3 and planes 4 to 6 each partition the same letters, so each group must add
        // up to the full count on its own.
        EXPECT_EQ(c.GrilleUS.plans[4] + c.GrilleUS.plans[5] + c.GrilleUS.plans[6], lettres);
        // The EU grid only takes the names before NomP1.
        EXPECT_EQ(Somme(c.GrilleEU.valeurs), LettresDe(s.noms, NomP1));
        for (int i = 0; i < NombreNomsCor; ++i) {
            const CorResultatNom& r = c.nom(i);
            EXPECT_EQ(r.voyelles.size() + r.consonnes.size(),
                      Compose(s.noms[static_cast<size_t>(i)]).size());
        }

        if (c.etat == EtatCalculCor::DateRefusee) {
            const ErreurDateCor& e = c.erreurDate;
            EXPECT_NE(e.champ, ChampDateCor::Aucun);
            // A refused date always names its box and carries either a message or a position past
            // zero.
            EXPECT_TRUE(!e.message.isEmpty() || e.position > 0);
            continue;
        }
        ASSERT_EQ(c.etat, EtatCalculCor::Reussi);
        ++reussis;
        EXPECT_TRUE(c.d >= 1 && c.d <= 31 && c.m >= 1 && c.m <= 12 && c.y >= 0);
        for (const QString* k : {&c.KhCV, &c.KhNI, &c.KhNREA, &c.KhNE, &c.KhElan, &c.KhElan2,
                                 &c.KhExp, &c.KhExp2, &c.KhMoiIntime, &c.KhMoiIntime2}) {
            EXPECT_TRUE(k->isEmpty() || *k == u"K"_qs);
        }
        EXPECT_TRUE(c.CV >= 1 && (c.CV <= 9 || c.CV == 11 || c.CV == 22)) << c.CV;

        const CorExcursion& e = c.excursion;
        ASSERT_EQ(e.lignes.size(), 100u);
        ASSERT_EQ(e.texteLignes.size(), 100);
        for (const SequenceLettresCor& q : e.sequences) EXPECT_LE(q.TotalLettres.size(), 108);
        // The widths of columns 15 and 16 assume two-digit values, so they are checked only when
        // every one of these totals is at most 99.
        const bool anneeCourte = c.TotalRedAA <= 99 && e.realisations[1] <= 99 &&
                                 e.realisations[2] <= 99 && e.realisations[3] <= 99;
        for (const LigneExcursionCor& l : e.lignes) {
            EXPECT_EQ(l[0].size(), 2);
            for (int k = 1; k <= 7; ++k) EXPECT_LE(l[k].size(), 1);
            EXPECT_EQ(l[8].size(), 3);
            EXPECT_EQ(l[10].size(), 3);
            EXPECT_EQ(l[12].size(), 4);
            if (anneeCourte) {
                EXPECT_EQ(l[15].size(), 6);
                EXPECT_EQ(l[16].size(), 7);
            }
            // toInt gives 0 for text that is not a number, and 0 is inside the accepted range.
            const int arc = l[17].trimmed().toInt();
            EXPECT_TRUE(arc >= 0 && arc <= 22) << arc;
        }

        // The forecasting sheets for a study date the dialog accepts.
        const int anneePrevision = h.entre(100, 2800);
        const CorGraphiqueAnnuel g = PreparerGraphique(c, anneePrevision);
        for (const CorAnneeGraphique& a : g.annees) {
            for (const QString& ess : a.EssencesMois)
                EXPECT_TRUE(EssenceValide(ess)) << ess.toStdString();
        }
        // The milestones are computed from the year before the forecast year, so each one falls in
        // that year or the forecast year itself.
        const auto jalons = CalculerJalons(c.d, c.m, anneePrevision - 1);
        if (jalons) {
            for (const DateJalon& j : *jalons) {
                EXPECT_TRUE(j.mois >= 1 && j.mois <= 12 && j.jour >= 1 && j.jour <= 31);
                EXPECT_TRUE(j.annee == anneePrevision - 1 || j.annee == anneePrevision);
            }
        }
        const int moisPrevision = h.entre(1, 12);
        const CorJoursPersonnels jours = JoursPersonnels(c, moisPrevision, anneePrevision);
        // The result holds either a message and no lines, or no message and at least 28 lines.
        EXPECT_TRUE(jours.message.isEmpty() ? jours.lignes.size() >= 28 : jours.lignes.isEmpty());

        const CorGrilleKarmique k = GrilleKarmique(s.noms[NomN], s.noms[NomPU], c.d, c.m, c.y);
        EXPECT_EQ(k.AnneesPerso.size(), 100);
        EXPECT_EQ(k.ColAU.size(), 100);
    }
    // The random boxes must also give enough accepted dates for the checks above to count.
    EXPECT_GT(reussis, 300);
}

}  // namespace
}  // namespace zel
