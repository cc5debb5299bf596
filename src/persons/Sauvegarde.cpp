#include "persons/Sauvegarde.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>

#include "persons/FichiersPersonne.h"
#include "services/FichierEntier.h"
#include "services/RaisonsSysteme.h"

namespace zel {

namespace {

// A reason as a sentence of its own: capital first letter, final full stop.
QString Phrase(const QString& raison) {
    if (raison.isEmpty()) return raison;
    return raison.front().toUpper() + raison.mid(1) + u'.';
}

// Why the folder cannot be listed, or empty when it can.
QString RaisonListage(const QString& dossier) {
    if (dossier.isEmpty() || QDir::isRelativePath(dossier) || dossier.contains(QChar(0)))
        return u"ce n'est pas un chemin complet"_qs;
    errno = 0;
    DIR* d = ::opendir(QFile::encodeName(dossier).constData());
    if (d == nullptr) {
        const int numero = errno;
        return numero == ENOENT ? u"le dossier n'existe pas"_qs : RaisonSysteme(numero);
    }
    errno = 0;
    const bool lu = ::readdir(d) != nullptr || errno == 0;
    const int numero = errno;
    ::closedir(d);
    return lu ? QString() : RaisonSysteme(numero);
}

// What the system knows of an open file.
struct stat StatDe(const QFile& f) {
    struct stat s {};
    if (::fstat(f.handle(), &s) != 0) s = {};
    return s;
}

// Opens a file to copy; empty when it can be copied, else why it is left where it is: a link
// (it could lead anywhere), something that is no ordinary file (a pipe would block the copy, a
// device fill the disk), or a file far larger than any person record or preferences.
QString RaisonNonCopie(QFile& entree, const QString& de) {
    struct stat s {};
    if (::lstat(QFile::encodeName(de).constData(), &s) == 0) {
        if (S_ISLNK(s.st_mode)) return u"lien symbolique"_qs;
        if (!S_ISREG(s.st_mode)) return u"n’est pas un fichier ordinaire"_qs;
        if (s.st_size > TailleMaxFichierCopie) return u"trop grand"_qs;
    }
    if (const QString raison = OuvrirEnLecture(entree, de, Lien::Refuser); !raison.isEmpty()) {
        return raison;
    }
    // What was opened is what is copied: checked again on it.
    s = StatDe(entree);
    if (!S_ISREG(s.st_mode)) return u"n’est pas un fichier ordinaire"_qs;
    if (s.st_size > TailleMaxFichierCopie) return u"trop grand"_qs;
    return {};
}

// Copies one file through an unnamed file that replaces the old one at the end, so that the
// old backup stays whole when the copy fails half-way (a full or removed disk). The source was
// opened by the caller; a link at the destination is replaced, never written through, and a new
// copy is the user's alone. Empty on success, else the reason in French.
QString CopierFichier(QFile& entree, const QString& vers) {
    if (QDir::isRelativePath(vers))
        return u"le dossier de destination n'est pas un chemin complet"_qs;
    FichierEnCours sortie(vers);
    if (const QString raison = CopierEtInstaller(entree, sortie); !raison.isEmpty()) return raison;
    // A backup keeps the dates of what it saved; a date that cannot be set is no loss.
    const struct timespec dates[2] = {{0, UTIME_OMIT}, StatDe(entree).st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(vers).constData(), dates, AT_SYMLINK_NOFOLLOW);
    return {};
}

// The nearest part of `chemin` that exists ("/" at worst), with links resolved, followed by
// the rest as written.
QString CheminReel(const QString& chemin) {
    QString existant = chemin;
    QString reste;
    while (!QFileInfo::exists(existant) && existant != u"/"_qs && !existant.isEmpty()) {
        const QFileInfo info(existant);
        reste = info.fileName() + (reste.isEmpty() ? QString() : u'/' + reste);
        existant = info.path();
    }
    const QString reel = QFileInfo(existant).canonicalFilePath();
    if (reel.isEmpty()) return chemin;
    return reste.isEmpty() ? reel : AjouterBarre(reel) + reste;
}

// "\" read as "/", "." and ".." resolved, one trailing "/".
QString FormeDossier(QString chemin) {
    chemin.replace(u'\\', u'/');
    return AjouterBarre(QDir::cleanPath(chemin));
}

}  // namespace

ResultatCopie CopierFichiersPersonnes(Contexte& ctx, const QString& source,
                                      const QString& destination,
                                      const std::function<void()>& avantErreur, int limite) {
    ResultatCopie r;
    const QString src = AjouterBarre(source);
    const QString dst = AjouterBarre(destination);
    // The box of one failure; the work goes on whatever the answer.
    auto signaler = [&](const QString& texte, const QString& nom) {
        if (!r.erreur && avantErreur) avantErreur();
        r.erreur = true;
        ctx.dialogues.question(texte, TitreErreurCopie + u" : "_qs + nom, Boutons::OkAnnuler,
                               Icone::Attention);
    };

    QStringList liste;
    const QString motif = u"*.num"_qs;
    const QString raisonListe = RaisonListage(src);
    if (!raisonListe.isEmpty()) {
        signaler(u"Le dossier "_qs + src + u" ne peut pas être lu : "_qs + raisonListe + u'.',
                 motif);
    } else {
        // Name filters ignore case: "DUPONT.NUM" is a person file too. Hidden names, links and
        // special files are listed as well: what is not copied is said, never left silently.
        const QStringList noms = QDir(src).entryList(
            {motif}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QString& nom : noms) {
            if (liste.size() >= limite) break;
            if (nom.compare(NomFichierDernier, Qt::CaseInsensitive) == 0) continue;
            liste.append(src + nom);
        }
    }
    const QString preferences = CheminSansCasse(src + NomFichierPreferences);
    if (!preferences.isEmpty()) liste.append(preferences);
    if (liste.size() >= limite) {
        ctx.dialogues.message(
            u"Nombre de fichiers trop important. Max = "_qs + QString::number(limite), QString(),
            Icone::Attention);
    }

    // Two names that differ only in case are two persons: each keeps its own name, and a
    // destination that does not mind case is caught before the second replaces the first.
    QHash<QString, int> casses;
    for (const QString& de : liste) ++casses[DecouperChemin(de).nom.toCaseFolded()];
    QSet<QPair<dev_t, ino_t>> ecrits;

    for (const QString& de : liste) {
        // The name exactly as it is on disk: "dupont .num" is not "dupont.num".
        const QString nom = DecouperChemin(de).nom;
        QFile entree;
        if (const QString refus = RaisonNonCopie(entree, de); !refus.isEmpty()) {
            r.nonCopies.append(nom + u" ("_qs + refus + u')');
            continue;
        }
        const QString vers =
            casses.value(nom.toCaseFolded()) > 1 ? dst + nom : CheminEcritureSansCasse(dst + nom);
        struct stat deja {};
        if (::lstat(QFile::encodeName(vers).constData(), &deja) == 0 &&
            ecrits.contains({deja.st_dev, deja.st_ino})) {
            r.nonCopies.append(nom +
                               u" (un autre fichier du même nom, à la casse près, vient "
                               u"d’être copié à sa place)"_qs);
            continue;
        }
        const QString raison = CopierFichier(entree, vers);
        if (!raison.isEmpty()) {
            signaler(u"Le fichier "_qs + de + u" n'a pas pu être copié vers "_qs + dst + u" : "_qs +
                         raison + u'.',
                     nom);
            continue;
        }
        struct stat ecrit {};
        if (::lstat(QFile::encodeName(vers).constData(), &ecrit) == 0)
            ecrits.insert({ecrit.st_dev, ecrit.st_ino});
        if (!r.erreur) ++r.copies;
    }
    return r;
}

QString MessageFichiersCopies(int copies) {
    return QString::number(copies) + u" fichiers copiés"_qs;
}

QString MessageFichiersNonCopies(const QStringList& nonCopies) {
    return u"Fichiers non copiés\u00a0: "_qs + nonCopies.join(u", "_qs) + u'.';
}

QString InviteDossier(int mode) {
    return mode == ModeRestaurer ? u"Sélectionnez le lecteur et le dossier d'origine."_qs
                                 : u"Sélectionnez le lecteur et le dossier de destination."_qs;
}

bool EstCheminReseau(const QString& chemin) {
    return chemin.size() >= 2 && EstSeparateur(chemin[0]) && EstSeparateur(chemin[1]);
}

QString MessageLecteurIllisible(const QString& raison, const QString& chemin) {
    QString texte = raison + u"\r\n\r\n"_qs;
    if (EstCheminReseau(chemin)) {
        texte += u"Impossible de lire le chemin réseau '|1'."_qs.replace(u"|1"_qs, chemin) +
                 u"\n\nVeuillez vérifier que ce chemin est correct et que vous disposez des "
                 u"droits d'accès."_qs;
    } else {
        texte += u"Impossible de lire le lecteur "_qs + chemin +
                 u"\n\nVeuillez vérifier que le volet du lecteur est bien fermé et que le "
                 u"disque est formaté et sans erreur."_qs;
    }
    return texte;
}

QString MessageDossierIncorrect(const QString& texte) {
    return u"Le dossier spécifié:\r\n\r\n"_qs + texte +
           u"\r\n\r\nest incorrect, incomplet ou protégé en écriture. Veuillez entrer un chemin "
           u"complet, comprenant le lecteur. Par exemple: 'C:\\APPS'."_qs;
}

QString MessageCreerDossier(const QString& dossier) {
    return u"Le dossier de destination :\r\n\r\n"_qs + dossier +
           u"\r\n\r\nn'existe pas. Voulez-vous le créer ?"_qs;
}

bool DansDossierProgramme(const QString& dossier, const QString& dossierProgramme) {
    if (dossier.isEmpty() || dossierProgramme.isEmpty()) return false;
    // The forms end with "/", so a prefix is a run of whole components: "/opt/zel2/" is not
    // in "/opt/zel/".
    const QString d = FormeDossier(dossier);
    const QString p = FormeDossier(dossierProgramme);
    if (d.startsWith(p, Qt::CaseInsensitive)) return true;
    return FormeDossier(CheminReel(d)).startsWith(FormeDossier(CheminReel(p)), Qt::CaseInsensitive);
}

Racine RacineVolume(const QString& chemin) {
    Racine r;
    if (chemin.isEmpty() || chemin.contains(QChar(0))) return r;
    if (EstCheminReseau(chemin) || !EstSeparateur(chemin[0])) {
        const Racine t = RacineChemin(chemin);
        if (!t.ok) return r;
        // The path rules give the root in lower case; a file system that minds case needs it
        // as the user wrote it.
        const QString telle = t.racine.size() <= chemin.size() ? chemin.left(t.racine.size())
                                                               : chemin + t.racine.back();
        r.ok = true;
        r.racine = telle.compare(t.racine, Qt::CaseInsensitive) == 0 ? telle : t.racine;
        return r;
    }
    QString p = QDir::cleanPath(QString(chemin).replace(u'\\', u'/'));
    while (!QFileInfo::exists(p) && p != u"/"_qs) p = QFileInfo(p).path();
    const QStorageInfo volume(p);
    r.ok = true;
    r.racine = volume.isValid() && !volume.rootPath().isEmpty() ? volume.rootPath() : u"/"_qs;
    return r;
}

QString LireRacine(const QString& racine) {
    if (racine.isEmpty() || !racine.startsWith(u'/'))
        return u"Aucun volume de cet ordinateur ne porte ce nom."_qs;
    return Phrase(RaisonListage(racine));
}

AnalyseDossier AnalyserDossier(const QString& texte) {
    QString t = texte;
    if (t.startsWith(u'"')) t.remove(0, 1);
    if (t.endsWith(u'"')) t.chop(1);
    if (t.isEmpty() || t.contains(QChar(0)) || !EstSeparateur(t[0])) return {};
    QString normal = QString(t).replace(u'\\', u'/');
    QString sansBarre = normal;
    if (sansBarre.size() > 1 && sansBarre.endsWith(u'/')) sansBarre.chop(1);
    const QFileInfo info(sansBarre);
    if (info.exists() && !info.isDir()) return {};

    auto terminer = [](QString d) {
        if (!d.endsWith(u'/') && !d.endsWith(u'\\')) d += u'/';
        return d;
    };
    QString complet = QDir::cleanPath(normal);
    // A network path keeps its two leading separators, which the clean-up would merge.
    if (EstCheminReseau(t) && !complet.startsWith(u"//"_qs)) complet.prepend(u'/');
    // Folders longer than the program ever accepted are taken only as they are typed.
    if (complet.size() <= 260) {
        while (!complet.isEmpty() && complet.back().isSpace()) complet.chop(1);
        if (!complet.isEmpty()) return {AnalyseDossier::AVerifier, terminer(complet)};
    }
    const QString tel = terminer(t);
    if (DossierExiste(tel)) return {AnalyseDossier::Existant, tel};
    return {};
}

QString RaisonCreationDossier(const QString& dossier) {
    QString p = QDir::cleanPath(QString(dossier).replace(u'\\', u'/'));
    if (QDir::isRelativePath(p)) return u"ce n'est pas un chemin complet"_qs;
    QString manquant;
    while (!QFileInfo::exists(p) && p != u"/"_qs) {
        manquant = p;
        p = QFileInfo(p).path();
    }
    // Nothing is missing: a file stands where the folder should be.
    if (manquant.isEmpty()) return RaisonSysteme(QFileInfo(p).isDir() ? 0 : EEXIST);
    // The first missing folder fails again the way it failed: its number tells why.
    errno = 0;
    if (::mkdir(QFile::encodeName(manquant).constData(), 0777) == 0) {
        ::rmdir(QFile::encodeName(manquant).constData());
        return RaisonSysteme(0);
    }
    return RaisonSysteme(errno);
}

QString DossierSauvegardeParDefaut(const QStringList& racinesVolumes, const QString& documents) {
    QStringList racines = racinesVolumes;
    std::sort(racines.begin(), racines.end());
    for (const QString& r : racines) {
        if (r.startsWith(u"/media/"_qs) || r.startsWith(u"/run/media/"_qs)) return AjouterBarre(r);
    }
    if (documents.isEmpty()) return {};
    return AjouterBarre(documents) + u"Sauvegarde Numérologie/"_qs;
}

QString DossierSauvegardeParDefaut() {
    QStringList racines;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady() && !v.isReadOnly()) racines.append(v.rootPath());
    }
    return DossierSauvegardeParDefaut(
        racines, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace zel
