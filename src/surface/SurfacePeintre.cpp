#include "surface/SurfacePeintre.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPrinter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel {

namespace {
constexpr double EpaisseurMinPoints = 0.25;
constexpr double PointsParPouceTypo = 72;
}  // namespace

SurfacePeintre::~SurfacePeintre() {
    if (peintre.isActive()) peintre.end();
}

bool SurfacePeintre::Commencer(QPaintDevice* p) {
    peripherique = p;
    dpiX = p->logicalDpiX() > 0 ? p->logicalDpiX() : 96;
    dpiY = p->logicalDpiY() > 0 ? p->logicalDpiY() : 96;
    // Fonts are resolved against the device: a new one may measure differently.
    polices.clear();
    courante = nullptr;
    if (!peintre.begin(p)) return false;
    PeintreNeuf();
    return true;
}

void SurfacePeintre::PeintreNeuf() {
    peintre.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    posee = nullptr;
    surImage = peintre.paintEngine() && peintre.paintEngine()->type() == QPaintEngine::Raster;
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

SurfacePeintre::PoliceConstruite& SurfacePeintre::Construite() {
    EtatPolice etat = EtatCourant();
    if (courante && courante->etat == etat) return *courante;
    const auto trouvee = std::find_if(polices.begin(), polices.end(),
                                      [&](const auto& p) { return p->etat == etat; });
    if (trouvee != polices.end()) {
        courante = trouvee->get();
        return *courante;
    }
    // A long session may go through many sizes: a bound keeps the fonts kept few.
    if (polices.size() >= 32) {
        polices.clear();
        posee = nullptr;
    }
    QFont f = Police();
    QFontMetricsF fm(f, peripherique);
    polices.push_back(std::make_unique<PoliceConstruite>(
        PoliceConstruite{std::move(etat), std::move(f), std::move(fm), {}, {}}));
    courante = polices.back().get();
    return *courante;
}

double SurfacePeintre::LargeurLigne(const QString& ligne) {
    PoliceConstruite& p = Construite();
    if (const auto trouvee = p.largeurs.constFind(ligne); trouvee != p.largeurs.cend())
        return *trouvee;
    // A page shows a few hundred different texts; a bound keeps a long session from growing.
    if (p.largeurs.size() >= 4096) p.largeurs.clear();
    const double largeur = p.metriques.horizontalAdvance(ligne);
    p.largeurs.insert(ligne, largeur);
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

double SurfacePeintre::EpaisseurTrait() const {
    // At least a quarter of a point: one dot of a printer is a hairline that a light colour
    // makes vanish on paper.
    return std::max(
        {1.0, static_cast<double>(DrawWidth), dpiX * EpaisseurMinPoints / PointsParPouceTypo});
}

QPen SurfacePeintre::Crayon(const QColor& couleur) const {
    QPen crayon(couleur, EpaisseurTrait());
    crayon.setCapStyle(Qt::RoundCap);
    crayon.setJoinStyle(Qt::RoundJoin);
    return crayon;
}

QBrush SurfacePeintre::Remplissage() const {
    return FillStyle == 0 ? QBrush(FillColor) : QBrush(Qt::NoBrush);
}

void SurfacePeintre::PreparerPolice() {
    PoliceConstruite& p = Construite();
    if (posee == &p) return;
    peintre.setFont(p.police);
    posee = &p;
}

void SurfacePeintre::DessinerLigneTexte(const QString& ligne, double x, double base) {
    PoliceConstruite& p = *courante;
    // Underlines stay with the text drawing, which sets them under the whole line.
    if (!surImage || p.etat.souligne) {
        peintre.drawText(QPointF(x, base), ligne);
        return;
    }
    auto forme = p.formes.constFind(ligne);
    if (forme == p.formes.cend()) {
        if (p.formes.size() >= 4096) p.formes.clear();
        QTextLayout mise(ligne, p.police, peripherique);
        mise.beginLayout();
        const QTextLine seule = mise.createLine();
        mise.endLayout();
        LigneFormee glyphes = mise.glyphRuns();
        // The layout puts the baseline at the line's ascent; the line is kept from its
        // baseline's left end so that it lands where the text drawing puts it.
        const QPointF origine(seule.isValid() ? seule.x() : 0,
                              seule.isValid() ? seule.y() + seule.ascent() : 0);
        for (QGlyphRun& g : glyphes) {
            QList<QPointF> positions = g.positions();
            for (QPointF& pos : positions) pos -= origine;
            g.setPositions(positions);
        }
        forme = p.formes.insert(ligne, std::move(glyphes));
    }
    for (const QGlyphRun& g : *forme) peintre.drawGlyphRun(QPointF(x, base), g);
}

void SurfacePeintre::DessinerTexte(const QString& texte, double x, double y) {
    if (!Actif()) return;
    PreparerPolice();
    const QFontMetricsF& fm = courante->metriques;
    peintre.setPen(ForeColor);
    double haut = EnPointsY(y);
    const auto ligneADessiner = [&](const QString& ligne) {
        if (!FontTransparent)
            peintre.fillRect(QRectF(EnPointsX(x), haut, LargeurLigne(ligne), fm.height()),
                             BackColor);
        DessinerLigneTexte(ligne, EnPointsX(x), haut + fm.ascent());
        haut += fm.height();
    };
    if (!texte.contains(u'\n')) {
        ligneADessiner(texte);
        return;
    }
    for (const QString& ligne : texte.split(u'\n')) ligneADessiner(ligne);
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

// The dots a pen one dot wide with round ends sets on a level rule: coordinates cut to 1/64 of
// a dot, each end pushed half a dot outwards, every dot whose centre the rule then covers, in
// the row the rule's height falls in; a rule is first cut to one dot around the picture. An
// upright rule is the same with the axes swapped.
bool SurfacePeintre::TraitDroitEnAplat(QPointF a, QPointF b, const QColor& couleur) {
    if (!surImage || EpaisseurTrait() > 1 || couleur.alpha() != 255 || peintre.hasClipping() ||
        !peintre.transform().isIdentity())
        return false;
    if (!std::isfinite(a.x() + a.y() + b.x() + b.y())) return false;
    const bool niveau = a.y() == b.y();
    // A slanted rule, or a single point.
    if (niveau == (a.x() == b.x())) return false;
    double longueur = peripherique->width(), travers = peripherique->height();
    if (!niveau) {
        a = a.transposed();
        b = b.transposed();
        std::swap(longueur, travers);
    }
    if (a.y() < -1 || a.y() > travers + 1) return true;
    int debut = static_cast<int>(std::clamp(a.x(), -1.0, longueur + 1) * 64);
    int fin = static_cast<int>(std::clamp(b.x(), -1.0, longueur + 1) * 64);
    if (debut > fin) std::swap(debut, fin);
    if (debut == fin) return true;
    debut >>= 6;
    fin = (fin + 64) >> 6;
    const int rangee = static_cast<int>(a.y() * 64) >> 6;
    if (debut == fin) return true;
    peintre.fillRect(
        niveau ? QRect(debut, rangee, fin - debut, 1) : QRect(rangee, debut, 1, fin - debut),
        couleur);
    return true;
}

void SurfacePeintre::DessinerLigne(double x1, double y1, double x2, double y2,
                                   const QColor& couleur) {
    if (!Actif()) return;
    // The smoothing state is left as the pen would leave it: the underlines of the texts
    // drawn next follow it.
    Lisser(x1 != x2 && y1 != y2);
    if (TraitDroitEnAplat(QPointF(EnPointsX(x1), EnPointsY(y1)),
                          QPointF(EnPointsX(x2), EnPointsY(y2)), couleur))
        return;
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
