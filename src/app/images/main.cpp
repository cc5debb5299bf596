// zelimages: draws the pictures of the course's cards ("Fiches/FICHE 01.png" ..
// "FICHE 51.png") and the logo of the second method ("CorLogo2.bmp"). Run by the build, so
// that every number a picture shows is the one the numerology core computes today.
#include <QGuiApplication>
#include <cstdio>

#include "Fiches.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage : zelimages <dossier des fiches> <fichier du logo .bmp>\n", stderr);
        return 2;
    }
    const QStringList erreurs = zel::images::EcrireImages(arguments[1], arguments[2]);
    if (!erreurs.isEmpty()) {
        const QString message = u"zelimages : les images ne sont pas toutes écrites :\n"_qs +
                                erreurs.join(u'\n') + u'\n';
        std::fputs(message.toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}
