#include "pages/EtudeUnion.h"

#include <algorithm>
#include <cmath>

#include "core/BilanNom.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "pages/EtudeNaissance.h"
#include "services/Dialogues.h"

namespace zel {

namespace {

// The hot spots of one person's numbers.
struct PointsPersonne {
    int intime, expression, realisation, cheminDeVie, anneePersonnelle;
};
constexpr PointsPersonne PointsPremiere{4, 3, 5, 6, 16};
constexpr PointsPersonne PointsSeconde{20, 19, 21, 23, 22};

// What the page shows of one person besides the letters of the name.
struct BlocPersonne {
    QString nom;          // the display name the three name lines spell
    QString libelleDate;  // 15-3-1984
    long long valeurDate = 0;
    std::vector<LignePyramideUnion> pyramide;
    QString annee;  // "2026 = "
    QString ap;     // "AP 5"
};

BlocPersonne Bloc(const Person& p, int anneeEtude) {
    BlocPersonne b;
    b.nom = NomPersonne(0, p);
    b.libelleDate = QString::number(p.JourNaissance) + u"-"_qs + QString::number(p.MoisNaissance) +
                    u"-"_qs + QString::number(p.AnneeNaissance);
    // The life path's last steps: the long sum is left out, its two-digit reduction shown.
    b.valeurDate = Reduire(CheminDeVie(p).sommeRetenue, 99);
    b.pyramide = PyramideUnion(p);
    b.annee = QString::number(anneeEtude) + u" = "_qs;
    b.ap = u"AP "_qs + QString::number(AnneePersonnelleReduite(p, anneeEtude));
    return b;
}

void FinDeLigne(PageSurface& s) {
    s.CurrentY += s.TextHeight(u"X"_qs);
    s.CurrentX = 0;
}

double LargeurTexte(PageSurface& s, const QString& texte, bool gras) {
    const bool avant = s.FontBold;
    s.FontBold = gras;
    const double l = s.TextWidth(texte);
    s.FontBold = avant;
    return l;
}

// The widest pyramid line, at the surface's current font.
double LargeurPyramide(PageSurface& s, const std::vector<LignePyramideUnion>& lignes) {
    double l = 0;
    for (const auto& ligne : lignes) l = std::max(l, LargeurTexte(s, ligne.texte, ligne.gras));
    return l;
}

// How far right of its column a person's block reaches, at the page font: its name lines, its
// date line, its pyramid and its personal year.
double LargeurBloc(Page& page, const BlocPersonne& b) {
    PageSurface& s = page.surface;
    s.FontSize = page.TaillePage();
    const double lX = s.TextWidth(u"X"_qs);
    double l = 0;
    for (int mode : {1, 0, 2}) l = std::max(l, EtendueLigneNom(s, b.nom, mode, true));
    const double casesDate = std::trunc(0.5 + s.TextWidth(b.libelleDate) / lX);
    l = std::max(
        l, (casesDate + static_cast<double>(TexteReduction(b.valeurDate, 9, true).size())) * lX);
    l = std::max(l, LargeurPyramide(s, b.pyramide));
    l = std::max(l, s.TextWidth(b.annee) + LargeurTexte(s, b.ap, true));
    return l;
}

// One person's block from colonneX and the pen's height. Returns the right-most x it reaches.
double DessinerBloc(Page& page, const BlocPersonne& b, const PointsPersonne& points) {
    PageSurface& s = page.surface;
    const double colonne = page.geo.colonneX;
    s.FontSize = page.TaillePage();
    s.FontBold = false;

    // Vowel values above, the letters, then the values of all letters and of the consonants.
    // A long name's lines are drawn smaller: the pen then moves by their own rows (the font
    // each line leaves behind), so that the rows neither overlap nor drift apart.
    BilanNom bilan;
    double xDroite = colonne;
    xDroite = std::max(xDroite, LigneNom(page, bilan, points.intime, -1, 1, false, b.nom));
    s.CurrentY += 0.5 * s.TextHeight(u"X"_qs);
    xDroite = std::max(xDroite, LigneNom(page, bilan, points.expression, -1, 0, true, b.nom));
    s.CurrentY -= s.TextHeight(u"X"_qs);
    xDroite = std::max(xDroite, LigneNom(page, bilan, points.realisation, -1, 2, false, b.nom));
    s.FontSize = page.TaillePage();
    double droite = xDroite;

    FinDeLigne(s);
    page.AfficherNombre(points.cheminDeVie, b.libelleDate, b.valeurDate, 9, -2);
    droite = std::max(droite, s.CurrentX);
    FinDeLigne(s);
    FinDeLigne(s);

    // Centred under the name lines; a pyramid wider than a short name is centred on its own
    // width instead, so that it never starts left of the column.
    const double zone = std::max(xDroite - colonne, std::ceil(LargeurPyramide(s, b.pyramide)));
    for (const auto& ligne : b.pyramide) {
        if (ligne.texte.isEmpty()) {
            FinDeLigne(s);
        } else {
            page.ImprimerTexte(0, zone, ligne.gras, ligne.texte, 1);
        }
    }
    droite = std::max(droite, colonne + zone);

    FinDeLigne(s);
    page.ImprimerTexte(0, 0, false, b.annee, 0);
    page.ImprimerTexte(points.anneePersonnelle, -1, true, b.ap, 1);
    droite = std::max(droite, colonne + s.TextWidth(b.annee) + LargeurTexte(s, b.ap, true));
    return droite;
}

}  // namespace

std::vector<LignePyramideUnion> PyramideUnion(const Person& p) {
    const DateReduite r = ReduireDateNaissance(p);
    const std::array<int, 4> real = RealisationsDate(p);
    const auto n = [](long long v) { return QString::number(v); };
    const auto deuxChiffres = [&n](long long v) { return n(v).right(2); };
    QString annees1, annees2, annees3;
    // Without a life path (a date that gives none) the periods have no ends to date them by.
    if (const auto ages = AgesCycles(CheminDeVie(p).nombre)) {
        const long long naissance = p.AnneeNaissance;
        const long long e1 = naissance + ages->finRealisation1;
        const long long e2 = naissance + ages->finRealisation2;
        const long long e3 = naissance + ages->finRealisation3;
        annees1 = n(naissance) + u"-"_qs + deuxChiffres(e1) + u"    "_qs + n(e1) + u"-"_qs +
                  deuxChiffres(e2);
        annees2 = n(e2) + u"-"_qs + n(e3);
        annees3 = u"après "_qs + n(e3);
    }
    return {
        {n(r.mois) + u"    -    "_qs + n(r.jour) + u"    -    "_qs + n(r.annee), false},
        {n(real[0]) + QString(9, u' ') + n(real[1]), true},
        {annees1, false},
        {n(real[2]), true},
        {annees2, false},
        {n(real[3]), true},
        {annees3, false},
    };
}

bool DessinerUnion(Page& page) {
    const Person& premiere = page.parametres.personne;
    const Person& seconde = page.parametres.seconde;
    if (!page.PersonnePresente(seconde)) return false;
    PageSurface& s = page.surface;
    page.DebutPage();
    const bool papier = page.SurPapier();
    s.FontSize = page.TaillePage();
    s.FontBold = false;
    const double hX = s.TextHeight(u"X"_qs), lX = s.TextWidth(u"X"_qs);
    const double marge = page.geo.margeGauche;

    // Both personal years are those of the year the second person studies.
    const int anneeEtude = seconde.AnneePrevision;
    const BlocPersonne blocs[2] = {Bloc(premiere, anneeEtude), Bloc(seconde, anneeEtude)};

    // On the screen the persons stand side by side when both blocks fit across the frame at the
    // page's size; names too long for that put them one below the other, as on paper, rather
    // than squeeze them past reading.
    const double largeur1 = LargeurBloc(page, blocs[0]), largeur2 = LargeurBloc(page, blocs[1]);
    const bool colonnes =
        !papier && marge + largeur1 + 3 * lX + largeur2 <= page.geo.largeur - page.geo.margeDroite;
    double y0 = page.geo.hautCorps;
    if (!papier) {
        // A body that would run into the header starts below it.
        const double droite =
            marge + (colonnes ? largeur1 + 3 * lX + largeur2 : std::max(largeur1, largeur2));
        if (droite > page.geo.xEnTete - lX) y0 = std::max(y0, page.geo.yEnTete + hX);
    }

    s.CurrentY = y0;
    page.geo.colonneX = marge;
    const double droite1 = DessinerBloc(page, blocs[0], PointsPremiere);
    if (colonnes) {
        page.geo.colonneX = droite1 + 3 * lX;
        s.CurrentY = y0;
    } else {
        // The second person follows at the margin, below the first.
        page.geo.colonneX = marge;
    }
    DessinerBloc(page, blocs[1], PointsSeconde);
    page.geo.colonneX = 0;
    s.CurrentX = 0;
    page.FinPage();
    return true;
}

}  // namespace zel
