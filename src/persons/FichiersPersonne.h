#pragma once
// Person files (".num", one 374-byte record each), the preferences file "Perso1.Dat" and the
// snapshot "Dernier.Num". Every dialog goes through the context's Dialogues.
#include <QDate>
#include <QString>

#include "persons/Contexte.h"
#include "persons/Person.h"

namespace zel {

inline const QString FiltreFichiersPersonne = u"Fichier Numérologie (*.num)|*.num"_qs;
inline const QString NomFichierPreferences = u"Perso1.Dat"_qs;
inline const QString NomFichierDernier = u"Dernier.Num"_qs;

// Reads the first 374 bytes of the file into `cible`. A missing file, or one too short to
// hold a whole record (an empty one included), leaves `cible` unchanged and returns false;
// for a file that exists but cannot be read whole, *erreur receives a French explanation.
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

// Saves a person: mode 0 writes to the default name (asking before replacing a file),
// mode -1 always asks for the name. True only when the whole record was written.
bool EnregistrerPersonne(Contexte& ctx, Person& personne, int mode);

// The preferences file of the data folder, and its reading and writing.
QString CheminPreferences(const Dossiers& dossiers);
// True when the preferences file was found.
bool LirePreferences(Contexte& ctx);
// True when the preferences and the snapshot were both written.
bool EcrirePreferences(Contexte& ctx);

// Start-up: the first person from its remembered file (forecast date set to `aujourdhui`),
// the second person from its own. A missing file loads nothing; a damaged one is refused
// with its message and the start goes on.
void ChargerDernieresPersonnes(Contexte& ctx, const QDate& aujourdhui = QDate::currentDate());

// A person file named on the command line becomes the first person's remembered file.
// True when there was one.
bool FichierDeLigneCommande(Contexte& ctx);

}  // namespace zel
