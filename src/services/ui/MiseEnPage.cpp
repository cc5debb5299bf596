/*
 * Works out where a dialog opens and gives its standard buttons their French texts and keys. Both
 * public functions set the caller's flags and then go through Placer, which sizes the window and
 * moves it onto its screen's free area at the point PositionCentree gives.
 */
#include "services/ui/MiseEnPage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace zel {

QPoint PositionCentree(QSize ecran, QSize fenetre, bool pasAuDessus) {
    const int x = (ecran.width() - fenetre.width()) / 2;
    // Example: a 1080-high screen and a 200-high window give y = 880 × 0.35 = 308. A window taller
    // than the screen gives a negative y, which only `pasAuDessus` raises to 0; x may stay
    // negative.
    int y = static_cast<int>((ecran.height() - fenetre.height()) * 0.35);
    if (pasAuDessus && y < 0) y = 0;
    return {x, y};
}

namespace {

// Esc reaching the window clicks its cancel button, as the window's own close would not run
// the button's work.
class EchapVersAnnuler : public QObject {
  public:
    EchapVersAnnuler(QWidget& fenetre, QPushButton& annuler)
        : QObject(&fenetre), annuler(annuler) {}

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(evenement)->modifiers() == Qt::NoModifier) {
            if (annuler.isVisible() && annuler.isEnabled()) annuler.click();
            // The key is consumed even when the button is hidden or disabled, so Esc never reaches
            // the window's own close.
            return true;
        }
        return QObject::eventFilter(objet, evenement);
    }

  private:
    QPushButton& annuler;
};

void Placer(QWidget& fenetre, bool pasAuDessus) {
    const QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr) return;
    const QRect zone = ecran->availableGeometry();
    fenetre.adjustSize();
    // frameGeometry adds the title bar once the window has one; expandedTo keeps at least the
    // client size when it has not.
    const QSize taille = fenetre.frameGeometry().size().expandedTo(fenetre.size());
    fenetre.move(zone.topLeft() + PositionCentree(zone.size(), taille, pasAuDessus));
}

}  // namespace

void MiseEnPageDialogue(QWidget& fenetre, bool& chargementEnCours, bool& annule) {
    chargementEnCours = true;
    annule = false;
    if (auto* ok = fenetre.findChild<QPushButton*>(u"CmdOk"_qs)) {
        ok->setText(u"&OK"_qs);
        ok->setDefault(true);
    }
    if (auto* annuler = fenetre.findChild<QPushButton*>(u"CmdCan"_qs)) {
        annuler->setText(u"&Annuler"_qs);
        fenetre.installEventFilter(new EchapVersAnnuler(fenetre, *annuler));
    }
    if (auto* aide = fenetre.findChild<QPushButton*>(u"CmdAid"_qs)) aide->setText(u"Aide"_qs);
    Placer(fenetre, true);
}

void CentrerFenetre(QWidget& fenetre, bool& chargementEnCours, bool& annule) {
    chargementEnCours = true;
    annule = false;
    Placer(fenetre, false);
}

}  // namespace zel
