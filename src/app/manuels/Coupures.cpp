#include "app/manuels/Coupures.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace zel {
namespace {

// A paragraph this short moves whole to the next page rather than leave its last line there
// alone; a longer one keeps its cut.
constexpr int LignesDeplacables = 8;

bool EstTitre(const QTextBlock& b) {
    const int niveau = b.blockFormat().headingLevel();
    return niveau >= 1 && niveau <= 6;
}

bool DansUnTableau(const QTextBlock& b) {
    return QTextCursor(b).currentTable() != nullptr;
}

}  // namespace

void SoignerCoupures(QTextDocument& doc, double hauteurPage) {
    if (hauteurPage <= 0) return;
    QAbstractTextDocumentLayout* mise = doc.documentLayout();
    const auto page = [&](double y) { return static_cast<int>(std::floor(y / hauteurPage)); };
    // The top of line i of a block, on the whole document.
    const auto hautLigne = [&](const QTextBlock& b, int i) {
        return mise->blockBoundingRect(b).top() + b.layout()->lineAt(i).y();
    };
    const auto lignes = [](const QTextBlock& b) {
        return b.layout() ? b.layout()->lineCount() : 0;
    };
    // The block starts a page: nothing before it, or the one before ends on an earlier page.
    const auto enHaut = [&](const QTextBlock& b) {
        QTextBlock p = b.previous();
        while (p.isValid() && lignes(p) == 0) p = p.previous();
        return !p.isValid() || page(hautLigne(p, lignes(p) - 1)) < page(hautLigne(b, 0));
    };
    const auto sauterAvant = [&](QTextBlock b) {
        // A heading just before goes along.
        for (QTextBlock p = b.previous(); p.isValid() && EstTitre(p) && !DansUnTableau(p);
             p = p.previous()) {
            b = p;
        }
        if (enHaut(b)) return false;
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
        return true;
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int n = lignes(b);
        if (n == 0 || DansUnTableau(b)) continue;
        if (EstTitre(b)) {
            QTextBlock suivant = b.next();
            while (suivant.isValid() && lignes(suivant) == 0) suivant = suivant.next();
            if (!suivant.isValid()) continue;
            const int k = std::min(2, lignes(suivant)) - 1;
            if (page(hautLigne(suivant, k)) != page(hautLigne(b, 0))) sauterAvant(b);
            continue;
        }
        if (n >= 2 && page(hautLigne(b, 1)) != page(hautLigne(b, 0))) {
            sauterAvant(b);
        } else if (n >= 3 && n <= LignesDeplacables &&
                   page(hautLigne(b, n - 1)) != page(hautLigne(b, n - 2))) {
            sauterAvant(b);
        }
    }
    // A changed format is laid out again lazily: the whole document is, before its pages are
    // counted and drawn.
    doc.markContentsDirty(0, doc.characterCount());
    mise->blockBoundingRect(doc.lastBlock());
}

}  // namespace zel
