/*
 * Hides the run's windows while a modal dialog outside them is shown. The filter sits on the
 * application, so it sees the Show, Hide and Destroy of every widget. The first such dialog hides
 * the run's visible windows and records them; later ones only join the set. When the set empties,
 * the recorded windows reappear.
 */
#include "services/ui/EcartDevantDialogues.h"

#include <QCoreApplication>
#include <QEvent>

namespace zel {

EcartDevantDialogues::EcartDevantDialogues(std::initializer_list<QWidget*> fenetres) {
    for (QWidget* f : fenetres) fenetres_.emplace_back(f);
    QCoreApplication::instance()->installEventFilter(this);
}

EcartDevantDialogues::~EcartDevantDialogues() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EcartDevantDialogues::EstDialogue(const QObject* objet) const {
    const auto* w = qobject_cast<const QWidget*>(objet);
    if (w == nullptr || !w->isWindow() || !w->isModal()) return false;
    for (const QPointer<QWidget>& f : fenetres_) {
        if (f == w) return false;
    }
    return true;
}

bool EcartDevantDialogues::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Show && EstDialogue(objet)) {
        // Only the first dialog hides anything, so a window the run had already hidden is not
        // recorded and stays hidden afterwards.
        if (dialogues_.isEmpty()) {
            for (const QPointer<QWidget>& f : fenetres_) {
                if (f && f->isVisible()) {
                    cachees_.push_back(f);
                    f->hide();
                }
            }
        }
        dialogues_.insert(objet);
    } else if ((evenement->type() == QEvent::Hide || evenement->type() == QEvent::Destroy) &&
               dialogues_.remove(objet) && dialogues_.isEmpty()) {
        for (const QPointer<QWidget>& f : cachees_) {
            if (f) f->show();
        }
        cachees_.clear();
    }
    return QObject::eventFilter(objet, evenement);
}

}  // namespace zel
