/*
 * Records every drawing call of the page surface as an ElementDessine in `elements` instead of
 * painting it, and measures text with fixed metrics: one width per character, one height per line.
 * Each drawing method builds its element through Nouveau, which copies the current sheet number
 * and the font, colour, width and fill state, then adds its own coordinates. Clear, NouvellePage
 * and EndDoc push marker elements, and NouvellePage advances `page`. Textes, Trouver and DuGenre
 * return pointers into `elements`, which a later push_back can invalidate.
 */
#include "support/SurfaceEnregistree.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace zel {

SurfaceEnregistree::SurfaceEnregistree(FeuilleEnregistree feuille, double largeurCaractere,
                                       double hauteurLigne)
    : feuille(feuille), largeurCaractere(largeurCaractere), hauteurLigne(hauteurLigne) {}

// The printable width is the paper less both side offsets: with the default A4 sheet and decalageX
// 300, 11906 - 600 = 11306.
double SurfaceEnregistree::ScaleWidth() const {
    return feuille.largeurPapier - 2 * feuille.decalageX;
}

double SurfaceEnregistree::ScaleHeight() const {
    return feuille.hauteurPapier - 2 * feuille.decalageY;
}

// The longest line sets the width: with the default metrics, "ab\ncdef" gives 4 × 100 = 400, and
// an empty string gives 0.
double SurfaceEnregistree::TextWidth(const QString& texte) {
    qsizetype plusLongue = 0;
    for (const QString& ligne : texte.split(u'\n')) plusLongue = std::max(plusLongue, ligne.size());
    return static_cast<double>(plusLongue) * largeurCaractere;
}

// One line more than the newlines, so an empty string still takes one line height: "a\nb" gives 2
// × 200 = 400.
double SurfaceEnregistree::TextHeight(const QString& texte) {
    return static_cast<double>(texte.count(u'\n') + 1) * hauteurLigne;
}

ElementDessine SurfaceEnregistree::Nouveau(ElementDessine::Genre genre) const {
    ElementDessine e;
    e.genre = genre;
    e.page = page;
    e.couleur = ForeColor;
    e.police = FontName;
    e.taille = FontSize;
    e.gras = FontBold;
    e.italique = FontItalic;
    e.souligne = FontUnderline;
    e.epaisseur = DrawWidth;
    // FillStyle 0 records a filled shape; any other value records an unfilled one.
    e.rempli = FillStyle == 0;
    return e;
}

void SurfaceEnregistree::DessinerTexte(const QString& texte, double x, double y) {
    ElementDessine e = Nouveau(ElementDessine::Texte);
    e.texte = texte;
    e.x1 = x;
    e.y1 = y;
    // The box comes from the fixed metrics: "abc" at (1000, 500) spans to (1300, 700) by default.
    e.x2 = x + TextWidth(texte);
    e.y2 = y + TextHeight(texte);
    elements.push_back(e);
}

void SurfaceEnregistree::DessinerLigne(double x1, double y1, double x2, double y2,
                                       const QColor& couleur) {
    ElementDessine e = Nouveau(ElementDessine::Trait);
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
    e.couleur = couleur;
    elements.push_back(e);
}

void SurfaceEnregistree::DessinerRectangle(double x1, double y1, double x2, double y2,
                                           const QColor& couleur) {
    ElementDessine e = Nouveau(ElementDessine::Rectangle);
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
    e.couleur = couleur;
    elements.push_back(e);
}

void SurfaceEnregistree::DessinerCercle(double x, double y, double rayon, const QColor& couleur,
                                        std::optional<double> debut, std::optional<double> fin) {
    // The element is an arc only when both angles are given. With one angle or none it is a full
    // circle, and any missing angle is stored as 0.
    ElementDessine e = Nouveau(debut && fin ? ElementDessine::ArcCercle : ElementDessine::Cercle);
    e.x1 = x, e.y1 = y;
    e.rayon = rayon;
    e.debut = debut.value_or(0);
    e.fin = fin.value_or(0);
    e.couleur = couleur;
    elements.push_back(e);
}

void SurfaceEnregistree::Clear() {
    // The erasure is recorded as an element. Earlier elements stay, so tests still see what was
    // drawn before it.
    elements.push_back(Nouveau(ElementDessine::Effacement));
    CurrentX = 0;
    CurrentY = 0;
}

void SurfaceEnregistree::EndDoc() {
    elements.push_back(Nouveau(ElementDessine::FinDocument));
}

void SurfaceEnregistree::NouvellePage() {
    // The marker is pushed before the increment, so it carries the number of the sheet it closes.
    elements.push_back(Nouveau(ElementDessine::NouvelleFeuille));
    ++page;
    CurrentX = 0;
    CurrentY = 0;
}

void SurfaceEnregistree::DessinerImage(const QImage& image, double x, double y, double largeur,
                                       double hauteur) {
    ElementDessine e = Nouveau(ElementDessine::Image);
    e.x1 = x, e.y1 = y, e.x2 = x + largeur, e.y2 = y + hauteur;
    // Only the picture's size is kept, not its pixels.
    e.tailleImage = image.size();
    elements.push_back(e);
}

void SurfaceEnregistree::ImprimerDocument(const QTextDocument& document, double x, double y,
                                          double hauteurVisible) {
    // Walks the lines the document's layout has already computed. Blocks without a layout are
    // skipped.
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextLayout* mise = bloc.layout();
        if (!mise) continue;
        for (int i = 0; i < mise->lineCount(); ++i) {
            const QTextLine ligne = mise->lineAt(i);
            // The first line whose bottom passes the visible height ends the whole document, so no
            // later block is recorded either.
            const QPointF coin = mise->position() + ligne.position();
            // The same tolerance as the layout's own comparisons: a fraction of a twip.
            if (coin.y() + ligne.height() > hauteurVisible + 0.01) return;
            ElementDessine e = Nouveau(ElementDessine::LigneDocument);
            e.texte = bloc.text().mid(ligne.textStart(), ligne.textLength());
            // The line's own rectangle holds the alignment (centred, right-aligned).
            e.x1 = x + mise->position().x() + ligne.naturalTextRect().x();
            e.y1 = y + coin.y();
            e.x2 = e.x1 + ligne.naturalTextWidth();
            e.y2 = e.y1 + ligne.height();
            // Falls back to the block's format, then takes the first fragment that ends past the
            // line's start. For example, with fragments of 5 and 10 characters and a line starting
            // at offset 7, the first ends at 5 and the second at 15. The second fragment's format
            // therefore applies.
            QTextCharFormat format = bloc.charFormat();
            for (auto it = bloc.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() - bloc.position() + f.length() > ligne.textStart()) {
                    format = f.charFormat();
                    break;
                }
            }
            e.police = format.font().family();
            e.taille = format.font().pointSizeF();
            e.gras = format.font().bold();
            e.italique = format.font().italic();
            e.souligne = format.font().underline();
            e.couleur = format.foreground().color();
            elements.push_back(e);
        }
    }
}

// Sheets are matched by the number stored when each element was drawn.
std::vector<const ElementDessine*> SurfaceEnregistree::Textes(int numeroPage) const {
    std::vector<const ElementDessine*> r;
    for (const auto& e : elements)
        if (e.page == numeroPage &&
            (e.genre == ElementDessine::Texte || e.genre == ElementDessine::LigneDocument))
            r.push_back(&e);
    return r;
}

// Only prints and document lines are compared, exactly. With duplicates, the first recorded wins.
const ElementDessine* SurfaceEnregistree::Trouver(const QString& texte) const {
    for (const auto& e : elements)
        if ((e.genre == ElementDessine::Texte || e.genre == ElementDessine::LigneDocument) &&
            e.texte == texte)
            return &e;
    return nullptr;
}

std::vector<const ElementDessine*> SurfaceEnregistree::DuGenre(ElementDessine::Genre genre) const {
    std::vector<const ElementDessine*> r;
    for (const auto& e : elements)
        if (e.genre == genre) r.push_back(&e);
    return r;
}

}  // namespace zel
