/*
 * Converts a document's lengths between twips and the screen's units. MettreALEchelle goes through
 * every block in one edit block, with undo turned off and the modified flag put back afterwards.
 * It multiplies horizontal margins and the first-line indent by one factor, and vertical margins,
 * tab stops, fixed or minimum line heights and picture sizes by another. PreparerPourEcran applies
 * the twips-to-screen factors and detaches the layout from any paint device. CopieEnTwips clones a
 * shown document, applies the inverse factors at the same density, then binds the copy to the
 * twips device.
 */
#include "interpretation/rtf/EchelleDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include "interpretation/rtf/UnitesRtf.h"

namespace zel {

void MettreALEchelle(QTextDocument& document, double facteurAppareil, double facteurQt) {
    // Nothing is changed only when both factors are exactly 1.
    if (facteurAppareil == 1.0 && facteurQt == 1.0) return;
    // Undo is turned off so the rescaling does not become a step the user can undo. The modified
    // flag is saved because setting formats through the cursor would otherwise mark the document
    // as edited.
    const bool annulation = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    const bool modifie = document.isModified();
    QTextCursor curseur(&document);
    curseur.beginEditBlock();
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextBlockFormat f = bloc.blockFormat();
        bool change = false;
        auto echelle = [&](auto lire, auto ecrire, double facteur) {
            const double v = (f.*lire)();
            // A zero length is left as it is. This avoids writing a property the block never set,
            // and an unchanged block then costs no edit.
            if (v != 0) {
                (f.*ecrire)(v * facteur);
                change = true;
            }
        };
        echelle(&QTextBlockFormat::leftMargin, &QTextBlockFormat::setLeftMargin, facteurAppareil);
        echelle(&QTextBlockFormat::rightMargin, &QTextBlockFormat::setRightMargin, facteurAppareil);
        echelle(&QTextBlockFormat::textIndent, &QTextBlockFormat::setTextIndent, facteurAppareil);
        echelle(&QTextBlockFormat::topMargin, &QTextBlockFormat::setTopMargin, facteurQt);
        echelle(&QTextBlockFormat::bottomMargin, &QTextBlockFormat::setBottomMargin, facteurQt);
        QList<QTextOption::Tab> tabs = f.tabPositions();
        if (!tabs.isEmpty()) {
            for (QTextOption::Tab& t : tabs) t.position *= facteurQt;
            f.setTabPositions(tabs);
            change = true;
        }
        // A proportional height is a percentage, not a length, so only minimum and fixed heights
        // are scaled.
        const int genre = f.lineHeightType();
        if (genre == QTextBlockFormat::MinimumHeight || genre == QTextBlockFormat::FixedHeight) {
            f.setLineHeight(f.lineHeight() * facteurQt, genre);
            change = true;
        }
        if (change) {
            curseur.setPosition(bloc.position());
            curseur.setBlockFormat(f);
        }
        // Only picture sizes above zero are scaled, so a picture with no set size keeps its
        // natural one. The fragment is selected and given the new format.
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (image.width() > 0) image.setWidth(image.width() * facteurQt);
            if (image.height() > 0) image.setHeight(image.height() * facteurQt);
            curseur.setPosition(fragment.position());
            curseur.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            curseur.setCharFormat(image);
        }
    }
    curseur.endEditBlock();
    document.setModified(modifie);
    document.setUndoRedoEnabled(annulation);
}

// Without a QGuiApplication there is no screen to ask, and the density falls back to 96.
double PointsParPouceEcran() {
    if (qGuiApp) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen())
            return ecran->logicalDotsPerInchY();
    }
    return 96.0;
}

void PreparerPourEcran(QTextDocument& document, double pointsParPouce) {
    // On the screen Qt's pixels are not scaled: they follow the screen's density here.
    MettreALEchelle(document, pointsParPouce / rtf::TwipsParPouce, pointsParPouce / 96.0);
    // Without a device of its own the layout measures against the screen.
    QAbstractTextDocumentLayout* mise = document.documentLayout();
    // Once the paint device is dropped, the whole text is marked dirty so the layout runs again
    // with the new lengths.
    if (mise->paintDevice()) mise->setPaintDevice(nullptr);
    document.markContentsDirty(0, document.characterCount());
}

std::unique_ptr<QTextDocument> CopieEnTwips(const QTextDocument& ecran, double pointsParPouce) {
    std::unique_ptr<QTextDocument> copie(ecran.clone());
    copie->setUndoRedoEnabled(false);
    // These factors undo those of PreparerPourEcran. At 144 dpi, facteurQt is 96/144, which brings
    // the 150 back to 100. Only the clone is changed; the shown document is left as it was.
    MettreALEchelle(*copie, rtf::TwipsParPouce / pointsParPouce, 96.0 / pointsParPouce);
    MesurerEnTwips(copie.get());
    return copie;
}

}  // namespace zel
