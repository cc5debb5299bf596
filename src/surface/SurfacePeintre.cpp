#include "surface/SurfacePeintre.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel {

SurfacePeintre::~SurfacePeintre() {
    if (peintre.isActive()) peintre.end();
}

bool SurfacePeintre::Commencer(QPaintDevice* p) {
    peripherique = p;
    dpiX = p->logicalDpiX() > 0 ? p->logicalDpiX() : 96;
    dpiY = p->logicalDpiY() > 0 ? p->logicalDpiY() : 96;
    // Fonts are resolved against the device: a new one may measure differently.
    metriques.reset();
    if (!peintre.begin(p)) return false;
    PeintreNeuf();
    return true;
}

void SurfacePeintre::PeintreNeuf() {
    peintre.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    policePosee = false;
}

bool SurfacePeintre::Actif() {
    return peintre.isActive();
}

double SurfacePeintre::ScaleWidth() const {
    return peripherique ? EnTwipsX(peripherique->width()) : 0;
}

double SurfacePeintre::ScaleHeight() const {
    return peripherique ? EnTwipsY(peripherique->height()) : 0;
}

int SurfacePeintre::Resolution() const {
    return qRound(dpiX);
}

QFont SurfacePeintre::Police() const {
    QFont f(FontName);
    f.setPointSizeF(FontSize > 0 ? FontSize : 1);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    return f;
}

SurfacePeintre::EtatPolice SurfacePeintre::EtatCourant() const {
    return {FontName, FontSize, FontBold, FontItalic, FontUnderline};
}

const QFontMetricsF& SurfacePeintre::Metriques() {
    EtatPolice etat = EtatCourant();
    if (!metriques || etat != etatPolice) {
        etatPolice = std::move(etat);
        police = Police();
        metriques.emplace(police, peripherique);
        largeurs.clear();
        policePosee = false;
    }
    return *metriques;
}

double SurfacePeintre::LargeurLigne(const QString& ligne) {
    const QFontMetricsF& fm = Metriques();
    if (const auto trouvee = largeurs.constFind(ligne); trouvee != largeurs.cend()) return *trouvee;
    // A page shows a few hundred different texts; a bound keeps a long session from growing.
    if (largeurs.size() >= 4096) largeurs.clear();
    const double largeur = fm.horizontalAdvance(ligne);
    largeurs.insert(ligne, largeur);
    return largeur;
}

double SurfacePeintre::TextWidth(const QString& texte) {
    if (!peripherique) return 0;
    double largeur = 0;
    for (const QStringView ligne : QStringView(texte).split(u'\n'))
        largeur = std::max(largeur, LargeurLigne(ligne.toString()));
    return EnTwipsX(largeur);
}

double SurfacePeintre::TextHeight(const QString& texte) {
    if (!peripherique) return 0;
    return EnTwipsY((texte.count(u'\n') + 1) * Metriques().height());
}

QPen SurfacePeintre::Crayon(const QColor& couleur) const {
    QPen crayon(couleur, std::max(1, DrawWidth));
    crayon.setCapStyle(Qt::RoundCap);
    crayon.setJoinStyle(Qt::RoundJoin);
    return crayon;
}

QBrush SurfacePeintre::Remplissage() const {
    return FillStyle == 0 ? QBrush(FillColor) : QBrush(Qt::NoBrush);
}

void SurfacePeintre::PreparerPolice() {
    Metriques();
    if (policePosee) return;
    peintre.setFont(police);
    policePosee = true;
}

void SurfacePeintre::DessinerTexte(const QString& texte, double x, double y) {
    if (!Actif()) return;
    PreparerPolice();
    const QFontMetricsF& fm = *metriques;
    peintre.setPen(ForeColor);
    double haut = EnPointsY(y);
    for (const QString& ligne : texte.split(u'\n')) {
        if (!FontTransparent)
            peintre.fillRect(QRectF(EnPointsX(x), haut, LargeurLigne(ligne), fm.height()),
                             BackColor);
        peintre.drawText(QPointF(EnPointsX(x), haut + fm.ascent()), ligne);
        haut += fm.height();
    }
}

PageSurface::AvanceTexte SurfacePeintre::DessinerEtMesurer(const QString& texte, double x, double y,
                                                           bool resteSurLaLigne) {
    DessinerTexte(texte, x, y);
    if (!peripherique) return {};
    // The same sums as TextWidth and TextHeight, from the metrics the drawing used.
    const qsizetype sauts = texte.count(u'\n');
    const double hauteurLigne = Metriques().height();
    if (!resteSurLaLigne) return {0, EnTwipsY((sauts + 1) * hauteurLigne)};
    const QString derniere = texte.mid(texte.lastIndexOf(u'\n') + 1);
    return {EnTwipsX(LargeurLigne(derniere)), sauts > 0 ? EnTwipsY(sauts * hauteurLigne) : 0};
}

// Smoothing is for what is round or slanted. Straight rules and boxes are drawn without it:
// they stay as sharp, and the grids of the multi-year pages (thousands of rules) draw several
// times faster.
void SurfacePeintre::Lisser(bool lisse) {
    if (peintre.testRenderHint(QPainter::Antialiasing) != lisse) {
        peintre.setRenderHint(QPainter::Antialiasing, lisse);
    }
}

void SurfacePeintre::DessinerLigne(double x1, double y1, double x2, double y2,
                                   const QColor& couleur) {
    if (!Actif()) return;
    Lisser(x1 != x2 && y1 != y2);
    peintre.setPen(Crayon(couleur));
    peintre.drawLine(QPointF(EnPointsX(x1), EnPointsY(y1)), QPointF(EnPointsX(x2), EnPointsY(y2)));
}

void SurfacePeintre::DessinerRectangle(double x1, double y1, double x2, double y2,
                                       const QColor& couleur) {
    if (!Actif()) return;
    Lisser(false);
    peintre.setPen(Crayon(couleur));
    peintre.setBrush(Remplissage());
    peintre.drawRect(
        QRectF(QPointF(EnPointsX(x1), EnPointsY(y1)), QPointF(EnPointsX(x2), EnPointsY(y2)))
            .normalized());
}

void SurfacePeintre::DessinerCercle(double x, double y, double rayon, const QColor& couleur,
                                    std::optional<double> debut, std::optional<double> fin) {
    if (!Actif()) return;
    const QRectF boite(EnPointsX(x - rayon), EnPointsY(y - rayon), EnPointsX(2 * rayon),
                       EnPointsY(2 * rayon));
    Lisser(true);
    peintre.setPen(Crayon(couleur));
    if (!debut || !fin) {
        peintre.setBrush(Remplissage());
        peintre.drawEllipse(boite);
        return;
    }
    // Both systems count angles counter-clockwise from 3 o'clock; an arc whose end is below
    // its start goes on through 0.
    double etendue = *fin - *debut;
    if (etendue < 0) etendue += 2 * std::numbers::pi;
    const auto seiziemes = [](double radians) {
        return qRound(radians * 180 / std::numbers::pi * 16);
    };
    peintre.drawArc(boite, seiziemes(*debut), seiziemes(etendue));
}

void SurfacePeintre::Clear() {
    if (!Actif()) return;
    peintre.fillRect(QRectF(0, 0, peripherique->width(), peripherique->height()), BackColor);
    CurrentX = 0;
    CurrentY = 0;
}

void SurfacePeintre::EndDoc() {
    if (peintre.isActive()) finReussie = peintre.end();
}

void SurfacePeintre::DessinerImage(const QImage& image, double x, double y, double largeur,
                                   double hauteur) {
    if (!Actif() || image.isNull()) return;
    peintre.drawImage(QRectF(EnPointsX(x), EnPointsY(y), EnPointsX(largeur), EnPointsY(hauteur)),
                      image);
}

void SurfacePeintre::ImprimerDocument(const QTextDocument& document, double x, double y,
                                      double hauteurVisible) {
    if (!Actif()) return;
    peintre.save();
    peintre.translate(EnPointsX(x), EnPointsY(y));
    // The document measures in twips: one twip becomes dpi / 1440 dots.
    peintre.scale(dpiX / TwipsParPouce, dpiY / TwipsParPouce);
    // Lines below the visible height must not be drawn at all (a clip would only hide them:
    // a PDF would still hold their text). The layout leaves out every line that starts below
    // its clip, so the clip ends just above the top of the first hidden line. Glyphs may
    // overhang the sides and the top of their line: nothing is cut there.
    const double large = std::max(document.textWidth(), 1.0) * 4 + 1e6;
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = QRectF(-large, -large, 3 * large, large + hauteurVisible - 1);
    contexte.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&peintre, contexte);
    peintre.restore();
}

// ---------------------------------------------------------------------------------------------

SurfaceImage::SurfaceImage(QSize taillePixels, double dpi) {
    const int parMetre = qRound(dpi / 0.0254);
    image = QImage(taillePixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(parMetre);
    image.setDotsPerMeterY(parMetre);
    image.fill(Qt::white);
    Commencer(&image);
}

SurfaceImage::~SurfaceImage() {
    if (peintre.isActive()) peintre.end();
}

bool SurfaceImage::Actif() {
    // A picture can be drawn on again after EndDoc: painting simply resumes.
    if (!peintre.isActive()) {
        if (peintre.begin(&image)) PeintreNeuf();
    }
    return peintre.isActive();
}

const QImage& SurfaceImage::Image() {
    // Pending drawing reaches the image when the painter ends.
    if (peintre.isActive()) peintre.end();
    return image;
}

void SurfaceImage::Redimensionner(QSize taillePixels) {
    if (peintre.isActive()) peintre.end();
    const int parMetreX = image.dotsPerMeterX(), parMetreY = image.dotsPerMeterY();
    image = QImage(taillePixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(parMetreX);
    image.setDotsPerMeterY(parMetreY);
    image.fill(BackColor);
    Commencer(&image);
}

void SurfaceImage::NouvellePage() {
    Clear();
}

// ---------------------------------------------------------------------------------------------

SurfaceImprimante::SurfaceImprimante(QPrinter& imprimante) : imprimante(imprimante) {
    prete = Commencer(&imprimante);
}

void SurfaceImprimante::NouvellePage() {
    if (!Actif()) return;
    imprimante.newPage();
    CurrentX = 0;
    CurrentY = 0;
}

// The paper in the printer's own dots, as its painter places the drawing: the printable area
// starts where the engine puts the origin.
double SurfaceImprimante::LargeurPapier() const {
    return EnTwipsX(imprimante.pageLayout().fullRectPixels(imprimante.resolution()).width());
}

double SurfaceImprimante::HauteurPapier() const {
    return EnTwipsY(imprimante.pageLayout().fullRectPixels(imprimante.resolution()).height());
}

double SurfaceImprimante::DecalageX() const {
    if (imprimante.fullPage()) return 0;
    return EnTwipsX(imprimante.pageLayout().paintRectPixels(imprimante.resolution()).left());
}

double SurfaceImprimante::DecalageY() const {
    if (imprimante.fullPage()) return 0;
    return EnTwipsY(imprimante.pageLayout().paintRectPixels(imprimante.resolution()).top());
}

bool SurfaceImprimante::EstPaysage() const {
    return imprimante.pageLayout().orientation() == QPageLayout::Landscape;
}

}  // namespace zel
