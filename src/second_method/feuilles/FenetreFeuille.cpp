/*
 * Base window of the result sheets and the label builders they share. A sheet's constructor lays
 * out its content and then calls BandeBoutons, which creates the logo, the print button and the
 * Retour button and records the print orientation. DefinirLogo and ActiverImpression do nothing
 * until that has happened. Printing goes through the imprimer callback and a logo click through
 * eventFilter to changerTeinte, both set by the owner. Valeur, ValeurLongue, Legende and Titre
 * create labels whose object names let each sheet's Remplir find them again.
 */
#include "second_method/feuilles/FenetreFeuille.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "second_method/feuilles/Teintes.h"
#include "services/ui/TexteAjuste.h"

namespace zel {

FenetreFeuille::FenetreFeuille(QWidget* parent, const QString& nom, const QString& legende)
    : QDialog(parent) {
    setObjectName(nom);
    setWindowTitle(legende);
    // The sheets sit beside the input window: the user goes on typing while they are open.
    setModal(false);
    setWindowModality(Qt::NonModal);
}

QBoxLayout* FenetreFeuille::BandeBoutons(const QString& nomRetour, const QString& nomImpression,
                                         bool paysage) {
    // Kept for Imprimer, which passes it on to the imprimer callback.
    paysage_ = paysage;
    auto* bande = new QHBoxLayout;
    logo_ = new QLabel;
    logo_->setObjectName(u"CorImg"_qs);
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->setToolTip(u"Changer les couleurs"_qs);
    // Routes the logo's mouse events through eventFilter, because a QLabel has no clicked signal.
    logo_->installEventFilter(this);
    bande->addWidget(logo_, 0, Qt::AlignLeft | Qt::AlignBottom);
    bande->addStretch(1);

    impression_ = new QPushButton(u"Impression de la feuille"_qs);
    impression_->setObjectName(nomImpression);
    // With auto-default off, Enter goes to Retour, the default button, rather than to whichever
    // button has focus.
    impression_->setAutoDefault(false);
    connect(impression_, &QPushButton::clicked, this, &FenetreFeuille::Imprimer);
    bande->addWidget(impression_, 0, Qt::AlignBottom);

    retour_ = new QPushButton(u"Retour"_qs);
    retour_->setObjectName(nomRetour);
    retour_->setDefault(true);
    // Half as wide again as its natural size, e.g. a hint of 80 pixels gives 120.
    retour_->setMinimumWidth(retour_->sizeHint().width() * 3 / 2);
    connect(retour_, &QPushButton::clicked, this, &QWidget::hide);
    bande->addWidget(retour_, 0, Qt::AlignBottom);
    // The button starts disabled until the owner confirms that a printout is plugged in.
    ActiverImpression(false);
    return bande;
}

void FenetreFeuille::DefinirLogo(const QString& cheminImage) {
    if (logo_ == nullptr || cheminImage.isEmpty()) return;
    const QPixmap image(cheminImage);
    if (image.isNull()) return;
    // Shrinks a tall picture to 64 pixels high but never enlarges a smaller one: 100 becomes 64,
    // 40 stays 40.
    logo_->setPixmap(image.scaledToHeight(std::min(image.height(), 64), Qt::SmoothTransformation));
}

void FenetreFeuille::ActiverImpression(bool active) {
    if (impression_ != nullptr) impression_->setEnabled(active);
}

void FenetreFeuille::Imprimer() {
    if (!imprimer) return;
    // The buttons have no place on the paper.
    impression_->hide();
    retour_->hide();
    imprimer(*this, windowTitle(), paysage_);
    // The buttons come back once the print callback has returned.
    impression_->show();
    retour_->show();
}

bool FenetreFeuille::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == logo_ && evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        if (changerTeinte) changerTeinte();
        // Returning true consumes the release, so the label does nothing else with it.
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

namespace {

// A value cell keeps a width of its own when empty or short, and grows with a long text:
// nothing the engine gives is ever cut.
class CelluleValeur : public QLabel {
  public:
    explicit CelluleValeur(int caracteres) : caracteres_(caracteres) {}
    // The cell is at least `caracteres` digits wide plus 12 pixels, and at least one line high
    // plus 6; a longer text's own hint wins when it is larger.
    QSize minimumSizeHint() const override {
        const QSize texte = QLabel::minimumSizeHint();
        return {std::max(texte.width(),
                         fontMetrics().horizontalAdvance(QString(caracteres_, u'0')) + 12),
                std::max(texte.height(), fontMetrics().height() + 6)};
    }
    // The preferred size equals the minimum, so a layout does not widen a short cell beyond its
    // reserved width.
    QSize sizeHint() const override { return minimumSizeHint(); }

  private:
    int caracteres_;
};

}  // namespace

QLabel* Valeur(const QString& nom, int caracteres) {
    auto* l = new CelluleValeur(caracteres);
    l->setObjectName(nom);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ColorerCommeDessin(*l);
    return l;
}

QLabel* ValeurLongue(const QString& nom, int caracteres) {
    // A long name is drawn smaller rather than making the sheet wider than the screen.
    auto* l = new EtiquetteAjustee(caracteres);
    l->setObjectName(nom);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ColorerCommeDessin(*l);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setIndent(4);
    l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return l;
}

QLabel* Legende(const QString& texte, const QString& nom) {
    auto* l = new QLabel(texte);
    // An empty name leaves the object unnamed, for captions nothing looks up.
    if (!nom.isEmpty()) l->setObjectName(nom);
    return l;
}

QLabel* Titre(const QString& texte, const QString& nom, double agrandissement) {
    QLabel* l = Legende(texte, nom);
    QFont f = l->font();
    f.setBold(true);
    // A factor of exactly 1.0 leaves the point size untouched.
    if (agrandissement != 1.0) f.setPointSizeF(f.pointSizeF() * agrandissement);
    l->setFont(f);
    return l;
}

QFont PoliceChasseFixe() {
    // The size of the program's other texts, given outright: the widths are measured on this
    // font before any window holds it.
    QFont f(u"Courier New"_qs, -1);
    f.setPointSizeF(QApplication::font().pointSizeF());
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    // QFontInfo reports the font actually matched; if it is not fixed-pitch, the system's fixed
    // font is used at the same size.
    if (!QFontInfo(f).fixedPitch()) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(QApplication::font().pointSizeF());
    }
    return f;
}

}  // namespace zel
