// zelmanuel: turns a manual's Markdown source and its pictures into the PDF the program opens
// from its help menu. Run by the build; any fault in the source stops it with the file and the
// line at fault.
//   zelmanuel SOURCE.md SORTIE.pdf
#include <QGuiApplication>
#include <QTextStream>

#include "app/manuels/Manuel.h"

int main(int argc, char* argv[]) {
    // The layout needs fonts, not a screen: the build may run where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream erreur(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        erreur << "Usage : zelmanuel SOURCE.md SORTIE.pdf\n";
        return 2;
    }
    if (const auto defaut = zel::EcrireManuelPdf(arguments[1], arguments[2])) {
        erreur << "zelmanuel : " << defaut->Texte() << '\n';
        return 1;
    }
    return 0;
}
