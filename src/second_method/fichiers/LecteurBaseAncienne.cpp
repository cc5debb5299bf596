// The old database read in a process of its own, by the program `zelbaseancienne`.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "second_method/fichiers/BaseAncienne.h"

namespace zel {
namespace {

QString NomBase(const QString& chemin) {
    return QFileInfo(chemin).fileName();
}

// "2 minutes", "1 seconde", "90 secondes".
QString Duree(int ms) {
    const int s = ms / 1000;
    if (s >= 60 && s % 60 == 0)
        return QString::number(s / 60) + (s == 60 ? u" minute"_qs : u" minutes"_qs);
    return QString::number(s) + (s <= 1 ? u" seconde"_qs : u" secondes"_qs);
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
    // The running program's own file, whether or not an application object exists yet.
    return ProgrammeLecteurBaseAncienne(QFileInfo(u"/proc/self/exe"_qs).canonicalPath());
}

ExecutionLecteurBase ExecuterLecteurBase(const QString& programme, const QString& chemin,
                                         int delaiMs) {
    ExecutionLecteurBase e;
    const QString base = NomBase(chemin);
    QProcess p;
    // The path goes as one argument, never through a shell.
    p.setProgram(programme);
    p.setArguments({chemin});
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted(30'000)) {
        e.lecture.erreur = u"Le programme « "_qs + QString::fromLatin1(NomLecteurBaseAncienne) +
                           u" », qui lit les bases de l'ancienne version, n'a pas pu être lancé : "
                           u"réinstallez le logiciel."_qs;
        e.interrompu = true;
        return e;
    }
    QByteArray sortie;
    const bool termine = p.waitForFinished(delaiMs);
    if (!termine) {
        p.kill();
        p.waitForFinished(5'000);
    }
    sortie = p.readAllStandardOutput();
    e.sortieErreur = p.readAllStandardError();
    if (!termine) {
        e.interrompu = true;
        e.lecture.erreur = u"La lecture de la base « "_qs + base +
                           u" » ne s'est pas terminée au bout de "_qs + Duree(delaiMs) +
                           u" : la base est sans doute endommagée."_qs;
        return e;
    }
    std::optional<LectureBaseAncienne> lue;
    if (p.exitStatus() == QProcess::NormalExit) lue = DecoderLectureBase(sortie);
    if (!lue) {
        e.interrompu = true;
        e.lecture.erreur = u"La base « "_qs + base +
                           u" » est endommagée : sa lecture s'est interrompue avant la fin."_qs;
        return e;
    }
    e.lecture = std::move(*lue);
    return e;
}

LectureBaseAncienne LireBaseAncienne(const QString& chemin) {
    const QString programme = ProgrammeLecteurBaseAncienne();
    if (programme.isEmpty()) {
        LectureBaseAncienne r;
        r.erreur = u"Le programme « "_qs + QString::fromLatin1(NomLecteurBaseAncienne) +
                   u" », qui lit les bases de l'ancienne version, est introuvable : réinstallez "
                   u"le logiciel."_qs;
        return r;
    }
    return ExecuterLecteurBase(programme, chemin).lecture;
}

}  // namespace zel
