/*
 * Fits a text into a fixed box by shrinking its type. AjusterTexte picks a point size and, when
 * one line is not enough, a two-line split. EtiquetteAjustee draws its label through it at each
 * paint, so a long text gets smaller rather than wider. BoiteAjustee shrinks its own font in
 * half-point steps whenever its text or width changes.
 */
#include "services/ui/TexteAjuste.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace zel {

namespace {

double TaillePoints(const QFont& police) {
    // A font set in pixels reports no point size; it is then taken as 9 points.
    return police.pointSizeF() > 0 ? police.pointSizeF() : 9.0;
}

bool Tient(const QFont& police, const QStringList& lignes, int largeur, int hauteur) {
    const QFontMetrics m(police);
    for (const QString& l : lignes) {
        if (m.horizontalAdvance(l) > largeur) return false;
    }
    // Height counts only for two lines: a single line fits on its width alone.
    return lignes.size() == 1 || m.height() * lignes.size() <= hauteur;
}

}  // namespace

RenduAjuste AjusterTexte(const QString& texte, const QFont& police, int largeur, int hauteur) {
    QFont f = police;
    const double normale = TaillePoints(police);
    for (double taille = normale; taille >= TailleMinUneLigne; taille -= 0.5) {
        f.setPointSizeF(taille);
        if (Tient(f, {texte}, largeur, hauteur)) return {f, {texte}};
    }
    // Two halves, the first one the longer; a cut at a blank or a hyphen near the middle
    // keeps the words whole.
    qsizetype coupe = (texte.size() + 1) / 2;
    // Example: "Jean-Pierre Dupont" (18 characters) starts at 9. The blank after "Pierre" is found
    // at distance 3, giving "Jean-Pierre " and "Dupont". At equal distance the earlier cut wins;
    // with no blank or hyphen the cut stays mid-word.
    for (qsizetype d = 0; d <= texte.size() / 4; ++d) {
        const qsizetype avant = coupe - d, apres = coupe + d;
        if (avant > 0 && (texte[avant - 1] == u' ' || texte[avant - 1] == u'-')) {
            coupe = avant;
            break;
        }
        if (apres < texte.size() && (texte[apres - 1] == u' ' || texte[apres - 1] == u'-')) {
            coupe = apres;
            break;
        }
    }
    const QStringList deux = {texte.left(coupe), texte.mid(coupe)};
    double taille = std::min(normale, TailleMinUneLigne);
    // The loop stops above TailleMinDeuxLignes, and that size is returned after it whether the
    // lines fit or not.
    for (; taille > TailleMinDeuxLignes; taille -= 0.5) {
        f.setPointSizeF(taille);
        if (Tient(f, deux, largeur, hauteur)) return {f, deux};
    }
    f.setPointSizeF(TailleMinDeuxLignes);
    return {f, deux};
}

EtiquetteAjustee::EtiquetteAjustee(int caracteres, QWidget* parent)
    : QLabel(parent), caracteres_(caracteres) {}

QSize EtiquetteAjustee::minimumSizeHint() const {
    const QFontMetrics m = fontMetrics();
    const int cadre = 2 * (frameWidth() + margin()) + std::max(0, indent());
    const int largeur = caracteres_ > 0 ? m.horizontalAdvance(QString(caracteres_, u'0')) + 12
                                        : m.horizontalAdvance(u"MM"_qs);
    return {largeur + cadre, m.height() + 6};
}

QSize EtiquetteAjustee::sizeHint() const {
    // Room for the text as it stands, never more than the width it keeps: a long text is
    // drawn smaller, it does not widen the window.
    const QSize minimum = minimumSizeHint();
    // With a character count the width is fixed to that many zeros, whatever the text.
    if (caracteres_ > 0) return minimum;
    const int cadre = 2 * (frameWidth() + margin()) + std::max(0, indent());
    return {std::max(minimum.width(), fontMetrics().horizontalAdvance(text()) + cadre + 2),
            minimum.height()};
}

QRect EtiquetteAjustee::Zone() const {
    QRect z = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (indent() > 0) {
        if (alignment() & Qt::AlignRight) {
            z.setRight(z.right() - indent());
        } else if (alignment() & Qt::AlignLeft) {
            z.setLeft(z.left() + indent());
        }
    }
    return z;
}

RenduAjuste EtiquetteAjustee::Rendu() const {
    const QRect z = Zone();
    return AjusterTexte(text(), font(), z.width(), z.height());
}

void EtiquetteAjustee::paintEvent(QPaintEvent* evenement) {
    // QFrame's paint draws only the frame, so the label's own text drawing is skipped and the
    // fitted lines are drawn here instead.
    QFrame::paintEvent(evenement);
    if (text().isEmpty()) return;
    const RenduAjuste r = Rendu();
    QPainter p(this);
    p.setFont(r.police);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(Zone(), static_cast<int>(alignment()), r.lignes.join(u'\n'));
}

BoiteAjustee::BoiteAjustee(QWidget* parent)
    : QLineEdit(parent), tailleNormale_(TaillePoints(font())) {
    // Smaller type does not make the box lower.
    setMinimumHeight(sizeHint().height());
    connect(this, &QLineEdit::textChanged, this, [this] { Ajuster(); });
}

void BoiteAjustee::resizeEvent(QResizeEvent* evenement) {
    QLineEdit::resizeEvent(evenement);
    Ajuster();
}

void BoiteAjustee::changeEvent(QEvent* evenement) {
    QLineEdit::changeEvent(evenement);
    // A font given from outside becomes the normal size.
    if (evenement->type() == QEvent::FontChange && !ajustement_) {
        tailleNormale_ = TaillePoints(font());
        Ajuster();
    }
}

void BoiteAjustee::Ajuster() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect zone = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int marges = textMargins().left() + textMargins().right() + 6;
    const int largeur = zone.width() - marges;
    QFont f = font();
    // Each pass starts again from the normal size, so a shorter text grows back.
    double taille = tailleNormale_;
    f.setPointSizeF(taille);
    while (taille > TailleMinUneLigne && QFontMetrics(f).horizontalAdvance(text()) > largeur) {
        taille -= 0.5;
        f.setPointSizeF(taille);
    }
    // An unchanged size sets no font, which spares a FontChange event.
    if (f.pointSizeF() == font().pointSizeF()) return;
    ajustement_ = true;
    setFont(f);
    ajustement_ = false;
}

}  // namespace zel
