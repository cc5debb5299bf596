// The old database read in a process of its own, by the program `zelbaseancienne`.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "second_method/fichiers/BaseAncienne.h"

namespace zel {
namespace {

QString NomBase(const QString& chemin) {
    return QFileInfo(chemin).fileName();
}

QString NomProgramme() {
    return u"« "_qs + QString::fromLatin1(NomLecteurBaseAncienne) + u" »"_qs;
}

// "2 minutes", "1 seconde", "90 secondes".
QString Duree(int ms) {
    const int s = ms / 1000;
    if (s >= 60 && s % 60 == 0)
        return QString::number(s / 60) + (s == 60 ? u" minute"_qs : u" minutes"_qs);
    return QString::number(s) + (s <= 1 ? u" seconde"_qs : u" secondes"_qs);
}

ExecutionLecteurBase Echec(IssueLecteur issue, QString raison) {
    ExecutionLecteurBase e;
    e.issue = issue;
    e.lecture.erreur = std::move(raison);
    return e;
}

}  // namespace

QString ProgrammeLecteurBaseAncienne(const QString& dossierProgramme) {
    if (dossierProgramme.isEmpty()) return {};
    const QString nom = QString::fromLatin1(NomLecteurBaseAncienne);
    const QString aides = QStringLiteral(ZEL_DOSSIER_AIDES_RELATIF);
    for (const QString& candidat :
         {dossierProgramme + u'/' + nom,
          QDir::cleanPath(dossierProgramme + u'/' + aides + u'/' + nom)}) {
        const QFileInfo f(candidat);
        if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
    }
    return {};
}

QString ProgrammeLecteurBaseAncienne() {
    // The running program's own file, whether or not an application object exists yet, and
    // even when a new version of the package has replaced it since it started (the link then
    // names it "... (deleted)": its folder is what counts).
    const QString lui = QFile::symLinkTarget(u"/proc/self/exe"_qs);
    if (lui.isEmpty()) return {};
    return ProgrammeLecteurBaseAncienne(QFileInfo(lui).absolutePath());
}

ExecutionLecteurBase ExecuterLecteurBase(const QString& programme, const QString& chemin,
                                         const OptionsLecteurBase& options) {
    const QString base = NomBase(chemin);
    QProcess p;
    // The path goes as one argument, never through a shell.
    p.setProgram(programme);
    p.setArguments({chemin});
    p.setStandardInputFile(QProcess::nullDevice());
    if (!options.garderSortieErreur) p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted(30'000)) {
        const bool present = QFileInfo(programme).isExecutable();
        return Echec(IssueLecteur::NonLance,
                     u"Le programme "_qs + NomProgramme() +
                         u", qui lit les bases de l'ancienne version, n'a pas pu être lancé"_qs +
                         (present ? u" : le système manque peut-être de mémoire ; réessayez "
                                    u"après avoir fermé d'autres programmes."_qs
                                  : u" : réinstallez le logiciel."_qs));
    }

    // Waited for in short steps, so that the windows stay drawn and the user can stop it.
    enum { Finie, Delai, Arret } fin = Finie;
    QElapsedTimer montre;
    montre.start();
    while (p.state() != QProcess::NotRunning && !p.waitForFinished(100)) {
        if (p.state() == QProcess::NotRunning) break;
        if (montre.elapsed() >= options.delaiMs) {
            fin = Delai;
            break;
        }
        if (options.continuer && !options.continuer()) {
            fin = Arret;
            break;
        }
    }
    if (fin != Finie) {
        p.kill();
        p.waitForFinished(5'000);
    }
    const QByteArray sortie = p.readAllStandardOutput();
    const QByteArray erreurs = options.garderSortieErreur ? p.readAllStandardError() : QByteArray();

    ExecutionLecteurBase e;
    if (fin == Arret) {
        e = Echec(IssueLecteur::Abandonnee,
                  u"La lecture de la base « "_qs + base + u" » a été arrêtée à votre demande."_qs);
    } else if (fin == Delai) {
        e = Echec(IssueLecteur::TropLongue, u"La lecture de la base « "_qs + base +
                                                u" » ne s'est pas terminée au bout de "_qs +
                                                Duree(options.delaiMs) +
                                                u" : la base est sans doute endommagée."_qs);
    } else {
        // A whole reading, and a program that ended well after printing it: a memory checker
        // that finds a fault at the end still makes the reading suspect.
        std::optional<LectureBaseAncienne> lue;
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            lue = DecoderLectureBase(sortie);
        if (lue) {
            e.lecture = std::move(*lue);
        } else if (LectureDAutreVersion(sortie)) {
            e = Echec(IssueLecteur::AutreVersion,
                      u"Le programme "_qs + NomProgramme() +
                          u" ne correspond pas à cette version du logiciel : réinstallez le "
                          u"logiciel."_qs);
        } else {
            e = Echec(IssueLecteur::Interrompue,
                      u"La base « "_qs + base +
                          u" » est endommagée : sa lecture s'est interrompue avant la fin."_qs);
        }
    }
    e.sortieErreur = erreurs;
    return e;
}

ExecutionLecteurBase LireBaseAncienne(const QString& chemin, const OptionsLecteurBase& options) {
    const QString programme = ProgrammeLecteurBaseAncienne();
    if (programme.isEmpty()) {
        return Echec(IssueLecteur::NonLance,
                     u"Le programme "_qs + NomProgramme() +
                         u", qui lit les bases de l'ancienne version, est introuvable : "
                         u"réinstallez le logiciel."_qs);
    }
    return ExecuterLecteurBase(programme, chemin, options);
}

LectureBaseAncienne LireBaseAncienne(const QString& chemin) {
    return LireBaseAncienne(chemin, OptionsLecteurBase{}).lecture;
}

}  // namespace zel
