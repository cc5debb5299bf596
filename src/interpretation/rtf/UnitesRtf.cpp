#include "interpretation/rtf/UnitesRtf.h"

#include <QGuiApplication>
#include <QScreen>

namespace zel::rtf {

double PixelsParTwip() {
    double ppp = 96.0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            const double l = ecran->logicalDotsPerInchY();
            if (l > 0) ppp = l;
        }
    }
    return ppp / 1440.0;
}

}  // namespace zel::rtf
