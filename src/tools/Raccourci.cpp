/*
 * Finds the workbench program, builds a desktop entry that starts it, and writes the entry into
 * the user's desktop and applications folders, with a French report of the outcome. The path from
 * TrouverAtelier goes to PlacerRaccourcis, which builds the entry once through
 * EntreeBureauAtelier. That entry escapes the path with ArgumentExec for Exec and separately for
 * TryExec. The same bytes then go to Ecrire for each folder. Both writes are always attempted, so
 * one folder may hold the entry while the other does not.
 */
#include "tools/Raccourci.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "services/Chemins.h"
#include "services/Dossiers.h"
#include "services/FichierEntier.h"
#include "services/RaisonsSysteme.h"

namespace zel {

namespace {

const QString FinDeLigne = u"\r\n"_qs;

// An empty path is refused before QFileInfo is asked. A path counts only if it is a regular file
// that the current user may execute.
bool EstProgramme(const QString& chemin) {
    const QFileInfo f(chemin);
    return !chemin.isEmpty() && f.isFile() && f.isExecutable();
}

QString Dans(const QString& dossier) {
    if (!QDir::isAbsolutePath(dossier)) return {};
    const QString chemin = CheminSansCasse(AjouterBarre(dossier) + NomProgrammeAtelier);
    return EstProgramme(chemin) ? chemin : QString();
}

// Writes one entry; empty on success, else why it failed.
QString Ecrire(const QString& dossier, const QByteArray& entree, bool executable, QString& chemin) {
    // chemin takes the unknown folder itself, so the report still has something to name.
    if (!QDir::isAbsolutePath(dossier)) {
        chemin = dossier;
        return u"le dossier est inconnu"_qs;
    }
    // The entry's path is set before the folder is created, so every failure below can name it.
    chemin = AjouterBarre(dossier) + NomEntreeAtelier;
    if (!CreerDossiers(dossier)) {
        return u"le dossier « "_qs + dossier + u" » ne peut pas être créé : "_qs +
               RaisonOuverture(AjouterBarre(dossier) + NomEntreeAtelier, true);
    }
    const QString raison = EcrireFichierEntier(chemin, entree, {.droits = Droits::Ordinaires});
    if (!raison.isEmpty()) return raison;
    if (executable) {
        // The execute bits are added to the file's current permissions rather than replacing them.
        const auto droits = QFile::permissions(chemin) | QFileDevice::ExeOwner |
                            QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        // errno is cleared so that RaisonSysteme reads the failure of setPermissions, not a value
        // left by an earlier call.
        errno = 0;
        if (!QFile::setPermissions(chemin, droits)) {
            return u"il ne peut pas être rendu exécutable : "_qs + RaisonSysteme(errno);
        }
    }
    return {};
}

}  // namespace

QString TrouverAtelier(const QString& dossierBase, const QString& dossierProgramme) {
    for (const QString& dossier : {dossierBase, dossierProgramme}) {
        if (QString chemin = Dans(dossier); !chemin.isEmpty()) return chemin;
    }
    // PATH is searched last. Its result is made absolute and still has to pass EstProgramme.
    const QString chemin = QStandardPaths::findExecutable(NomProgrammeAtelier);
    return EstProgramme(chemin) ? QFileInfo(chemin).absoluteFilePath() : QString();
}

QString ArgumentExec(const QString& programme) {
    static const QString reserves = u" \t\n\"'\\><~|&;$*?#()`"_qs;
    bool guillemets = false;
    // A single reserved character, such as a blank or a "$", puts the whole path in quotes.
    for (QChar c : programme) guillemets = guillemets || reserves.contains(c);
    QString argument;
    if (guillemets) {
        // Inside quotes, the four characters the launcher reads as escapes get a backslash.
        argument = u"\""_qs;
        for (QChar c : programme) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') argument += u'\\';
            argument += c;
        }
        argument += u'"';
    } else {
        argument = programme;
    }
    // The line itself is a string value, whose own escapes come first when it is read; a
    // percent sign would be a field code.
    QString valeur;
    // This second pass works at the string level. For /a b$/ZelNum31, the first pass gives the
    // quoted "/a b\$/ZelNum31", and this pass doubles that backslash to "\\", so reading the value
    // gives back the single one.
    for (QChar c : argument) {
        if (c == u'\\') {
            valeur += u"\\\\"_qs;
        } else if (c == u'\n') {
            valeur += u"\\n"_qs;
        } else if (c == u'\t') {
            valeur += u"\\t"_qs;
        } else if (c == u'\r') {
            valeur += u"\\r"_qs;
        } else if (c == u'%') {
            valeur += u"%%"_qs;
        } else {
            valeur += c;
        }
    }
    return valeur;
}

QByteArray EntreeBureauAtelier(const QString& programme) {
    const QString exec = ArgumentExec(programme);
    // TryExec takes a plain string value, not an Exec argument: only the string escapes.
    QString essai = programme;
    // Backslashes are doubled first: done after the others, this would also double the backslashes
    // just added for newlines and tabs.
    essai.replace(u'\\', u"\\\\"_qs).replace(u'\n', u"\\n"_qs).replace(u'\r', u"\\r"_qs);
    essai.replace(u'\t', u"\\t"_qs);
    // Exec ends with " %f", so the quoted path is followed by the file the desktop passes to it.
    const QString texte =
        u"[Desktop Entry]\n"
        u"Type=Application\n"
        u"Version=1.4\n"
        u"Name=Numérologie\n"
        u"GenericName=Atelier de numérologie\n"
        u"Comment=Calculer les nombres d'une personne, dessiner et imprimer "
        u"ses études de numérologie\n"
        u"Keywords=numérologie;nombres;chemin de vie;prénom;naissance;thème;\n"
        u"Exec="_qs +
        exec + u" %f\nTryExec="_qs + essai +
        u"\n"
        u"Icon=zelvor-numerologie\n"
        u"Terminal=false\n"
        u"Categories=Office;\n"
        u"MimeType=application/x-zelvor-numerologie;\n"
        u"StartupNotify=true\n"_qs;
    return texte.toUtf8();
}

ResultatRaccourci PlacerRaccourcis(const QString& programme, const DossiersRaccourci& dossiers) {
    const QByteArray entree = EntreeBureauAtelier(programme);
    QString cheminBureau;
    QString cheminMenu;
    // The desktop copy is made executable and the menu copy is not. The second write runs even
    // when the first one failed.
    const QString echecBureau = Ecrire(dossiers.bureau, entree, true, cheminBureau);
    const QString echecMenu = Ecrire(dossiers.applications, entree, false, cheminMenu);

    ResultatRaccourci r;
    r.reussi = echecBureau.isEmpty() && echecMenu.isEmpty();
    if (r.reussi) {
        r.message =
            u"Le raccourci de Zelvor Numérologie a été placé sur le bureau et dans le menu des "
            u"applications :"_qs +
            FinDeLigne + cheminBureau + FinDeLigne + cheminMenu;
        return r;
    }
    QStringList parties;
    if (!echecBureau.isEmpty()) {
        parties << u"Le raccourci de Zelvor Numérologie n'a pas pu être placé sur le bureau :"_qs +
                       FinDeLigne + u"« "_qs + cheminBureau + u" » : "_qs + echecBureau + u"."_qs;
    } else {
        parties << u"Le raccourci de Zelvor Numérologie a été placé sur le bureau :"_qs +
                       FinDeLigne + cheminBureau;
    }
    if (!echecMenu.isEmpty()) {
        parties << u"Il n'a pas pu être placé dans le menu des applications :"_qs + FinDeLigne +
                       u"« "_qs + cheminMenu + u" » : "_qs + echecMenu + u"."_qs;
    } else {
        parties << u"Il a été placé dans le menu des applications :"_qs + FinDeLigne + cheminMenu;
    }
    // On any failure each folder gets its own paragraph, whether it succeeded or not, and the
    // paragraphs are separated by one blank line.
    r.message = parties.join(FinDeLigne + FinDeLigne);
    return r;
}

QString MessageAtelierIntrouvable(const QString& dossierBase) {
    return u"Le raccourci n'a pas pu être créé : le programme « "_qs + NomProgrammeAtelier +
           u" » est introuvable, ni dans le dossier « "_qs +
           (dossierBase.isEmpty() ? u"(inconnu)"_qs : dossierBase) +
           u" » ni parmi les programmes installés."_qs;
}

}  // namespace zel
