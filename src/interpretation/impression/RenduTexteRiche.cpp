#include "interpretation/impression/RenduTexteRiche.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "interpretation/rtf/UnitesRtf.h"

namespace zel {

RenduTexteRiche::RenduTexteRiche(const QTextDocument& source) : source(source) {}

RenduTexteRiche::~RenduTexteRiche() = default;

void RenduTexteRiche::Liberer() {
    page.reset();
    departs.clear();
    blocLu = {};
}

namespace {

// Characters that would open a new block when inserted; a block's own text never holds them,
// but the page document must keep exactly the source's character count.
QString SansSautsDeBloc(QString texte) {
    for (QChar& c : texte) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 ||
            u == 0xFDD1)
            c = u' ';
    }
    return texte;
}

}  // namespace

const RenduTexteRiche::BlocLu& RenduTexteRiche::Lire(const QTextBlock& bloc) {
    if (blocLu.numero == bloc.blockNumber()) return blocLu;
    blocLu.numero = bloc.blockNumber();
    blocLu.texte = bloc.text();
    blocLu.fragments.clear();
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        blocLu.fragments.push_back({f.position(), f.length(), f.charFormat()});
    }
    return blocLu;
}

void RenduTexteRiche::Copier(const QTextBlock& bloc, int de, int a, QTextCursor& curseur) {
    const BlocLu& lu = Lire(bloc);
    // The first fragment that reaches past `de`, found by halves.
    auto f = std::upper_bound(lu.fragments.begin(), lu.fragments.end(), de,
                              [](int p, const Fragment& x) { return p < x.position + x.longueur; });
    for (; f != lu.fragments.end() && f->position < a; ++f) {
        const int fa = std::max(de, f->position);
        const int fz = std::min(a, f->position + f->longueur);
        if (fa >= fz) continue;
        if (f->format.isImageFormat()) {
            const QUrl nom(f->format.toImageFormat().name());
            const QVariant image = source.resource(QTextDocument::ImageResource, nom);
            if (image.isValid()) page->addResource(QTextDocument::ImageResource, nom, image);
        }
        curseur.insertText(SansSautsDeBloc(lu.texte.mid(fa - bloc.position(), fz - fa)), f->format);
    }
}

int RenduTexteRiche::Composer(int debut, int fin, double largeur, double hauteur) {
    if (!page) page = std::make_unique<QTextDocument>();
    page->clear();
    page->setUndoRedoEnabled(false);
    page->setDefaultFont(source.defaultFont());
    page->setDefaultTextOption(source.defaultTextOption());
    page->setIndentWidth(source.indentWidth());
    page->documentLayout()->setPaintDevice(rtf::PeripheriqueTwips());
    page->setDocumentMargin(0);
    page->setTextWidth(largeur);
    departs.clear();

    QTextBlock bloc = source.findBlock(debut);
    // A range that starts on the end of a paragraph (a page marker written on a line of its
    // own was just skipped) opens the page with the next paragraph, not with an empty line.
    if (bloc.isValid() && debut == bloc.position() + bloc.length() - 1) bloc = bloc.next();

    QTextCursor curseur(page.get());
    for (; bloc.isValid() && bloc.position() < fin; bloc = bloc.next()) {
        const int a = std::max(debut, bloc.position());
        const int z = std::min(fin, bloc.position() + bloc.length() - 1);
        // One edit per piece: the layout follows once, not after every fragment.
        curseur.beginEditBlock();
        if (departs.empty()) {
            curseur.setBlockFormat(bloc.blockFormat());
            curseur.setBlockCharFormat(bloc.charFormat());
        } else {
            curseur.insertBlock(bloc.blockFormat(), bloc.charFormat());
        }
        departs.push_back(a);
        // A long paragraph is copied in growing pieces, so that a page taken from the middle
        // of a paragraph of many pages does not lay the whole rest of it out. Cutting the text
        // changes only the last line of the piece, and that line is the one that overflows.
        int copie = a;
        int morceau = 4096;
        for (;;) {
            const int jusque = z - copie > morceau ? copie + morceau : z;
            Copier(bloc, copie, jusque, curseur);
            copie = jusque;
            curseur.endEditBlock();
            // Once the block reaches below the rectangle the page is full: the rest waits.
            if (page->documentLayout()->blockBoundingRect(curseur.block()).bottom() > hauteur) {
                if (copie < z) return copie;
                const QTextBlock suivant = bloc.next();
                return suivant.isValid() && suivant.position() < fin ? suivant.position() : fin;
            }
            if (copie >= z) break;
            if (morceau < (1 << 28)) morceau *= 2;
            curseur.beginEditBlock();
        }
    }
    return fin;
}

namespace {

// How far past the bottom of the rectangle the last lines of a document may go, rather than
// make a page of their own: three lines of text or so, taken on the bottom margin.
double Tolerance(double hauteur) {
    return hauteur * 0.06;
}

}  // namespace

int RenduTexteRiche::Rendre(PageSurface& surface, int debut, int fin, const QRectF& rectangle) {
    const int longueur = std::max(0, source.characterCount() - 1);
    debut = std::clamp(debut, 0, longueur);
    if (fin < 0 || fin > longueur) fin = longueur;
    if (fin <= debut) return debut;

    const double hauteur = rectangle.height();
    const bool finDuDocument = fin == longueur;
    const double composee = finDuDocument ? hauteur + Tolerance(hauteur) : hauteur;
    const int suite = Composer(debut, fin, rectangle.width(), composee);
    if (departs.empty()) return suite;

    std::vector<LigneMise> lignes;
    std::vector<bool> garder;  // each block: stays with the one after it (a heading)
    int k = 0;
    for (QTextBlock b = page->begin(); b.isValid(); b = b.next(), ++k) {
        garder.push_back(b.blockFormat().boolProperty(rtf::ProprieteGarderAvecSuivant));
        const QTextLayout* mise = b.layout();
        const int n = mise ? mise->lineCount() : 0;
        for (int i = 0; i < n; ++i) {
            const QTextLine ligne = mise->lineAt(i);
            lignes.push_back({k, i, n, mise->position().y() + ligne.y() + ligne.height(),
                              departs[static_cast<size_t>(k)] + ligne.textStart()});
        }
    }
    if (lignes.empty()) return suite;

    // The lines that fit; the first one always does. The closing lines of a document that fit
    // within the tolerance stay on this page rather than open one for themselves.
    size_t coupe = 1;
    while (coupe < lignes.size() && lignes[coupe].bas <= hauteur + 0.01) ++coupe;
    if (finDuDocument && suite == fin && lignes.back().bas <= composee + 0.01)
        coupe = lignes.size();
    coupe = CoupeSoignee(lignes, garder, coupe, suite < fin);

    const int resultat = coupe < lignes.size() ? lignes[coupe].debut : suite;
    surface.ImprimerDocument(*page, rectangle.x(), rectangle.y(), lignes[coupe - 1].bas);
    return resultat;
}

size_t RenduTexteRiche::CoupeSoignee(const std::vector<LigneMise>& lignes,
                                     const std::vector<bool>& garder, size_t coupe,
                                     bool suiteAilleurs) {
    // Where a block starts, as a line index (the next page starts with that block).
    const auto debutBloc = [&](size_t i) {
        while (i > 0 && lignes[i].ligne > 0) --i;
        return i;
    };
    size_t c = coupe;
    for (int tour = 0; tour < 8; ++tour) {
        size_t n = c;
        if (c < lignes.size() && lignes[c].ligne > 0) {
            const LigneMise& l = lignes[c];
            const int restent = l.lignes - l.ligne;
            if (l.ligne == 1) {
                n = debutBloc(c);  // one line alone at the bottom: the paragraph moves on
            } else if (restent == 1) {
                // One line alone at the top of the next page: another goes with it, unless
                // that would leave one alone at the bottom.
                n = l.ligne >= 3 ? c - 1 : debutBloc(c);
            }
        } else if (c > 0 && (c < lignes.size() || suiteAilleurs)) {
            // The page ends between two paragraphs: a heading never ends it.
            const int precedent = lignes[c - 1].bloc;
            if (garder[static_cast<size_t>(precedent)]) n = debutBloc(c - 1);
        }
        if (n == c) break;
        c = n;
    }
    // A page that would hold nothing keeps its lines as they came.
    return c == 0 ? coupe : c;
}

}  // namespace zel
