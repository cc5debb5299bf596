// zelnum importer-mdb: the persons of the older edition's database turned into person files,
// without any window but with the import window's rules: the base read by the reader program in
// a process of its own, each person saved under its default name, a file already there kept
// unless its replacement is asked for.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Commande.h"
#include "DialoguesConsole.h"
#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"
#include "second_method/fichiers/ImportAncien.h"
#include "services/Chemins.h"

namespace zel::cli {
namespace {

const QString Nom = u"importer-mdb"_qs;

int Echec(const QString& raison) {
    EcrireErreur(u"zelnum importer-mdb : "_qs + raison + u'\n');
    return 1;
}

// The replacement question is answered as asked on the command line; "Non" leads the save to
// its file dialog, which nobody answers here: the existing file stays. What happened to the
// person being saved is noted for its line.
class DialoguesImport : public DialoguesConsole {
  public:
    explicit DialoguesImport(bool remplacer)
        : DialoguesConsole(u"zelnum importer-mdb"_qs), remplacer_(remplacer) {}

    void message(const QString& texte, const QString& titre, Icone icone) override {
        ++messages;
        DialoguesConsole::message(texte, titre, icone);
    }
    Reponse question(const QString&, const QString&, Boutons, Icone) override {
        ++questions;
        return remplacer_ ? Reponse::Oui : Reponse::Non;
    }

    int messages = 0;   // failures told while the current person was saved
    int questions = 0;  // replacement questions asked for it

  private:
    bool remplacer_;
};

int Executer(const QStringList& arguments) {
    const auto lus = LireArguments(Nom, arguments,
                                   {.options = {},
                                    .drapeaux = {u"--remplacer"_qs, u"--garder"_qs},
                                    .positionnels = {u"FICHIER.mdb"_qs, u"DOSSIER"_qs}});
    if (!lus) return 2;
    if (lus->donne(u"--remplacer"_qs) && lus->donne(u"--garder"_qs)) {
        return MauvaisArguments(Nom, u"--remplacer et --garder s'excluent."_qs);
    }
    const QString base = lus->positionnels[0];
    const QString dossier = QDir(lus->positionnels[1]).absolutePath();
    if (!QFileInfo(base).isFile()) {
        return Echec(u"la base « "_qs + base + u" » n'existe pas ou n'est pas un fichier."_qs);
    }
    if (!QFileInfo(dossier).isDir()) {
        return Echec(u"le dossier « "_qs + lus->positionnels[1] + u" » n'existe pas."_qs);
    }

    DialoguesImport dialogues(lus->donne(u"--remplacer"_qs));
    Contexte ctx(dialogues);
    // Saving a person also writes the preferences into the data folder: here a private folder
    // that goes away with the command, so that neither the user's preferences nor the folder of
    // the person files receive them. Each save then sends the next one to the data folder: the
    // chosen folder is given again before each person.
    QTemporaryDir donnees;
    if (!donnees.isValid()) {
        return Echec(u"impossible de créer un dossier temporaire : "_qs + donnees.errorString() +
                     u'.');
    }
    ctx.dossiers.DossierDonnees = donnees.path();
    bool echecs = false;
    const BilanImport bilan = ImporterFichierBaseAncienne(
        ctx, base, QDate::currentDate(),
        [&](int, int) {
            ctx.preferences.DossierPersonne1 = dossier;
            dialogues.messages = 0;
            dialogues.questions = 0;
            return true;
        },
        [&](const Person& p, bool enregistree) {
            const QString prevu = AjouterBarre(dossier) + NomFichierPersonne(p, 1, u".num"_qs);
            const QString trouve = CheminSansCasse(prevu);
            const QString fichier = trouve.isEmpty() ? prevu : trouve;
            if (enregistree) {
                Ecrire(u"écrit : "_qs + fichier + u'\n');
            } else if (dialogues.messages == 0 && dialogues.questions > 0) {
                Ecrire(u"gardé : "_qs + fichier + u" (il existe déjà)\n"_qs);
            } else {
                echecs = true;
                Ecrire(u"non écrit : "_qs + fichier + u'\n');
            }
        });
    if (!bilan.erreur.isEmpty()) return Echec(bilan.erreur);
    Ecrire(MessageBilanImport(bilan).replace(u"\r\n"_qs, u"\n"_qs) + u'\n');
    return echecs ? 1 : 0;
}

const EnregistrementCommande importerMdb({
    Nom,
    u"Transfère les personnes d'une base .mdb de l'ancienne version en fichiers .num."_qs,
    u"Usage : zelnum importer-mdb FICHIER.mdb DOSSIER [--remplacer | --garder]\n"
    u"\n"
    u"Transfère chaque personne de la table « Coordonnées » de la base de l'ancienne version\n"
    u"dans un fichier de personne (.num) du DOSSIER, comme le menu « Transférer depuis fichier\n"
    u"mdb ancienne version... » de la seconde méthode : par ordre de nom puis de prénom usuel,\n"
    u"sous le nom de fichier par défaut de la personne, avec la date du jour pour date d'étude.\n"
    u"La base est lue par le programme « zelbaseancienne », comme dans la fenêtre.\n"
    u"\n"
    u"  --remplacer  un fichier du même nom déjà présent est remplacé\n"
    u"  --garder     il est gardé (c'est aussi le choix sans l'une ni l'autre option)\n"
    u"\n"
    u"Une ligne par personne : « écrit : FICHIER », « gardé : FICHIER (il existe déjà) » ou\n"
    u"« non écrit : FICHIER » (la raison sur la sortie d'erreur), puis le bilan du transfert.\n"
    u"\n"
    u"Statut : 0 transfert fait, 1 base illisible (rien n'est transféré, la raison sur la\n"
    u"sortie d'erreur) ou fichier d'une personne impossible à écrire, 2 arguments\n"
    u"incorrects.\n"_qs,
    Executer,
});

}  // namespace
}  // namespace zel::cli
