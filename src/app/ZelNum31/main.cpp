// The workbench: the first method's main window, after the start-up sequence.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "services/ui/DialoguesQt.h"
#include "shell/Application.h"

namespace {

// A desktop program needs a display; without one Qt would stop with an English message.
bool AffichageDisponible() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!AffichageDisponible()) {
        std::fputs(
            "ZelNum31 : aucun affichage graphique n'est disponible (ni DISPLAY ni "
            "WAYLAND_DISPLAY) ; lancez le programme depuis une session de bureau.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"ZelNum31"_qs);
    QApplication::setDesktopFileName(u"zelnum31"_qs);
    // The program's icon, once installed with its desktop entry.
    QApplication::setWindowIcon(QIcon::fromTheme(u"zelvor-numerologie"_qs));
    // Qt's own file and print dialogs in French, when its translation is installed.
    zel::TraduireDialoguesQt(application);
    return zel::ExecuterZelNum31(application);
}
