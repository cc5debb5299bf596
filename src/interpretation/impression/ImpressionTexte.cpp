#include "interpretation/impression/ImpressionTexte.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

#include "interpretation/impression/RenduTexteRiche.h"
#include "services/Chemins.h"

namespace zel {

namespace {

// The page counter is a 16-bit number: past its largest value it stays there rather than
// wrapping round to negative numbers (which would hide the page numbers).
void Incrementer(int16_t& compteur) {
    if (compteur < std::numeric_limits<int16_t>::max()) ++compteur;
}

// Opens a page the way every printed page starts: the printer's base size and one blank.
void OuvrirPage(PageSurface& s) {
    s.FontSize = 10;
    s.Print(u" "_qs);
}

}  // namespace

TitreCoupe CouperTitre(const QString& titre) {
    TitreCoupe r;
    r.avant = titre;
    // The search starts at the 1-based position 0.4 x length rounded to the nearest whole
    // number; (2n + 2) / 5 is that rounding done in integers (0.4 n never ends in a half).
    // A one-character title gives position 0: there is nothing to search.
    const qsizetype depart = (2 * titre.size() + 2) / 5;
    if (depart < 1) return r;
    const qsizetype blanc = titre.indexOf(u' ', depart - 1);
    if (blanc < 0) return r;
    r.coupe = true;
    r.avant = titre.left(blanc);
    r.apres = titre.mid(blanc + 1);
    return r;
}

void BandeauPage(Impression& impression, bool avecBandeau, const QString& titre,
                 int16_t& NumeroPage) {
    PageSurface& s = impression.imprimante;
    const CadrePage& c = impression.cadre;
    const QColor couleurSauvee = s.ForeColor;
    s.ForeColor = QColor(0, 96, 0);
    s.FontName = u"Times New Roman"_qs;
    s.FontSize = 10;
    s.FontBold = false;
    s.FontUnderline = false;
    const double H = s.TextHeight(u"X"_qs);
    s.CurrentY = c.hautBandeau + H / 2;

    if (!avecBandeau) {
        s.CurrentX = c.bordDroit - s.TextWidth(titre);
        s.Print(titre, true);
    } else {
        Incrementer(NumeroPage);
        if (NumeroPage >= 0) {
            double xLogo = 0;
            double ligne = 0;
            const QString chemin = impression.LogoPage.isEmpty()
                                       ? QString()
                                       : CheminSansCasse(AjouterBarre(impression.dossierProgramme) +
                                                         impression.LogoPage + u".bmp"_qs);
            // A folder of that name, like an unreadable picture, loads as a null image.
            const QImage logo = chemin.isEmpty() ? QImage() : QImage(chemin);
            // An unreadable picture is treated as no logo: the band goes on without it.
            if (!logo.isNull() && logo.width() > 0) {
                const int epaisseur = s.DrawWidth;
                const double coef = s.EstPaysage() ? 0.6 : 1.0;
                const double b = s.ScaleWidth() * 0.25 * coef;
                const double h = (logo.height() * b / logo.width()) / 2;
                const double w = b / 2;
                ligne = c.hautBandeau + h / 2;
                s.Line(c.bordGauche, ligne, c.bordDroit, ligne, s.ForeColor);
                xLogo = (s.ScaleWidth() - w) * 0.55;
                s.DessinerImage(logo, xLogo, c.hautBandeau, w, h);
                s.CurrentY = ligne - 1.1 * H;
                s.DrawWidth = epaisseur;
            }
            if (xLogo == 0) {
                xLogo = s.ScaleWidth() / 2;
                ligne = s.CurrentY + H;
                s.Line(c.bordGauche, ligne, c.bordDroit, ligne);
                s.CurrentY = ligne - H;
            }
            if (NumeroPage > 0) {
                const QString numero = u"Page "_qs + QString::number(NumeroPage);
                s.CurrentX = c.bordDroit - s.TextWidth(numero);
                s.Print(numero, true);
            }
            QString premiere = titre;
            if (s.TextWidth(titre) > xLogo - c.bordGauche) {
                s.CurrentX = c.bordGauche;
                s.CurrentY = ligne + 0.1 * H;
                const TitreCoupe coupe = CouperTitre(titre);
                if (coupe.coupe) {
                    s.Print(coupe.apres, true);
                    premiere = coupe.avant;
                }
                s.CurrentY = ligne - 1.1 * H;
            }
            s.CurrentX = c.bordGauche;
            s.Print(premiere, true);
        }
    }
    s.ForeColor = couleurSauvee;
}

int16_t ImprimerTexteRiche(Impression& impression, bool avecBandeau, const QTextDocument& boite,
                           int margeG, int margeH, int margeD, int margeB, const QString& titre,
                           int16_t NumeroPage) {
    PageSurface& s = impression.imprimante;
    OuvrirPage(s);
    const double ox = s.DecalageX();
    const double oy = s.DecalageY();

    // Whole twips, rounded as the printer's own integer coordinates are.
    const double gauche = std::nearbyint(margeG - ox);
    const double haut = std::nearbyint(margeH - oy);
    const double droite = std::nearbyint(s.LargeurPapier() - margeD - ox);
    const double bas = std::nearbyint(s.HauteurPapier() - margeB - oy);
    CadrePage& c = impression.cadre;
    c.bordGauche = gauche;
    c.bordHaut = haut;
    c.bordDroit = droite;
    c.bordBas = bas;
    c.hautBandeau = std::max(oy, 0.2 * haut);
    c.ligneBas = s.HauteurPapier() - margeB;

    // Margins wider than the paper still leave a sliver, so that every page moves on.
    const QRectF rectangle(gauche, haut, std::max(1.0, droite - gauche), std::max(1.0, bas - haut));
    const QString texte = boite.toPlainText();
    const int longueur = static_cast<int>(texte.size());
    RenduTexteRiche rendu(boite);
    int m = 0;
    int debut = 0;
    for (;;) {
        const int marque = static_cast<int>(texte.indexOf(MarquePage, m));
        m = rendu.Rendre(s, debut, marque, rectangle);
        // The page stopped exactly at the marker: skip it.
        if (marque >= 0 && marque == m) m += static_cast<int>(MarquePage.size());
        // The header comes after the text of its page.
        if (titre.isEmpty()) {
            if (NumeroPage >= 0) Incrementer(NumeroPage);
        } else {
            BandeauPage(impression, avecBandeau, titre, NumeroPage);
        }
        if (m >= longueur) break;
        debut = m;
        s.NouvellePage();
        OuvrirPage(s);
    }
    rendu.Liberer();
    return NumeroPage;
}

}  // namespace zel
