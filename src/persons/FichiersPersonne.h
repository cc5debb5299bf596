#pragma once
// Person files (".num", one 374-byte record each), the preferences file "Perso1.Dat" and the
// snapshot "Dernier.Num". Every dialog goes through the context's Dialogues.
#include <QDate>
#include <QList>
#include <QString>

#include "persons/Contexte.h"
#include "persons/fiche/Person.h"

namespace zel {

inline const QString FiltreFichiersPersonne = u"Fichier Numérologie (*.num)|*.num"_qs;
inline const QString NomFichierPreferences = u"Perso1.Dat"_qs;
inline const QString NomFichierDernier = u"Dernier.Num"_qs;

// Reads the first 374 bytes of the file into `cible`. A missing file, or one too short to
// hold a whole record (an empty one included), leaves `cible` unchanged and returns false.
// A missing file is not an error: *erreur stays empty. For anything else that is not read (a
// folder, a file that cannot be opened or read, a short one), *erreur receives the French
// explanation, naming the file.
bool LireFichierPersonne(const QString& chemin, Person& cible, QString* erreur = nullptr);
// The same, showing the explanation in a message box.
bool LireFichierPersonne(const QString& chemin, Person& cible, Dialogues& dialogues);

// The default file name: family name with a capital to each word, then the first n letters
// of the usual first name and the initial of the second one, then `extension`; a company's
// name as typed; "Sans_Nom" when nothing is left.
QString NomFichierPersonne(const Person& personne, int n, const QString& extension);

// The Open dialog for a person file; true when a file was chosen, its folder and name then
// being in the slot pair chosen by EtudeDemandee.
bool OuvrirFichierPersonne(Contexte& ctx);

// Loads the first person's remembered file into Personnes[0].
bool ChargerPersonne1(Contexte& ctx);

enum class ModeEnregistrement {
    NomParDefaut,  // "Enregistrer": the default name, asking before replacing a file
    DemanderNom,   // "Enregistrer sous...": the Save dialog, always
};

// Saves a person. The default name goes into the remembered folder, or the data folder when
// that one is gone; without either the name is asked for. A failed write is shown and
// leaves the file as it was. True only when the whole record was written (a failure of the
// preferences written afterwards is shown, and does not undo the save). `annulee`, when given,
// tells whether the question about replacing a file was answered "Annuler".
bool EnregistrerPersonne(Contexte& ctx, Person& personne, ModeEnregistrement mode,
                         bool* annulee = nullptr);

// The preferences file of the data folder, and its reading and writing.
QString CheminPreferences(const Dossiers& dossiers);
// True when the preferences file was found; one found but unreadable is told through
// ctx.dialogues, and the defaults are taken.
bool LirePreferences(Contexte& ctx);

// A file that could not be written: its path, the reason in French and the sentence that
// tells the user about it.
struct EchecEcriture {
    QString chemin;
    QString raison;
    QString message;
};
struct ResultatPreferences {
    QList<EchecEcriture> echecs;  // the preferences file, the snapshot, or both
    bool reussi() const { return echecs.isEmpty(); }
};
inline const QString TitrePreferences = u"Préférences"_qs;

// Writes the preferences file and the snapshot "Dernier.Num", each whole or not at all (a
// failed write leaves the old file as it was), and says what could not be written. Shows
// nothing: see EcrirePreferencesEtSignaler.
[[nodiscard]] ResultatPreferences EcrirePreferences(Contexte& ctx);
// The sentences of the failures, one per line.
QString MessagePreferences(const ResultatPreferences& resultat);
// Writes the preferences and tells the user, through ctx.dialogues, what could not be
// written. The windows call this one, when they quit too. True when everything was written.
bool EcrirePreferencesEtSignaler(Contexte& ctx);

// Start-up: the first person from its remembered file (forecast date set to `aujourdhui`),
// the second person from its own. A missing file loads nothing; a damaged one is refused
// with its message and the start goes on.
void ChargerDernieresPersonnes(Contexte& ctx, const QDate& aujourdhui = QDate::currentDate());

// A person file named on the command line becomes the first person's remembered file.
// True when there was one.
bool FichierDeLigneCommande(Contexte& ctx);

}  // namespace zel
