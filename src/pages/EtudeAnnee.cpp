#include "pages/EtudeAnnee.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/Calendrier.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "pages/EtudeNaissance.h"
#include "services/Dates.h"
#include "services/Dialogues.h"

namespace zel {

QString TexteSousCycle(const Person& p, int annee, int mois, int limite) {
    const std::optional<SousCycleDuMois> sc = CalculerSousCycleDuMois(p, annee, mois);
    if (!sc) return {};
    const QString t = QString::number(Reduire(sc->sousCycle, limite));
    const QString u = QString::number(Reduire(sc->cycleAnniversaire, limite));
    const int bm = p.MoisNaissance;
    // A sub-cycle lasts four months from the birth month: January and December show the
    // one that the year's edge cuts, or nothing when it starts on the other side.
    const bool commenceEnJanvier = bm == 1 || bm == 5 || bm == 9;
    const bool commenceApresDecembre = bm == 4 || bm == 8 || bm == 12;
    if (mois == 1) {
        if (commenceEnJanvier) return t + u"~"_qs;
        if (commenceApresDecembre) return {};
        return u + u"/"_qs + t;
    }
    if (mois == 12) {
        if (commenceEnJanvier) return {};
        if (commenceApresDecembre) return u"~ "_qs + t;
        return u + u"/"_qs + t;
    }
    return (mois + 2 - bm) % 4 == 0 ? u + u"/"_qs + t : QString();
}

namespace {

// The month's heading in the table: its first three letters and a dot, except for June and
// July, whose three letters are the same ("Jui."): "Juin" and "Juil." tell them apart.
QString AbregeMois(int mois) {
    if (mois == 6) return u"Juin"_qs;
    if (mois == 7) return u"Juil."_qs;
    return NomMois(mois).left(3) + u"."_qs;
}

// Sides of a cell.
enum Cote : unsigned {
    Gauche = 1,
    Droite = 2,
    Haut = 4,
    Bas = 8,
    Aucun = 0,
    Tous = Gauche | Droite | Haut | Bas,
    // Month cells of a band without inner lines: the left side in January, the right one in
    // December.
    Bords = 16,
};

struct RangeeTableau {
    int numero;
    const char16_t* libelle;
    unsigned cotesLibelle;
    unsigned cotesMois;
    bool courte;  // three quarters of a row high
    bool gras;
    int point;  // hot spot of the label cell, 0 for none
};

// The 22 rows of the table, top to bottom.
constexpr std::array<RangeeTableau, 22> Rangees = {{
    {-6, u"Cycle.Maison", Aucun, Aucun, false, false, 0},
    {-5, u"Dates", Aucun, Aucun, false, false, 0},
    {-4, u"Cycletons", Tous, Bords, false, false, 36},
    {-3, u"S/cyc. anniv.", Tous, Bords, false, false, 37},
    {-2, u"Cycles", Tous, Bords, false, false, 38},
    {-1, u"Réa. annu.", Tous, Tous, false, false, 0},
    {0, u"", Tous, Tous, false, true, 0},
    {1, u"Mois Perso.", Tous, Tous, false, false, 0},
    {2, u"Essences", Tous, Tous, false, true, 0},
    {3, u"Réalisations", Gauche | Droite | Haut, Gauche | Droite | Haut, false, false, 0},
    {4, u"mensuelles", Gauche | Droite, Gauche | Droite, true, false, 0},
    {5, u"", Gauche | Droite, Gauche | Droite, true, false, 0},
    {6, u"", Gauche | Droite, Gauche | Droite | Bas, false, false, 0},
    {7, u"Défis", Gauche | Droite | Haut, Gauche | Droite | Haut, true, false, 0},
    {8, u"", Gauche | Droite, Gauche | Droite, true, false, 0},
    {9, u"", Gauche | Droite, Gauche | Droite | Bas, false, false, 0},
    {10, u"Maisons", Tous, Bords, false, false, 0},
    {11, u"Clés", Tous, Tous, false, false, 0},
    {12, u"Astro-Cycles", Gauche | Droite | Haut, Gauche | Droite | Haut, false, false, 0},
    {13, u"", Gauche | Droite, Gauche | Droite, true, false, 0},
    {14, u"", Gauche | Droite, Gauche | Droite, true, false, 0},
    {15, u"", Gauche | Droite | Bas, Gauche | Droite | Bas, false, false, 0},
}};

// The numbers of the year the table shows, computed once.
struct NombresAnnee {
    const Person& p;
    int annee = 0;
    int py = 0;
    int cheminDeVie = 0;
    int cyclePrecedent = 0, cycleSuivant = 0;
    Maisons maisons;
    CyclesAnnuels cycles;
    std::array<int, 4> realisations{};

    NombresAnnee(const Person& personne, int y, int lp)
        : p(personne),
          annee(y),
          py(AnneePersonnelleReduite(personne, y)),
          cheminDeVie(lp),
          cyclePrecedent(CycleAnniversaire(personne.AnneeNaissance, y - 1)),
          cycleSuivant(CycleAnniversaire(personne.AnneeNaissance, y)),
          maisons(MaisonsAstrologiques(personne, y)),
          cycles(CalculerCyclesAnnuels(personne, y)),
          realisations(RealisationsAnnuelles(personne, y)) {}

    // The cycle in force in month k, and both cycles in a month where it changes after the
    // 1st.
    QString Cycles(int mois, int (*valeur)(int cycle, int pm), int pm, const QString& entre) const {
        const CycleDuMois c = CalculerCycleDuMois(p, cycles, mois);
        QString t = QString::number(valeur(c.cycle, pm));
        if (c.changement && c.suivant && p.JourNaissance != 1) {
            t += entre + QString::number(valeur(*c.suivant, pm));
        }
        return t;
    }

    QString Texte(int rangee, int k) const {
        const int bm = p.MoisNaissance;
        const int pm = MoisPersonnel(py, k);
        switch (rangee) {
            case -6:
                if (bm > 1 && k == bm - 1)
                    return QString::number(cyclePrecedent) + u"."_qs + maisons.texteJanvier;
                if (bm < 12 && k == bm + 1)
                    return QString::number(cycleSuivant) + u"."_qs + maisons.texteDecembre;
                return {};
            case -5:
                if ((k - bm) % 4 != 0) return {};
                return QString::number(p.JourNaissance) + u"/"_qs + QString::number(k);
            case -4:
                return TexteSousCycle(p, annee, k, 9);
            case -3:
                return TexteSousCycle(p, annee, k, 99);
            case -2:
                return Cycles(
                    k, [](int c, int) { return c; }, pm, u" ~ "_qs);
            case -1:
                return QString::number(realisations[static_cast<size_t>((k - 1) / 3)]);
            case 0:
                return AbregeMois(k);
            case 1:
                return QString::number(pm);
            case 2:
                return Cycles(
                    k, [](int c, int m) { return Reduire(static_cast<long long>(m) + c, 9); }, pm,
                    u"~"_qs);
            default:
                break;
        }
        if (rangee >= 3 && rangee <= 9) {
            const PyramideMensuelle m = CalculerPyramideMensuelle(py, k);
            const auto deux = [](int a, int b) {
                return QString::number(a) + u" "_qs + QString::number(b);
            };
            switch (rangee) {
                case 3:
                case 7:
                    return QString::number(m.haut[0]) + u" "_qs + deux(m.haut[1], m.haut[2]);
                case 4:
                    return deux(m.realisations[0], m.realisations[1]);
                case 5:
                    return QString::number(m.realisations[2]);
                case 6:
                    return QString::number(m.realisations[3]);
                case 8:
                    return deux(m.defis[0], m.defis[1]);
                default:
                    return QString::number(m.defis[2]);
            }
        }
        if (rangee == 10) {
            const int maison = MaisonDuMois(p, k);
            // January opens with the house that December's end closes.
            const QString avant = k == 1 ? ChiffreRomain(maison + 1) : QString();
            return avant + u"~ "_qs + ChiffreRomain(maison);
        }
        const int cle = CleDuMois(annee, k, cheminDeVie);
        if (rangee == 11) return QString::number(cle);
        const QStringList jours = AstroCycles(annee, k, cle);
        const qsizetype i = rangee - 12;
        return i < jours.size() ? jours[i] : QString();
    }
};

// A master number alone in a cell is shown with what it reduces to.
QString AvecReduction(const QString& texte) {
    if (texte == u"11"_qs) return texte + u" =2"_qs;
    if (texte == u"22"_qs) return texte + u" =4"_qs;
    return texte;
}

}  // namespace

bool DessinerEtudeAnnee(Page& page) {
    const Person& p = page.parametres.personne;
    if (!page.PersonnePresente(p)) return false;
    PageSurface& s = page.surface;
    page.DebutPage();
    GeometriePage& geo = page.geo;
    const int annee = p.AnneePrevision;
    const double taille = page.TaillePage();
    s.FontSize = taille;
    s.FontBold = false;
    const double hX = s.TextHeight(u"X"_qs), lX = s.TextWidth(u"X"_qs);
    const double u1 = hX * (0.5 + 0.3 * geo.facteurEchelle);
    const double u2 = hX * (0.6 + 0.3 * geo.facteurEchelle);
    const double w = 5 * lX;
    const double marge = geo.margeGauche;
    geo.colonneX = marge;
    const CheminVie chemin = CheminDeVie(p);
    const NombresAnnee n(p, annee, chemin.nombre);
    const ArcaneAnnee arcane = CalculerArcane(p, annee);
    const std::array<int, 3> defis = DefisAnnuels(p, annee);

    struct Nombre {
        int point;
        QString libelle;
        long long valeur;
        int limite;
        int marque;
    };
    const std::array<Nombre, 3> cycles = {{
        {29, u"1er Cycle annuel"_qs, p.AnneeNaissance, 9, -1},
        {30, u"2me Cycle annuel"_qs, static_cast<long long>(annee) - chemin.nombre, 9, -1},
        {31, u"3me Cycle annuel"_qs, static_cast<long long>(n.cycles.premier) + n.cycles.second, 9,
         -1},
    }};
    const std::array<Nombre, 3> defisAnnee = {{
        {32, u"Défi 1er semestre"_qs, defis[0], 9, -1},
        {33, u"Défi 2me semestre"_qs, defis[1], 9, -1},
        {34, u"Défi majeur de l'année"_qs, defis[2], 9, 0},
    }};
    const Nombre essence = {17, u"Essence de l'année"_qs, EssenceAnnee(annee, n.py), 99, -1};
    const QString libelleArcane =
        u"Arcane de l'année = "_qs + QString::number(arcane.siecle) + u" ="_qs;
    const QString maisonAvant = u"Maison Astrologique précédent l'anniversaire = "_qs;
    const QString maisonApres = u"Maison Astrologique suivant l'anniversaire = "_qs;
    const double R = taille * 22;

    // How far right the block reaches, known before it is drawn: a label, its reduction one
    // character a cell, and one cell more for the mark.
    const auto etendue = [&](const QString& libelle, long long valeur, int limite) {
        return (std::trunc(0.5 + s.TextWidth(libelle) / lX) +
                static_cast<double>(TexteReduction(valeur, limite, false).size()) + 1) *
               lX;
    };
    double colonne1 = std::max({s.TextWidth(libelleArcane) + 4 * lX + 1.5 * R,
                                etendue(u"Cycle Anniversaire précédent"_qs, n.cyclePrecedent, 9999),
                                etendue(u"Cycle Anniversaire suivant"_qs, n.cycleSuivant, 9999)});
    s.FontBold = true;
    const double largeurAnnee =
        etendue(u"Année Personnelle"_qs, AnneePersonnelle(p, annee), 9) - lX;
    const double numerals =
        std::max(s.TextWidth(n.maisons.texteJanvier), s.TextWidth(n.maisons.texteDecembre));
    s.FontBold = false;
    colonne1 =
        std::max(colonne1, std::max(s.TextWidth(maisonAvant), s.TextWidth(maisonApres)) + numerals);
    double premiers = largeurAnnee;
    for (const Nombre& c : cycles)
        premiers = std::max(premiers, etendue(c.libelle, c.valeur, 9) - lX);
    double seconds = etendue(essence.libelle, essence.valeur, essence.limite);
    for (const Nombre& d : defisAnnee) seconds = std::max(seconds, etendue(d.libelle, d.valeur, 9));
    const double droiteBloc =
        marge + std::max(colonne1, premiers + 5 * s.TextWidth(u"x"_qs) + seconds);

    double y0 = geo.hautCorps;
    // A header made wide by long names would run into the block. When the first column still
    // fits beside it, the second column goes under the first one (the page could not hold the
    // header, the whole block and the table one below the other); otherwise the body starts
    // below the header, as it does on paper for a long family name.
    const double gaucheEnTete = geo.xEnTete - lX;
    const bool empiler =
        gaucheEnTete < droiteBloc && gaucheEnTete >= marge + std::max(colonne1, premiers);
    if (gaucheEnTete < droiteBloc && !empiler) y0 = std::max(y0, geo.yEnTete + hX);
    // The arcana's triangle rises above its row: its top stays a little inside the frame.
    y0 = std::max(y0, geo.cadreHaut + hX / 4 + 0.9 * R - u1 / 2);

    // Arcana of the year, its number in a triangle.
    s.CurrentX = geo.colonneX;
    s.CurrentY = y0;
    s.Print(libelleArcane, true);
    const double xArcane = s.CurrentX + 4 * lX, ym = y0 + u1 / 2;
    s.Line(xArcane, ym - 0.9 * R, xArcane + 1.5 * R, ym + 0.6 * R, page.couleurs.accent);
    s.LineTo(xArcane - 1.5 * R, ym + 0.6 * R, page.couleurs.accent);
    s.LineTo(xArcane, ym - 0.9 * R, page.couleurs.accent);
    const QString texteArcane = QString::number(arcane.arcane);
    s.CurrentX = xArcane - s.TextWidth(texteArcane) / 2;
    s.CurrentY = y0;
    s.Print(texteArcane, true);
    page.NoterPointChaud(18, xArcane, ym);

    // The first column; L is the furthest it reaches on the rows the second column shares.
    double L = marge;
    const auto nombre = [&](double y, const Nombre& v) {
        s.CurrentY = y;
        page.AfficherNombre(v.point, v.libelle, v.valeur, v.limite, v.marque);
    };
    // Rows 1.5 u1 apart, or further on a small page where a mark (an em round) would reach
    // the number of the row below, or the personal year's circle the arcana's triangle.
    const double mesure = taille * 20;
    const double pasHaut = std::max(1.5 * u1, 0.4 * hX + mesure);
    const double y1 = y0 + std::max(1.5 * u1, u1 / 2 + 0.6 * R + mesure - 0.4 * hX);
    {
        double cases = 0;
        s.FontSize = taille;
        s.FontBold = true;
        page.ImprimerLibelle(y1, lX, u"Année Personnelle"_qs, cases);
        s.FontBold = false;
        s.CurrentY = y1;
        page.AfficherReduction(16, taille, lX, hX, cases, AnneePersonnelle(p, annee), 9, 0);
        L = std::max(L, s.CurrentX);
    }
    const double y2 = y1 + pasHaut, y3 = y2 + pasHaut;
    nombre(y2, {25, u"Cycle Anniversaire précédent"_qs, n.cyclePrecedent, 9999, -1});
    nombre(y3, {26, u"Cycle Anniversaire suivant"_qs, n.cycleSuivant, 9999, -1});

    // The houses before and after the birthday, each on a line of its own.
    s.CurrentY = y3 + pasHaut + 0.2 * u1;
    const auto maison = [&](int point, const QString& libelle, const QString& numeral) {
        const double y = s.CurrentY;
        s.FontBold = false;
        s.CurrentX = geo.colonneX;
        s.Print(libelle, true);
        s.FontBold = true;
        if (!numeral.isEmpty()) {
            page.NoterPointChaud(point, s.CurrentX + s.TextWidth(numeral) / 2, y + u1 / 2);
            s.Print(numeral, true);
        }
        s.CurrentX = 0;
        s.CurrentY = y + s.TextHeight(libelle);
    };
    maison(27, maisonAvant, n.maisons.texteJanvier);
    maison(28, maisonApres, n.maisons.texteDecembre);
    s.FontBold = false;

    // Annual cycles, then the essence and the challenges of the year beside them. Their marks
    // are an em round: rows a mark's height apart keep a half circle off the number below it
    // and off the circle of the major challenge.
    s.CurrentY += 0.3 * u1;
    const double yc = s.CurrentY;
    const double pas = std::max(u1, 2 * mesure + hX / 4);
    for (size_t i = 0; i < cycles.size(); ++i) {
        nombre(yc + static_cast<double>(i) * pas, cycles[i]);
        L = std::max(L, s.CurrentX);
    }
    double rangees = 3;
    if (empiler) {
        geo.colonneX = marge;
        nombre(yc + rangees++ * pas, essence);
        for (const Nombre& d : defisAnnee) nombre(yc + rangees++ * pas, d);
    } else {
        geo.colonneX = L + 5 * s.TextWidth(u"x"_qs);
        nombre(y1, essence);
        for (size_t i = 0; i < defisAnnee.size(); ++i)
            nombre(yc + static_cast<double>(i) * pas, defisAnnee[i]);
    }

    // The table: a label cell two months wide, then the twelve months.
    geo.colonneX = 0;
    s.FontSize = taille;
    s.FontBold = false;
    s.FontUnderline = false;
    double y = yc + rangees * pas + 0.3 * u2;
    if (page.SurPapier()) y += 2.5 * u2;
    // A header wider than the block may still reach the table.
    if (geo.xEnTete - lX < marge + 14 * w) y = std::max(y, geo.yEnTete + 0.3 * u2);
    const double hauteur = 1.5 * u2;
    const double xMois = marge + 2 * w;
    const auto xCase = [&](int k) { return xMois + (k - 1) * w; };
    const int bm = p.MoisNaissance;
    for (const RangeeTableau& r : Rangees) {
        const double h = r.courte ? 0.75 * hauteur : hauteur;
        const bool souligner = r.numero != -3 && r.numero < 12;
        const auto cellule = [&](const QString& texte, double x, double l, unsigned cotes) {
            if (!texte.isEmpty()) {
                page.DessinerCase(0, texte, x, y, l, h, cotes & Gauche, cotes & Droite,
                                  cotes & Haut, cotes & Bas, souligner);
                return;
            }
            // An empty cell is its sides alone, drawn as DessinerCase draws them: a third of
            // the table's cells, which need no measuring of texts.
            const QColor& trait = page.couleurs.traits;
            if (cotes & Gauche) s.Line(x, y, x, y + h, trait);
            if (cotes & Droite) s.Line(x + l, y, x + l, y + h, trait);
            if (cotes & Haut) s.Line(x, y, x + l, y, trait);
            if (cotes & Bas) s.Line(x, y + h, x + l, y + h, trait);
        };
        s.FontBold = r.gras;
        cellule(QString::fromUtf16(r.libelle), marge, 2 * w, r.cotesLibelle);
        if (r.point) page.NoterPointChaud(r.point, marge + w, y + h / 2);
        for (int k = 1; k <= 12; ++k) {
            QString texte = n.Texte(r.numero, k);
            if (r.numero != -3) texte = AvecReduction(texte);
            unsigned cotes = r.cotesMois;
            if (cotes & Bords) cotes = (k == 1 ? Gauche : Aucun) | (k == 12 ? Droite : Aucun);
            if (r.numero == -6 && !texte.isEmpty()) cotes = Tous;
            s.FontBold = r.gras || (r.numero == -5 && k == bm);
            cellule(texte, xCase(k), w, cotes);
            if (r.numero == -5 && !texte.isEmpty()) {
                // The dates run down through the sub-cycle rows; the birth month is circled.
                // In January and December a sub-cycle cut by the year's edge may share the
                // month of a date: the line then passes that row by rather than strike its text.
                const double xc = xCase(k) + w / 2;
                for (int rangee : {-4, -3}) {
                    const double haut = y + (rangee + 5) * h;
                    if (n.Texte(rangee, k).isEmpty()) {
                        s.Line(xc, haut, xc, haut + h, page.couleurs.traits);
                    }
                }
                if (k == bm) {
                    // In January and December the birth month's Cycletons cell, right under
                    // the date, has a text: the circle stays above it.
                    double rayon = 0.45 * w;
                    if (!n.Texte(-4, k).isEmpty()) {
                        const double hX = s.TextHeight(u"X"_qs);
                        const double hautTexte = y + h + 0.55 * (h - hX);
                        rayon = std::min(rayon, hautTexte - hX / 10 - (y + h / 2));
                    }
                    s.Circle(xc, y + h / 2, rayon, page.couleurs.accent);
                    page.NoterPointChaud(35, xc, y + h / 2);
                }
            }
        }
        y += h;
    }
    s.FontBold = false;
    s.CurrentX = 0;
    s.CurrentY = y;
    page.FinPage();
    return true;
}

}  // namespace zel
