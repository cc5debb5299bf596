#include "services/ui/TitreFenetre.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace zel {

int LargeurPourTitre(const QWidget& fenetre) {
    // An icon and three buttons of about 20 pixels, with the frame's margins.
    constexpr int Cadre = 110;
    QFont police = QGuiApplication::font();
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(fenetre.windowTitle()) + Cadre;
}

}  // namespace zel
