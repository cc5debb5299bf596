#include "interpretation/impression/ImpressionTexte.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "interpretation/impression/RenduTexteRiche.h"
#include "interpretation/rtf/ImagesLues.h"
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

// The logo of the bands, read once for the printout. A picture that cannot be read leaves the
// bands without a logo and the reason in impression.erreurLogo.
const QImage& Logo(Impression& impression) {
    Impression::LogoLu& l = impression.logoLu;
    const QString chemin = impression.LogoPage.isEmpty()
                               ? QString()
                               : CheminSansCasse(AjouterBarre(impression.dossierProgramme) +
                                                 impression.LogoPage + u".bmp"_qs);
    if (l.lu && l.chemin == chemin) return l.image;
    l = {chemin, QImage(), true};
    if (chemin.isEmpty()) return l.image;
    ImageLue lue = LireFichierImage(chemin);
    if (lue.image.isNull()) {
        impression.erreurLogo =
            u"le logo « %1 » est illisible : %2 ; les pages sont imprimées sans logo."_qs.arg(
                chemin, lue.raison);
    } else {
        l.image = std::move(lue.image);
    }
    return l.image;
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
            const QImage& logo = Logo(impression);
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

int16_t ImprimerTexteRiche(Impression& impression, const QTextDocument& boite,
                           const OptionsTexteRiche& options) {
    PageSurface& s = impression.imprimante;
    OuvrirPage(s);
    const double ox = s.DecalageX();
    const double oy = s.DecalageY();
    const Marges& marges = options.marges;
    int16_t NumeroPage = options.NumeroPage;

    // Whole twips, rounded as the printer's own integer coordinates are.
    const double gauche = std::nearbyint(marges.gauche - ox);
    const double haut = std::nearbyint(marges.haut - oy);
    const double droite = std::nearbyint(s.LargeurPapier() - marges.droite - ox);
    const double bas = std::nearbyint(s.HauteurPapier() - marges.bas - oy);
    CadrePage& c = impression.cadre;
    c.bordGauche = gauche;
    c.bordHaut = haut;
    c.bordDroit = droite;
    c.bordBas = bas;
    c.hautBandeau = options.hautBandeau ? *options.hautBandeau : std::max(oy, 0.2 * haut);
    c.ligneBas = s.HauteurPapier() - marges.bas;

    // Margins wider than the paper still leave a sliver, so that every page moves on.
    const QRectF rectangle(gauche, haut, std::max(1.0, droite - gauche), std::max(1.0, bas - haut));
    const QString texte = boite.toPlainText();
    const int longueur = static_cast<int>(texte.size());
    const bool avecBandeau = options.bandeau == Bandeau::Complet;
    RenduTexteRiche rendu(boite);
    // The next marker is looked for once, when the pages have gone past the previous one:
    // the text is read once in all, however many pages lie between two markers.
    int marque = static_cast<int>(texte.indexOf(MarquePage));
    int m = 0;
    int debut = 0;
    for (;;) {
        if (marque >= 0 && marque < m) marque = static_cast<int>(texte.indexOf(MarquePage, m));
        m = rendu.Rendre(s, debut, marque, rectangle);
        // The page stopped exactly at the marker: skip it.
        if (marque >= 0 && marque == m) m += static_cast<int>(MarquePage.size());
        // The header comes after the text of its page.
        if (options.titre.isEmpty()) {
            if (NumeroPage >= 0) Incrementer(NumeroPage);
        } else {
            BandeauPage(impression, avecBandeau, options.titre, NumeroPage);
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
