/*
 * Finds the external programs that other windows launch. Each slot has a list of bare program
 * names in order of preference. TrouverProgrammesExternes gives each slot the first name that
 * CheminAppli can resolve, or empty. CheminAppli searches only the absolute PATH folders, then
 * passes the found path through DeveloppeVariables with the same Dossiers.
 */
#include "services/ProgrammesExternes.h"

#include <QDir>
#include <QStandardPaths>

#include "services/Texte.h"

namespace zel {

QStringList ProgrammesWord() {
    return {u"soffice"_qs, u"libreoffice"_qs};
}

QStringList ProgrammesWordPad() {
    return {u"abiword"_qs};
}

QStringList ProgrammesPdf() {
    return {u"xdg-open"_qs, u"evince"_qs,   u"okular"_qs, u"atril"_qs,
            u"xreader"_qs,  u"qpdfview"_qs, u"mupdf"_qs,  u"zathura"_qs};
}

QString CheminAppli(const QString& programme, const Dossiers& dossiers) {
    // A bare program name only, and only the absolute folders of PATH: a relative entry
    // would find whatever lies in the working directory, which is a user's folder while
    // printing.
    const QString nom = OterBlancs(programme);
    // A name with a slash would be taken as a path and skip the PATH search, and a NUL would cut
    // the name short once it reaches the system. A name of blanks only is empty after trimming and
    // gives empty.
    if (nom.isEmpty() || nom.contains(u'/') || nom.contains(QChar(0))) return {};
    QStringList dossiersRecherche;
    for (const QString& d : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(d)) dossiersRecherche << d;
    }
    // Qt's findExecutable searches the system PATH when given no folders, relative entries
    // included, so an empty list must stop the search here.
    if (dossiersRecherche.isEmpty()) return {};
    const QString trouve = QStandardPaths::findExecutable(nom, dossiersRecherche);
    // findExecutable gives an empty string when nothing is found. It stays empty here, so
    // PremierProgrammeInstalle moves on to the next name.
    return DeveloppeVariables(OterBlancs(trouve), dossiers);
}

QString PremierProgrammeInstalle(const QStringList& programmes, const Dossiers& dossiers) {
    for (const QString& p : programmes) {
        QString chemin = CheminAppli(p, dossiers);
        if (!chemin.isEmpty()) return chemin;
    }
    return {};
}

QString DeveloppeVariables(const QString& texte, const Dossiers& dossiers) {
    // The trailing backslash is part of each pattern, so a bare "%ProgramFiles%" at the end of a
    // text, or one followed by a slash, is left as it is.
    QString r = RemplacerTout(texte, u"%ProgramFiles%\\"_qs, dossiers.DossierProgrammes);
    r = RemplacerTout(r, u"%PROGRAMFILES%\\"_qs, dossiers.DossierProgrammes);
    r = RemplacerTout(r, u"%SystemRoot%\\"_qs, dossiers.DossierWindows);
    return RemplacerTout(r, u"%SYSTEMROOT%\\"_qs, dossiers.DossierWindows);
}

void TrouverProgrammesExternes(Dossiers& dossiers) {
    // No slot depends on another, so the order of these three lines does not matter.
    dossiers.CheminWordPad = PremierProgrammeInstalle(ProgrammesWordPad(), dossiers);
    dossiers.CheminWord = PremierProgrammeInstalle(ProgrammesWord(), dossiers);
    dossiers.CheminAcrobat = PremierProgrammeInstalle(ProgrammesPdf(), dossiers);
}

}  // namespace zel
