#include "pages/EtudeNaissance.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/Lettres.h"
#include "core/NombresNaissance.h"
#include "core/Reductions.h"
#include "services/Dialogues.h"
#include "services/Texte.h"

namespace zel {

namespace {

constexpr double TailleMinimale = 6.75;
constexpr double TaillePlusPetite = 5;

struct MesuresX {
    double h = 0;  // height of "X"
    double l = 0;  // width of "X"
};

MesuresX Mesurer(PageSurface& s) {
    return {s.TextHeight(u"X"_qs), s.TextWidth(u"X"_qs)};
}

void ImprimerA(PageSurface& s, double x, double y, const QString& texte) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(texte, true);
}

// Centred on x.
void ImprimerCentre(PageSurface& s, double x, double y, const QString& texte) {
    ImprimerA(s, x - s.TextWidth(texte) / 2, y, texte);
}

bool EstMaitre(int v) {
    return v == 11 || v == 22;
}

// The sum a name line reduces: all letters, the vowels or the consonants of the folded text.
int SommeLigne(const QString& plie, int mode) {
    int somme = 0;
    for (QChar c : plie) {
        if (!EstLettre(c)) continue;
        const bool voyelle = EstVoyelle(c);
        if (mode == 0 || (mode == 1 && voyelle) || (mode == 2 && !voyelle))
            somme += ValeurLettre(c, false);
    }
    return somme;
}

}  // namespace

double EtendueLigneNom(PageSurface& s, const QString& texte, int mode, bool pageUnion) {
    const QString plie = SansAccents(OterBlancs(texte));
    if (plie.isEmpty()) return 0;
    // Two cells more for the mark around the final value.
    const double cases =
        static_cast<double>(plie.size()) * 1.25 + 0.5 + 2 +
        static_cast<double>(TexteReduction(SommeLigne(plie, mode), 9, pageUnion).size());
    return cases * s.TextWidth(u"X"_qs);
}

double LigneNom(Page& page, BilanNom& bilan, int point, int champ, int mode, bool montrerLettres,
                const QString& texteSaisi) {
    PageSurface& s = page.surface;
    const QString texte = OterBlancs(texteSaisi);
    if (texte.isEmpty()) return page.geo.colonneX;
    double taille = page.TaillePage();
    if (texte.size() > 37) taille = std::max(TailleMinimale, 0.9 * taille);
    s.FontSize = taille;
    // Long names on a narrow page: the line is drawn smaller rather than across the frame,
    // below the usual smallest size if it must (two names of 50 letters on a sheet), yet never
    // so small that it cannot be read.
    const double place = page.geo.cadreDroite - page.geo.colonneX;
    const double etendue = EtendueLigneNom(s, texte, mode, page.PageUnion());
    if (etendue > place) {
        // Widths grow with the size: one proportional step, then small ones for what the
        // rounding of the font's metrics leaves over.
        taille = std::max(TaillePlusPetite, taille * place / etendue);
        s.FontSize = taille;
        while (taille > TaillePlusPetite &&
               EtendueLigneNom(s, texte, mode, page.PageUnion()) > place) {
            taille = std::max(TaillePlusPetite, taille - 0.25);
            s.FontSize = taille;
        }
    }
    const MesuresX x = Mesurer(s);
    const QString plie = SansAccents(texte);
    bilan.champ(champ) = SommesChamp{};

    const double y0 = s.CurrentY, y1 = y0 + x.h, y2 = y0 + 2 * x.h;
    const double yValeurs = mode == 1 ? y2 : y1;
    const double ySommes = mode == 2 ? y2 : y1;
    const double cellule = 1.25 * x.l;
    const double colonne = page.geo.colonneX;

    for (qsizetype i = 0; i < plie.size(); ++i) {
        const QChar c = plie[i];
        if (!EstLettre(c)) continue;
        CompterLettre(bilan, champ, c, mode == 0, mode == 0);
        const bool voyelle = EstVoyelle(c);
        if (mode == 0 || (mode == 1 && voyelle) || (mode == 2 && !voyelle)) {
            ImprimerA(s, static_cast<double>(i) * cellule + colonne, yValeurs,
                      QString::number(ValeurLettre(c, false)));
        }
    }
    if (montrerLettres) {
        s.FontBold = true;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QString c = texte.mid(i, 1);
            ImprimerA(s, (static_cast<double>(i) + 0.5) * cellule - s.TextWidth(c) / 2 + colonne,
                      y0, c);
        }
        s.FontBold = false;
    }

    const double cases = static_cast<double>(plie.size()) * 1.25 + 0.5;
    const int valeur = mode == 0   ? bilan.totalParChamp(champ)
                       : mode == 1 ? bilan.voyellesParChamp(-1)
                                   : bilan.consonnesParChamp(-1);
    int marque = mode == 2 ? 2 : 0;
    if (point == 3) marque = 3;
    if (page.PageUnion()) marque = -2;
    s.CurrentY = yValeurs;
    page.AfficherReduction(point, taille, x.l, x.h, cases, valeur, 9, marque);
    double droite = std::max(s.CurrentX, colonne + static_cast<double>(texte.size()) * cellule);
    double rangee = yValeurs;

    const bool morale = page.parametres.personne.TypeSaisie == SaisieMorale;
    if (mode != 0 && !page.PageUnion() && !morale) {
        const qsizetype etoile = texte.indexOf(u'*') + 1;
        const double u = static_cast<double>(std::max<qsizetype>(etoile, 5) - 2) * 1.25;
        const int demi = mode == 1 ? 1 : -1;
        const int prenom = mode == 1 ? bilan.voyellesParChamp(1) : bilan.consonnesParChamp(1);
        const int nom = mode == 1 ? bilan.voyellesParChamp(0) : bilan.consonnesParChamp(0);
        s.CurrentY = ySommes;
        page.AfficherReduction(
            0, taille, x.l, x.h,
            std::max(0.0, u - static_cast<double>(ChaineEgalites(prenom).size())), prenom, 9, demi);
        const double famille =
            static_cast<double>(OterBlancs(page.parametres.personne.nom(0)).size());
        double debutNom =
            u * 1.25 + 1.5 +
            std::max(0.0, (famille * 1.25 - static_cast<double>(ChaineEgalites(nom).size())) / 2);
        // Long first names carry the family name's sum under the total's mark, which reaches
        // one em above and below its row: the sum then starts right of the mark.
        if ((marque == 0 || marque == 2) && point > 0) {
            const double xMarque = page.PointsChauds[static_cast<size_t>(point)].x();
            const double h = taille * 20;
            const double debut = colonne + debutNom * x.l;
            const double fin =
                debut + static_cast<double>(TexteReduction(nom, 9, false).size()) * x.l;
            if (fin > xMarque - h && debut < xMarque + h)
                debutNom = std::ceil((xMarque + h - colonne) / x.l) + 0.5;
        }
        s.CurrentY = ySommes;
        page.AfficherReduction(0, taille, x.l, x.h, debutNom, nom, 9, demi);
        droite = std::max(droite, s.CurrentX);
        // The vowel sums sit above their values: the line still ends below the values.
        rangee = std::max(rangee, ySommes);
    }
    // On the union page the letters of the next line come right under the vowel values.
    s.CurrentY = rangee + (page.PageUnion() && mode == 1 ? 0.5 : 1) * x.h;
    s.CurrentX = 0;
    return droite;
}

void Pyramide(Page& page, double h, double largeurZone, int m, int d, int a, int rang2Gauche,
              int rang2Droite, int rang3, int rang4) {
    PageSurface& s = page.surface;
    const double xc = page.geo.colonneX + largeurZone / 2;
    const double l = 0.4 * largeurZone;
    const int epaisseur = s.DrawWidth;
    s.DrawWidth = 1;
    s.FontBold = true;
    const QColor trait = page.couleurs.texte;

    const auto nombre = [&](double position, double y, int v) {
        const QString t = QString::number(v);
        s.FontUnderline = EstMaitre(v);
        // A company's pyramids start at the margin: a number as wide as the negative years a
        // file can hold must not cross the frame.
        ImprimerA(s, std::max(position - 0.4 * s.TextWidth(t), page.geo.cadreGauche + 1), y, t);
        s.FontUnderline = false;
    };

    // Row 1: three numbers joined two by two towards the row below.
    double y = s.CurrentY;
    const double gauche = xc - l, droite = xc + l;
    nombre(gauche, y, m);
    nombre(xc, y, d);
    nombre(droite, y, a);
    double yb = y + h;
    s.Line(gauche, yb, gauche + h / 2, yb + h / 2, trait);
    s.Line(xc, yb, xc - h / 2, yb + h / 2, trait);
    s.Line(xc, yb, xc + h / 2, yb + h / 2, trait);
    s.Line(droite, yb, droite - h / 2, yb + h / 2, trait);
    if (rang4 != -1) {
        s.Line(gauche, yb, gauche, yb + h, trait);
        s.LineTo(gauche + 1.5 * h, yb + 2.5 * h, trait);
        s.Line(droite, yb, droite, yb + h, trait);
        s.LineTo(droite - 1.5 * h, yb + 2.5 * h, trait);
    }
    y += h;

    // Row 2.
    const double gauche2 = xc - l / 2, droite2 = xc + l / 2;
    nombre(gauche2, y, rang2Gauche);
    nombre(droite2, y, rang2Droite);
    yb = y + h;
    s.Line(gauche2, yb, gauche2 + h / 2, yb + h / 2, trait);
    s.Line(droite2, yb, droite2 - h / 2, yb + h / 2, trait);
    y += h;

    nombre(xc, y, rang3);
    y += h;
    if (rang4 != -1) {
        nombre(xc, y, rang4);
        y += h;
        if (page.parametres.personne.TypeSaisie == SaisieMorale) {
            y += s.TextHeight(u"X"_qs) / 2;
            const int total =
                Reduire(static_cast<long long>(rang2Gauche) + rang2Droite + rang3 + rang4, 22);
            const double w = s.TextWidth(QString::number(total));
            s.Box(xc - w, y - h / 4, xc + h, y + h + h / 4, page.couleurs.accent);
            nombre(xc, y, total);
            page.NoterPointChaud(24, (xc - w + xc + h) / 2, y + h / 2);
            y += h;
        }
    }
    s.CurrentX = 0;
    s.CurrentY = y;
    s.DrawWidth = epaisseur;
    s.FontBold = false;
    s.FontUnderline = false;
}

namespace {

// The life line under the grids: cycles, realisations and the age scale.
void LigneDeVie(Page& page, const Person& p, double yFin, double wPyr, int cheminDeVie) {
    PageSurface& s = page.surface;
    const bool papier = page.SurPapier();
    s.FontSize = page.TaillePage();
    s.FontBold = false;
    const MesuresX mx = Mesurer(s);
    const double hT = mx.h * (papier ? 1.2 : 1);
    const double x0 = page.geo.margeGauche + wPyr;
    const double L = 54 * mx.l;
    const auto xAge = [&](double age) { return x0 + age / 81 * L; };

    const double debut = yFin + mx.h + (papier ? mx.h : 0);
    QString cv = QString::number(cheminDeVie);
    if (cheminDeVie == 11) cv += u"/2"_qs;
    if (cheminDeVie == 22) cv += u"/4"_qs;
    const double gaucheBloc = x0 + L / 2 - std::trunc(s.TextWidth(u"CV  "_qs + cv + u"  "_qs) / 2);
    const double y = debut + hT / 2;
    const double xN = gaucheBloc + s.TextWidth(u"CV "_qs);
    const double P = hT + s.TextWidth(cv);
    s.Box(xN, y - hT / 4, xN + P, y + hT + hT / 4, page.couleurs.accent);
    ImprimerA(s, gaucheBloc, y, u"CV"_qs);
    ImprimerA(s, xN + (P - s.TextWidth(cv)) / 2, y, cv);
    page.NoterPointChaud(23, xN + P / 2, y + hT / 2);

    const double yR = y + 1.5 * hT;
    const double off = (papier ? -0.15 : -0.05) * hT;
    for (int k = 0; k < 4; ++k) {
        s.Box(x0, yR + off + (k + 1) * hT, x0 + L, yR + off + (k + 2) * hT, page.couleurs.traits);
    }
    for (int age = 0; age <= 81; age += 9) {
        s.Line(xAge(age), yR + off + 4 * hT, xAge(age), yR + off + 5 * hT, page.couleurs.traits);
    }
    ImprimerA(s, x0 - mx.l - s.TextWidth(u"Cycle :"_qs), yR + hT, u"Cycle :"_qs);
    ImprimerA(s, x0 - mx.l - s.TextWidth(u"Réalisation :"_qs), yR + 3 * hT, u"Réalisation :"_qs);

    const std::array<int, 3> cycles = CyclesDeVie(p);
    const std::array<int, 4> realisations = RealisationsDate(p);
    // The five ends in the order they are walked: 0, 1 the cycles, 2..4 the realisations.
    struct Fin {
        int age;
        int genre;
    };
    std::vector<Fin> fins;
    if (const auto ages = AgesCycles(cheminDeVie)) {
        fins = {{ages->finCycle1, 0},
                {ages->finCycle2, 1},
                {ages->finRealisation1, 2},
                {ages->finRealisation2, 3},
                {ages->finRealisation3, 4}};
        for (const Fin& f : fins) {
            const double xf = xAge(f.age);
            if (f.genre <= 1) {
                s.Line(xf, yR + off + hT - hT / 4, xf, yR + off + 4 * hT, page.couleurs.accent);
                const QString libelle = QString::number(p.AnneeNaissance + f.age) + u"("_qs +
                                        QString::number(f.age) + u"a)"_qs;
                // A cycle ending near the middle of the life would write its year into the CV
                // block ("2002(32a)CV"): its label goes one row up, clear of the block.
                const double demi = s.TextWidth(libelle) / 2;
                const bool surBloc =
                    xf + demi > gaucheBloc - mx.l / 2 && xf - demi < xN + P + mx.l / 2;
                ImprimerCentre(s, xf, y - hT / 4 - (surBloc ? hT : 0), libelle);
            } else {
                const double yBas = std::round(yR + off + 6 * hT);
                s.Line(xf, yR + off + hT, xf, yBas, page.couleurs.accent2);
                ImprimerCentre(s, xf, yBas, QString::number(f.age) + u"a"_qs);
                ImprimerCentre(s, xf, yBas + hT, QString::number(p.AnneeNaissance + f.age));
            }
        }
        std::stable_sort(fins.begin(), fins.end(),
                         [](const Fin& a, const Fin& b) { return a.age < b.age; });
    }
    int cycle = cycles[0];
    int realisation = realisations[0];
    int cyclesPasses = 0, realisationsPassees = 0;
    double gauche = x0;
    for (size_t i = 0; i <= fins.size(); ++i) {
        const double droite = i < fins.size() ? xAge(fins[i].age) : x0 + L;
        const double centre = std::trunc((gauche + droite) / 2);
        // A segment of a year or two cannot hold a number without covering the lines around
        // it; its numbers are those of its neighbours, which show them.
        const auto dansSegment = [&](double y, int n) {
            const QString t = QString::number(n);
            if (s.TextWidth(t) < droite - gauche) ImprimerCentre(s, centre, y, t);
        };
        dansSegment(yR + hT, cycle);
        dansSegment(yR + 3 * hT, realisation);
        if (i < fins.size()) {
            if (fins[i].genre <= 1) {
                cycle = cycles[static_cast<size_t>(std::min(++cyclesPasses, 2))];
            } else {
                realisation = realisations[static_cast<size_t>(std::min(++realisationsPassees, 3))];
            }
        }
        gauche = droite;
    }

    const double taille = s.FontSize;
    s.FontSize = std::max(TailleMinimale, taille - 1);
    for (int age = 0; age <= 81; age += 9) {
        ImprimerCentre(s, xAge(age), yR + 5 * hT, QString::number(age));
        if (age > 0) ImprimerCentre(s, xAge(age - 4.5), yR + 4 * hT, QString::number(age / 9));
    }
    s.FontSize = taille;
    s.CurrentX = 0;
    s.CurrentY = yR + 7 * hT;
}

}  // namespace

bool DessinerEtudeNaissance(Page& page) {
    const Person& p = page.parametres.personne;
    if (!page.PersonnePresente(p)) return false;
    page.Trace(u"CA"_qs);
    PageSurface& s = page.surface;
    page.DebutPage();
    const bool papier = page.SurPapier();
    const bool morale = p.TypeSaisie == SaisieMorale;
    const bool simplifiee = p.TypeSaisie == SaisieSimplifiee;
    BilanNom bilan;
    s.FontSize = page.TaillePage();
    const MesuresX mx = Mesurer(s);
    const double marge = page.geo.margeGauche;
    s.CurrentY = page.geo.hautCorps;
    page.geo.colonneX = marge;
    // The name lines run to the right; when one would reach the header, the body starts below
    // it, as it does on paper for a long family name.
    page.Trace(u"CB"_qs);
    const QString nomAffiche = NomPersonne(11, p);
    double etendue = 0;
    for (const auto& [texte, mode] : {std::pair{p.nom(0), 0}, std::pair{p.nom(1), 0},
                                      std::pair{nomAffiche, 1}, std::pair{nomAffiche, 2}}) {
        etendue = std::max(etendue, EtendueLigneNom(s, texte, mode, false));
    }
    if (marge + etendue > page.geo.xEnTete - mx.l) {
        s.CurrentY = std::max(s.CurrentY, page.geo.yEnTete + mx.h);
    }

    page.Trace(u"CB2"_qs);
    // One code per name line, after the number of its field.
    const auto traceLigne = [&page](int champ) { page.Trace(QString::number(champ) + u" CB3"_qs); };

    // The names with the value of each letter.
    if (morale) {
        traceLigne(0);
        LigneNom(page, bilan, 3, 0, 0, true, p.nom(0));
        if (papier) s.CurrentY += 0.5 * mx.h;
    } else {
        traceLigne(1);
        LigneNom(page, bilan, 2, 1, 0, true, p.nom(1));
        if (papier) s.CurrentY += 0.5 * mx.h;
        traceLigne(0);
        LigneNom(page, bilan, 1, 0, 0, true, p.nom(0));
        s.FontSize = page.TaillePage();
        s.CurrentY += 0.25 * mx.h;
        page.geo.colonneX = marge + 3 * mx.l;
        const double ligne = s.CurrentY;
        double cases = 0;
        page.ImprimerLibelle(ligne, mx.l, u"Nombre d'Expression :"_qs, cases);
        page.AfficherReduction(
            3, page.TaillePage(), mx.l, mx.h, cases,
            static_cast<long long>(bilan.totalParChamp(0)) + bilan.totalParChamp(1), 9, 3);
        s.CurrentY = ligne;
        page.geo.colonneX = marge;
    }

    // Vowels above, consonants below, the letters between them.
    page.Trace(u"CC"_qs);
    s.CurrentY += 0.75 * mx.h;
    traceLigne(-1);
    LigneNom(page, bilan, 4, -1, 1, false, nomAffiche);
    page.Trace(u"CD"_qs);
    if (morale) {
        // Half a row up would set the letters on the vowel values; on the screen as on paper a
        // company's consonant line starts right under them.
    } else {
        s.CurrentY += 0.5 * mx.h;
    }
    traceLigne(-1);
    LigneNom(page, bilan, 5, -1, 2, true, nomAffiche);
    page.Trace(u"CE"_qs);

    // First column: the challenges of the name, or the first vowels in the simplified kind.
    page.Trace(u"CF"_qs);
    s.FontSize = page.TaillePage();
    s.CurrentY += 0.6 * mx.h;
    const double yBloc = s.CurrentY;
    // From the margin, not from 0: without any entry in the first column (no first name), the
    // second column still starts three "X" inside the page.
    double xMax = marge;
    // Each number's half circle reaches one em below the middle of its row: the next row starts
    // below it, so that no mark runs over the number or the label under it.
    const double pasEntrees = std::max(mx.h, mx.h / 2 + page.TaillePage() * 20);
    const auto entree = [&](int point, const QString& libelle, long long valeur, int limite) {
        page.AfficherNombre(point, libelle, valeur, limite, -1);
        s.CurrentY += pasEntrees;
        xMax = std::max(xMax, s.CurrentX);
    };
    if (simplifiee) {
        const PremieresVoyelles v = CalculerPremieresVoyelles(p, bilan);
        if (v.prenom) {
            entree(9, u"Voyelle prénom : "_qs + bilan.premiereVoyellePrenom.lettre + u" "_qs,
                   *v.prenom, 9);
        }
        if (v.nom) {
            entree(10, u"Voyelle nom : "_qs + bilan.premiereVoyelleNom.lettre + u" "_qs, *v.nom, 9);
        }
    } else {
        const DefisNom defis = CalculerDefisNom(p, bilan);
        if (defis.voyelles) {
            entree(11,
                   u"Défi des Voyelles ("_qs + bilan.premiereVoyellePrenom.lettre +
                       bilan.derniereVoyelleNom.lettre + u") : "_qs +
                       QString::number(bilan.premiereVoyellePrenom.valeur) + u" - "_qs +
                       QString::number(bilan.derniereVoyelleNom.valeur) + u" "_qs,
                   *defis.voyelles, 9);
        }
        if (defis.consonnes) {
            entree(12,
                   u"Défi des Consonnes ("_qs + bilan.lettresConsonnes + u") : "_qs +
                       QString::number(bilan.premiereConsonnePrenom) + u" - "_qs +
                       QString::number(bilan.derniereConsonneNom) + u" "_qs,
                   *defis.consonnes, 9);
        }
        if (defis.expression) {
            entree(13,
                   u"Défi de l'Expression : "_qs + QString::number(*defis.voyelles) + u" + "_qs +
                       QString::number(*defis.consonnes) + u" "_qs,
                   // The sum, then its reduction: "8 + 3 = 11 = 2" and never "8 + 3 = 2",
                   // which reads as a wrong sum and hides the master number.
                   static_cast<long long>(*defis.voyelles) + *defis.consonnes, 9);
        }
    }

    page.Trace(u"CG"_qs);
    // Second column: initials, cosmic number, life path.
    double xCol2 = marge;
    if (!morale) {
        xCol2 = xMax + 3 * mx.l;
        page.geo.colonneX = xCol2;
        s.CurrentY = yBloc;
        s.FontBold = false;
        const ResultatInitiales initiales = Initiales(p);
        entree(14, u"Les Initiales ("_qs + initiales.initiales + u") : "_qs,
               initiales.totalInitiales, 9);
    }
    page.Trace(u"CH"_qs);
    const CheminVie chemin = CheminDeVie(p);
    page.geo.colonneX = xCol2;
    entree(15, u"Nombre Cosmique : "_qs, NombreCosmique(bilan, chemin.nombre), 22);
    entree(6, u"Chemin de Vie : "_qs + u" [ "_qs + QString::number(chemin.autreReduite) + u" ] "_qs,
           chemin.sommeRetenue, 9);

    page.Trace(u"CI"_qs);
    // Grids: planes of expression and inclusion.
    s.FontSize = page.TaillePage();
    const double yGrilles = s.CurrentY;
    double xPyr = xCol2;
    double yFin = yGrilles + 6 * mx.h;
    if (!morale) {
        const double lCase = 4 * mx.l, hCase = 1.3 * mx.h;
        ImprimerA(s, marge, yGrilles, u"Plans de l'Expression :"_qs);
        static const QStringList entetes = {QString(),  u"Men."_qs, u"Phy."_qs,
                                            u"Emo."_qs, u"Int."_qs, u"Tot."_qs};
        static const QStringList types = {QString(), u"Cré."_qs, u"Hés."_qs, u"Dét."_qs,
                                          u"Tot."_qs};
        const std::vector<int> rangees =
            simplifiee ? std::vector<int>{0, 4} : std::vector<int>{0, 1, 2, 3, 4};
        double y = yGrilles + mx.h;
        for (int r : rangees) {
            for (int c = 0; c <= 5; ++c) {
                QString texte;
                if (r == 0) {
                    texte = entetes[c];
                } else if (c == 0) {
                    texte = types[r];
                } else {
                    texte = QString::number(
                        bilan.plans[static_cast<size_t>(r)][static_cast<size_t>(c)]);
                }
                s.FontBold = r == 4 || c == 5;
                page.DessinerCase(0, texte, marge + c * lCase, y, lCase, hCase, true, true, true,
                                  true, true);
                s.FontBold = false;
            }
            y += hCase;
        }
        // The bottom of the grids, rather than the pen left on the last cell's text: the life
        // line's labels then never touch the last row.
        yFin = y;
        page.Trace(u"CJ"_qs);
        const double xInclusion = marge + 6 * lCase + mx.l;
        ImprimerA(s, xInclusion, yGrilles, u"Inclusion :"_qs);
        s.FontBold = true;
        for (size_t r = 0; r < 3; ++r) {
            for (size_t c = 1; c <= 3; ++c) {
                page.DessinerCase(0, QString::number(bilan.inclusion[3 * r + c]),
                                  xInclusion + static_cast<double>(c - 1) * lCase,
                                  yGrilles + mx.h + static_cast<double>(r) * hCase, lCase, hCase,
                                  true, true, true, true, true);
            }
        }
        s.FontBold = false;
        xPyr = xInclusion + 3 * lCase + 4 * mx.l;
        yFin = std::max(yFin, yGrilles + mx.h + 3 * hCase);
    }

    page.Trace(u"CK"_qs);
    // The two pyramids of the date, side by side.
    s.FontSize = page.TaillePage();
    s.FontBold = false;
    const double hP = s.TextHeight(u"X"_qs);
    const QString realisation = u"Réalisation :"_qs;
    const double zone = s.TextWidth(realisation);
    const double wPyr = s.TextWidth(realisation + u"xxxxxx"_qs);
    const DateReduite r = ReduireDateNaissance(p);
    ImprimerA(s, xPyr, yGrilles, u"Défi :"_qs);
    page.geo.colonneX = xPyr;
    s.CurrentY = yGrilles + hP;
    const std::array<int, 3> defis = DefisDate(p);
    Pyramide(page, hP, zone, r.mois, r.jour, r.annee, defis[0], defis[1], defis[2], -1);
    const double basDefi = s.CurrentY;
    page.Trace(u"CL"_qs);
    ImprimerA(s, xPyr + wPyr, yGrilles, realisation);
    page.geo.colonneX = xPyr + wPyr;
    s.CurrentY = yGrilles + hP;
    const std::array<int, 4> real = RealisationsDate(p);
    Pyramide(page, hP, zone, r.mois, r.jour, r.annee, real[0], real[1], real[2], real[3]);
    // The life line goes below whatever is lowest: with two rows of planes (simplified kind)
    // the pyramids reach further down than the grids.
    yFin = std::max({yFin, basDefi, s.CurrentY});
    page.geo.colonneX = marge;
    page.Trace(u"CM"_qs);

    if (!morale) {
        LigneDeVie(page, p, yFin, wPyr, chemin.nombre);
    } else {
        s.CurrentY = std::max(yFin, s.CurrentY);
    }
    page.Trace(u"CN"_qs);
    if (papier) s.CurrentY += hP;
    page.Trace(u"CO"_qs);
    page.FinPage();
    page.Trace(u"CP"_qs);
    return true;
}

}  // namespace zel
