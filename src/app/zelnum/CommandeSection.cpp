// zelnum section: one section of a keyed text file, exactly as the documents receive it.

#include <QDir>
#include <algorithm>

#include "Commande.h"
#include "interpretation/texte/Sections.h"

namespace zel::cli {
namespace {

// A long section is converted to UTF-8 a piece at a time rather than copied whole. A piece
// never ends between the two halves of a surrogate pair.
void EcrireParMorceaux(const QString& texte) {
    constexpr qsizetype kMorceau = 1 << 20;
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = std::min(texte.size(), debut + kMorceau);
        if (fin < texte.size() && texte[fin].isLowSurrogate()) ++fin;
        Ecrire(texte.sliced(debut, fin - debut));
        debut = fin;
    }
}

int Executer(const QStringList& arguments) {
    const auto lus = LireArguments(u"section"_qs, arguments,
                                   {.options = {},
                                    .drapeaux = {u"--entete"_qs, u"--fin"_qs, u"--verification"_qs},
                                    .positionnels = {u"FICHIER"_qs, u"REQUETE"_qs}});
    if (!lus) return 2;
    const bool entete = lus->donne(u"--entete"_qs);
    const bool fin = lus->donne(u"--fin"_qs);
    const bool verification = lus->donne(u"--verification"_qs);
    const QStringList& positions = lus->positionnels;
    const QString& fichier = positions[0];
    const QString& requete = positions[1];
    // One request: the file is read once up to its section and nothing of it is kept. A
    // relative name is the shell's: it is read in the folder the command was started from.
    IndexSections index;
    const ResultatSection r = ExtraireSectionDetaillee(index, QDir::currentPath(), fichier, requete,
                                                       {.avecEntete = entete,
                                                        .avecFin = fin,
                                                        .verificationTextes = verification,
                                                        .lecture = LectureSections::Directe});
    if (!r.erreur.isEmpty()) {
        EcrireErreur(u"zelnum section : impossible de lire le fichier « "_qs + fichier +
                     u" » : "_qs + r.erreur + u".\n"_qs);
        return 1;
    }
    if (r.fichierLu.isEmpty()) {
        EcrireErreur(u"zelnum section : fichier introuvable ou illisible : « "_qs + fichier +
                     u" » (ni le fichier en clair ni son double chiffré « .Ryy »).\n"_qs);
        return 1;
    }
    EcrireParMorceaux(r.texte);
    Ecrire(u"\n"_qs);
    if (!r.sectionTrouvee && !r.cleVide) {
        EcrireErreur(u"zelnum section : la section « "_qs + AnalyserRequete(requete).cle +
                     u" » est absente de « "_qs + r.fichierLu + u" ».\n"_qs);
        return 1;
    }
    return 0;
}

const EnregistrementCommande section({
    u"section"_qs,
    u"Extrait une section d'un fichier de textes (en clair ou chiffré)."_qs,
    u"Usage : zelnum section FICHIER REQUETE [--entete] [--fin] [--verification]\n"
    u"\n"
    u"Écrit la section que les documents d'interprétation reçoivent pour REQUETE : la clé,\n"
    u"avec ses marques « <CR> » et ses paires « |code|valeur », lue dans FICHIER ou, à défaut,\n"
    u"dans son double chiffré « .Ryy ». Le texte est écrit en UTF-8, suivi d'un saut de ligne.\n"
    u"\n"
    u"  --entete        commence par l'en-tête RTF du fichier (jusqu'à « _DEBUT »)\n"
    u"  --fin           termine par la fermeture « \\pard\\lang1033\\f1\\par} »\n"
    u"  --verification  mode de vérification des textes : montre la clé, signale l'absence\n"
    u"\n"
    u"Statut : 0 section trouvée (ou requête sans clé), 1 fichier introuvable ou illisible\n"
    u"(la raison est écrite) ou section absente,\n"
    u"2 arguments incorrects.\n"_qs,
    Executer,
});

}  // namespace
}  // namespace zel::cli
