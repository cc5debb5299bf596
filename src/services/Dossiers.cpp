/*
 * Works out the program's folders at start-up and copies or cleans their files. PreparerDossiers
 * fills a Dossiers record from a source of special folders and picks the documents base, which a
 * "$$=" pattern on the command line can replace. It then appends the product name to each base
 * and, when asked, creates the folders, falling back to DossierProgramme for any that cannot be
 * made. DossierProgramme therefore has to be set, for example by DossierDuProgramme, before
 * PreparerDossiers runs. SonderDossiersPrecedents finds a previous edition's folders that hold
 * files, and DeplacerDossiersPrecedents copies them through CopierDossier, which deletes sources
 * only after a complete copy.
 */
#include "services/Dossiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "services/Chemins.h"
#include "services/FichierEntier.h"
#include "services/LigneCommande.h"
#include "services/ProgrammesExternes.h"
#include "services/RaisonsSysteme.h"
#include "services/Texte.h"

namespace zel {
namespace {

const QString FinDeLigne = u"\r\n"_qs;

// A folder of the user's own: created when missing, like the system does for its standard
// folders.
QString DossierCree(const QString& chemin) {
    // An empty or relative location gives no folder. mkpath also succeeds when the folder already
    // exists, so an existing folder is returned as well.
    if (chemin.isEmpty() || QDir::isRelativePath(chemin)) return {};
    if (!QDir().mkpath(chemin)) return {};
    return AjouterBarre(QDir::cleanPath(chemin));
}

// A system folder: used when it is there, never created by the program.
QString DossierExistant(const QString& chemin) {
    return QFileInfo(chemin).isDir() ? AjouterBarre(chemin) : QString();
}

QString PremierDossierDonneesSysteme() {
    // The first absolute entry of the colon-separated XDG_DATA_DIRS wins; relative entries are
    // skipped, and "/usr/local/share" is used when none is left.
    const QStringList dossiers =
        qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString& d : dossiers) {
        if (QDir::isAbsolutePath(d)) return d;
    }
    return u"/usr/local/share"_qs;
}

// The product folder inside a base folder; no base, no folder (never a path relative to
// whatever the working directory happens to be).
QString DossierProduit(const QString& base, const QString& nom) {
    if (base.isEmpty()) return {};
    return AjouterBarre(base) + nom + u'/';
}

// "$$=" names the data folder as a file pattern: a folder given with its trailing separator
// must hold at least one ordinary file. A relative pattern is read from the folder the
// program was started in; without one it names nothing.
bool MotifTrouveFichier(const QString& motif, const QString& dossierInitial) {
    const CheminSepare parties = SeparerChemin(motif);
    // A pattern ending in a separator has an empty name, which becomes "*", so any ordinary file
    // proves the folder: "$$=/data/" needs a single file in /data.
    const QString filtre = parties.nom.isEmpty() ? u"*"_qs : parties.nom;
    if (QDir::isRelativePath(parties.dossier) && dossierInitial.isEmpty()) return false;
    // filePath keeps an absolute folder as it is and resolves a relative one against
    // dossierInitial.
    const QDir d(QDir(dossierInitial).filePath(parties.dossier));
    if (!d.exists()) return false;
    return !d.entryList({filtre}, QDir::Files, QDir::Name).isEmpty();
}

// Copies an ordinary file, never through a link on either side; empty on success, else why
// not in French.
QString CopierFichierOrdinaire(const QString& de, const QString& vers) {
    QFile entree;
    if (QString raison = OuvrirEnLecture(entree, de, Lien::Refuser); !raison.isEmpty())
        return raison;
    FichierEnCours sortie(vers);
    return CopierEtInstaller(entree, sortie);
}

}  // namespace

QString DossierSpecial(int numero) {
    // The per-user locations are created when missing, and the system ones are returned only when
    // present; an unknown number gives an empty text.
    switch (numero) {
        case DossierDocuments:
            return DossierCree(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        case DossierDonneesItinerantes:
            return DossierCree(
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        case DossierDonneesLocales:
            return DossierCree(
                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
        case DossierDonneesCommunes:
            return DossierCree(PremierDossierDonneesSysteme());
        case DossierSystemeRacine:
            return DossierExistant(u"/usr/"_qs);
        case DossierSystemeProgrammes:
            return DossierExistant(u"/usr/bin/"_qs);
        case DossierProgrammesInstalles:
            return DossierExistant(u"/opt/"_qs);
        default:
            return {};
    }
}

bool CreerDossiers(const QString& dossier) {
    if (dossier.isEmpty() || QDir::isRelativePath(dossier)) return false;
    const QString complet = AjouterBarre(dossier);
    // Each separator closes a parent prefix, so "/a/b/" tries "/a" and then "/a/b"; the empty
    // prefix before the leading "/" is skipped.
    for (qsizetype i = 0; i < complet.size(); ++i) {
        if (!EstSeparateur(complet[i])) continue;
        const QString partie = complet.left(i);
        if (partie.isEmpty() || QFileInfo(partie).isDir()) continue;
        QDir().mkdir(partie);  // a failure shows in the final test
    }
    return QFileInfo(complet).isDir();
}

QString DossierDonneesProgramme(const QString& dossierExecutable) {
    // When a share/zelvor-numerologie folder sits next to the executable's parent folder, it is
    // used; otherwise the executable's own folder holds the data.
    const QString installe = QDir(dossierExecutable).filePath(u"../share/zelvor-numerologie"_qs);
    if (QFileInfo(installe).isDir()) return AjouterBarre(QDir::cleanPath(installe));
    return AjouterBarre(QDir::cleanPath(dossierExecutable));
}

void DossierDuProgramme(Dossiers& dossiers, const QStringList& arguments,
                        const QString& dossierExecutable) {
    dossiers.DossierProgramme = DossierDonneesProgramme(dossierExecutable);
    // Only when FichierPersonneDesArguments returns nothing can an argument naming an existing
    // absolute folder replace the program folder; the first such argument wins.
    if (FichierPersonneDesArguments(arguments).isEmpty()) {
        for (const QString& brut : arguments) {
            const QString a = SansGuillemets(brut);
            if (QDir::isAbsolutePath(a) && QFileInfo(a).isDir()) {
                dossiers.DossierProgramme = AjouterBarre(a);
                break;
            }
        }
    }
}

SuiteProgramme PreparerDossiers(Dossiers& dossiers, Dialogues& dialogues,
                                const QString& ligneCommande, const QString& dossierInitial,
                                EditionProduit edition, CreationDossiers creation,
                                const SourceDossiersSpeciaux& source) {
    // The edition only changes the product folder name appended to each base below.
    const QString& nom = edition == EditionProduit::Precedente ? NomProduitPrecedent : NomProduit;

    dossiers.DossierWindows = source(DossierSystemeRacine);
    dossiers.DossierSysteme = source(DossierSystemeProgrammes);
    dossiers.DossierProgrammes = source(DossierProgrammesInstalles);
    const QString baseCommune = source(DossierDonneesCommunes);
    const QString baseUtilisateur = source(DossierDonneesItinerantes);
    const QString baseLocale = source(DossierDonneesLocales);
    const QString documents = source(DossierDocuments);

    // Documents kept under the programs folder are not the user's to write: use the
    // per-user data folder instead.
    QString baseDocuments = documents;
    // The test ignores case and matches any part of the path: with DossierProgrammes "/opt/", a
    // documents folder "/opt/x/Documents/" is swapped for the per-user data base.
    if (baseDocuments.isEmpty() ||
        (!dossiers.DossierProgrammes.isEmpty() &&
         baseDocuments.toUpper().contains(dossiers.DossierProgrammes.toUpper()))) {
        baseDocuments = baseUtilisateur;
    }

    // Everything after "$$=" on the command line, trimmed, is the pattern. An unusable pattern
    // shows an error titled with the documents folder and ends the program.
    const qsizetype switchDonnees = ligneCommande.indexOf(u"$$="_qs);
    if (switchDonnees >= 0) {
        const QString donne = OterBlancs(ligneCommande.mid(switchDonnees + 3));
        if (!donne.isEmpty() && MotifTrouveFichier(donne, dossierInitial)) {
            baseDocuments = AjouterBarre(
                QDir::cleanPath(QDir(dossierInitial).filePath(SeparerChemin(donne).dossier)));
        } else {
            dialogues.message(u"Incorrect directory :"_qs + FinDeLigne + donne, documents,
                              Icone::Erreur);
            return SuiteProgramme::Terminer;
        }
    }

    dossiers.DossierCommun = DossierProduit(baseCommune, nom);
    dossiers.DossierUtilisateur = DossierProduit(baseUtilisateur, nom);
    dossiers.DossierLocal = DossierProduit(baseLocale, nom);
    dossiers.DossierDonnees = DossierProduit(baseDocuments, nom);

    if (creation == CreationDossiers::Creer) {
        for (QString* d : {&dossiers.DossierCommun, &dossiers.DossierUtilisateur,
                           &dossiers.DossierLocal, &dossiers.DossierDonnees}) {
            // Any folder that cannot be made, including one left empty for want of a base, is
            // replaced by DossierProgramme.
            if (!CreerDossiers(*d)) *d = dossiers.DossierProgramme;
        }
    }

    TrouverProgrammesExternes(dossiers);

    // "VLKR" anywhere on the command line, in any case, shows the chosen folders in two messages.
    if (ligneCommande.contains(u"VLKR"_qs, Qt::CaseInsensitive)) {
        dialogues.message(u"Dossiers:"_qs + FinDeLigne + u"Mes Documents="_qs +
                              dossiers.DossierDonnees + FinDeLigne + u"Data="_qs +
                              dossiers.DossierUtilisateur + FinDeLigne + u"Temp="_qs +
                              dossiers.DossierLocal,
                          QString());
        dialogues.message(dossiers.DossierWindows + FinDeLigne + dossiers.DossierSysteme +
                              FinDeLigne + u"AppPath="_qs + dossiers.DossierProgramme,
                          QString());
    }
    return SuiteProgramme::Continuer;
}

bool ContientFichiers(const QString& dossier) {
    if (dossier.isEmpty() || QDir::isRelativePath(dossier)) return false;
    const QDir d(dossier);
    // Hidden and system files count as well, so a folder holding only hidden files still counts as
    // used.
    return d.exists() && !d.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

DossiersPrecedents SonderDossiersPrecedents(const Dossiers& anciens) {
    DossiersPrecedents r;
    // A previous folder is kept only when it holds a file; an empty field means there is nothing
    // to move from it.
    if (ContientFichiers(anciens.DossierDonnees)) r.documents = anciens.DossierDonnees;
    if (ContientFichiers(anciens.DossierCommun)) r.commun = anciens.DossierCommun;
    if (ContientFichiers(anciens.DossierUtilisateur)) r.utilisateur = anciens.DossierUtilisateur;
    return r;
}

void DeplacerDossiersPrecedents(const DossiersPrecedents& anciens, const Dossiers& dossiers,
                                Dialogues& dialogues) {
    // The shared and per-user folders pass every attribute, so hidden files are taken too, and
    // they lose their sources after a complete copy; the documents keep theirs.
    constexpr int tous =
        AttributNormal | AttributLectureSeule | AttributCache | AttributSysteme | AttributArchive;
    if (!anciens.documents.isEmpty())
        CopierDossier(anciens.documents, dossiers.DossierDonnees, AttributNormal,
                      ApresCopie::GarderSources, dialogues);
    if (!anciens.commun.isEmpty())
        CopierDossier(anciens.commun, dossiers.DossierCommun, tous, ApresCopie::SupprimerSources,
                      dialogues);
    if (!anciens.utilisateur.isEmpty())
        CopierDossier(anciens.utilisateur, dossiers.DossierUtilisateur, tous,
                      ApresCopie::SupprimerSources, dialogues);
}

bool CopierDossier(const QString& source, const QString& destination, int attributs,
                   ApresCopie apres, Dialogues& dialogues) {
    // Only full paths: a relative one would be taken in the working directory.
    if (QDir::isRelativePath(source) || QDir::isRelativePath(destination)) return false;
    const QString src = AjouterBarre(source);
    const QString dst = AjouterBarre(destination);
    const QDir dossier(src);
    if (!dossier.exists()) return false;
    if (!QFileInfo(src).isReadable()) {
        dialogues.message(u"Le dossier "_qs + src + u" ne peut pas être lu : accès refusé."_qs,
                          QString(), Icone::Erreur);
        return false;
    }
    // Only ordinary files are taken: pipes, sockets and devices are never copied.
    QDir::Filters filtres = QDir::Files;
    if (attributs & AttributCache) filtres |= QDir::Hidden;
    QStringList noms = dossier.entryList(filtres, QDir::Name);
    // Only the first 500 names in name order are taken; the rest stay behind, and the
    // complete-copy test below counts only those 500.
    if (noms.size() > 500) noms = noms.mid(0, 500);

    int copies = 0;
    for (const QString& nom : noms) {
        const QString de = src + nom;
        const QString vers = dst + nom;
        // A destination that already exists in any case is left alone and not counted, so a single
        // such file keeps every source from being deleted; a source that vanished since the
        // listing is skipped the same way.
        if (!CheminSansCasse(vers).isEmpty() || !QFileInfo::exists(de)) continue;
        if (const QString raison = CopierFichierOrdinaire(de, vers); !raison.isEmpty()) {
            dialogues.message(u"Le fichier "_qs + de + u" n'a pas pu être copié vers "_qs + dst +
                                  u" : "_qs + raison + u'.',
                              QString(), Icone::Erreur);
            continue;
        }
        // The "User" flags describe what the running user may do, not the file's own bits.
        QFile::setPermissions(
            vers, QFile::permissions(de) &
                      ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
        // Only successful copies count; a failed one is reported and the loop goes on.
        ++copies;
    }

    // Deletion needs every listed name copied: with 3 names and 2 copies, nothing is deleted.
    if (copies > 0 && copies == noms.size() && apres == ApresCopie::SupprimerSources) {
        for (const QString& nom : noms) {
            const QString de = src + nom;
            if (!QFileInfo::exists(de)) continue;
            QFile fichier(de);
            fichier.setPermissions(fichier.permissions() | QFileDevice::WriteOwner);
            // errno is cleared so the reason shown comes from this remove.
            errno = 0;
            if (!fichier.remove()) {
                dialogues.message(u"Le fichier "_qs + de + u" n'a pas pu être supprimé : "_qs +
                                      RaisonSysteme(errno) + u'.',
                                  QString(), Icone::Erreur);
            }
        }
    }
    // True when at least one file was copied, even if others failed.
    return copies > 0;
}

void SupprimerFichiersTemporaires(const Dossiers& dossiers, Dialogues& dialogues) {
    // Without a local folder there is nothing of ours to delete (and never the working
    // directory's files).
    if (dossiers.DossierLocal.isEmpty() || QDir::isRelativePath(dossiers.DossierLocal)) return;
    const QFileInfo info(QDir::cleanPath(dossiers.DossierLocal));
    if (!info.exists()) return;
    // When the local folder could not be made, the program's folder stands in for it, and the
    // user may have named that one: the files there are not ours to delete.
    if (!dossiers.DossierProgramme.isEmpty() &&
        info.canonicalFilePath() == QFileInfo(dossiers.DossierProgramme).canonicalFilePath())
        return;
    // A path that exists but is not a readable folder is reported, with its reason, and left
    // untouched.
    if (!info.isDir() || !info.isReadable()) {
        dialogues.message(u"Les fichiers temporaires du dossier "_qs + dossiers.DossierLocal +
                              u" ne peuvent pas être listés : "_qs +
                              (info.isDir() ? u"accès refusé."_qs : u"ce n'est pas un dossier."_qs),
                          QString(), Icone::Erreur);
        return;
    }
    const QDir dossier(dossiers.DossierLocal);
    // Only regular *.tmp files directly inside the local folder are removed, and failures are
    // ignored.
    const QStringList noms = dossier.entryList({u"*.tmp"_qs}, QDir::Files);
    for (const QString& nom : noms) QFile::remove(dossier.filePath(nom));
}

}  // namespace zel
