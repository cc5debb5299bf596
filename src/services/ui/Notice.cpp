/*
 * Finds the named manual in the program folder and hands it to the desktop's default handler for
 * that file. It tells the user through `dialogues` when the file or a viewer is missing.
 */
#include "services/ui/Notice.h"

#include <QDesktopServices>
#include <QUrl>

#include "services/Chemins.h"

namespace zel {

void OuvrirDocumentPdf(const Dossiers& dossiers, Dialogues& dialogues, const QString& nomFichier,
                       const QString& titre) {
    const QString manuel = CheminSansCasse(dossiers.DossierProgramme + nomFichier);
    // An empty path from CheminSansCasse means no file matched.
    if (manuel.isEmpty()) {
        dialogues.message(u"La notice d'utilisation « "_qs + nomFichier +
                              u" » est introuvable dans le dossier du programme :\r"_qs +
                              dossiers.DossierProgramme,
                          titre, Icone::Attention);
        return;
    }
    // An empty CheminAcrobat counts as no viewer, and the open is not even tried.
    if (dossiers.CheminAcrobat.isEmpty() ||
        !QDesktopServices::openUrl(QUrl::fromLocalFile(manuel))) {
        dialogues.message(
            u"Aucun lecteur de documents PDF ne semble installé sur cet ordinateur.\r"
            u"Installez-en un depuis la logithèque de votre distribution (par exemple Evince, "
            u"paquet « evince », ou Okular, paquet « okular »), ou téléchargez-en un depuis "
            u"https://wiki.gnome.org/Apps/Evince, puis recommencez."_qs,
            titre, Icone::Attention);
    }
}

}  // namespace zel
