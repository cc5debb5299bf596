// The import of the older edition's database: its rows read by column name, sorted as the old
// query sorted them, turned into person files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "persons/FichiersPersonne.h"
#include "second_method/fichiers/ImportAncien.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

const QString Bases = QStringLiteral(ZEL_FIXTURES "/mdb/");

// The folder chosen in the dialog holds the base under its usual name.
QString DossierAvec(QTemporaryDir& d, const QString& base,
                    const QString& nom = u"Coordonnées.mdb"_qs) {
    EXPECT_TRUE(QFile::copy(Bases + base, d.filePath(nom)));
    return d.path();
}

// The person files of the folder ("Dernier.Num" is the program's own).
qsizetype Fichiers(const QString& dossier) {
    QStringList f = QDir(dossier).entryList({u"*.num"_qs});
    f.removeIf(
        [](const QString& n) { return n.compare(u"Dernier.Num"_qs, Qt::CaseInsensitive) == 0; });
    return f.size();
}

TEST(BaseAncienne, LignesLuesParNomDeColonneQuelQueSoitLeType) {
    for (const char* base : {"nombres.mdb", "nombres2003.mdb", "texte.mdb"}) {
        const LectureBaseAncienne l = LireBaseAncienne(Bases + QLatin1String(base));
        ASSERT_TRUE(l.erreur.isEmpty()) << base << l.erreur.toStdString();
        ASSERT_EQ(l.fiches.size(), 8) << base;
        EXPECT_EQ(l.fiches[1].nom, u"DUPONT"_qs);
        EXPECT_EQ(l.fiches[1].prenoms[0], u"PIERRE"_qs);
        EXPECT_EQ(l.fiches[1].jour.toInt(), 15);
        EXPECT_EQ(l.fiches[1].annee.toInt(), 1984);
        EXPECT_TRUE(l.fiches[0].annee.isEmpty());  // MARTIN has no year
        EXPECT_TRUE(l.fiches[3].nom.isEmpty());    // a null name
        EXPECT_EQ(l.fiches[4].prenomUsuel, u"Élodie"_qs);
    }
}

TEST(BaseAncienne, ErreursDecrites) {
    struct Cas {
        QString base;
        QString message;
    };
    const Cas cas[] = {
        {u"sans-table.mdb"_qs, u"La table « Coordonnées » est absente"_qs},
        {u"sans-colonne.mdb"_qs, u"La colonne « Année de naissance » est absente"_qs},
        {u"absente.mdb"_qs, u"Impossible d'ouvrir la base « absente.mdb »"_qs},
    };
    for (const Cas& c : cas) {
        const LectureBaseAncienne l = LireBaseAncienne(Bases + c.base);
        EXPECT_TRUE(l.erreur.startsWith(c.message)) << l.erreur.toStdString();
        EXPECT_TRUE(l.fiches.isEmpty());
    }
    QTemporaryDir d;
    QFile f(d.filePath(u"Coordonnées.mdb"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_FALSE(LireBaseAncienne(f.fileName()).erreur.isEmpty());
}

TEST(BaseAncienne, TriSansCasseNiAccentsEtValeursParDefaut) {
    QList<FicheAncienne> f = LireBaseAncienne(Bases + u"nombres.mdb"_qs).fiches;
    TrierFiches(f);
    QStringList ordre;
    for (const FicheAncienne& x : f) ordre << x.nom + u' ' + x.prenomUsuel;
    // The nameless rows first (empty names sort first), then ABEL Arthur before ABEL Zoé
    // whatever the case, Lefèvre between DUPONT and MARTIN.
    EXPECT_EQ(ordre.mid(2),
              (QStringList{u"abel Arthur"_qs, u"ABEL Zoé"_qs, u"DUPONT JEAN"_qs, u"DUPONT JEAN"_qs,
                           u"Lefèvre Élodie"_qs, u"MARTIN CLAIRE"_qs}));
    EXPECT_EQ(f[4].prenoms[0], u"PIERRE"_qs);  // equal keys keep the table's order

    const QDate aujourdhui(2026, 12, 13);
    const std::optional<Person> lefevre = PersonneImportee(f[6], aujourdhui);
    ASSERT_TRUE(lefevre);
    EXPECT_EQ(lefevre->JourNaissance, 1);
    EXPECT_EQ(lefevre->MoisNaissance, 1);
    EXPECT_EQ(lefevre->AnneeNaissance, 1990);
    EXPECT_EQ(lefevre->TypeSaisie, 3);
    EXPECT_EQ(lefevre->nom(3), u"Anne"_qs);
    EXPECT_EQ(lefevre->Enregistre, -1);
    EXPECT_EQ(lefevre->JourPrevision, 13);
    EXPECT_EQ(lefevre->AnneePrevision, 2026);
    EXPECT_EQ(lefevre->AnFinCycles, 99);
    EXPECT_EQ(lefevre->AnFinAnnees, 99);
    EXPECT_EQ(PersonneImportee(f[7], aujourdhui)->AnneeNaissance, 2000);  // MARTIN
    EXPECT_FALSE(PersonneImportee(f[0], aujourdhui));

    // A year the 16-bit record cannot hold is refused, never wrapped.
    FicheAncienne loin = f[7];
    loin.annee = u"40000"_qs;
    QString refus;
    EXPECT_FALSE(PersonneImportee(loin, aujourdhui, &refus));
    EXPECT_TRUE(refus.contains(u"40000"_qs)) << refus.toStdString();
}

TEST(BaseAncienne, ImportDansLeDossierDeLaPremierePersonne) {
    QTemporaryDir maison, source;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    ctx.dossiers.DossierDonnees = maison.path() + u'/';
    ctx.EtudeDemandee = 5;  // a comparison was asked before: the files still go to the first
    // The second DUPONT JEAN gives the same file name: replacing it is asked, "Non" leads to
    // the Save dialog, whose cancelling skips that one person; the import goes on.
    dialogues.reponses = {Reponse::Non};
    dialogues.fichiers = {std::nullopt};
    QList<std::pair<int, int>> avancees;
    const BilanImport b =
        ImporterBaseAncienne(ctx, DossierAvec(source, u"nombres.mdb"_qs, u"coordonnées.MDB"_qs),
                             QDate(2026, 12, 13), [&](int fait, int total) {
                                 // While the base is read (as long as that takes): 0 of 0.
                                 if (total > 0 || !avancees.isEmpty())
                                     avancees.append({fait, total});
                                 else
                                     EXPECT_EQ(fait, 0);
                                 return true;
                             });
    EXPECT_TRUE(b.erreur.isEmpty()) << b.erreur.toStdString();
    EXPECT_EQ(b.lues, 8);
    EXPECT_EQ(b.sansNom, 2);
    EXPECT_EQ(b.enregistrees, 5);
    EXPECT_EQ(ctx.EtudeDemandee, 5);
    EXPECT_EQ(avancees.size(), 9);
    EXPECT_EQ(avancees.last(), std::make_pair(8, 8));
    ASSERT_EQ(dialogues.messages().size(), 1);
    EXPECT_EQ(Fichiers(maison.path()), 5);

    Person relue;
    ASSERT_TRUE(LireFichierPersonne(
        maison.filePath(NomFichierPersonne(
            *PersonneImportee(LireBaseAncienne(Bases + u"nombres.mdb"_qs).fiches[1],
                              QDate(2026, 12, 13)),
            1, u".num"_qs)),
        relue));
    EXPECT_EQ(relue.nom(2), u"PIERRE"_qs);  // the first one, kept
    EXPECT_TRUE(MessageBilanImport(b).startsWith(u"5 personnes transférées sur 8 fiches"_qs));
}

// "Annuler" in a replacement question stops the run: neither that person nor the following
// ones are saved, and the summary counts them.
TEST(BaseAncienne, AnnulerUneQuestionArreteLeTransfert) {
    QTemporaryDir maison, source;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    ctx.dossiers.DossierDonnees = maison.path() + u'/';
    dialogues.reponses = {Reponse::Annuler};
    int appels = 0;
    const BilanImport b = ImporterBaseAncienne(ctx, DossierAvec(source, u"nombres.mdb"_qs),
                                               QDate(2026, 12, 13), [&](int, int total) {
                                                   if (total > 0) ++appels;
                                                   return true;
                                               });
    EXPECT_TRUE(b.abandonne);
    EXPECT_EQ(b.enregistrees, 3);  // ABEL A, ABEL Z, the first DUPONT JEAN
    EXPECT_EQ(b.annulees, 3);      // the second DUPONT JEAN, LEFÈVRE, MARTIN
    EXPECT_EQ(Fichiers(maison.path()), 3);
    EXPECT_TRUE(dialogues.reponses.empty());
    EXPECT_EQ(appels, 6);  // no question after it, no person further
    EXPECT_EQ(MessageBilanImport(b),
              u"3 personnes transférées sur 8 fiches de l'ancienne version.\r\n"
              u"Transfert interrompu à votre demande\u00a0: 3 personnes n'ont pas été "
              u"transférées.\r\n2 fiche(s) sans nom ignorée(s)."_qs);
}

TEST(BaseAncienne, AbandonEtBaseIntrouvable) {
    QTemporaryDir maison, source, vide;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    ctx.dossiers.DossierDonnees = maison.path() + u'/';
    const BilanImport b =
        ImporterBaseAncienne(ctx, DossierAvec(source, u"texte.mdb"_qs), QDate(2026, 1, 1),
                             [](int fait, int) { return fait < 3; });
    EXPECT_TRUE(b.abandonne);
    EXPECT_EQ(Fichiers(maison.path()), 1);  // two nameless rows first
    EXPECT_EQ(b.annulees, 5);               // the persons of the rows not reached
    EXPECT_TRUE(MessageBilanImport(b).contains(
        u"Transfert interrompu à votre demande\u00a0: 5 personnes n'ont pas été transférées."_qs))
        << MessageBilanImport(b).toStdString();

    const BilanImport absente = ImporterBaseAncienne(ctx, vide.path(), QDate(2026, 1, 1));
    EXPECT_TRUE(absente.erreur.contains(u"« Coordonnées.mdb » est introuvable"_qs));
}

}  // namespace
}  // namespace zel
