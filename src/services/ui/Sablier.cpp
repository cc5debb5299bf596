/*
 * Keeps a count of nested busy sections in the caller's counter and sets the application's
 * override cursor to match. Forme turns the program's pointer numbers into Qt shapes for the other
 * cases.
 */
#include "services/ui/Sablier.h"

#include <QApplication>
#include <QCursor>

namespace zel {

namespace {

// The pointer the whole application shows, above every window's own.
void Montrer(bool occupe) {
    if (QApplication::instance() == nullptr) return;
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    if (occupe) QApplication::setOverrideCursor(Qt::WaitCursor);
}

// The pointers the program asks for by their old numbers.
Qt::CursorShape Forme(int pointeur) {
    switch (pointeur) {
        case 2:
            return Qt::CrossCursor;
        case 3:
            return Qt::IBeamCursor;
        case 10:
            return Qt::UpArrowCursor;
        case 13:
            return Qt::BusyCursor;
        case PointeurSablier:
            return Qt::WaitCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

void Sablier(int16_t& compteur, int pointeur) {
    if (pointeur == PointeurSablier) {
        ++compteur;
    } else if (pointeur == PointeurNormal) {
        if (compteur > 0) --compteur;
    } else {
        // This shape replaces any override without touching the count; the next busy or normal
        // call clears it again.
        if (QApplication::instance() != nullptr) {
            while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
            QApplication::setOverrideCursor(Forme(pointeur));
        }
        return;
    }
    Montrer(compteur > 0);
}

}  // namespace zel
