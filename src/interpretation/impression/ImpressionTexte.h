#pragma once
// Printing of text pages: a rich-text document page by page with its header bands, and the
// header band alone for the printouts that lay their pages out themselves.
#include <QImage>
#include <QString>
#include <QStringView>
#include <QTextDocument>
#include <cstdint>
#include <optional>

#include "surface/PageSurface.h"

namespace zel {

// The printable frame of the current printout, in twips from the printable origin of the
// page.
struct CadrePage {
    double bordGauche = 0;   // left edge of the text
    double bordHaut = 0;     // top edge of the text
    double bordDroit = 0;    // right edge of the text
    double bordBas = 0;      // bottom edge of the text
    double hautBandeau = 0;  // top of the header band
    double ligneBas = 0;     // the page height minus the bottom margin
};

// One printout: the printer it goes to, its frame and the logo of its header bands.
struct Impression {
    explicit Impression(PageSurface& imprimante) : imprimante(imprimante) {}

    PageSurface& imprimante;
    CadrePage cadre;
    // Base name of the logo picture, found as dossierProgramme + name + ".bmp" without regard
    // to case; empty: no logo.
    QString LogoPage;
    QString dossierProgramme;
    // Set when the logo could not be read: the bands were printed without it, and this says
    // why, in French ("le logo « … » est illisible : …"), for the caller to tell the user.
    QString erreurLogo;

    // The logo as read for the first band, kept for the following pages.
    struct LogoLu {
        QString chemin;
        QImage image;
        bool lu = false;
    } logoLu;
};

// What the header band of each page shows.
enum class Bandeau {
    Complet,    // logo, rule, "Page n" and title
    TitreSeul,  // only the title, against the right edge
};

// Margins in twips, measured from the paper's edges.
struct Marges {
    int gauche = 0;
    int haut = 0;
    int droite = 0;
    int bas = 0;
};

struct OptionsTexteRiche {
    Bandeau bandeau = Bandeau::Complet;
    Marges marges;
    // The title of the bands; empty: the pages have no band, only their count moves on.
    QString titre;
    // The page counter before the first page; a negative counter is left as it is and the
    // bands show no number.
    int16_t NumeroPage = 0;
    // The top of the header bands when the text starts lower than the page's usual top (a
    // picture printed above it): the band stays at the top of the page, clear of the picture.
    // Without it the band sits in the top margin, at a fifth of it.
    std::optional<double> hautBandeau;
};

// The forced page break written in texts. It is never printed.
inline constexpr QStringView MarquePage = u"<page>";

// Prints the whole document page by page inside the margins, each page followed by its
// header, and returns the final page counter. The caller has opened the printout and ends it
// (EndDoc) afterwards. The cost grows with the length of the document, whatever the number of
// pages or of "<page>" markers and however long its paragraphs.
int16_t ImprimerTexteRiche(Impression& impression, const QTextDocument& boite,
                           const OptionsTexteRiche& options);

// Prints the header band of the current page: logo, rule, "Page n" and title in dark green.
// With avecBandeau false only the title is printed, against the right edge.
void BandeauPage(Impression& impression, bool avecBandeau, const QString& titre,
                 int16_t& NumeroPage);

// A title too long for the space left of the logo is cut at the first blank found from 40 %
// of its length: the first part stays above the rule, the rest goes below it.
struct TitreCoupe {
    bool coupe = false;
    QString avant;  // the whole title when it is not cut
    QString apres;
};
TitreCoupe CouperTitre(const QString& titre);

}  // namespace zel
