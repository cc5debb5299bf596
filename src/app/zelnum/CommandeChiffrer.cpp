// zelnum chiffrer: writes the enciphered twin ".Ryy" of an RTF text file, as the program's
// enciphering tool does.
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "Commande.h"
#include "DialoguesConsole.h"
#include "interpretation/texte/ChiffrementFichiers.h"
#include "services/Chemins.h"

namespace zel::cli {
namespace {

int Executer(const QStringList& arguments) {
    const auto lus = LireArguments(u"chiffrer"_qs, arguments,
                                   {.options = {}, .positionnels = {u"FICHIER.Rtf"_qs}});
    if (!lus) return 2;
    const QString& fichier = lus->positionnels[0];
    // A relative name is the shell's: it is read in the folder the command was started from.
    const QFileInfo info(CheminDans(QDir::currentPath(), fichier));
    if (!info.fileName().contains(u".rtf"_qs, Qt::CaseInsensitive)) {
        EcrireErreur(u"zelnum chiffrer : « "_qs + fichier +
                     u" » n'est pas un fichier RTF (.Rtf).\n"_qs);
        return 2;
    }
    // A warning is a key line left out of the twin: the message shows the line and what
    // remained of it.
    DialoguesConsole dialogues(u"zelnum chiffrer"_qs,
                               u"ligne de clé mal placée, laissée hors du double :"_qs);
    QRandomGenerator hasard = QRandomGenerator::securelySeeded();
    const BilanChiffrement bilan =
        ChiffrerFichiers(info.path(), {info.fileName()}, dialogues, hasard);
    for (const QString& jumeau : bilan.jumeauxEcrits) Ecrire(jumeau + u'\n');
    return bilan.echecs == 0 && !bilan.jumeauxEcrits.isEmpty() ? 0 : 1;
}

const EnregistrementCommande chiffrer({
    u"chiffrer"_qs,
    u"Écrit le double chiffré (.Ryy) d'un fichier de textes RTF."_qs,
    u"Usage : zelnum chiffrer FICHIER.Rtf\n"
    u"\n"
    u"Lit FICHIER.Rtf (ou, s'il n'est pas là, le fichier de même nom du sous-dossier\n"
    u"« Fichiers RTF ») et écrit à côté son double chiffré, nommé comme lui avec « .Ryy » :\n"
    u"l'en-tête, les lignes de clé et la fin restent en clair, le texte des sections est\n"
    u"chiffré. Un double plus ancien est remplacé. Écrit le chemin du double ; une ligne de\n"
    u"clé mal placée est signalée et laissée de côté. Un double qui serait le fichier lui-même\n"
    u"(lien symbolique ou physique vers lui) est refusé ; un double remplacé garde ses droits.\n"
    u"\n"
    u"Statut : 0 double écrit, 1 fichier illisible ou double impossible à écrire,\n"
    u"2 arguments incorrects.\n"_qs,
    Executer,
});

}  // namespace
}  // namespace zel::cli
