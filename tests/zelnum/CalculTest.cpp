// zelnum calcul run as a script would run it: the JSON it prints and its exit status.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/Zelnum.h"

namespace {

using zel::test::Json;
using zel::test::Resultat;

// Runs the calcul subcommand with the given arguments through the shared helper; the tests read
// its status, its output and its error text from the returned Resultat.
Resultat Calcul(const QStringList& arguments) {
    return zel::test::Zelnum(u"calcul"_qs, arguments);
}

// Builds a path under the core fixtures directory that ZEL_FIXTURES sets at build time, with the
// name appended as Latin-1 text.
QString Fixture(const char* nom) {
    return QStringLiteral(ZEL_FIXTURES "/core/") + QLatin1String(nom);
}

// Reference person for several tests: dates are day/month/year without zero padding, and the
// forecast date is fixed so the output never depends on today's date.
const QStringList JeanDupont = {u"--nom"_qs,       u"DUPONT"_qs,      u"--prenoms"_qs,
                                u"Jean"_qs,        u"--naissance"_qs, u"15/3/1984"_qs,
                                u"--prevision"_qs, u"10/6/2024"_qs};

TEST(ZelnumCalcul, FormeEtValeursDeJeanDupont) {
    const Resultat r = Calcul(JeanDupont);
    // ASSERT rather than EXPECT, so a failed run stops the test before any field is read, and the
    // error text is printed with the failure.
    ASSERT_EQ(r.statut, 0) << r.erreur.toStdString();
    const QJsonObject o = Json(r);

    const QJsonObject personne = o[u"personne"].toObject();
    EXPECT_EQ(personne[u"typeSaisie"].toInt(), 0);
    // Seven name slots with the first name at index 1, although only one first name was given.
    EXPECT_EQ(personne[u"noms"].toArray().size(), 7);
    EXPECT_EQ(personne[u"noms"][1].toString(), u"Jean"_qs);
    // The forecast date comes back as [day, month, year], the same order as on the command line.
    EXPECT_EQ(personne[u"prevision"].toArray(), (QJsonArray{10, 6, 2024}));

    const QJsonObject bilan = o[u"bilanNom"].toObject();
    // 39 is the sum of the per-field totals checked next: 27 + 12 + 0 × 5.
    EXPECT_EQ(bilan[u"totalLettres"].toInt(), 39);
    EXPECT_EQ(bilan[u"totalParChamp"].toArray(), (QJsonArray{27, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bilan[u"inclusion"].toArray(), (QJsonArray{2, 1, 1, 1, 3, 1, 1, 0, 0}));
    EXPECT_EQ(bilan[u"plans"][3].toArray(), (QJsonArray{5, 2, 2, 1, 10}));
    EXPECT_EQ(bilan[u"premiereVoyellePrenom"][u"lettre"].toString(), u"E"_qs);
    EXPECT_EQ(bilan[u"derniereVoyelleNom"][u"valeur"].toInt(), 6);
    EXPECT_EQ(bilan[u"lettresConsonnes"].toString(), u"JT"_qs);
    EXPECT_EQ(bilan[u"initiales"].toString(), u"JD"_qs);

    // sommeRetenue is the birth date's digits run together, 15/3/1984 → 15031984; those digits sum
    // to 1+5+0+3+1+9+8+4 = 31, and 3+1 = 4, which is the nombre.
    EXPECT_EQ(
        o[u"cheminDeVie"].toObject(),
        (QJsonObject{{u"nombre"_qs, 4}, {u"sommeRetenue"_qs, 15031984}, {u"autreReduite"_qs, 4}}));
    EXPECT_EQ(o[u"agesCycles"].toArray(), (QJsonArray{24, 60, 32, 41, 50}));
    EXPECT_EQ(o[u"nombres"].toObject(), (QJsonObject{{u"hereditaire"_qs, 9},
                                                     {u"actif"_qs, 3},
                                                     {u"expression"_qs, 3},
                                                     {u"intime"_qs, 6},
                                                     {u"realisation"_qs, 6},
                                                     {u"initiales"_qs, 5},
                                                     {u"cosmique"_qs, 16}}));
    EXPECT_EQ(o[u"defis"].toObject(), (QJsonObject{{u"voyelles"_qs, 1},
                                                   {u"consonnes"_qs, 1},
                                                   {u"expression"_qs, 2},
                                                   {u"date"_qs, QJsonArray{3, 2, 1}}}));
    EXPECT_EQ(o[u"realisations"].toArray(), (QJsonArray{9, 1, 1, 7}));
    // Null for this person; the legal-person test below shows it filled with 18.
    EXPECT_TRUE(o[u"essenceTotale"].isNull());
    EXPECT_EQ(o[u"cycles"].toArray(), (QJsonArray{3, 6, 4}));

    const QJsonObject annee = o[u"annee"].toObject();
    EXPECT_EQ(annee[u"anneePersonnelle"].toInt(), 26);
    EXPECT_EQ(annee[u"py"].toInt(), 8);
    EXPECT_EQ(annee[u"essence"].toInt(), 16);
    EXPECT_EQ(annee[u"arcaneSiecle"].toInt(), 29);
    EXPECT_EQ(annee[u"arcane"].toInt(), 11);
    EXPECT_EQ(annee[u"cycleAnniversairePrecedent"].toInt(), 29);
    EXPECT_EQ(annee[u"cycleAnniversaireSuivant"].toInt(), 21);
    EXPECT_EQ(annee[u"texteJanvier"].toString(), u"X"_qs);
    EXPECT_EQ(annee[u"maisonDecembre"].toInt(), 9);
    EXPECT_EQ(annee[u"cyclesAnnuels"].toArray(), (QJsonArray{4, 4, 8}));
    EXPECT_EQ(annee[u"cyclesAnnuelsPrecedents"].toArray(), (QJsonArray{3, 7}));
    EXPECT_EQ(annee[u"sousCyclesAvant"].toArray(), (QJsonArray{28, 29, 24}));
    EXPECT_EQ(annee[u"sousCyclesApres"].toArray(), (QJsonArray{21, 21, 25}));
    const QJsonArray mois = annee[u"mois"].toArray();
    // One entry per month of the forecast year.
    ASSERT_EQ(mois.size(), 12);
    const QJsonObject janvier = mois[0].toObject();
    // Only January's keys are checked one by one; later months are checked through single fields
    // below.
    for (const char* cle : {"pm", "cycle", "cycleSuivant", "essence", "maison", "haut",
                            "realisations", "defis", "cle", "astroCycles"}) {
        EXPECT_TRUE(janvier.contains(QLatin1String(cle))) << cle;
    }
    EXPECT_EQ(janvier[u"haut"].toArray(), (QJsonArray{1, 8, 9}));
    EXPECT_EQ(janvier[u"astroCycles"].toArray(),
              (QJsonArray{u"ve 5"_qs, u"di 14"_qs, u"ma 23"_qs}));
    EXPECT_TRUE(mois[11][u"cycleSuivant"].isNull());  // December, after the third cycle
    EXPECT_EQ(mois[2][u"maison"].toInt(), 1);         // the birth month

    const QJsonObject moisJours = o[u"moisJours"].toObject();
    // The month block follows the forecast month: June 2024 has 30 days, hence 30 entries.
    EXPECT_EQ(moisJours[u"mois"].toInt(), 6);
    EXPECT_EQ(moisJours[u"pm"].toInt(), 5);
    EXPECT_EQ(moisJours[u"jours"].toArray().size(), 30);
    EXPECT_EQ(moisJours[u"jours"][0].toObject(), (QJsonObject{{u"pd"_qs, 6}, {u"essence"_qs, 1}}));

    const QJsonArray transits = o[u"transits"].toArray();
    ASSERT_EQ(transits.size(), 121);
    EXPECT_EQ(transits[0].toString(), u"J  D"_qs);
    EXPECT_EQ(transits[4].toString(), u"E  U"_qs);
}

TEST(ZelnumCalcul, FichierEtLigneDeCommandeDonnentLesMemesNombres) {
    const Resultat fichier = Calcul({u"--personne"_qs, Fixture("dupont.num")});
    ASSERT_EQ(fichier.statut, 0) << fichier.erreur.toStdString();
    // Equality of the whole JSON means the fixture's record gives the same names, birth date and
    // forecast date 10/6/2024, since the forecast date is part of the output.
    EXPECT_EQ(Json(fichier), Json(Calcul(JeanDupont)));
    // The forecast date may be given for a file too.
    const QJsonObject autre =
        Json(Calcul({u"--personne"_qs, Fixture("dupont.num"), u"--prevision=1/2/2024"_qs}));
    // The option overrides the date stored in the file: February 2024 is in a leap year, so 29
    // days.
    EXPECT_EQ(autre[u"moisJours"][u"jours"].toArray().size(), 29);
}

TEST(ZelnumCalcul, PersonneMoraleEtValeursAbsentes) {
    // --type -1 with no --prenoms; MauvaisArguments shows that first names are refused with this
    // type.
    const QJsonObject o = Json(Calcul({u"--nom"_qs, u"ACME"_qs, u"--naissance"_qs, u"15/3/1984"_qs,
                                       u"--type"_qs, u"-1"_qs, u"--prevision"_qs, u"1/1/1984"_qs}));
    const QJsonObject nombres = o[u"nombres"].toObject();
    // These numbers are present as JSON null; a missing key would make isNull fail.
    EXPECT_TRUE(nombres[u"hereditaire"].isNull());
    EXPECT_TRUE(nombres[u"actif"].isNull());
    EXPECT_TRUE(nombres[u"initiales"].isNull());
    EXPECT_EQ(nombres[u"expression"].toInt(), 4);
    EXPECT_TRUE(o[u"defis"][u"voyelles"].isNull());
    EXPECT_EQ(o[u"essenceTotale"].toInt(), 18);
    // The first transit line starts with a space where the reference person has a first-name
    // letter ("J  D").
    EXPECT_EQ(o[u"transits"][0].toString(), u" A"_qs);
    // The year of the birth has no house before the birthday.
    EXPECT_TRUE(o[u"annee"][u"maisonJanvier"].isNull());
    // For the same month the text is an empty string, not null.
    EXPECT_EQ(o[u"annee"][u"texteJanvier"].toString(), QString());
}

TEST(ZelnumCalcul, PrevisionParDefautAujourdhui) {
    const QJsonObject o =
        Json(Calcul({u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"15/3/1984"_qs}));
    // The forecast date defaults to the current date as read by the test process.
    const QDate d = QDate::currentDate();
    EXPECT_EQ(o[u"personne"][u"prevision"].toArray(), (QJsonArray{d.day(), d.month(), d.year()}));
    // typeSaisie is 0 when --type is not given, the same as for the reference person.
    EXPECT_EQ(o[u"personne"][u"typeSaisie"].toInt(), 0);
}

TEST(ZelnumCalcul, MauvaisArguments) {
    // Each case must fail while arguments are read: no arguments, a missing name or birth date, a
    // date without three numeric parts, --type 5, a bad forecast, an unknown option, an option
    // without a value, seven first names, a repeated --nom, --personne mixed with --nom, and first
    // names with --type -1.
    const QStringList cas[] = {
        {},
        {u"--nom"_qs, u"Dupont"_qs},
        {u"--naissance"_qs, u"1/1/2000"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"1/1"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"a/b/c"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"1/1/2000"_qs, u"--type"_qs, u"5"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"1/1/2000"_qs, u"--prevision"_qs, u"x"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"1/1/2000"_qs, u"--couleur"_qs, u"x"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--naissance"_qs, u"1/1/2000"_qs, u"--prenoms"_qs,
         u"a,b,c,d,e,f,g"_qs},
        {u"--nom"_qs, u"Dupont"_qs, u"--nom"_qs, u"Durand"_qs, u"--naissance"_qs, u"1/1/2000"_qs},
        {u"--personne"_qs, Fixture("dupont.num"), u"--nom"_qs, u"Dupont"_qs},
        {u"--nom"_qs, u"ACME"_qs, u"--naissance"_qs, u"1/1/2000"_qs, u"--type"_qs, u"-1"_qs,
         u"--prenoms"_qs, u"Jean"_qs},
    };
    for (const QStringList& arguments : cas) {
        const Resultat r = Calcul(arguments);
        // Status 2 is for bad arguments, unlike status 1 for unreadable or refused files below;
        // the joined arguments name the failing case.
        EXPECT_EQ(r.statut, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.sortie.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.erreur.startsWith(u"zelnum calcul : "_qs)) << r.erreur.toStdString();
    }
}

// What the input form refuses, refused with the form's own message: dates in the form's
// order (day, year, month, then the day against the month), then the names.
TEST(ZelnumCalcul, ValeursRefuseesCommeDansLaSaisie) {
    // Starts from a valid Dupont command line and applies option/value pairs: an option already
    // present has its value replaced, and a new one is appended with its value. For example,
    // {--nom, X, --prevision, 1/1/99} turns DUPONT into X and adds --prevision 1/1/99.
    const auto avec = [](const QStringList& changes) {
        QStringList a = {u"--nom"_qs, u"DUPONT"_qs,      u"--prenoms"_qs,
                         u"Jean"_qs,  u"--naissance"_qs, u"15/3/1984"_qs};
        // The test i + 1 < size skips a trailing option without a value, so an odd-length list is
        // never read past its end.
        for (qsizetype i = 0; i + 1 < changes.size(); i += 2) {
            const qsizetype k = a.indexOf(changes[i]);
            if (k >= 0) {
                a[k + 1] = changes[i + 1];
            } else {
                a << changes[i] << changes[i + 1];
            }
        }
        return a;
    };
    // Each É counts as one character; the NFD case below writes each one as two UTF-16 units and
    // must still be accepted as 50.
    const QString cinquante(50, u'É'), cinquanteEtUn(51, u'É');
    // Each case pairs its changes with the whole expected message. From the cases, 32/13/19
    // reports the day first, 1/13/19 reports the year before the bad month, 29/2 passes only in
    // 1984, and "  X " is trimmed to one character.
    const struct {
        QStringList changes;
        QString message;  // empty: accepted
    } cas[] = {
        {{u"--naissance"_qs, u"0/3/1984"_qs},
         u"--naissance « 0/3/1984 » : Jour incorrect (de 1 à 31)."_qs},
        {{u"--naissance"_qs, u"32/13/19"_qs},
         u"--naissance « 32/13/19 » : Jour incorrect (de 1 à 31)."_qs},
        {{u"--naissance"_qs, u"1/13/19"_qs}, u"--naissance « 1/13/19 » : Année incorrecte."_qs},
        {{u"--naissance"_qs, u"1/1/2801"_qs}, u"--naissance « 1/1/2801 » : Année incorrecte."_qs},
        {{u"--naissance"_qs, u"1/1/40000"_qs}, u"--naissance « 1/1/40000 » : Année incorrecte."_qs},
        {{u"--naissance"_qs, u"1/1/100"_qs}, QString()},
        {{u"--naissance"_qs, u"1/0/1984"_qs},
         u"--naissance « 1/0/1984 » : Mois incorrect (de 1 à 12)."_qs},
        {{u"--naissance"_qs, u"29/2/1983"_qs},
         u"--naissance « 29/2/1983 » : Jour incorrect (de 1 à 28)."_qs},
        {{u"--naissance"_qs, u"29/2/1984"_qs}, QString()},
        {{u"--naissance"_qs, u"31/4/1984"_qs},
         u"--naissance « 31/4/1984 » : Jour incorrect (de 1 à 30)."_qs},
        {{u"--prevision"_qs, u"31/6/2024"_qs},
         u"--prevision « 31/6/2024 » : Jour incorrect (de 1 à 30)."_qs},
        {{u"--prevision"_qs, u"1/1/99"_qs}, u"--prevision « 1/1/99 » : Année incorrecte."_qs},
        // The birth row comes first, then the forecast row, then the names.
        {{u"--nom"_qs, u"X"_qs, u"--prevision"_qs, u"1/1/99"_qs, u"--naissance"_qs,
          u"31/4/1984"_qs},
         u"--naissance « 31/4/1984 » : Jour incorrect (de 1 à 30)."_qs},
        {{u"--nom"_qs, u"X"_qs, u"--prevision"_qs, u"1/1/99"_qs},
         u"--prevision « 1/1/99 » : Année incorrecte."_qs},
        {{u"--nom"_qs, u"  X "_qs}, u"--nom : Au moins 2 caractères pour le Nom."_qs},
        {{u"--nom"_qs, cinquanteEtUn}, u"--nom : Pas plus de 50 caractères pour le Nom."_qs},
        {{u"--nom"_qs, cinquante}, QString()},
        // Written decomposed, as some shells give it: the same 50 letters.
        {{u"--nom"_qs, cinquante.normalized(QString::NormalizationForm_D)}, QString()},
        {{u"--prenoms"_qs, u"Jean,"_qs + cinquanteEtUn},
         u"--prenoms : Pas plus de 50 caractères pour les prénoms."_qs},
        {{u"--prenoms"_qs, u"Jean,,Ωmega"_qs},
         u"--prenoms : le champ « 3me Prénom » contient un caractère qu'un fichier Numérologie ne peut pas conserver (« Ω »)."_qs},
        {{u"--nom"_qs, u"DUPONT 😀"_qs},
         u"--nom : le champ « Nom de famille (de naissance) » contient un caractère qu'un fichier Numérologie ne peut pas conserver (« 😀 »)."_qs},
    };
    // For the cases combining --nom X with a bad date, the date is reported and the one-letter
    // name is not, because dates are checked before names.
    for (const auto& c : cas) {
        const QStringList arguments = avec(c.changes);
        const Resultat r = Calcul(arguments);
        // Labels each failure with the full command line and the error actually printed.
        const std::string vu = arguments.join(u' ').toStdString() + " -> " + r.erreur.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_EQ(r.statut, 0) << vu;
            continue;
        }
        EXPECT_EQ(r.statut, 2) << vu;
        EXPECT_TRUE(r.sortie.isEmpty()) << vu;
        // The full error is the command prefix, the form's message, then a line pointing to the
        // help, ending in a newline.
        EXPECT_EQ(r.erreur,
                  u"zelnum calcul : "_qs + c.message + u"\nVoir « zelnum aide calcul ».\n"_qs)
            << vu;
    }
}

TEST(ZelnumCalcul, FichierIlliblePourUneRaison) {
    // Status 1 for a file that cannot be read; the message gives the bytes found against the 374
    // of a person record.
    Resultat r = Calcul({u"--personne"_qs, Fixture("tronque.num")});
    EXPECT_EQ(r.statut, 1);
    EXPECT_TRUE(r.sortie.isEmpty());
    EXPECT_EQ(r.erreur, u"zelnum calcul : Le fichier "_qs + Fixture("tronque.num") +
                            u" est incomplet : il compte 200 octets au lieu des 374 d'une fiche "
                            u"de personne. Il n'a pas été lu.\n"_qs);

    // Holds the empty and the unreadable files; the directory is removed when the test ends.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile vide(dossier.filePath(u"vide.num"_qs));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    // Opening for writing and closing at once leaves a zero-byte file.
    vide.close();
    r = Calcul({u"--personne"_qs, vide.fileName()});
    EXPECT_EQ(r.statut, 1);
    // Zero bytes take the singular "octet".
    EXPECT_TRUE(r.erreur.contains(u"il compte 0 octet au lieu des 374"_qs))
        << r.erreur.toStdString();

    r = Calcul({u"--personne"_qs, Fixture("absent.num")});
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreur, u"zelnum calcul : le fichier « "_qs + Fixture("absent.num") +
                            u" » n'existe pas.\n"_qs);

    // Passes the fixtures directory itself where a file is expected.
    r = Calcul({u"--personne"_qs, QStringLiteral(ZEL_FIXTURES "/core")});
    EXPECT_EQ(r.statut, 1);
    EXPECT_TRUE(r.erreur.contains(u"est un dossier, pas un fichier de personne"_qs))
        << r.erreur.toStdString();

    // A file the system refuses to open: the reason in French, never the system's English.
    if (::geteuid() != 0) {
        const QString protege = dossier.filePath(u"protege.num"_qs);
        ASSERT_TRUE(QFile::copy(Fixture("dupont.num"), protege));
        // An empty permission set also removes the owner's read access.
        QFile::setPermissions(protege, QFileDevice::Permissions());
        r = Calcul({u"--personne"_qs, protege});
        EXPECT_EQ(r.statut, 1);
        EXPECT_TRUE(r.erreur.contains(u"l'accès est refusé"_qs)) << r.erreur.toStdString();
    }
}

// A record the input form could never have written (out-of-range dates, a family name of
// NULs) is refused with the form's message; the NULs of a name never reach the message.
TEST(ZelnumCalcul, FichierQueLaSaisieRefuserait) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile modele(Fixture("dupont.num"));
    ASSERT_TRUE(modele.open(QIODevice::ReadOnly));
    const QByteArray dupont = modele.readAll();
    // The offsets below assume the fixture is exactly one 374-byte record.
    ASSERT_EQ(dupont.size(), 374);

    QByteArray nomDeNuls = dupont;
    // Replaces the 50 bytes at offset 2 with 1 + 20 + 2 + 27 = 50 bytes, so the record keeps its
    // 374 bytes; the expected refusal shows the family name is stored there.
    nomDeNuls.replace(2, 50, QByteArray("A") + QByteArray(20, '\0') + "BC" + QByteArray(27, '\0'));
    QByteArray sansPrevision = dupont;
    // Zeroes 6 bytes at offset 358; the expected refusal ties them to the forecast date.
    sansPrevision.replace(358, 6, QByteArray(6, '\0'));
    // Each of the three uniform fills fails on the birth day first; the record without a forecast
    // date fails on its own but is calculated once --prevision supplies a date.
    const struct {
        QByteArray octets;
        QStringList options;
        QString refus;  // empty: calculated
    } cas[] = {
        {QByteArray(374, '\xFF'), {}, u"date de naissance : Jour incorrect (de 1 à 31)"_qs},
        {QByteArray(374, '\x7F'), {}, u"date de naissance : Jour incorrect (de 1 à 31)"_qs},
        {QByteArray(374, '\0'), {}, u"date de naissance : Jour incorrect (de 1 à 31)"_qs},
        {sansPrevision, {}, u"date des prévisions : Jour incorrect (de 1 à 31)"_qs},
        {sansPrevision, {u"--prevision=1/2/2024"_qs}, QString()},
        {nomDeNuls, {}, u"Nom de famille (de naissance) : Au moins 2 caractères pour le Nom"_qs},
    };
    // One path is reused for every case; opening with WriteOnly truncates the file before each
    // record is written.
    const QString chemin = dossier.filePath(u"fiche.num"_qs);
    for (const auto& c : cas) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.octets);
        f.close();
        const Resultat r = Calcul(QStringList{u"--personne"_qs, chemin} + c.options);
        if (c.refus.isEmpty()) {
            EXPECT_EQ(r.statut, 0) << r.erreur.toStdString();
            continue;
        }
        // Status 1, as for unreadable files, not 2 as for bad arguments.
        EXPECT_EQ(r.statut, 1);
        EXPECT_TRUE(r.sortie.isEmpty());
        EXPECT_EQ(r.erreur, u"zelnum calcul : le fichier « "_qs + chemin +
                                u" » n'est pas calculé, "_qs + c.refus + u".\n"_qs);
        // No NUL read from the record may appear in the printed message.
        EXPECT_FALSE(r.erreur.contains(QChar(0)));
    }
}

}  // namespace
