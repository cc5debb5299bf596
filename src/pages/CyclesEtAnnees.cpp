#include "pages/CyclesEtAnnees.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "core/Calendrier.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "core/Transits.h"
#include "pages/EtudeNaissance.h"
#include "services/Dialogues.h"
#include "services/Texte.h"

namespace zel {

namespace {

constexpr double TailleMinimale = 6.75;
// The years of life a page can show: the letters in transit are known that far.
constexpr int AnneesDeVie = 120;

// A letter essence as the pages write it: its sum, "/", the sum reduced to one digit.
QString TexteEssence(const QString& lettres, bool ordinales) {
    const int somme = EssenceLettres(lettres, ordinales);
    return QString::number(somme) + u"/"_qs + QString::number(Reduire(somme, 9));
}

// Everything both layouts write about one year of life n, calendar year D.
struct AnneeDeVie {
    int n = 0;
    int annee = 0;
    QString au, ap;
    QString essence;         // of year n; "..." in year 1
    QString maison;          // the house before the birthday; "." in year 1
    QString cyclePrecedent;  // "." in year 1
    QString maisonDecembre;  // the house after the birthday
    QString cycleSuivant;
    int ageDecembre = 0;
};

AnneeDeVie CalculerAnnee(const Person& p, const std::array<QString, AnneesDeTransit>& transits,
                         bool ordinales, int n) {
    AnneeDeVie a;
    a.n = n;
    a.annee = p.AnneeNaissance + n - 1;
    const int limite = p.TypeSaisie == SaisieSimplifiee ? 9 : 99;
    a.au = QString::number(Reduire(a.annee, 9));
    a.ap = QString::number(Reduire(AnneePersonnelle(p, a.annee), 9));
    const Maisons maisons = MaisonsAstrologiques(p, a.annee);
    if (n == 1) {
        a.essence = u"..."_qs;
        a.maison = u"."_qs;
        a.cyclePrecedent = u"."_qs;
    } else {
        a.essence = TexteEssence(transits[static_cast<size_t>(n - 1)], ordinales);
        a.maison = maisons.texteJanvier;
        a.cyclePrecedent =
            QString::number(Reduire(CycleAnniversaire(p.AnneeNaissance, a.annee - 1), limite));
    }
    a.maisonDecembre = maisons.texteDecembre;
    a.cycleSuivant = QString::number(Reduire(CycleAnniversaire(p.AnneeNaissance, a.annee), limite));
    a.ageDecembre = AgeAu(p, 31, 12, a.annee);
    return a;
}

// The measures both layouts share, taken once at the start of the page.
struct MiseEnPage {
    double h = 0;     // row height: the height of "X" at the page size
    double u = 0;     // unit width of the cells
    double lX = 0;    // width of "X"
    double y0 = 0;    // the body's top
    double yR = 0;    // the first row, on a multiple of h
    double yMax = 0;  // the last row that still ends inside the bottom margin
};

// The first row below `debut`: rows sit on multiples of the row height, one clear row below.
double PremiereRangee(double debut, double h) {
    return (std::floor((debut + h) / h) + 1) * h;
}

// The texts of the cells of a page, centred in their cells, their sides drawn apart as the
// long lines of a grid (a table of a hundred rows would otherwise draw thousands of short
// ones). A text wider than its cell, less a little air on either side, is shrunk as grid
// cells shrink theirs; one still too wide at the smallest size (years and ages of five
// digits) loses its runs of blanks and, if that is not enough, starts at the cell's left side
// rather than left of it, so that the first column never writes across the margin.
class TextesDesCases {
  public:
    explicit TextesDesCases(Page& page) : page(page), s(page.surface) {
        s.FontSize = page.TaillePage();
        air = s.TextWidth(u"X"_qs) / 6;
    }

    void Ecrire(const QString& texte, double x, double y, double l, double h, double taille,
                bool soulignerMaitres) {
        if (texte.isEmpty()) return;
        const double interieur = std::max(0.0, l - 2 * air);
        s.FontSize = taille;
        QString t = texte;
        double largeur = Largeur(t);
        double gauche = x + air, zone = interieur;
        if (largeur > interieur) {
            for (int n = 0; n < 6 && largeur > interieur && s.FontSize > TailleMinimale; ++n) {
                s.FontSize = std::max(TailleMinimale, s.FontSize - 1);
                largeur = Largeur(t);
            }
            if (largeur > interieur) {
                t = t.simplified();
                largeur = Largeur(t);
            }
            if (largeur > interieur) {
                gauche = x;
                zone = largeur;
            }
        }
        if (soulignerMaitres && AMotMaitre(t)) {
            page.DessinerCase(s.FontSize, t, gauche, y, zone, h, false, false, false, false, true);
            return;
        }
        s.CurrentX = gauche + (zone - largeur) / 2;
        s.CurrentY = y + 0.55 * (h - HauteurX());
        s.Print(t, true);
    }

  private:
    static bool AMotMaitre(const QString& t) {
        for (const QStringView mot : QStringView(t).tokenize(u' '))
            if (mot == u"11" || mot == u"22") return true;
        return false;
    }
    // The width of a text at the current size: the years of a page repeat the same few
    // numbers, and measuring a text costs as much as drawing it.
    double Largeur(const QString& t) {
        const auto cle = std::make_pair(s.FontSize, t);
        const auto trouvee = largeurs.find(cle);
        if (trouvee != largeurs.end()) return trouvee->second;
        const double l = s.TextWidth(t);
        largeurs.emplace(cle, l);
        return l;
    }
    // The height of "X" at the current size; a page uses only a few sizes.
    double HauteurX() {
        for (const auto& [taille, hauteur] : hauteurs)
            if (taille == s.FontSize) return hauteur;
        hauteurs.emplace_back(s.FontSize, s.TextHeight(u"X"_qs));
        return hauteurs.back().second;
    }

    Page& page;
    PageSurface& s;
    double air = 0;
    std::vector<std::pair<double, double>> hauteurs;
    std::map<std::pair<double, QString>, double> largeurs;
};

struct Colonne {
    double largeur = 0;  // twips
    int echantillon = 0;
    QString entete;
    double taille = 0;  // points, fixed for the page
};

void DessinerCycles(Page& page, const MiseEnPage& m, const std::vector<AnneeDeVie>& annees,
                    const std::array<QString, AnneesDeTransit>& transits, double g) {
    PageSurface& s = page.surface;
    const bool morale = page.parametres.personne.TypeSaisie == SaisieMorale;
    const int rc = static_cast<int>(transits[0].size());
    const double etroite = 1 - (g - 1) / 2;
    std::vector<Colonne> colonnes = {
        {etroite, 5, u"Age"_qs}, {g, rc, u"Lettres"_qs}, {etroite, 5, u"Essence"_qs},
        {0.5, 2, u"A.P."_qs},    {0.5, 2, u"A.U."_qs},   {1, 7, u"Année"_qs},
        {1, 6, u"M.Astr."_qs},   {1, 6, u"M.Astr."_qs},
    };
    if (morale) colonnes.erase(colonnes.begin() + 1, colonnes.begin() + 3);
    // The texts of every row, before anything is drawn: they decide the columns' sizes.
    std::vector<std::vector<QString>> lignes;
    lignes.reserve(annees.size());
    for (const AnneeDeVie& a : annees) {
        std::vector<QString> textes = {
            QString::number(a.n - 1) + u"-"_qs + QString::number(a.n),
            transits[static_cast<size_t>(a.n - 1)],
            a.essence,
            a.ap,
            a.au,
            QString::number(a.annee) + u"-"_qs +
                QStringLiteral("%1").arg(ModuloPositif(a.annee + 1, 100), 2, 10, QChar(u'0')),
            a.maison + u"."_qs + a.cyclePrecedent,
            a.maisonDecembre + u"."_qs + a.cycleSuivant,
        };
        if (morale) textes.erase(textes.begin() + 1, textes.begin() + 3);
        lignes.push_back(std::move(textes));
    }
    // One size per column for the whole page, so that every row of a column reads alike: the
    // widest text the column is meant to hold decides it, then the widest it does hold (a
    // cell never shrinks its own text below its column's size).
    const QString modele = u" XIXIXIXIXIX"_qs;
    s.FontSize = page.TaillePage();
    const double air = s.TextWidth(u"X"_qs) / 6;
    double largeurTable = 0;
    for (size_t k = 0; k < colonnes.size(); ++k) {
        Colonne& c = colonnes[k];
        c.largeur *= m.u;
        largeurTable += c.largeur;
        c.taille = page.TaillePage();
        s.FontSize = c.taille;
        const QString echantillon = modele.left(c.echantillon + 1);
        while (c.taille >= 7 && s.TextWidth(echantillon) > c.largeur) {
            c.taille = std::max(TailleMinimale, c.taille - 1);
            s.FontSize = c.taille;
        }
        // Texts that differ only in their digits are as wide (the page's fonts give every digit
        // the same advance): one of each form is measured.
        QSet<QString> formes, differents;
        for (const auto& textes : lignes) {
            QString forme = textes[k];
            for (QChar& c : forme)
                if (c.isDigit()) c = u'0';
            if (!formes.contains(forme)) {
                formes.insert(forme);
                differents.insert(textes[k]);
            }
        }
        const auto tropLarge = [&] {
            for (const QString& t : differents)
                if (s.TextWidth(t) > c.largeur - 2 * air) return true;
            return false;
        };
        for (int n = 0; n < 6 && c.taille > TailleMinimale && tropLarge(); ++n) {
            c.taille = std::max(TailleMinimale, c.taille - 1);
            s.FontSize = c.taille;
        }
    }
    TextesDesCases cases(page);
    const auto rangee = [&](double x, double y, const std::vector<QString>& textes, bool entete) {
        for (size_t k = 0; k < colonnes.size(); ++k) {
            const Colonne& c = colonnes[k];
            cases.Ecrire(textes[k], x, y, c.largeur, m.h, entete ? page.TaillePage() : c.taille,
                         true);
            x += c.largeur;
        }
    };
    // Every cell has its left, top and bottom sides, the last column its right side too: the
    // rows' lines across the table and the columns' lines down it.
    const auto grille = [&](double x, double yHaut, int rangees) {
        const QColor& trait = page.couleurs.traits;
        const double yBas = yHaut + rangees * m.h;
        for (int r = 0; r <= rangees; ++r)
            s.Line(x, yHaut + r * m.h, x + largeurTable, yHaut + r * m.h, trait);
        double xc = x;
        for (const Colonne& c : colonnes) {
            s.Line(xc, yHaut, xc, yBas, trait);
            xc += c.largeur;
        }
        s.Line(x + largeurTable, yHaut, x + largeurTable, yBas, trait);
    };
    // Where the second table column starts: beside the header, or below it when it would run
    // under it.
    const auto debutSeconde = [&](double x) {
        return PremiereRangee(2 * x >= page.geo.xEnTete ? page.geo.yEnTete : m.y0, m.h);
    };
    const double xSeconde = page.geo.margeGauche + largeurTable + 2 * m.lX;
    // How many years fit when no row starts below yMax.
    const auto placees = [&](double yMax) {
        const auto parColonne = [&](double y) {
            return y > yMax ? size_t{0} : static_cast<size_t>(std::floor((yMax - y) / m.h)) + 1;
        };
        return parColonne(m.yR) + parColonne(debutSeconde(xSeconde));
    };
    // A range that does not fit leaves a row under the tables for a line that says which
    // years are shown.
    double yMax = m.yMax;
    const bool coupee = placees(yMax) < annees.size();
    if (coupee) yMax -= m.h;

    std::vector<QString> entetes;
    for (const Colonne& c : colonnes) entetes.push_back(c.entete);
    double x = page.geo.margeGauche;
    double y = m.yR;
    double yHaut = y - m.h;
    bool deplacee = false;
    size_t dessinees = 0;
    rangee(x, yHaut, entetes, true);
    for (const auto& textes : lignes) {
        // A row that would start below the last one that fits goes to the top of a second
        // table column; when that one is full too, the remaining years are not shown.
        if (y > yMax) {
            if (deplacee) {
                page.rangeesOmises = true;
                break;
            }
            deplacee = true;
            grille(x, yHaut, static_cast<int>(std::lround((y - yHaut) / m.h)));
            x += largeurTable + 2 * m.lX;
            y = debutSeconde(x);
            yHaut = y - m.h;
            rangee(x, yHaut, entetes, true);
        }
        rangee(x, y, textes, false);
        y += m.h;
        ++dessinees;
    }
    grille(x, yHaut, static_cast<int>(std::lround((y - yHaut) / m.h)));
    if (coupee && dessinees > 0) {
        s.FontSize = page.TaillePage();
        s.FontBold = false;
        s.FontUnderline = false;
        s.CurrentX = page.geo.margeGauche;
        s.CurrentY = yMax + m.h;
        s.Print(u"Années montrées\u00a0: "_qs + QString::number(annees.front().annee) + u" à "_qs +
                    QString::number(annees[dessinees - 1].annee) + u" (demandées\u00a0: "_qs +
                    QString::number(annees.front().annee) + u" à "_qs +
                    QString::number(annees.back().annee) + u")"_qs,
                true);
    }
}

QString AgeEnMots(int age) {
    if (age >= 2) return QString::number(age) + u" ans"_qs;
    if (age == 1) return u"1 an"_qs;
    return {};
}

void DessinerParAnnee(Page& page, const MiseEnPage& m, const std::vector<AnneeDeVie>& annees,
                      const std::array<QString, AnneesDeTransit>& transits, bool ordinales) {
    PageSurface& s = page.surface;
    const Person& p = page.parametres.personne;
    const bool morale = p.TypeSaisie == SaisieMorale;
    const bool simplifiee = p.TypeSaisie == SaisieSimplifiee;
    const int rangees = morale ? 4 : 6;
    const double gauche = page.geo.margeGauche;
    // Beside the header the bands stop at its left end; a body that starts below the header
    // has the whole width.
    const double xFinBande =
        m.y0 >= page.geo.yEnTete ? page.geo.largeur - page.geo.margeDroite : page.geo.xEnTete;
    const double limite = page.geo.hauteur - page.geo.margeBas - rangees * m.h;
    const QColor& trait = page.couleurs.traits;
    TextesDesCases cases(page);
    double x = gauche;
    double yBande = m.yR;
    for (const AnneeDeVie& a : annees) {
        if (yBande >= limite) {
            page.rangeesOmises = true;
            break;
        }
        const QString annee = QString::number(a.annee);
        QString ligne1 = annee;
        if (!simplifiee) {
            const int ageJanvier = AgeAu(p, 1, 1, a.annee);
            ligne1 = (ageJanvier < 0 ? u"..."_qs : QString::number(ageJanvier) + u"a"_qs) +
                     u"   "_qs + annee + u"   "_qs + QString::number(a.ageDecembre) + u"a"_qs;
        }
        const QString lettresAvant = a.n >= 2 ? transits[static_cast<size_t>(a.n - 2)] : QString();
        const QString lettres = transits[static_cast<size_t>(a.n - 1)];
        struct Rangee {
            QString gauche, droite;
            bool soulignerMaitres = true;
        };
        std::vector<Rangee> bloc = {
            {{}, ligne1},
            {{}, a.ap},
            {a.maison, a.maisonDecembre},
            {a.cyclePrecedent, a.cycleSuivant, false},
        };
        if (!morale) {
            bloc.push_back({lettresAvant, lettres});
            if (simplifiee) {
                bloc.push_back({{}, AgeEnMots(a.ageDecembre), false});
            } else if (a.n == 1) {
                bloc.push_back({u"."_qs, TexteEssence(lettres, ordinales)});
            } else {
                bloc.push_back({TexteEssence(lettresAvant, ordinales), a.essence});
            }
        }
        // Every cell has four sides: the rows' lines across the block, its two sides down it,
        // and the line between the two cells of a row that has two. A row whose left text is
        // empty writes its right text in one cell two units wide.
        const double yBas = yBande + rangees * m.h;
        for (int r = 0; r <= rangees; ++r)
            s.Line(x, yBande + r * m.h, x + 2 * m.u, yBande + r * m.h, trait);
        s.Line(x, yBande, x, yBas, trait);
        s.Line(x + 2 * m.u, yBande, x + 2 * m.u, yBas, trait);
        double y = yBande;
        for (const Rangee& r : bloc) {
            if (r.gauche.isEmpty()) {
                cases.Ecrire(r.droite, x, y, 2 * m.u, m.h, page.TaillePage(), r.soulignerMaitres);
            } else {
                s.Line(x + m.u, y, x + m.u, y + m.h, trait);
                cases.Ecrire(r.gauche, x, y, m.u, m.h, page.TaillePage(), r.soulignerMaitres);
                cases.Ecrire(r.droite, x + m.u, y, m.u, m.h, page.TaillePage(), r.soulignerMaitres);
            }
            y += m.h;
        }
        // The bands stay left of the header: a block that would reach it starts a new band.
        if (x + 2 * m.u >= xFinBande - 2.3 * m.u) {
            x = gauche;
            yBande += (rangees + 1) * m.h;
        } else {
            x += 2.3 * m.u;
        }
    }
}

}  // namespace

std::optional<RefusPassage> VerifierPassage(const QString& debut, const QString& fin,
                                            int anneeNaissance) {
    const double d = ValeurTexte(debut), f = ValeurTexte(fin);
    if (d < anneeNaissance) {
        return RefusPassage{
            u"L'année de départ des prévisions ne peut être antérieure à la "
            u"date de naissance ("_qs +
                QString::number(anneeNaissance) + u")"_qs,
            ChampPassage::Debut};
    }
    if (d > f) {
        return RefusPassage{
            u"L'année de fin des prévisions ne peut être antérieure à l'année "
            u"de début des prévisions"_qs,
            ChampPassage::Fin};
    }
    return std::nullopt;
}

PlageAnnees PlageDeLaPersonne(const Person& p, bool parAnnee) {
    return parAnnee ? PlageAnnees{p.AnDebutAnnees, p.AnFinAnnees}
                    : PlageAnnees{p.AnDebutCycles, p.AnFinCycles};
}

bool DessinerCyclesLettres(Page& page, bool parAnnee) {
    const Person& p = page.parametres.personne;
    if (!page.PersonnePresente(p)) return false;
    page.parametres.genre = parAnnee ? GenrePage::AnneeParAnnee : GenrePage::CyclesLettres;
    PageSurface& s = page.surface;
    page.DebutPage();
    const std::array<QString, AnneesDeTransit> transits = TransitsLettres(p);
    const bool ordinales = page.parametres.essencesOrdinales;
    const PlageAnnees plage = PlageDeLaPersonne(p, parAnnee);

    MiseEnPage m;
    m.y0 = page.geo.hautCorps;
    s.CurrentY = m.y0;
    s.FontSize = page.TaillePage();
    s.FontUnderline = false;
    s.FontBold = false;
    m.h = s.TextHeight(u"X"_qs);
    m.yMax = page.geo.hauteur - page.geo.margeBas - m.h;
    const qsizetype rc = transits[0].size();
    const double g = rc <= 5 ? 1 : rc <= 7 ? 1.25 : 1.5;
    // The units of the first table column, or of a year's block.
    const double unites = parAnnee ? 2 : p.TypeSaisie == SaisieMorale ? 1 - (g - 1) / 2 + 4 : 7;
    const auto mesurer = [&] {
        m.lX = s.TextWidth(u"X"_qs);
        m.u = page.geo.largeur / (page.SurPapier() ? 17 : 15);
        m.yR = PremiereRangee(m.y0, m.h);
        // A range that fits in one column of rows gets cells a fifth wider.
        if (std::floor((m.yMax - m.yR) / m.h) >= static_cast<double>(plage.fin) - plage.debut) {
            m.u *= 1.2;
            m.lX *= 1.2;
        }
    };
    mesurer();
    // Names so long that the header reaches the first column: the body starts below the header
    // on the screen too, as it does on paper for a long family name.
    if (m.y0 < page.geo.yEnTete &&
        page.geo.margeGauche + unites * m.u > page.geo.xEnTete - s.TextWidth(u"X"_qs)) {
        m.y0 = page.geo.yEnTete;
        mesurer();
    }

    std::vector<AnneeDeVie> annees;
    for (int n = 1; n <= AnneesDeVie; ++n) {
        const int annee = p.AnneeNaissance + n - 1;
        if (annee < plage.debut || annee > plage.fin) continue;
        annees.push_back(CalculerAnnee(p, transits, ordinales, n));
    }
    if (parAnnee) {
        DessinerParAnnee(page, m, annees, transits, ordinales);
    } else {
        DessinerCycles(page, m, annees, transits, g);
    }
    s.FontSize = page.TaillePage();
    s.FontUnderline = false;
    s.FontBold = false;
    page.FinPage();
    return true;
}

}  // namespace zel
