// zeltextes: turns the authors' sources of the program's texts (a folder of UTF-8 ".txt" files)
// into one RTF text file as the program reads it. Run by the build for "Numero.Rtf",
// "Textes.Rtf" and "CorTxtFR.Rtf"; any fault of the sources stops the build with its reason.
#include <QCoreApplication>
#include <cstdio>

#include "SourcesTextes.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage : zeltextes <dossier des sources> <fichier .Rtf à écrire>\n", stderr);
        return 2;
    }
    const QString erreurs = zel::textes::ConstruireFichierTextes(arguments[1], arguments[2]);
    if (!erreurs.isEmpty()) {
        const QString message = u"zeltextes : « "_qs + arguments[2] +
                                u" » n'est pas construit :\n"_qs + erreurs + u'\n';
        std::fputs(message.toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}
