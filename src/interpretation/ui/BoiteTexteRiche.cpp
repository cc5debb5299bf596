#include "interpretation/ui/BoiteTexteRiche.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "interpretation/rtf/EchelleDocument.h"
#include "interpretation/rtf/EcrivainRtf.h"
#include "interpretation/rtf/LecteurRtf.h"

namespace zel {

BoiteTexteRiche::BoiteTexteRiche(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
}

bool BoiteTexteRiche::chargerRtf(QByteArrayView rtf) {
    // Read aside and put in the box once ready: the box lays it out once, at the screen's
    // size.
    auto document = std::make_unique<QTextDocument>();
    const bool estRtf = LireRtf(rtf, *document);
    installer(std::move(document));
    return estRtf;
}

bool BoiteTexteRiche::chargerFichier(const QString& chemin, QString* erreur) {
    auto document = std::make_unique<QTextDocument>();
    if (!ChargerFichierRtf(chemin, *document, erreur)) return false;
    installer(std::move(document));
    return true;
}

void BoiteTexteRiche::installer(std::unique_ptr<QTextDocument> document) {
    PreparerPourEcran(*document);
    // The box's first document belongs to its text control, which deletes it in setDocument:
    // only a document this box installed is deleted here, and that is decided beforehand.
    QTextDocument* ancien = this->document();
    const bool aSupprimer = ancien && ancien->parent() == this;
    document->setParent(this);
    setDocument(document.release());
    if (aSupprimer) delete ancien;
    moveCursor(QTextCursor::Start);
}

std::unique_ptr<QTextDocument> BoiteTexteRiche::documentTwips() const {
    return CopieEnTwips(*document());
}

QByteArray BoiteTexteRiche::rtfSelection() const {
    const auto copie = documentTwips();
    QTextCursor selection(copie.get());
    const QTextCursor c = textCursor();
    if (c.hasSelection()) {
        // The copy holds the same characters at the same positions.
        selection.setPosition(c.selectionStart());
        selection.setPosition(c.selectionEnd(), QTextCursor::KeepAnchor);
    } else {
        selection.select(QTextCursor::Document);
    }
    return EcrireRtf(selection);
}

QMimeData* BoiteTexteRiche::createMimeDataFromSelection() const {
    auto* donnees = new QMimeData;
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return donnees;
    const QByteArray rtf = rtfSelection();
    donnees->setData(QString::fromLatin1(TypeRtf), rtf);
    donnees->setData(QString::fromLatin1(TypeRtfApplication), rtf);
    // Paragraph separators become line breaks for the programs that take plain text.
    QString texte = c.selectedText();
    texte.replace(QChar::ParagraphSeparator, u'\n');
    texte.replace(QChar::LineSeparator, u'\n');
    donnees->setText(texte);
    return donnees;
}

bool BoiteTexteRiche::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasFormat(QString::fromLatin1(TypeRtf)) ||
           source->hasFormat(QString::fromLatin1(TypeRtfApplication)) ||
           QTextEdit::canInsertFromMimeData(source);
}

void BoiteTexteRiche::insertFromMimeData(const QMimeData* source) {
    QByteArray rtf = source->data(QString::fromLatin1(TypeRtf));
    if (rtf.isEmpty()) rtf = source->data(QString::fromLatin1(TypeRtfApplication));
    if (rtf.isEmpty() || !EstRtf(rtf)) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QTextDocument colle;
    LireRtf(rtf, colle);
    PreparerPourEcran(colle);
    textCursor().insertFragment(QTextDocumentFragment(&colle));
    ensureCursorVisible();
}

}  // namespace zel
