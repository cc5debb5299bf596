/*
 * Works out a page's geometry from the target's size, builds its header lines, and draws the
 * frame, header, comments area and digit-sum reductions through a PageSurface. DebutPage must run
 * first: it replaces geo entirely, draws the frame and the header, and fills cadresEnTete, which
 * ToucheEnTete and the later body layout depend on. The text routines share the surface's pen,
 * geo.colonneX and a running cell count, so each places its text relative to where the previous
 * one stopped. FinPage closes the document on paper and puts back the line colour that DebutPage
 * swapped out.
 */
#include "pages/Page.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Reductions.h"
#include "persons/Contexte.h"
#include "services/Dialogues.h"
#include "services/Texte.h"

namespace zel {

namespace {

// The floor for every font size computed here: TaillePage, tailleBase and the shrinking loop of
// DessinerCase never go below it.
constexpr double TailleMinimale = 6.75;

// The two values drawn bold and underlined by AfficherReduction even when they are above the
// limit.
bool EstMaitre(long long v) {
    return v == 11 || v == 22;
}

}  // namespace

// Only the three low bytes are read (red, then green, then blue); the top byte is discarded. For
// example, 0x000000FF gives (255, 0, 0).
QColor CouleurSysteme(int32_t valeur) {
    const auto v = static_cast<uint32_t>(valeur);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

CouleursPage CouleursDesPreferences(const Preferences& p) {
    CouleursPage c;
    // All four at zero means the preferences were never set, so the palette defaults are kept as
    // they are.
    if (p.CouleurTraits == 0 && p.CouleurTexte == 0 && p.CouleurAccent == 0 &&
        p.CouleurAccent2 == 0) {
        return c;
    }
    c.traits = CouleurSysteme(p.CouleurTraits);
    c.texte = CouleurSysteme(p.CouleurTexte);
    // Both accents are taken only when the second one is non-zero; otherwise both keep their
    // defaults, even when CouleurAccent is set.
    if (p.CouleurAccent2 != 0) {
        c.accent = CouleurSysteme(p.CouleurAccent);
        c.accent2 = CouleurSysteme(p.CouleurAccent2);
    }
    return c;
}

// Each band has an inclusive upper bound. For example, 800 pixels falls in the second band
// (0.78125), and 1034 still gives 1.
double FacteurEchelleEcran(double largeurPixels) {
    if (largeurPixels <= 650) return 0.625;
    if (largeurPixels <= 810) return 0.78125;
    if (largeurPixels <= 1034) return 1;
    if (largeurPixels <= 1162) return 1.125;
    return 1.25;
}

// Only the first "E=" is used; anything found after the number is ignored.
std::optional<double> FacteurForce(const QString& ligneCommande) {
    const qsizetype i = ligneCommande.indexOf(u"E="_qs, 0, Qt::CaseInsensitive);
    if (i < 0) return std::nullopt;
    // Only the characters a number can hold are read: "E=0.5 DQX5" is 0.5, not 0.5 and more.
    QString nombre;
    for (qsizetype k = i + 2; k < ligneCommande.size(); ++k) {
        const QChar c = ligneCommande[k];
        // A sign is accepted only as the first character read; digits and dots are accepted
        // anywhere.
        if (!(c.isDigit() || c == u'.' || (nombre.isEmpty() && (c == u'-' || c == u'+')))) break;
        nombre += c;
    }
    const double v = ValeurTexte(nombre);
    // A factor of nothing or less would draw nothing; a huge one would ask for fonts of
    // thousands of points: both are taken as a typing slip and the picture width decides.
    if (!(v > 0) || v > 10) return std::nullopt;
    return v;
}

// At factor 0.625 this gives 5.94, which is raised to 6.75; at factor 1.25 it gives 11.875.
double TaillePage(double facteurEchelle) {
    return std::max(TailleMinimale, 9.5 * facteurEchelle);
}

GeometriePage CalculerGeometrie(Support sortie, double largeur, double hauteur,
                                double largeurPixels, std::optional<double> facteurForce) {
    GeometriePage g;
    g.largeur = largeur;
    g.hauteur = hauteur;
    g.colonneX = 0;
    // On screen the margins follow the factor: at factor 1 they are 150 twips on three sides and
    // 250 on the right. On paper they are fractions of the sheet.
    if (sortie == Support::Ecran) {
        g.facteurEchelle = facteurForce.value_or(FacteurEchelleEcran(largeurPixels));
        g.margeGauche = g.margeHaut = g.margeBas = 150 * g.facteurEchelle;
        g.margeDroite = 250 * g.facteurEchelle;
    } else {
        g.facteurEchelle = 1;
        g.margeGauche = 0.07 * largeur;
        g.margeDroite = 0.04 * largeur;
        g.margeHaut = g.margeBas = 0.05 * hauteur;
    }
    g.hautCorps = g.margeHaut;
    // About 10.56 points at factor 1; at 0.625 it would be 6.6, so the 6.75 floor applies.
    g.tailleBase = std::max(TailleMinimale, 95.0 / 9.0 * g.facteurEchelle);
    // The frame sits 100 twips times the factor outside the margins, inside the margin band, so
    // text drawn at a margin never touches it.
    const double ecart = 100 * g.facteurEchelle;
    g.cadreGauche = g.margeGauche - ecart;
    g.cadreHaut = g.margeHaut - ecart;
    g.cadreDroite = largeur - g.margeDroite + ecart;
    g.cadreBas = hauteur - g.margeBas + ecart;
    return g;
}

QString DateLongue(const QDate& date) {
    return QLocale(QLocale::French, QLocale::France).toString(date, QLocale::LongFormat);
}

std::vector<LigneEnTete> LignesEnTete(GenrePage genre, const Person& p, const Person& seconde,
                                      const QDate& aujourdhui) {
    std::vector<LigneEnTete> lignes;
    // On the union page the kind of the second person chooses the title and the name fields.
    const int type = genre == GenrePage::Union ? seconde.TypeSaisie : p.TypeSaisie;
    const bool morale = type == SaisieMorale;
    QString titre;
    switch (genre) {
        case GenrePage::Naissance:
            titre = morale ? u"Etude générale"_qs : u"Etude de la Naissance"_qs;
            break;
        case GenrePage::Annee:
            titre = u"Etude de l'année"_qs;
            break;
        case GenrePage::CyclesLettres:
            titre = morale ? u"Cycles annuels"_qs : u"Cycles de lettres"_qs;
            break;
        case GenrePage::AnneeParAnnee:
            titre = u"Etude par année"_qs;
            break;
        case GenrePage::Union:
            titre = u"Graphique union ou association"_qs;
            break;
        case GenrePage::MoisJours:
            break;  // a title line left empty: the header keeps its height and its place
    }
    {
        // Kind prefixes come before the bold title, so the title can move down by one or two
        // lines.
        if (type == SaisieSimplifiee) lignes.push_back({u"Saisie simplifiée"_qs, false});
        if (morale) lignes.push_back({u"Société"_qs, false});
        lignes.push_back({titre, true});
    }
    lignes.push_back({u"le "_qs + DateLongue(aujourdhui), false});
    if (genre == GenrePage::Annee) {
        lignes.push_back({u"Pour l'année "_qs + QString::number(p.AnneePrevision), true});
        lignes.push_back(
            {u"(Age : "_qs + QString::number(p.AnneePrevision - p.AnneeNaissance) + u" ans)"_qs,
             false});
    }
    // The last name field shown: 0 to 6 for a complete entry, 0 to 1 for a simplified one, and
    // only field 0 otherwise. Fields that are blank after trimming are skipped.
    const int dernier = type == SaisieComplete ? 6 : type == SaisieSimplifiee ? 1 : 0;
    for (int i = 0; i <= dernier; ++i) {
        const QString nom = OterBlancs(p.nom(i));
        if (!nom.isEmpty()) lignes.push_back({nom, false});
    }
    if (genre == GenrePage::Union) {
        for (int i = 0; i <= 1; ++i) {
            const QString nom = OterBlancs(seconde.nom(i));
            // Only the second person's first two name fields are shown; the first one is prefixed
            // with "& ".
            if (!nom.isEmpty()) lignes.push_back({i == 0 ? u"& "_qs + nom : nom, false});
        }
    } else {
        // This reads the first person's own kind, not `type`, so the union rule above does not
        // apply to this line.
        lignes.push_back({(p.TypeSaisie == SaisieMorale ? u"Création le "_qs : u"né(e) le "_qs) +
                              QString::number(p.JourNaissance) + u" / "_qs +
                              QString::number(p.MoisNaissance) + u" / "_qs +
                              QString::number(p.AnneeNaissance),
                          false});
    }
    return lignes;
}

// This lays out the same cells as AfficherReduction: the separator, one extra blank before a value
// at or under the limit, then the digits. Its length therefore tells how many cells a reduction
// will take before anything is drawn.
QString TexteReduction(long long valeur, int limite, bool pageUnion) {
    QString t;
    long long v = valeur;
    bool premier = true;
    for (;;) {
        if (!premier) v = SommeChiffres(v);
        premier = false;
        t += pageUnion ? u" ="_qs : u" = "_qs;
        if (v <= limite) t += u' ';
        t += QString::number(v);
        // A single digit is its own digit sum: a limit below it could never be reached.
        if (v <= limite || v < 10) break;
    }
    return t;
}

ParametresPage ParametresDuContexte(Contexte& ctx, Support sortie, GenrePage genre,
                                    const QDate& aujourdhui) {
    ParametresPage p;
    p.sortie = sortie;
    p.genre = genre;
    // The page keeps its own copies of the two current persons.
    p.personne = ctx.Personnes[0];
    p.seconde = ctx.Personnes[1];
    p.couleurs = CouleursDesPreferences(ctx.preferences);
    p.aujourdhui = aujourdhui;
    p.facteurForce = FacteurForce(ctx.ligneCommande);
    // Only a preference value of exactly 1 turns ordinal essences on.
    p.essencesOrdinales = ctx.preferences.EssencesOrdinales == 1;
    p.dialogues = &ctx.dialogues;
    // The trace callback is installed only in the diagnostic mode; without it, Trace does nothing.
    if (ctx.TraceSaisie) {
        Dialogues* d = &ctx.dialogues;
        p.trace = [d](const QString& code) { d->message(code); };
    }
    return p;
}

// ---------------------------------------------------------------------------------------------

Page::Page(PageSurface& surface, ParametresPage parametres)
    : surface(surface), parametres(std::move(parametres)) {
    // The page's working colours start from the parameters. DebutPage changes the line colour on
    // paper, and FinPage restores it from geo.
    couleurs = this->parametres.couleurs;
}

double Page::TaillePage() const {
    return zel::TaillePage(geo.facteurEchelle);
}

// Nothing is shown when the target has no error question, when the answer is empty, or when there
// are no dialogues.
void Page::VerifierCible() {
    if (!parametres.erreurCible) return;
    const QString erreur = parametres.erreurCible();
    if (erreur.isEmpty()) return;
    if (parametres.dialogues) parametres.dialogues->message(erreur, {}, Icone::Erreur);
}

void Page::PoliceDeBase() {
    surface.FontSize = geo.tailleBase;
    surface.FontName = u"Arial"_qs;
    surface.FillStyle = 1;
    surface.FontBold = false;
    surface.FontItalic = false;
    surface.FontUnderline = false;
    surface.FontTransparent = true;
    surface.ForeColor = couleurs.texte;
}

// Only the first name field is checked.
bool Page::PersonnePresente(const Person& personne) const {
    if (!NomPersonne(0, personne).isEmpty()) return true;
    if (parametres.dialogues) parametres.dialogues->message(MessageAucunePersonne);
    return false;
}

void Page::DebutPage() {
    Trace(u"H1"_qs);
    // On paper the line colour is swapped for palette colour 0, and the colour in use is kept in
    // geo so that FinPage can restore it.
    if (SurPapier()) {
        if (parametres.fenetreMessage) parametres.fenetreMessage(TexteEnvoiImprimante);
        geo.couleurTraitSauvee = couleurs.traits;
        couleurs.traits = CouleurPalette(0);
    } else {
        // On screen, the hot spots from a previous drawing are reset before the picture is
        // cleared.
        PointsChauds.fill(QPoint());
        surface.Clear();
    }
    VerifierCible();
    Trace(u"H2"_qs);
    const double largeur = surface.ScaleWidth(), hauteur = surface.ScaleHeight();
    // The width in twips converted to device pixels; this is what chooses the screen factor.
    const double pixels = largeur * surface.Resolution() / TwipsParPouce;
    // CalculerGeometrie returns a new geometry, so the saved line colour has to be copied across,
    // or FinPage would restore an empty colour.
    const QColor sauvee = geo.couleurTraitSauvee;
    Trace(u"H3"_qs);
    geo = CalculerGeometrie(parametres.sortie, largeur, hauteur, pixels, parametres.facteurForce);
    geo.couleurTraitSauvee = sauvee;
    Trace(u"H4"_qs);
    PoliceDeBase();
    surface.DrawWidth = 1;
    Trace(u"H5"_qs);
    // The four sides of the frame, drawn clockwise from the top-left corner.
    surface.Line(geo.cadreGauche, geo.cadreHaut, geo.cadreDroite, geo.cadreHaut, couleurs.traits);
    surface.Line(geo.cadreDroite, geo.cadreHaut, geo.cadreDroite, geo.cadreBas, couleurs.traits);
    surface.Line(geo.cadreDroite, geo.cadreBas, geo.cadreGauche, geo.cadreBas, couleurs.traits);
    surface.Line(geo.cadreGauche, geo.cadreBas, geo.cadreGauche, geo.cadreHaut, couleurs.traits);
    // What the page draws inside its frame tells how tall the screen's picture must be.
    surface.SuivreBas = !SurPapier();
    surface.BasDessine = 0;
    Trace(u"H6"_qs);
    EnTetePage();
    Trace(u"H7"_qs);
    // On a printed union page, a rule is drawn across the frame where the body starts.
    if (SurPapier() && PageUnion()) {
        surface.Line(geo.cadreGauche, geo.hautCorps, geo.cadreDroite, geo.hautCorps,
                     couleurs.traits);
    }
    Trace(u"H8"_qs);
}

void Page::EnTetePage() {
    Trace(u"I1"_qs);
    // The header starts at the top of the body (the top margin at this point). xEnTete starts at
    // the page width and is lowered by each line to the header's leftmost x.
    geo.yEnTete = geo.hautCorps;
    geo.xEnTete = geo.largeur;
    const auto lignes = LignesEnTete(parametres.genre, parametres.personne, parametres.seconde,
                                     parametres.aujourdhui);
    // ImprimerADroite moves below each line, the last one included.
    cadresEnTete.clear();
    for (const LigneEnTete& l : lignes) {
        surface.FontBold = l.gras;
        const double haut = geo.yEnTete, largeur = surface.TextWidth(l.texte);
        ImprimerADroite(l.texte, geo.xEnTete, geo.yEnTete);
        // Each box runs from the text's left edge to the right margin, and from the line's top
        // down to where ImprimerADroite moved y.
        cadresEnTete.emplace_back(geo.largeur - geo.margeDroite - largeur, haut, largeur,
                                  geo.yEnTete - haut);
    }
    surface.FontBold = false;
    Trace(u"I2"_qs);
    if (!SurPapier()) return;
    Trace(u"I3"_qs);
    // hautCorps is moved below the header only on paper, and only for a family name longer than 30
    // characters or for the union page. On screen, and for the months and days page, the body
    // stays at the top margin.
    const bool nomLong = OterBlancs(parametres.personne.nom(0)).size() > 30;
    if (!nomLong && !PageUnion()) return;
    switch (parametres.genre) {
        case GenrePage::Naissance:
        case GenrePage::Annee:
        case GenrePage::Union:
            // These kinds leave one empty text line under the header; the letter-cycle and
            // year-by-year pages start right under it.
            geo.hautCorps = geo.yEnTete + surface.TextHeight(u"X"_qs);
            break;
        case GenrePage::CyclesLettres:
        case GenrePage::AnneeParAnnee:
            geo.hautCorps = geo.yEnTete;
            break;
        case GenrePage::MoisJours:
            break;
    }
}

void Page::FinPage() {
    // Bottom tracking is turned off first, so the comments area does not add to the screen
    // picture's height.
    surface.SuivreBas = false;
    const bool commentaires = parametres.genre == GenrePage::Naissance ||
                              parametres.genre == GenrePage::Annee || PageUnion();
    if (SurPapier() && commentaires) {
        PoliceDeBase();
        const double hX = surface.TextHeight(u"X"_qs), lX = surface.TextWidth(u"X"_qs);
        // The comments area starts two text lines below the pen: a rule across the frame, the
        // label, and a small box closed by a line under the label and a line back up to the rule.
        const double y0 = surface.CurrentY + 2 * hX;
        surface.Line(geo.cadreGauche, y0, geo.cadreDroite, y0, couleurs.traits);
        const QString libelle = u"Commentaires :"_qs;
        surface.CurrentX = geo.cadreGauche + lX;
        surface.CurrentY = y0 + hX / 4;
        surface.Print(libelle, true);
        const double xL = geo.cadreGauche + lX + surface.TextWidth(libelle) + lX;
        surface.Line(geo.cadreGauche, y0 + 1.5 * hX, xL, y0 + 1.5 * hX, couleurs.traits);
        surface.LineTo(xL, y0, couleurs.traits);
    }
    // The document is sent before the target's error is asked for. Then the printing window is
    // hidden and the line colour is restored.
    if (SurPapier()) {
        surface.EndDoc();
        VerifierCible();
        if (parametres.fenetreMessage) parametres.fenetreMessage(QString());
        couleurs.traits = geo.couleurTraitSauvee;
    }
}

void Page::NoterPointChaud(int point, double x, double y) {
    // Only indices 1 to 40 are stored; slot 0 is never written.
    if (point < 1 || point > 40) return;
    PointsChauds[static_cast<size_t>(point)] =
        QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

bool Page::ToucheEnTete(double xDroite, double y, double h, double ecart) const {
    return std::any_of(cadresEnTete.begin(), cadresEnTete.end(), [&](const QRectF& c) {
        // Rows collide when their vertical ranges overlap strictly and the text reaches within
        // ecart of the header box. For example, with a box whose left edge is at 8000 and ecart
        // 120, any right edge beyond 7880 collides.
        return y < c.bottom() && c.top() < y + h && xDroite > c.left() - ecart;
    });
}

void Page::ImprimerADroite(const QString& texte, double& xMin, double& y) {
    const double l = surface.TextWidth(texte);
    const double x = geo.largeur - geo.margeDroite - l;
    surface.CurrentX = x;
    surface.CurrentY = y;
    surface.Print(texte, true);
    xMin = std::min(xMin, x);
    y += surface.TextHeight(texte);
}

void Page::ImprimerTexte(int point, double largeurZone, bool gras, const QString& texte,
                         int finLigne) {
    const bool grasAvant = surface.FontBold;
    surface.FontBold = gras;
    const double l = surface.TextWidth(texte), h = surface.TextHeight(texte);
    if (largeurZone > 0) {
        // The centring offset is truncated to whole twips. A negative zone width leaves CurrentX
        // where the pen already is.
        surface.CurrentX = geo.colonneX + std::trunc((largeurZone - l) / 2);
    } else if (largeurZone == 0) {
        surface.CurrentX = geo.colonneX;
    }
    // The hot spot is the centre of the text, at the pen's position before printing.
    if (point > 0) NoterPointChaud(point, surface.CurrentX + l / 2, surface.CurrentY + h / 2);
    if (finLigne <= 0) {
        surface.Print(texte, true);
    } else {
        surface.Print(texte, false);
        if (finLigne >= 2) surface.CurrentY += h;
    }
    // Bold is restored, so callers that ask for bold do not leave the surface bold.
    surface.FontBold = grasAvant;
}

void Page::ImprimerEnCases(double y, double largeurCase, const QString& texte, double& cases,
                           double x) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString c = texte.mid(i, 1);
        // Each character sits in the middle of its cell, so that a mark centred on the cell
        // is centred on the digit whatever the font's widths.
        const double gauche = x + static_cast<double>(i) * largeurCase + geo.colonneX;
        surface.CurrentY = y;
        // A blank cell is left as it is, unmeasured: a reduction is mostly drawn cell by cell.
        if (c != u" "_qs) {
            surface.CurrentX = gauche + (largeurCase - surface.TextWidth(c)) / 2;
            surface.Print(c, true);
        }
        // The pen and the count always advance by a full cell, blanks included, so every following
        // cell stays aligned.
        surface.CurrentX = gauche + largeurCase;
        cases += 1;
    }
}

void Page::ImprimerLibelle(double y, double largeurCase, const QString& texte, double& cases) {
    surface.CurrentX = geo.colonneX;
    surface.CurrentY = y;
    surface.Print(texte, true);
    // The label's width is rounded to the nearest whole cell. For example, 1330 twips in 190-twip
    // cells gives trunc(7.5) = 7.
    if (largeurCase > 0) cases += std::trunc(0.5 + surface.TextWidth(texte) / largeurCase);
}

void Page::AfficherReduction(int point, double taille, double largeurCase, double hauteurCase,
                             double cases, long long valeur, int limite, int marque) {
    const double y = surface.CurrentY;
    const QString separateur = PageUnion() ? u" ="_qs : u" = "_qs;
    long long v = valeur;
    bool premier = true;
    double debutFinal = 0;
    QString chiffresFinal;
    for (;;) {
        if (!premier) v = SommeChiffres(v);
        premier = false;
        // The separator is drawn from the cell the count has reached, so the reduction continues
        // exactly where the label or the previous step stopped.
        ImprimerEnCases(y, largeurCase, separateur, cases, cases * largeurCase);
        // This uses the same stop rule as TexteReduction, so the drawn cells match the measured
        // text.
        const bool final = v <= limite || v < 10;
        // Master values are underlined except at points 25 and 26.
        surface.FontUnderline = EstMaitre(v) && point != 25 && point != 26;
        surface.FontBold = v <= limite || EstMaitre(v);
        // The extra blank cell before a value within the limit mirrors the additional space that
        // TexteReduction writes.
        if (v <= limite) cases += 1;
        // This records where the last number begins, so that the mark and the hot spot can be
        // centred on its digits.
        debutFinal = cases * largeurCase;
        chiffresFinal = QString::number(v);
        ImprimerEnCases(y, largeurCase, chiffresFinal, cases, debutFinal);
        surface.FontUnderline = false;
        surface.FontBold = false;
        if (final) break;
    }
    const double xFin = surface.CurrentX;
    // The middle of the final digits. For example, one digit with 190-twip cells, debutFinal 1520
    // and colonneX 1000 gives 1520 + 95 + 1000 = 2615.
    const double x =
        debutFinal + static_cast<double>(chiffresFinal.size()) / 2 * largeurCase + geo.colonneX;
    const double yc = y + hauteurCase / 2;
    NoterPointChaud(point, x, yc);
    // The mark's radius is the font size in twips, at 20 twips per point.
    const double h = taille * 20;
    switch (marque) {
        case 0:
            surface.Circle(x, yc, h, couleurs.accent);
            break;
        case 1:
            surface.Arc(x, yc, h, couleurs.accent2, 0, std::numbers::pi);
            break;
        case -1:
            surface.Arc(x, yc, h, couleurs.accent2, std::numbers::pi, 2 * std::numbers::pi);
            break;
        case 2:
            surface.Box(x - h, yc - h, x + h, yc + h, couleurs.accent);
            break;
        case 3:
            surface.Line(x, yc - h, x + 1.5 * h, yc + h / 2, couleurs.accent);
            surface.LineTo(x - 1.5 * h, yc + h / 2, couleurs.accent);
            surface.LineTo(x, yc - h, couleurs.accent);
            break;
        default:
            break;
    }
    if (SurPapier() && (marque == 0 || marque == 2)) {
        // The mark's lines cross the digits on paper: the value is printed over them again.
        surface.FontBold = true;
        // The value is printed bold again, centred on the mark's x.
        surface.CurrentX = x - std::trunc(surface.TextWidth(chiffresFinal) / 2);
        surface.CurrentY = y;
        surface.Print(chiffresFinal, true);
        surface.FontBold = false;
    }
    // The pen goes back to just after the last cell, on the starting row, so the caller can go on
    // writing on that line.
    surface.CurrentX = xFin;
    surface.CurrentY = y;
}

void Page::AfficherNombre(int point, const QString& libelle, long long valeur, int limite,
                          int marque) {
    surface.FontSize = TaillePage();
    // The cell size is the size of an "X" in the page font.
    const double lc = surface.TextWidth(u"X"_qs), hc = surface.TextHeight(u"X"_qs);
    double cases = 0;
    ImprimerLibelle(surface.CurrentY, lc, libelle, cases);
    // A negative limit prints only the label.
    if (limite >= 0) AfficherReduction(point, TaillePage(), lc, hc, cases, valeur, limite, marque);
}

void Page::DessinerCase(double taille, const QString& texte, double x, double y, double l, double h,
                        bool gauche, bool droite, bool haut, bool bas, bool soulignerMaitres) {
    if (gauche) surface.Line(x, y, x, y + h, couleurs.traits);
    if (droite) surface.Line(x + l, y, x + l, y + h, couleurs.traits);
    if (haut) surface.Line(x, y, x + l, y, couleurs.traits);
    if (bas) surface.Line(x, y + h, x + l, y + h, couleurs.traits);
    const double tailleAvant = surface.FontSize;
    bool reduite = false;
    // Only a size lowered by the loop is put back afterwards; a size given by taille remains set
    // for what follows.
    if (taille != 0) {
        surface.FontSize = taille;
    } else {
        // At most six 1-point steps. For example, starting at 10.56 points, the loop stops at 6.75
        // after four steps if the text is still too wide.
        for (int n = 0; n < 6 && surface.TextWidth(texte) > l && surface.FontSize > TailleMinimale;
             ++n) {
            surface.FontSize = std::max(TailleMinimale, surface.FontSize - 1);
            reduite = true;
        }
    }
    surface.CurrentX = x + (l - surface.TextWidth(texte)) / 2;
    // The text is placed 0.55 of the spare height down, slightly below the true centre of the
    // cell.
    surface.CurrentY = y + 0.55 * (h - surface.TextHeight(u"X"_qs));
    // The text is split at blanks so that each "11" or "22" word can be underlined on its own; a
    // blank is printed again between words.
    const QStringList mots = texte.split(u' ');
    for (qsizetype i = 0; i < mots.size(); ++i) {
        if (i > 0) surface.Print(u" "_qs, true);
        const bool souligne = soulignerMaitres && (mots[i] == u"11"_qs || mots[i] == u"22"_qs);
        const bool avant = surface.FontUnderline;
        // An underline that was already on stays on for every word, and is restored after each
        // one.
        surface.FontUnderline = souligne || avant;
        surface.Print(mots[i], true);
        surface.FontUnderline = avant;
    }
    if (reduite) surface.FontSize = tailleAvant;
}

}  // namespace zel
