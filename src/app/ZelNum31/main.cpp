// The workbench: the first method's main window, after the start-up sequence.
#include <QApplication>
#include <QIcon>

#include "services/ui/Affichage.h"
#include "services/ui/DialoguesQt.h"
#include "shell/Application.h"

int main(int argc, char** argv) {
    if (!zel::AffichageDisponible("ZelNum31")) return 1;
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"ZelNum31"_qs);
    QApplication::setDesktopFileName(u"zelnum31"_qs);
    // The program's icon, once installed with its desktop entry.
    QApplication::setWindowIcon(QIcon::fromTheme(u"zelvor-numerologie"_qs));
    // Qt's own file and print dialogs in French, when its translation is installed.
    zel::TraduireDialoguesQt(application);
    return zel::ExecuterZelNum31(application);
}
