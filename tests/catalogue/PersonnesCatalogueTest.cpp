// Bad inputs of the person files (".num") and of the preferences file: each row a hostile
// file, the French message the user gets, and the proof that no file of the data folder
// changed when nothing was read or written.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "catalogue/Catalogue.h"
#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "support/DialoguesScriptes.h"

namespace zel::catalogue {
namespace {

using catalogue::PrintTo;

const QString Refuse = u"l'accès est refusé (fichier ou dossier protégé)"_qs;

QByteArray Dupont() {
    return Lire(Fixtures + u"/persons/dupont.num"_qs);
}

enum class Acces { Normal, SansLecture, SansEcriture };

// A data folder with its preferences and Dernier.Num, as after a first run.
class DossierDonnees {
  public:
    DossierDonnees() {
        ctx.dossiers.DossierDonnees = tmp.path() + u"/donnees/"_qs;
        ctx.dossiers.DossierProgramme = tmp.path() + u"/programme/"_qs;
        QDir().mkpath(ctx.dossiers.DossierDonnees);
        QDir().mkpath(ctx.dossiers.DossierProgramme);
        ctx.preferences.FichierPersonne1 = u"Fiche.num"_qs;
        ctx.preferences.DossierPersonne1 = ctx.dossiers.DossierDonnees;
        ctx.preferences.NomPolice = u"Arial"_qs;
        ctx.preferences.CouleurTraits = 123;
        prefsEcrites = EcrirePreferences(ctx).reussi();
    }
    QString Donnees(const QString& nom = {}) const { return ctx.dossiers.DossierDonnees + nom; }

    QTemporaryDir tmp;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    bool prefsEcrites = false;
};

// ---- The person file, opened through the Open dialog (ChargerPersonne1) ----

struct CasFiche {
    const char* nom;
    std::function<QByteArray()> contenu;
    Acces acces = Acces::Normal;
    // The message shown, from the file's path; empty: the file is read without a word.
    std::function<QString(const QString& chemin, const QByteArray& octets)> message = {};
    std::function<void(const Person&)> verifier = {};
};

QString Incomplet(const QString& chemin, const QByteArray& octets) {
    return u"Le fichier "_qs + chemin + u" est incomplet : il compte "_qs +
           QString::number(octets.size()) + (octets.size() > 1 ? u" octets"_qs : u" octet"_qs) +
           u" au lieu des 374 d'une fiche de personne.\r\nIl n'a pas été lu."_qs;
}

const CasFiche CasFiches[] = {
    {"FichierVide", [] { return QByteArray(); }, Acces::Normal, Incomplet},
    {"TronqueAuDernierOctet", [] { return Dupont().left(373); }, Acces::Normal, Incomplet},
    {"TronqueAuMilieuDunNom", [] { return Dupont().left(30); }, Acces::Normal, Incomplet},
    // Only the record is read: the 50 MB behind it are never loaded.
    {"Enorme50Mo",
     [] { return QByteArray(); },
     Acces::Normal,
     {},
     [](const Person& p) { EXPECT_EQ(p.nom(0), u"DUPONT"_qs); }},
    // The record has no signature: junk of the right size is taken as it is (the input form
    // and the calculations refuse its dates later).
    {"BruitBinaire", [] { return Bruit(374); }},
    {"NulsSeulement",
     [] { return QByteArray(374, '\0'); },
     Acces::Normal,
     {},
     [](const Person& p) { EXPECT_EQ(p.nom(0), QString()); }},
    // An export in UTF-16, too short for a record.
    {"TexteUtf16", [] { return EnUtf16(u"DUPONT;Jean;15/03/1984\r\n"_qs); }, Acces::Normal,
     Incomplet},
    // Names typed in UTF-8 by another program: read as Windows-1252, never cut short.
    {"NomsEnUtf8",
     [] {
         QByteArray o = Dupont();
         const QByteArray nom = EnUtf8(u"ÉLODIE"_qs);
         o.replace(2, nom.size(), nom);
         return o;
     },
     Acces::Normal,
     {},
     [](const Person& p) { EXPECT_TRUE(p.nom(0).startsWith(u"Ã‰LODIE"_qs)); }},
    {"SansDroitDeLecture", Dupont, Acces::SansLecture,
     [](const QString& chemin, const QByteArray&) {
         return u"Le fichier "_qs + chemin + u" ne peut pas être ouvert : "_qs + Refuse + u'.';
     }},
};

class CatalogueFichePersonne : public ::testing::TestWithParam<CasFiche> {};

TEST_P(CatalogueFichePersonne, LectureRefuseeOuEntiereSansToucherAuxFichiers) {
    const CasFiche& c = GetParam();
    DossierDonnees d;
    ASSERT_TRUE(d.prefsEcrites);
    const QString chemin = d.Donnees(u"Fiche.num"_qs);
    const QByteArray octets = c.contenu();
    if (std::string(c.nom) == "Enorme50Mo") {
        EcrireEnorme(chemin, 50 * Mo, Dupont());
    } else {
        Ecrire(chemin, octets);
    }
    if (c.acces == Acces::SansLecture) {
        ASSERT_TRUE(QFile::setPermissions(chemin, {}));
        const QString pourquoi = RefusImpossible(chemin, false);
        if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    }
    const EtatDossier avant = Releve(d.Donnees());
    const Person precedente = d.ctx.Personnes[0];

    bool lu = false;
    {
        SansPrivileges sans(c.acces != Acces::Normal);
        ASSERT_TRUE(sans.ok());
        lu = ChargerPersonne1(d.ctx);
    }

    const EtatDossier apres = Releve(d.Donnees());
    if (c.message) {
        EXPECT_FALSE(lu);
        EXPECT_EQ(d.dialogues.messages(), QStringList{c.message(chemin, octets)});
        // Nothing of a refused file is taken, and nothing is written: not even the preferences.
        EXPECT_EQ(d.ctx.Personnes[0], precedente);
        EXPECT_EQ(Differences(avant, apres), QString());
    } else {
        EXPECT_TRUE(lu);
        EXPECT_EQ(d.dialogues.messages(), QStringList());
        if (c.verifier) c.verifier(d.ctx.Personnes[0]);
        // The file read is never written back.
        EXPECT_EQ(apres.at(u"Fiche.num"_qs), avant.at(u"Fiche.num"_qs));
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueFichePersonne, ::testing::ValuesIn(CasFiches),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- The person file written by "Enregistrer" where it cannot be ----

struct CasEnregistrement {
    const char* nom;
    // Makes the place unwritable; false when it cannot be done here.
    std::function<QString(DossierDonnees&, const QString& fichier)> preparer;
    QString raison;
};

const CasEnregistrement CasEnregistrements[] = {
    {"DossierEnLectureSeule",
     [](DossierDonnees& d, const QString&) {
         ::chmod(QFile::encodeName(d.Donnees()).constData(), 0555);
         return RefusImpossible(d.Donnees(u"essai"_qs), true);
     },
     Refuse},
    // The old file is protected by its own rights: it is not replaced behind them.
    {"FichierEnLectureSeule",
     [](DossierDonnees&, const QString& fichier) {
         ::chmod(QFile::encodeName(fichier).constData(), 0444);
         SansPrivileges sans;
         QFile f(fichier);
         if (!sans.ok() || f.open(QIODevice::WriteOnly | QIODevice::Append))
             return u"les droits retirés n'empêchent pas l'écriture ici"_qs;
         return QString();
     },
     Refuse},
};

class CatalogueEnregistrementPersonne : public ::testing::TestWithParam<CasEnregistrement> {};

TEST_P(CatalogueEnregistrementPersonne, EchecDitEtAncienFichierEntier) {
    const CasEnregistrement& c = GetParam();
    DossierDonnees d;
    ASSERT_TRUE(d.prefsEcrites);
    Person p = *DecoderPersonne(Dupont());
    p.Enregistre = 0;
    const QString fichier = d.Donnees(NomFichierPersonne(p, 1, u".num"_qs));
    Ecrire(fichier, "ancienne fiche");
    const QString pourquoi = c.preparer(d, fichier);
    if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    const EtatDossier avant = Releve(d.Donnees());

    d.dialogues.reponses = {Reponse::Oui};  // replace the existing file
    bool ecrit = true;
    {
        SansPrivileges sans;
        ASSERT_TRUE(sans.ok());
        ecrit = EnregistrerPersonne(d.ctx, p, ModeEnregistrement::NomParDefaut);
    }
    EXPECT_FALSE(ecrit);
    ASSERT_EQ(d.dialogues.messages().size(), 2);
    EXPECT_EQ(d.dialogues.messages()[1],
              u"La personne n'a pas été enregistrée dans le fichier "_qs + fichier + u" : "_qs +
                  c.raison + u'.');
    EXPECT_EQ(p.Enregistre, 0);
    EXPECT_EQ(Differences(avant, Releve(d.Donnees())), QString());
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueEnregistrementPersonne,
                         ::testing::ValuesIn(CasEnregistrements),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- The preferences file read at start (LirePreferences) ----

struct CasPreferences {
    const char* nom;
    std::function<void(const QString& chemin, const QByteArray& bonnes)> preparer;
    Acces acces = Acces::Normal;
    bool trouve = true;
    QString raison = {};  // the reason in the message; empty: no message
    std::function<void(const Preferences&)> verifier = {};
};

void Defauts(const Preferences& p) {
    EXPECT_EQ(p.NomPolice, u"Courier"_qs);
    EXPECT_EQ(p.CouleurTraits, 8421504);
    EXPECT_EQ(p.CouleurAccent, 255);
}

const CasPreferences CasPrefs[] = {
    {"FichierVide",
     [](const QString& c, const QByteArray&) { Ecrire(c, {}); },
     Acces::Normal,
     true,
     {},
     Defauts},
    // Cut in the middle of the colour of the lines: the lines before it still count.
    {"TronqueAuMilieuDUneLigne",
     [](const QString& c, const QByteArray& b) { Ecrire(c, b.left(b.indexOf("123") + 2)); },
     Acces::Normal,
     true,
     {},
     [](const Preferences& p) {
         EXPECT_EQ(p.NomPolice, u"Arial"_qs);
         EXPECT_EQ(p.CouleurTraits, 12);
         EXPECT_EQ(p.CouleurTexte, 0);
     }},
    // Only the first megabyte is looked at.
    {"Enorme50Mo",
     [](const QString& c, const QByteArray& b) { EcrireEnorme(c, 50 * Mo, b); },
     Acces::Normal,
     true,
     {},
     [](const Preferences& p) {
         EXPECT_EQ(p.NomPolice, u"Arial"_qs);
         EXPECT_EQ(p.CouleurTraits, 123);
     }},
    {"BruitBinaire", [](const QString& c, const QByteArray&) { Ecrire(c, Bruit(4096)); },
     Acces::Normal, true},
    // Every line holds NULs between its letters: no number reads, every default is taken.
    {"EncodeEnUtf16",
     [](const QString& c, const QByteArray& b) { Ecrire(c, EnUtf16(QString::fromLatin1(b))); },
     Acces::Normal,
     true,
     {},
     [](const Preferences& p) {
         EXPECT_EQ(p.CouleurTraits, 8421504);
         EXPECT_FALSE(p.NomPolice.contains(u"Arial"_qs));
     }},
    {"PoliceEnUtf8",
     [](const QString& c, const QByteArray& b) {
         QByteArray o = b;
         Ecrire(c, o.replace("Arial", EnUtf8(u"Liberté Sans"_qs)));
     },
     Acces::Normal,
     true,
     {},
     [](const Preferences& p) {
         EXPECT_EQ(p.NomPolice, u"LibertÃ© Sans"_qs);
         EXPECT_EQ(p.CouleurTraits, 123);
     }},
    {"SansDroitDeLecture", [](const QString& c, const QByteArray& b) { Ecrire(c, b); },
     Acces::SansLecture, true, Refuse, Defauts},
    // A folder of that name: no preferences, and no message at start.
    {"DossierAuMemeNom", [](const QString& c, const QByteArray&) { QDir().mkpath(c); },
     Acces::Normal, false},
};

class CataloguePreferences : public ::testing::TestWithParam<CasPreferences> {};

TEST_P(CataloguePreferences, LuesOuDefautsSansRienEcrire) {
    const CasPreferences& c = GetParam();
    DossierDonnees d;
    ASSERT_TRUE(d.prefsEcrites);
    const QString chemin = d.Donnees(u"Perso1.Dat"_qs);
    const QByteArray bonnes = Lire(chemin);
    ASSERT_TRUE(QFile::remove(chemin));
    c.preparer(chemin, bonnes);
    if (c.acces == Acces::SansLecture) {
        ASSERT_TRUE(QFile::setPermissions(chemin, {}));
        const QString pourquoi = RefusImpossible(chemin, false);
        if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    }
    const EtatDossier avant = Releve(d.Donnees());

    DialoguesScriptes dialogues;
    Contexte ctx(dialogues);
    ctx.dossiers = d.ctx.dossiers;
    bool trouve = false;
    {
        SansPrivileges sans(c.acces != Acces::Normal);
        ASSERT_TRUE(sans.ok());
        trouve = LirePreferences(ctx);
    }
    EXPECT_EQ(trouve, c.trouve);
    if (c.raison.isEmpty()) {
        EXPECT_EQ(dialogues.messages(), QStringList());
    } else {
        EXPECT_EQ(dialogues.messages(), QStringList{u"Les préférences du fichier "_qs + chemin +
                                                    u" n'ont pas pu être lues : "_qs + c.raison +
                                                    u".\r\nLes réglages par défaut sont pris."_qs});
    }
    if (c.verifier) c.verifier(ctx.preferences);
    // Whatever was read, the remembered folders name folders that exist.
    for (const QString& dossier :
         {ctx.preferences.DossierPersonne1, ctx.preferences.DossierPersonne2})
        EXPECT_TRUE(QFileInfo(dossier).isDir()) << dossier.toStdString();
    EXPECT_EQ(Differences(avant, Releve(d.Donnees())), QString());
}

INSTANTIATE_TEST_SUITE_P(Cas, CataloguePreferences, ::testing::ValuesIn(CasPrefs),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- The preferences and Dernier.Num written where they cannot be ----

struct CasEcriturePreferences {
    const char* nom;
    std::function<QString(DossierDonnees&)> preparer;  // why the case cannot run, or empty
    QStringList messages;                              // with %1 = the data folder
    bool sansPrivileges = true;
};

const CasEcriturePreferences CasEcrituresPrefs[] = {
    {"DossierEnLectureSeule",
     [](DossierDonnees& d) {
         ::chmod(QFile::encodeName(d.Donnees()).constData(), 0555);
         return RefusImpossible(d.Donnees(u"essai"_qs), true);
     },
     {u"Les préférences n'ont pas pu être enregistrées dans le fichier %1Perso1.Dat : "_qs +
          Refuse + u'.',
      u"La personne en cours n'a pas pu être copiée dans le fichier %1Dernier.Num : "_qs + Refuse +
          u'.'}},
    // A folder stands where the preferences go: Dernier.Num is still written.
    {"DossierAuNomDesPreferences",
     [](DossierDonnees& d) {
         QFile::remove(d.Donnees(u"Perso1.Dat"_qs));
         QDir().mkpath(d.Donnees(u"Perso1.Dat/sous-dossier"_qs));
         return QString();
     },
     {u"Les préférences n'ont pas pu être enregistrées dans le fichier %1Perso1.Dat : un "
      u"dossier porte ce nom."_qs},
     false},
};

class CatalogueEcriturePreferences : public ::testing::TestWithParam<CasEcriturePreferences> {};

TEST_P(CatalogueEcriturePreferences, EchecDitEtAnciensFichiersEntiers) {
    const CasEcriturePreferences& c = GetParam();
    DossierDonnees d;
    ASSERT_TRUE(d.prefsEcrites);
    const QString pourquoi = c.preparer(d);
    if (!pourquoi.isEmpty()) GTEST_SKIP() << pourquoi.toStdString();
    const EtatDossier avant = Releve(d.Donnees());
    d.ctx.Personnes[0] = *DecoderPersonne(Dupont());
    d.ctx.preferences.NomPolice = u"Autre"_qs;

    bool ecrit = true;
    {
        SansPrivileges sans(c.sansPrivileges);
        ASSERT_TRUE(sans.ok());
        ecrit = EcrirePreferencesEtSignaler(d.ctx);
    }
    EXPECT_FALSE(ecrit);
    QStringList attendus;
    for (const QString& m : c.messages) attendus << m.arg(d.Donnees());
    EXPECT_EQ(d.dialogues.messages(), QStringList{attendus.join(u"\r\n"_qs)});
    const EtatDossier apres = Releve(d.Donnees());
    if (c.messages.size() == 2) {
        EXPECT_EQ(Differences(avant, apres), QString());
    } else {
        EXPECT_EQ(Differences(avant, apres), u"modifié : Dernier.Num (374 → 374 octets)"_qs);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueEcriturePreferences, ::testing::ValuesIn(CasEcrituresPrefs),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::catalogue
