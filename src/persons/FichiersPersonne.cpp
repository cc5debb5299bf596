#include "persons/FichiersPersonne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <limits>
#include <optional>

#include "persons/fiche/EnregistrementPersonne.h"
#include "persons/fiche/VerificationSaisie.h"
#include "services/Chemins.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"
#include "services/LigneCommande.h"
#include "services/RaisonsSysteme.h"
#include "services/Texte.h"

namespace zel {
namespace {

constexpr int32_t CouleurGrise = 8421504;
constexpr int32_t CouleurNoire = 0;
constexpr int32_t CouleurRougeClair = 255;
constexpr int32_t CouleurBleuClair = 16711680;
constexpr int NombreLignesPreferences = 15;
// The preferences file is a few hundred bytes; anything beyond this is not ours to read.
constexpr qint64 TailleMaxPreferences = 1 << 20;

bool PourSecondePersonne(const Contexte& ctx) {
    return ctx.EtudeDemandee == EtudeUnion;
}

// Why the record cannot be written as typed; empty when it can.
QString RaisonNonEnregistrable(const Person& personne) {
    return RefusCaracteres(personne).value_or(QString());
}

// A remembered person file as a full path. A folder left empty or relative (a preferences
// file edited by hand) is taken in the data folder: never in whatever the working directory
// happens to be. Empty when there is no data folder to take it in.
QString CheminPersonne(const Contexte& ctx, const QString& dossier, const QString& fichier) {
    QString chemin = dossier + fichier;
    if (QDir::isAbsolutePath(chemin)) return chemin;
    if (ctx.dossiers.DossierDonnees.isEmpty()) return {};
    return AjouterBarre(ctx.dossiers.DossierDonnees) + chemin;
}

// The question asked before a person file is written over.
QString QuestionRemplacer(const QString& chemin) {
    return u"Le fichier "_qs + chemin + u" existe déjà.\rVoulez-vous le remplacer ?"_qs;
}

// Numbers are written the old way: a blank in place of the sign when not negative, and one
// blank after the number.
QString NombrePreferences(qint64 v) {
    return (v < 0 ? u"-"_qs : u" "_qs) + QString::number(v < 0 ? -v : v) + u' ';
}

// A text of the preferences as written on its line. One value per line and nothing to quote
// it: a value that holds a line break (a folder named so) would push every later value onto
// the wrong line, so it is left out, as if never chosen.
QString TextePreferences(const QString& texte) {
    return texte.contains(u'\r') || texte.contains(u'\n') ? QString() : texte;
}

// A whole number alone on its line, within [min, max]; nothing when the line is damaged.
std::optional<qint64> LireNombre(const QString& ligne, qint64 min, qint64 max) {
    const QString t = ligne.trimmed();
    if (t.isEmpty() || t.size() > 20) return std::nullopt;
    qsizetype i = (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j) {
        if (t[j] < u'0' || t[j] > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < min || v > max) return std::nullopt;
    return v;
}

// The lines of the preferences file; *erreur receives the French reason when the file could
// not be read (nothing is then taken from it).
QStringList LignesDuFichier(const QString& chemin, QString* erreur) {
    QFile f;
    if (QString raison = OuvrirEnLecture(f, chemin); !raison.isEmpty()) {
        *erreur = raison;
        return {};
    }
    errno = 0;
    const QByteArray octets = f.read(TailleMaxPreferences);
    if (f.error() != QFileDevice::NoError) {
        *erreur = RaisonFichier(f, false, errno);
        return {};
    }
    QStringList lignes = DecouperLignes(DepuisWindows1252(octets));
    if (lignes.size() > NombreLignesPreferences) lignes.resize(NombreLignesPreferences);
    return lignes;
}

}  // namespace

bool LireFichierPersonne(const QString& chemin, Person& cible, QString* erreur) {
    const QString trouve = CheminSansCasse(chemin);
    if (trouve.isEmpty()) return false;
    const auto refus = [&](const QString& raison) {
        if (erreur) *erreur = u"Le fichier "_qs + chemin + raison;
        return false;
    };
    if (QFileInfo(trouve).isDir())
        return refus(u" est un dossier, pas un fichier de personne.\r\nIl n'a pas été lu."_qs);
    QFile f;
    // A pipe or a device where a person file was expected is never waited on.
    if (const QString raison = OuvrirEnLecture(f, trouve); !raison.isEmpty())
        return refus(u" ne peut pas être ouvert : "_qs + raison + u'.');
    errno = 0;
    const QByteArray octets = f.read(TailleEnregistrement);
    if (f.error() != QFileDevice::NoError)
        return refus(u" n'a pas pu être lu : "_qs + RaisonFichier(f, false, errno) + u'.');
    const auto personne = DecoderPersonne(octets);
    if (!personne) {
        // A record cut short would leave part of the previous person in place: refuse it.
        return refus(u" est incomplet : il compte "_qs + QString::number(octets.size()) +
                     u" octet"_qs + (octets.size() > 1 ? u"s"_qs : QString()) +
                     u" au lieu des "_qs + QString::number(TailleEnregistrement) +
                     u" d'une fiche de personne.\r\nIl n'a pas été lu."_qs);
    }
    cible = *personne;
    return true;
}

bool LireFichierPersonne(const QString& chemin, Person& cible, Dialogues& dialogues) {
    QString erreur;
    const bool lu = LireFichierPersonne(chemin, cible, &erreur);
    if (!erreur.isEmpty()) dialogues.message(erreur, QString(), Icone::Attention);
    return lu;
}

QString NomFichierPersonne(const Person& personne, int n, const QString& extension) {
    QString s = OterBlancs(personne.nom(0).left(30));
    if (personne.TypeSaisie != SaisieMorale) {
        s = u' ' + s.toLower();
        for (qsizetype i = 1; i < s.size(); ++i) {
            if (s[i - 1] == u' ') s[i] = s[i].toUpper();
        }
        s += personne.nom(1).left(std::max(n, 0));
        s += personne.nom(2).left(1);
        s = OterBlancs(s);
    }
    // A NUL left inside a name by a damaged file counts for nothing there, and the system
    // cannot take it in a file name.
    if (s.contains(QChar(u'\0'))) s = OterBlancs(s.remove(QChar(u'\0')));
    // A name is never a path: a separator typed in a name would write the file elsewhere.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (EstSeparateur(s[i])) s[i] = u'-';
    }
    // A name starting with a dot would hide the file from the user and from the backups.
    while (s.startsWith(u'.')) s = OterBlancs(s.mid(1));
    if (s.isEmpty()) s = u"Sans_Nom"_qs;
    return s + extension;
}

bool OuvrirFichierPersonne(Contexte& ctx) {
    Preferences& p = ctx.preferences;
    OptionsFichier options;
    options.titre = ctx.SecondePersonne ? u"Nom fichier du 2me intervenant (Annuler si Nouveau)"_qs
                                        : u"Sélectionner un fichier"_qs;
    options.filtre = FiltreFichiersPersonne;
    options.doitExister = true;
    if (p.FichierPersonne1.isEmpty()) p.FichierPersonne1 = u"*.num"_qs;
    if (ctx.SecondePersonne && !p.FichierPersonne2.isEmpty()) {
        options.nomInitial = p.DossierPersonne2 + p.FichierPersonne2;
    } else if (ctx.SecondePersonne) {
        // No second file yet: the dialog opens among the person files, nothing chosen.
        const QString dossier =
            p.DossierPersonne2.isEmpty() ? ctx.dossiers.DossierDonnees : p.DossierPersonne2;
        if (!dossier.isEmpty()) options.nomInitial = dossier + u"*.num"_qs;
    } else {
        options.nomInitial = p.DossierPersonne1 + p.FichierPersonne1;
    }
    const auto choisi = ctx.dialogues.ouvrirFichier(options);
    if (!choisi) return false;
    // The name of the file chosen, exactly: a cleaned-up name could name no file at all.
    const CheminSepare parties = DecouperChemin(*choisi);
    if (PourSecondePersonne(ctx)) {
        p.DossierPersonne2 = parties.dossier;
        p.FichierPersonne2 = parties.nom;
    } else {
        p.DossierPersonne1 = parties.dossier;
        p.FichierPersonne1 = parties.nom;
    }
    return true;
}

bool ChargerPersonne1(Contexte& ctx) {
    Preferences& p = ctx.preferences;
    if (p.FichierPersonne1.isEmpty()) return false;
    const QString chemin =
        CheminSansCasse(CheminPersonne(ctx, p.DossierPersonne1, p.FichierPersonne1));
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return false;

    // Read first: a damaged file changes nothing, not even the remembered preferences.
    Person lue = ctx.Personnes[0];
    if (!LireFichierPersonne(chemin, lue, ctx.dialogues)) return false;

    const QString dossier = p.DossierPersonne1;
    EcrirePreferencesEtSignaler(ctx);
    p.DossierPersonne1 = dossier;

    ctx.Personnes[0] = lue;
    CocherTypeCalcul(ctx, ctx.Personnes[0].TypeSaisie);
    ctx.NouvellePersonne = false;
    return true;
}

bool EnregistrerPersonne(Contexte& ctx, Person& personne, ModeEnregistrement mode, bool* annulee) {
    if (annulee) *annulee = false;
    // A name the file cannot hold would come back changed: refuse before asking anything.
    const QString refus = RaisonNonEnregistrable(personne);
    if (!refus.isEmpty()) {
        ctx.dialogues.message(refus, QString(), Icone::Attention);
        return false;
    }

    Preferences& p = ctx.preferences;
    const bool seconde = PourSecondePersonne(ctx);
    QString nom = NomFichierPersonne(personne, 1, u".num"_qs);
    QString dossier = seconde ? p.DossierPersonne2 : p.DossierPersonne1;
    // A remembered folder gone since (or never a full path) gives way to the data folder.
    if (!QDir::isAbsolutePath(dossier) || !DossierExiste(dossier)) {
        dossier = ctx.dossiers.DossierDonnees;
    }
    // Without any folder there is nowhere to write by default: the user chooses one.
    if (dossier.isEmpty()) mode = ModeEnregistrement::DemanderNom;
    dossier = AjouterBarre(dossier);
    QString cible = dossier + nom;

    if (mode == ModeEnregistrement::NomParDefaut) {
        const QString existant = CheminSansCasse(cible);
        if (!existant.isEmpty()) {
            const Reponse r = ctx.dialogues.question(QuestionRemplacer(dossier + nom), QString(),
                                                     Boutons::OuiNonAnnuler, Icone::Question);
            if (r == Reponse::Oui) {
                cible = existant;  // the same file, whatever the case of its name
            } else if (r == Reponse::Non) {
                nom = NomFichierPersonne(personne, 99, u".num"_qs);
                mode = ModeEnregistrement::DemanderNom;
            } else {
                if (annulee) *annulee = true;
                return false;
            }
        }
    }

    if (mode == ModeEnregistrement::DemanderNom) {
        OptionsFichier options;
        options.titre = u"Enregistrer Sous.."_qs;
        options.filtre = FiltreFichiersPersonne;
        options.nomInitial = dossier + nom;
        options.confirmerRemplacement = true;
        const auto choisi = ctx.dialogues.enregistrerFichier(options);
        if (!choisi) return false;
        const CheminSepare parties = DecouperChemin(*choisi);
        if (parties.nom.isEmpty()) return false;
        dossier = parties.dossier;
        nom = parties.nom;
        if (!nom.contains(u'.')) nom += u".num"_qs;
        cible = CheminEcritureSansCasse(dossier + nom);
        // The dialog only asked about the name it was given: a ".num" added here, or a file
        // of the same name in another case, is another file that it never mentioned.
        if (cible != *choisi && QFileInfo::exists(cible)) {
            const Reponse r = ctx.dialogues.question(QuestionRemplacer(cible), QString(),
                                                     Boutons::OuiNon, Icone::Question);
            if (r != Reponse::Oui) return false;
        }
    }

    Person ecrite = personne;
    ecrite.Enregistre = -1;
    const QString raison = EcrireFichierEntier(cible, EncoderPersonne(ecrite));
    if (!raison.isEmpty()) {
        ctx.dialogues.message(u"La personne n'a pas été enregistrée dans le fichier "_qs + cible +
                                  u" : "_qs + raison + u'.',
                              QString(), Icone::Erreur);
        return false;
    }
    personne.Enregistre = -1;

    const CheminSepare ecrit = DecouperChemin(cible);
    if (seconde) {
        p.FichierPersonne2 = ecrit.nom;
        p.DossierPersonne2 = ecrit.dossier;
    } else {
        p.FichierPersonne1 = ecrit.nom;
        p.DossierPersonne1 = ecrit.dossier;
    }
    // The person is saved whatever happens to the preferences; their failure is told apart.
    EcrirePreferencesEtSignaler(ctx);
    return true;
}

QString CheminPreferences(const Dossiers& dossiers) {
    if (dossiers.DossierDonnees.isEmpty()) return {};
    return CheminEcritureSansCasse(AjouterBarre(dossiers.DossierDonnees) + NomFichierPreferences);
}

bool LirePreferences(Contexte& ctx) {
    Preferences& p = ctx.preferences;
    const Dossiers& d = ctx.dossiers;
    p.DossierPersonne1 = d.DossierDonnees;
    p.DossierPersonne2 = d.DossierDonnees;

    const QString chemin = CheminPreferences(d);
    const bool present = !chemin.isEmpty() && QFileInfo(chemin).isFile();
    if (present) {
        p.CouleurTraits = CouleurGrise;
        p.CouleurTexte = CouleurNoire;
        p.CouleurAccent = CouleurRougeClair;
        QString erreur;
        const QStringList lignes = LignesDuFichier(chemin, &erreur);
        // The program still starts, with the values it would take from an empty file.
        if (!erreur.isEmpty()) {
            ctx.dialogues.message(u"Les préférences du fichier "_qs + chemin +
                                      u" n'ont pas pu être lues : "_qs + erreur +
                                      u".\r\nLes réglages par défaut sont pris."_qs,
                                  TitrePreferences, Icone::Attention);
        }
        // Each line gives its value when it is there and readable, else its default.
        const auto ligne = [&](int numero) -> std::optional<QString> {
            if (numero > lignes.size()) return std::nullopt;
            return OterBlancs(lignes[numero - 1]);
        };
        // A number of the width of its field: colours are 32-bit, the other numbers 16-bit.
        const auto nombre = [&]<typename Entier>(int numero, Entier defaut) {
            const auto l = ligne(numero);
            if (!l) return defaut;
            const auto v = LireNombre(*l, std::numeric_limits<Entier>::min(),
                                      std::numeric_limits<Entier>::max());
            return v ? static_cast<Entier>(*v) : defaut;
        };
        const auto couleur = [&](int numero, int32_t defaut) { return nombre(numero, defaut); };
        const auto court = [&](int numero, int16_t defaut) { return nombre(numero, defaut); };

        p.DossierPersonne1 = ligne(1).value_or(d.DossierDonnees);
        p.FichierPersonne1 = ligne(2).value_or(QString());
        p.NomPolice = ligne(3).value_or(QString());
        if (p.NomPolice.isEmpty()) p.NomPolice = u"Courier"_qs;
        p.CouleurTraits = couleur(4, CouleurGrise);
        p.CouleurTexte = couleur(5, CouleurNoire);
        p.CouleurAccent = couleur(6, CouleurRougeClair);
        p.CouleurAccent2 = couleur(7, p.CouleurAccent2);
        p.DossierPersonne2 = ligne(8).value_or(d.DossierDonnees);
        p.FichierPersonne2 = ligne(9).value_or(QString());
        p.PositionLecon = court(10, p.PositionLecon);
        p.EtudeCourte = court(11, 0);
        p.EssencesOrdinales = court(12, 0);
        p.DossierSauvegarde = ligne(13).value_or(p.DossierSauvegarde);
        p.TeinteMethode2 = court(14, p.TeinteMethode2);
        p.TousPrenoms = court(15, p.TousPrenoms);
    }

    if (p.CouleurAccent2 == 0) {
        p.CouleurAccent = CouleurRougeClair;
        p.CouleurAccent2 = CouleurBleuClair;
    }

    // The person folders are always written as the data folder, in Windows-1252: a data folder
    // that it cannot spell (a documents folder named in another script) comes back with "?" in
    // place of those letters, and is still the data folder, not a folder gone missing.
    const QString donneesRelues = DepuisWindows1252(VersWindows1252(d.DossierDonnees));
    // A person folder inside the program's folder, or gone since, is not kept.
    for (QString* dossier : {&p.DossierPersonne1, &p.DossierPersonne2}) {
        if (!d.DossierDonnees.isEmpty() && *dossier == donneesRelues) *dossier = d.DossierDonnees;
        if (dossier->isEmpty() || (!d.DossierProgramme.isEmpty() &&
                                   dossier->toUpper().contains(d.DossierProgramme.toUpper()))) {
            *dossier = d.DossierDonnees;
        }
        // A relative folder would be looked for in the working directory: it names nothing.
        if (!QDir::isAbsolutePath(*dossier) || !DossierExiste(*dossier)) {
            *dossier = d.DossierProgramme;
        }
    }
    return present;
}

ResultatPreferences EcrirePreferences(Contexte& ctx) {
    Preferences& p = ctx.preferences;
    const Dossiers& d = ctx.dossiers;
    p.DossierPersonne1 = d.DossierDonnees;
    p.DossierPersonne2 = d.DossierDonnees;
    ResultatPreferences resultat;
    // Never in whatever the working directory is.
    if (d.DossierDonnees.isEmpty()) {
        resultat.echecs.push_back({NomFichierPreferences,
                                   u"le dossier des données n'est pas connu"_qs,
                                   u"Les préférences n'ont pas pu être enregistrées : le dossier "
                                   u"des données n'est pas connu."_qs});
        return resultat;
    }

    const QString fin = u"\r\n"_qs;
    QString texte;
    for (const QString& ligne :
         {TextePreferences(p.DossierPersonne1), TextePreferences(p.FichierPersonne1),
          TextePreferences(p.NomPolice), NombrePreferences(p.CouleurTraits),
          NombrePreferences(p.CouleurTexte), NombrePreferences(p.CouleurAccent),
          NombrePreferences(p.CouleurAccent2), TextePreferences(p.DossierPersonne2),
          TextePreferences(p.FichierPersonne2), NombrePreferences(p.PositionLecon),
          NombrePreferences(p.EtudeCourte), NombrePreferences(p.EssencesOrdinales),
          TextePreferences(p.DossierSauvegarde), NombrePreferences(p.TeinteMethode2),
          NombrePreferences(p.TousPrenoms)}) {
        texte += ligne + fin;
    }
    const QString prefs = CheminPreferences(d);
    const QString raisonPrefs = EcrireFichierEntier(prefs, VersWindows1252(texte));
    if (!raisonPrefs.isEmpty()) {
        resultat.echecs.push_back(
            {prefs, raisonPrefs,
             u"Les préférences n'ont pas pu être enregistrées dans le fichier "_qs + prefs +
                 u" : "_qs + raisonPrefs + u'.'});
    }

    // The snapshot is never read by the program; a person it cannot hold is not written.
    const Person& premiere = ctx.Personnes[0];
    const QString dernier =
        CheminEcritureSansCasse(AjouterBarre(d.DossierDonnees) + NomFichierDernier);
    QString raisonDernier;
    if (const auto champ = PremierChampNonEnregistrable(premiere)) {
        raisonDernier = u"le champ « "_qs + LibelleChamp(premiere, champ->champ) +
                        u" » contient un caractère qu'un fichier Numérologie ne peut pas "
                        u"conserver (« "_qs +
                        champ->caracteres + u" »)"_qs;
    } else {
        raisonDernier = EcrireFichierEntier(dernier, EncoderPersonne(premiere));
    }
    if (!raisonDernier.isEmpty()) {
        resultat.echecs.push_back(
            {dernier, raisonDernier,
             u"La personne en cours n'a pas pu être copiée dans le fichier "_qs + dernier +
                 u" : "_qs + raisonDernier + u'.'});
    }
    return resultat;
}

QString MessagePreferences(const ResultatPreferences& resultat) {
    QStringList lignes;
    for (const EchecEcriture& e : resultat.echecs) lignes << e.message;
    return lignes.join(u"\r\n"_qs);
}

bool EcrirePreferencesEtSignaler(Contexte& ctx) {
    const ResultatPreferences resultat = EcrirePreferences(ctx);
    if (resultat.reussi()) return true;
    ctx.dialogues.message(MessagePreferences(resultat), TitrePreferences, Icone::Erreur);
    return false;
}

void ChargerDernieresPersonnes(Contexte& ctx, const QDate& aujourdhui) {
    const Preferences& p = ctx.preferences;
    // A remembered file that has been damaged since is not loaded; the user is told why the
    // person is not there rather than finding it gone without a word; a missing file loads
    // nothing and says nothing.
    if (!p.FichierPersonne1.isEmpty() &&
        LireFichierPersonne(CheminPersonne(ctx, p.DossierPersonne1, p.FichierPersonne1),
                            ctx.Personnes[0], ctx.dialogues)) {
        Person& premiere = ctx.Personnes[0];
        premiere.JourPrevision = static_cast<int16_t>(aujourdhui.day());
        premiere.MoisPrevision = static_cast<int16_t>(aujourdhui.month());
        premiere.AnneePrevision = static_cast<int16_t>(aujourdhui.year());
        CocherTypeCalcul(ctx, premiere.TypeSaisie);
    }
    if (!p.DossierPersonne2.isEmpty() && !p.FichierPersonne2.isEmpty()) {
        LireFichierPersonne(CheminPersonne(ctx, p.DossierPersonne2, p.FichierPersonne2),
                            ctx.Personnes[1], ctx.dialogues);
    }
}

bool FichierDeLigneCommande(Contexte& ctx) {
    const QStringList arguments = ctx.arguments.isEmpty() && !ctx.ligneCommande.isEmpty()
                                      ? QStringList{ctx.ligneCommande}
                                      : ctx.arguments;
    QString chemin = FichierPersonneDesArguments(arguments);
    if (chemin.isEmpty()) return false;
    if (QDir::isRelativePath(chemin) && !chemin.contains(u":\\"_qs) &&
        !ctx.dossierInitial.isEmpty()) {
        chemin = QDir(ctx.dossierInitial).absoluteFilePath(chemin);
    }
    const CheminSepare parties = DecouperChemin(chemin);
    ctx.preferences.DossierPersonne1 = parties.dossier;
    ctx.preferences.FichierPersonne1 = parties.nom;
    return true;
}

}  // namespace zel
