// zeltextes: turns the authors' sources of the program's texts (a folder of UTF-8 ".txt" files)
// into one text file as the program reads it. Run by the build for the interpretation texts and
// the course's lessons, cards and exercises (keyed sections), its presentation ("--document":
// one whole RTF document) and the definitions of its underlined words ("--definitions": plain
// text); any fault of the sources stops the build with its reason.
#include <QCoreApplication>
#include <cstdio>

#include "SourcesTextes.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    auto sorte = zel::textes::SorteFichier::Sections;
    if (!arguments.isEmpty() && arguments.first() == u"--document"_qs) {
        sorte = zel::textes::SorteFichier::Document;
        arguments.removeFirst();
    } else if (!arguments.isEmpty() && arguments.first() == u"--definitions"_qs) {
        sorte = zel::textes::SorteFichier::Definitions;
        arguments.removeFirst();
    }
    if (arguments.size() != 2) {
        std::fputs(
            "usage : zeltextes [--document | --definitions] <dossier des sources> "
            "<fichier à écrire>\n",
            stderr);
        return 2;
    }
    const QString erreurs = zel::textes::ConstruireFichierTextes(arguments[0], arguments[1], sorte);
    if (!erreurs.isEmpty()) {
        const QString message = u"zeltextes : « "_qs + arguments[1] +
                                u" » n'est pas construit :\n"_qs + erreurs + u'\n';
        std::fputs(message.toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}
