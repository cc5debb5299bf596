#include "pages/MoisJours.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NombresTemps.h"
#include "pages/EtudeNaissance.h"
#include "services/Dates.h"
#include "services/Dialogues.h"

namespace zel {

namespace {

constexpr int LongueurLibelle = 21;

// The pen to the start of the next line, one text line lower.
void FinDeLigne(PageSurface& s) {
    s.CurrentY += s.TextHeight(u"X"_qs);
    s.CurrentX = 0;
}

// The cell from which a column's reductions start: every label holds 21 characters, yet in the
// page's font blanks and letters are not as wide as one another, so the widest label decides
// for the whole column and the reductions stand one under the other.
double CaseReductions(PageSurface& s, double lX, const QStringList& libelles) {
    double cases = 0;
    for (const QString& l : libelles)
        cases = std::max(cases, std::trunc(0.5 + s.TextWidth(l) / lX));
    return cases;
}

// A label at colonneX and the reduction of `valeur` (limit 9, no mark) from cell `cases`, in
// cells of lX by hX at the page size. Thirty-one days of two numbers each: the sizes are measured
// once for the page rather than for every number.
void Nombre(Page& page, int point, const QString& libelle, long long valeur, double cases,
            double lX, double hX) {
    PageSurface& s = page.surface;
    s.FontSize = page.TaillePage();
    s.CurrentX = page.geo.colonneX;
    s.Print(libelle, true);
    page.AfficherReduction(point, page.TaillePage(), lX, hX, cases, valeur, 9, -2);
}

}  // namespace

QString LibelleJour(int jour) {
    return u"%1: Jour Personnel"_qs.arg(jour, 2, 10, QChar(u'0'));
}

QString LibelleMoisJours(const QString& libelle) {
    return libelle.leftJustified(LongueurLibelle, u' ', true);
}

bool DessinerMoisJours(Page& page) {
    const Person& p = page.parametres.personne;
    if (!page.PersonnePresente(p)) return false;
    PageSurface& s = page.surface;
    page.DebutPage();
    s.FontSize = page.TaillePage();
    s.FontBold = false;
    const double hX = s.TextHeight(u"X"_qs), lX = s.TextWidth(u"X"_qs);
    const double marge = page.geo.margeGauche;
    const double xEssence = marge + 37 * lX;

    const int annee = p.AnneePrevision, mois = p.MoisPrevision;
    const int py = AnneePersonnelleReduite(p, annee);
    const int pm = MoisPersonnel(py, mois);
    const int jours = JoursDansMois(mois, annee);
    const long long moisPersonnel = static_cast<long long>(py) + mois;
    const long long essenceMensuelle = static_cast<long long>(py) + pm;

    const QString libelleMois = LibelleMoisJours(u"Mois Personnel"_qs);
    const QString libelleEssenceMois = LibelleMoisJours(u"Essence Mensuelle"_qs);
    const QString libelleEssenceJour = LibelleMoisJours(u"Essence journalière"_qs);
    QStringList gauche = {libelleMois};
    for (int j = 1; j <= jours; ++j) gauche << LibelleMoisJours(LibelleJour(j));
    const double casesGauche = CaseReductions(s, lX, gauche);
    const double casesDroite = CaseReductions(s, lX, {libelleEssenceMois, libelleEssenceJour});

    // How far right each row of the body reaches: the title, the month, an empty row, the days.
    const QString titre = u"Pour "_qs + NomMois(mois) + u" "_qs + QString::number(annee);
    const auto droite = [&](long long nombre, long long essence) {
        const auto cases = [](long long v) {
            return static_cast<double>(TexteReduction(v, 9, false).size());
        };
        return std::max(marge + (casesGauche + cases(nombre)) * lX,
                        xEssence + (casesDroite + cases(essence)) * lX);
    };
    s.FontBold = true;
    std::vector<double> rangees = {marge + s.TextWidth(titre)};
    s.FontBold = false;
    rangees.push_back(droite(moisPersonnel, essenceMensuelle));
    rangees.push_back(marge);
    for (int j = 1; j <= jours; ++j) {
        rangees.push_back(droite(static_cast<long long>(pm) + j,
                                 static_cast<long long>(py) + pm + JourPersonnel(pm, j)));
    }
    // A row that would run into a line of the header (long names, a narrow picture) puts the
    // whole body below the header.
    s.CurrentY = page.geo.hautCorps;
    for (size_t k = 0; k < rangees.size(); ++k) {
        if (page.ToucheEnTete(rangees[k], page.geo.hautCorps + static_cast<double>(k) * hX, hX,
                              lX)) {
            s.CurrentY = std::max(s.CurrentY, page.geo.yEnTete + hX);
            break;
        }
    }

    page.geo.colonneX = marge;
    page.ImprimerTexte(0, 0, true, titre, 1);

    page.geo.colonneX = marge;
    Nombre(page, 7, libelleMois, moisPersonnel, casesGauche, lX, hX);
    page.geo.colonneX = xEssence;
    Nombre(page, 8, libelleEssenceMois, essenceMensuelle, casesDroite, lX, hX);
    FinDeLigne(s);

    for (int j = 1; j <= jours; ++j) {
        const int pd = JourPersonnel(pm, j);
        // Each day on a line of its own; before the first, an empty line sets the days apart
        // from the month.
        FinDeLigne(s);
        page.geo.colonneX = marge;
        Nombre(page, 0, gauche[j], static_cast<long long>(pm) + j, casesGauche, lX, hX);
        page.geo.colonneX = xEssence;
        Nombre(page, 0, libelleEssenceJour, static_cast<long long>(py) + pm + pd, casesDroite, lX,
               hX);
    }
    page.geo.colonneX = 0;
    s.CurrentX = 0;
    page.FinPage();
    return true;
}

}  // namespace zel
