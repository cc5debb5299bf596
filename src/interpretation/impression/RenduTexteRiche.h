#pragma once
// Printing a rich-text document a page at a time: a range of its characters is laid out into
// a rectangle of the page, as much as fits, and the caller learns where the next page starts.
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "surface/PageSurface.h"

namespace zel {

class RenduTexteRiche {
  public:
    // The document must outlive this object and stay unchanged while it prints.
    explicit RenduTexteRiche(const QTextDocument& source);
    ~RenduTexteRiche();

    // Renders the characters from debut up to fin (exclusive; -1 for the end of the text),
    // with their formatting, into the rectangle (twips on the surface), and returns the index
    // of the first character that did not fit (fin, or the length of the text, when all did).
    // Indexes are those of the document's plain text. A page always takes at least one line,
    // so that a line or a picture taller than the rectangle cannot stop the printing. A page
    // never ends on a heading (a paragraph kept with the next one) nor leaves one line of a
    // paragraph alone at its bottom or top; the last lines of the document stay on the page
    // when they fit just below it.
    int Rendre(PageSurface& surface, int debut, int fin, const QRectF& rectangle);

    // Releases the layout kept between pages.
    void Liberer();

  private:
    // Builds the page document from the range, block by block, until it is taller than
    // hauteur; returns the source index where the blocks left out start (fin when none).
    int Composer(int debut, int fin, double largeur, double hauteur);

    // Where the page ends, as the index of the first line left for the next page: moved up
    // so that no paragraph leaves a single line alone at the bottom or at the top of a page
    // and no heading ends a page. `suiteAilleurs`: text follows the lines composed.
    struct LigneMise {
        int bloc;    // in the page document
        int ligne;   // in its block
        int lignes;  // lines of its block
        double bas;  // bottom, from the top of the rectangle
        int debut;   // source index of its first character
    };
    static size_t CoupeSoignee(const std::vector<LigneMise>& lignes,
                               const std::vector<bool>& garder, size_t coupe, bool suiteAilleurs);

    // Appends the characters de..a (exclusive) of a source block, with their formats.
    void Copier(const QTextBlock& bloc, int de, int a, QTextCursor& curseur);

    // The source block being printed, read once: a paragraph of many pages is not gone
    // through again from its start for every piece of it that a page takes.
    struct Fragment {
        int position;  // in the document
        int longueur;
        QTextCharFormat format;
    };
    struct BlocLu {
        int numero = -1;
        QString texte;
        std::vector<Fragment> fragments;
    };
    const BlocLu& Lire(const QTextBlock& bloc);

    const QTextDocument& source;
    BlocLu blocLu;
    std::unique_ptr<QTextDocument> page;
    // For each block of the page document, the source index of its first character.
    std::vector<int> departs;
};

}  // namespace zel
