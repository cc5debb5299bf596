/*
 * Prints the client report on a QPrinter through a SurfaceRapport, in two passes. Redaction draws
 * one pass: the cover, the table of contents, either the summary and chart pages or the second
 * method's pages, then the interpretation text. As it goes, it records in a PlanRapport the first
 * page of each part and the page count. ImprimerRapport runs it once on a throwaway PDF printer,
 * then again on the real printer with that first plan. This way the second pass's table of
 * contents and its "page n / N" bands know numbers that exist only once everything has been laid
 * out.
 */
#include "ImpressionRapport.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>

#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/rapport/ResumeNombres.h"
#include "interpretation/rapport/SurfaceRapport.h"
#include "pages/DessinerPage.h"
#include "persons/Contexte.h"
#include "second_method/calcul/CorCharte.h"

namespace zel {
namespace {

const QString TitreCouverture = u"Étude numérologique"_qs;
const QString TitreSommaire = u"Sommaire"_qs;
const QString TitreResume = u"Résumé des nombres"_qs;
const QColor Gris = CouleurPalette(8);

bool Natal(const std::array<bool, NombreListes>& e) {
    return e[TextesPersonnalite] || e[TextesCycliques];
}
bool Prevision(const std::array<bool, NombreListes>& e) {
    return e[TextesAnnee] || e[TextesMois] || e[TextesJour];
}
bool Entente(const std::array<bool, NombreListes>& e) {
    return e[TextesEntente];
}

// The page's margins: those of the chart pages on paper, so that every page of the report
// lines up with their frame.
struct Cadre {
    double gauche, droite, haut, bas, largeur, hauteur;
};
// Margins scale with the page, then each widens by 100: with a width of 12000, gauche is 840 − 100
// = 740 and droite is 12000 − 480 + 100 = 11620.
Cadre CadreDe(const PageSurface& s) {
    const double l = s.ScaleWidth(), h = s.ScaleHeight();
    return {0.07 * l - 100, l - 0.04 * l + 100, 0.05 * h - 100, h - 0.05 * h + 100, l, h};
}

// Sets every font attribute on each call, so no bold, italic or colour left by the previous text
// carries over; underline is always off.
void Police(PageSurface& s, double taille, bool gras = false, bool italique = false,
            const QColor& couleur = Qt::black) {
    s.FontName = u"Arial"_qs;
    s.FontSize = taille;
    s.FontBold = gras;
    s.FontItalic = italique;
    s.FontUnderline = false;
    s.FontTransparent = true;
    s.ForeColor = couleur;
}

void EcrireA(PageSurface& s, double x, double y, const QString& texte) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(texte, true);
}

// Centred across the page at height y; returns the y below the text.
double Centrer(PageSurface& s, double y, const QString& texte) {
    // x is half the room left beside the text: a 3000-wide text on a 12000-wide page starts at
    // 4500.
    EcrireA(s, (s.ScaleWidth() - s.TextWidth(texte)) / 2, y, texte);
    return y + s.TextHeight(texte);
}

// The cover's names: smaller down to 14 points while too wide for the page, then over as many
// centred lines as they need, cut at blanks.
double CentrerNom(PageSurface& s, double y, double largeur, const QString& nom) {
    while (s.FontSize > 14 && s.TextWidth(nom) > largeur) s.FontSize -= 1;
    // The font has stopped shrinking, at 14 points at most, even if the name is still too wide;
    // the words are now packed greedily. A first word is always taken onto an empty line, so a
    // word wider than the line gets a line to itself and no empty line is printed before it.
    QString ligne;
    for (const QString& mot : nom.split(u' ', Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
        if (!ligne.isEmpty() && s.TextWidth(essai) > largeur) {
            y = Centrer(s, y, ligne);
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    // An empty or all-blank name draws nothing and leaves y as it was.
    return ligne.isEmpty() ? y : Centrer(s, y, ligne);
}

// A paragraph cut at blanks to the width, left-aligned from x; returns the y below it.
double Paragraphe(PageSurface& s, double x, double y, double largeur, const QString& texte) {
    // The line step is fixed once, at 1.2 times the height of "X" in the current font, for every
    // line of the paragraph.
    const double hauteur = s.TextHeight(u"X"_qs) * 1.2;
    QString ligne;
    for (const QString& mot : texte.split(u' ', Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
        if (!ligne.isEmpty() && s.TextWidth(essai) > largeur) {
            EcrireA(s, x, y, ligne);
            y += hauteur;
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    if (!ligne.isEmpty()) {
        EcrireA(s, x, y, ligne);
        y += hauteur;
    }
    return y;
}

// For a union both names are joined with " & ", as the band's left side shows them.
QString NomsDuRapport(const ContenuRapport& c) {
    QString nom = NomClient(c.personne);
    if (Entente(c.etudes)) nom += u" & "_qs + NomClient(c.seconde);
    return nom;
}

// One layout pass over a surface. precedent is the plan of an earlier pass, empty on the first,
// read for the table of contents and the page total. plan is filled as the pass goes and is never
// cleared, so Rediger is meant to be called once per object.
class Redaction {
  public:
    Redaction(SurfaceRapport& s, const ContenuRapport& c, const PlanRapport& precedent)
        : s(s), c(c), precedent(precedent) {}

    PlanRapport Rediger(QString& avertissement) {
        // The surface calls finDePage as each page ends; the cover, page 1, gets no band. The
        // handler captures this, so it is cleared before Rediger returns, since the Redaction is a
        // temporary.
        s.finDePage = [this](int page) {
            if (page > 1) Bandeau(page);
        };
        Couverture(avertissement);
        s.NouvellePage();
        Sommaire();
        // The second method has no summary page; its own pages follow the table of contents, each
        // starting itself on a new page.
        if (c.methode == SecondeMethode) {
            PagesSecondeMethode();
        } else {
            s.NouvellePage();
            Partie(TitreResume);
            Resume();
            PagesPremiereMethode();
        }
        if (c.interpretation) {
            s.NouvellePage();
            const QString titre = TitreInterpretation(c.methode);
            Partie(titre);
            Impression impression(s);
            OptionsTexteRiche options;
            options.bandeau = Bandeau::TitreSeul;
            options.marges = {2000, 2500, 1000, 1440};
            options.titre = titre;
            options.NumeroPage = -1;
            ImprimerTexteRiche(impression, *c.interpretation, options);
        }
        // The count is read before Terminer, while s.page still names the last page drawn.
        plan.pages = s.page;
        s.Terminer();
        s.finDePage = {};
        return plan;
    }

  private:
    // One page per kind from PagesDuRapport. Each is recorded as a part, under the bold line of
    // its header, before it is drawn.
    void PagesPremiereMethode() {
        for (const GenrePage genre : PagesDuRapport(c.etudes)) {
            s.NouvellePage();
            ParametresPage p;
            p.sortie = Support::Papier;
            p.genre = genre;
            p.personne = c.personne;
            p.seconde = c.seconde;
            p.couleurs = c.couleurs;
            p.aujourdhui = c.aujourdhui;
            p.essencesOrdinales = c.essencesOrdinales;
            Partie(TitrePage(genre));
            Page page(s, p);
            DessinerPage(page);
        }
    }

    // The second method's own pages: its chart for the natal study, the graph of the study
    // year for the forecast.
    void PagesSecondeMethode() {
        // Without a chart the second method prints no pages of its own, and none of its parts is
        // listed.
        if (!c.charte) return;
        if (c.etudes[0]) {
            s.NouvellePage();
            Partie(TitreCharteCor);
            PageCaracteristiques(s, *c.charte, c.enteteCor);
        }
        if (c.etudes[2]) {
            s.NouvellePage();
            Partie(TitreGraphiqueCor);
            PageGraphique(s, *c.charte, c.enteteCor, c.enteteCor.anneeEtude);
        }
    }

    // The part's title is the first bold line of that page's header, or empty when none is bold.
    QString TitrePage(GenrePage genre) const {
        for (const LigneEnTete& l : LignesEnTete(genre, c.personne, c.seconde, c.aujourdhui)) {
            if (l.gras) return l.texte;
        }
        return {};
    }

    // Called right after NouvellePage, so s.page is the part's first page: the number the next
    // pass's table of contents prints.
    void Partie(const QString& titre) { plan.parties.push_back({titre, s.page}); }

    void Couverture(QString& avertissement) {
        const Cadre k = CadreDe(s);
        const double largeurTexte = k.droite - k.gauche - 1000;
        // A blank logo path skips the picture silently. An unreadable file only sets the warning,
        // and the rest of the cover is drawn as usual.
        if (!c.praticien.logo.trimmed().isEmpty()) {
            QImageReader lecteur(c.praticien.logo);
            lecteur.setAutoTransform(true);
            const QImage image = lecteur.read();
            if (image.isNull()) {
                avertissement = u"le logo «\u00a0"_qs + c.praticien.logo +
                                u"\u00a0» est illisible ("_qs + lecteur.errorString() +
                                u")\u00a0: la couverture est imprimée sans lui"_qs;
            } else {
                // At most 4 cm by 2.5 cm, in its own proportions, at the top left.
                const double echelle = std::min(2268.0 / image.width(), 1418.0 / image.height());
                // The smaller ratio wins, so both sides fit: a 4536 × 100 picture scales by 0.5 to
                // 2268 × 50.
                s.DessinerImage(image, k.gauche + 200, k.haut + 200, image.width() * echelle,
                                image.height() * echelle);
            }
        }
        // The title block starts 22% down the page. Each later element goes below the one before,
        // because Centrer and CentrerNom return the y under what they wrote.
        double y = 0.22 * k.hauteur;
        Police(s, 28, true);
        y = Centrer(s, y, TitreCouverture) + 300;
        s.Line(k.largeur / 2 - 1500, y, k.largeur / 2 + 1500, y, Gris);
        y += 500;
        Police(s, 20, true);
        y = CentrerNom(s, y, k.droite - k.gauche - 600, NomClient(c.personne));
        Police(s, 12);
        y = Centrer(s, y + 100, LigneNaissance(c.personne));
        if (Entente(c.etudes)) {
            Police(s, 16);
            y = Centrer(s, y + 200, u"et"_qs);
            Police(s, 20, true);
            y = CentrerNom(s, y + 200, k.droite - k.gauche - 600, NomClient(c.seconde));
            Police(s, 12);
            y = Centrer(s, y + 100, LigneNaissance(c.seconde));
        }
        Police(s, 12, false, true);
        y = Centrer(s, y + 400, u"Étude établie le "_qs + DateLongue(c.aujourdhui));
        Police(s, 11);
        Paragraphe(s, k.gauche + 500, y + 900, largeurTexte, IntroductionRapport(c));

        // A blank name with coordinates still takes the name's row, left empty.
        if (!c.praticien.nom.trimmed().isEmpty() || !c.praticien.Coordonnees().isEmpty()) {
            QStringList lignes = c.praticien.Coordonnees();
            Police(s, 11);
            const double h = s.TextHeight(u"X"_qs) * 1.2;
            // The block is anchored to the bottom: it rises by the line height times its lines
            // plus two, for the heading and the name, so it ends 400 above the frame. With three
            // lines and h = 300, it starts 1900 above the frame. h is measured at 11 points and
            // also spaces the 10-point heading.
            double yP = k.bas - 400 - h * (lignes.size() + 2);
            Police(s, 10, false, true, Gris);
            EcrireA(s, k.gauche + 500, yP, u"Étude préparée par"_qs);
            yP += h;
            Police(s, 11, true);
            EcrireA(s, k.gauche + 500, yP, c.praticien.nom.trimmed());
            yP += h;
            Police(s, 11);
            for (const QString& l : lignes) {
                EcrireA(s, k.gauche + 500, yP, l);
                yP += h;
            }
        }
    }

    // Draws the title and a rule under it, then moves the caller's y past both, so the page goes
    // on 400 below the rule.
    void TitreDePage(const QString& titre, double& y) {
        const Cadre k = CadreDe(s);
        Police(s, 18, true);
        EcrireA(s, k.gauche + 300, y, titre);
        y += s.TextHeight(titre) + 100;
        s.Line(k.gauche + 300, y, k.droite - 300, y, Gris);
        y += 400;
    }

    // The entries come from the earlier pass; on the first pass the list is empty and this page
    // holds only its title. Each entry takes 1.8 times the height of "X", and all of them go on
    // this one page.
    void Sommaire() {
        const Cadre k = CadreDe(s);
        double y = k.haut + 600;
        TitreDePage(TitreSommaire, y);
        Police(s, 12);
        const double h = s.TextHeight(u"X"_qs) * 1.8;
        const double gauche = k.gauche + 600, droite = k.droite - 600;
        for (const PartieRapport& p : precedent.parties) {
            const QString numero = QString::number(p.page);
            EcrireA(s, gauche, y, p.titre);
            const double xNumero = droite - s.TextWidth(numero);
            EcrireA(s, xNumero, y, numero);
            // Dotted leaders from the title to the number.
            const double debut = gauche + s.TextWidth(p.titre) + 150, fin = xNumero - 150;
            const double pas = 120, yPoints = y + s.TextHeight(u"X"_qs) * 0.8;
            // A dot 15 wide every 120, from 150 past the title to 150 before the number. With
            // debut 3000 and fin 3400, dots start at 3000, 3120, 3240 and 3360; a title reaching
            // the number leaves none.
            for (double x = debut; x < fin; x += pas) s.Line(x, yPoints, x + 15, yPoints, Gris);
            y += h;
        }
    }

    // Lays one person's numbers down a column, with labels indented 200 and values right-aligned
    // to its edge. Section titles add half a line above and 1.3 lines below; each number advances
    // 1.3 lines of the 10-point font.
    void ColonneResume(const Person& personne, bool prevision, double x, double largeur, double y) {
        Police(s, 12, true);
        EcrireA(s, x, y, NomClient(personne));
        y += s.TextHeight(u"X"_qs) * 1.6;
        for (const LigneResume& l : ResumeNombres(personne, prevision)) {
            if (l.titre) {
                Police(s, 10.5, true, false, CouleurPalette(1));
                y += s.TextHeight(u"X"_qs) * 0.5;
                EcrireA(s, x, y, l.libelle);
                y += s.TextHeight(u"X"_qs) * 1.3;
                continue;
            }
            Police(s, 10, true);
            const double largeurValeur = s.TextWidth(l.valeur);
            EcrireA(s, x + largeur - largeurValeur, y, l.valeur);
            // A label too long for its column (two persons side by side) is set smaller
            // rather than run into its value.
            Police(s, 10);
            // Room for the label: the column minus the value, the 200 indent and a gap of 150. The
            // size then drops half a point at a time, down to 7 at the least.
            const double place = largeur - largeurValeur - 200 - 150;
            while (s.FontSize > 7 && s.TextWidth(l.libelle) > place) s.FontSize -= 0.5;
            EcrireA(s, x + 200, y, l.libelle);
            // Put back to 10 so the line step below is measured at the usual size, not the shrunk
            // one.
            s.FontSize = 10;
            y += s.TextHeight(u"X"_qs) * 1.3;
        }
    }

    void Resume() {
        const Cadre k = CadreDe(s);
        double y = k.haut + 600;
        TitreDePage(TitreResume, y);
        const double gauche = k.gauche + 300, droite = k.droite - 300;
        if (Entente(c.etudes)) {
            // Two columns share what is left after a 600 gap: with 9000 between the edges, each is
            // 4200 wide and the second starts 4800 to the right. A union shows no forecast numbers
            // in either column.
            const double l = (droite - gauche - 600) / 2;
            ColonneResume(c.personne, false, gauche, l, y);
            ColonneResume(c.seconde, false, gauche + l + 600, l, y);
        } else {
            ColonneResume(c.personne, Prevision(c.etudes), gauche, droite - gauche, y);
        }
    }

    // Under each page: the client's name, "page n / N", the practitioner's name.
    void Bandeau(int page) {
        const Cadre k = CadreDe(s);
        // The rule sits 520 above the page's bottom edge, below the frame: with a height of 16000
        // the frame ends at 15300 and the rule is at 15480.
        const double yTrait = k.hauteur - 520;
        s.DrawWidth = 1;
        s.Line(k.gauche, yTrait, k.droite, yTrait, Gris);
        Police(s, 8, false, false, Gris);
        const double y = yTrait + 60;
        // On the first pass precedent.pages is 0, but that pass goes only to the throwaway file.
        const QString numero =
            u"page "_qs + QString::number(page) + u" / "_qs + QString::number(precedent.pages);
        const double largeurNumero = s.TextWidth(numero);
        const double xNumero = (k.gauche + k.droite - largeurNumero) / 2;
        // Each side keeps clear of the number: a name too long for its third is cut.
        const double place = xNumero - k.gauche - 300;
        EcrireA(s, k.gauche, y, Ajuste(NomsDuRapport(c), place));
        EcrireA(s, xNumero, y, numero);
        const QString praticien = Ajuste(c.praticien.nom.trimmed(), place);
        // With no practitioner name the right side stays blank.
        if (!praticien.isEmpty()) EcrireA(s, k.droite - s.TextWidth(praticien), y, praticien);
    }

    // The text cut to the width, ending with "…" when it was cut.
    QString Ajuste(const QString& texte, double largeur) {
        if (s.TextWidth(texte) <= largeur) return texte;
        // One character is dropped at a time until the text plus the ellipsis fits. Trailing
        // blanks are trimmed before the ellipsis, and when nothing fits only "…" is returned.
        QString t = texte;
        while (!t.isEmpty() && s.TextWidth(t + u'…') > largeur) t.chop(1);
        return t.trimmed() + u'…';
    }

    SurfaceRapport& s;
    const ContenuRapport& c;
    const PlanRapport& precedent;
    PlanRapport plan;
};

}  // namespace

// In a fixed order, natal then forecast then union, whatever the studies ticked; empty when none
// of their lists is ticked.
std::vector<GenrePage> PagesDuRapport(const std::array<bool, NombreListes>& etudes) {
    std::vector<GenrePage> pages;
    if (Natal(etudes)) pages.push_back(GenrePage::Naissance);
    if (Prevision(etudes)) pages.push_back(GenrePage::Annee);
    if (Entente(etudes)) pages.push_back(GenrePage::Union);
    return pages;
}

QString IntroductionRapport(const ContenuRapport& c) {
    QString sujet;
    // A union is checked first, then a legal entity, and only then a single person.
    if (Entente(c.etudes)) {
        sujet = u"des noms et des dates de naissance de deux personnes"_qs;
    } else if (c.personne.TypeSaisie == SaisieMorale) {
        sujet = u"du nom et de la date de création de la société"_qs;
    } else {
        sujet = u"de votre nom et de votre date de naissance"_qs;
    }
    QString texte = u"Cette étude réunit les nombres tirés "_qs + sujet +
                    u", les graphiques qui les présentent et leur interprétation"_qs;
    if (Prevision(c.etudes)) texte += u", avec les tendances de la période étudiée"_qs;
    texte +=
        u". Les nombres ne décident de rien\u00a0: ils décrivent des dispositions, des "
        u"talents à cultiver et des périodes propices à tel ou tel projet. Le sommaire de la "
        u"page suivante mène à chaque partie\u00a0; "_qs;
    texte += c.methode == SecondeMethode
                 ? u"la charte numérologique les rassemble sur une seule page."_qs
                 : u"le résumé des nombres les rassemble sur une seule page."_qs;
    return texte;
}

// r keeps its defaults, with imprime false, when the temporary folder or either surface cannot be
// opened.
RapportImprime ImprimerRapport(QPrinter& imprimante, const ContenuRapport& contenu) {
    RapportImprime r;
    // The first layout goes to a throwaway file with the same paper and resolution.
    PlanRapport plan;
    {
        // The folder and the PDF in it are removed when this block ends, after the first pass's
        // surface, which was declared later and is destroyed first.
        QTemporaryDir dossier;
        if (!dossier.isValid()) return r;
        QPrinter essai(QPrinter::HighResolution);
        essai.setOutputFormat(QPrinter::PdfFormat);
        essai.setOutputFileName(dossier.filePath(u"plan.pdf"_qs));
        essai.setPageLayout(imprimante.pageLayout());
        essai.setResolution(imprimante.resolution());
        SurfaceRapport surface(essai);
        if (!surface.EstPrete()) return r;
        QString avertissement;
        // This pass's warning is dropped: the second pass reads the logo again and reports it in
        // r.avertissement.
        plan = Redaction(surface, contenu, PlanRapport{}).Rediger(avertissement);
    }
    SurfaceRapport surface(imprimante);
    if (!surface.EstPrete()) return r;
    r.plan = Redaction(surface, contenu, plan).Rediger(r.avertissement);
    // r.plan is the printed pass's plan; imprime tells whether the job ended and was written
    // whole.
    r.imprime = surface.FinReussie();
    return r;
}

}  // namespace zel
