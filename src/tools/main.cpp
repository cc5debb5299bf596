// The tools program: the update of the product and the way back to its launcher.
#include <QApplication>
#include <QIcon>

#include "services/ui/Affichage.h"
#include "services/ui/DialoguesQt.h"
#include "tools/FrmOutils.h"

int main(int argc, char** argv) {
    if (!zel::AffichageDisponible("Trousse31")) return 1;
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Trousse31"_qs);
    QApplication::setDesktopFileName(u"trousse31"_qs);
    QApplication::setWindowIcon(QIcon::fromTheme(u"zelvor-numerologie"_qs));
    zel::TraduireDialoguesQt(application);

    // The boxes open over whichever window is active: under the launcher's code 8 the main
    // window never shows.
    zel::DialoguesQt dialogues;
    zel::FrmOutils fenetre(dialogues,
                           zel::OptionsOutilsDuSysteme(QApplication::arguments().mid(1),
                                                       QApplication::applicationDirPath()));
    fenetre.surFin = [] { QCoreApplication::quit(); };
    if (!fenetre.Charger()) return 0;
    fenetre.show();
    return QApplication::exec();
}
