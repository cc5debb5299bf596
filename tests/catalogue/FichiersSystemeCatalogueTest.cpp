// What stands in the program's way on disk when it is not what the program made: links in the
// folders it reads and writes, pipes, devices, files far too large, names that differ only in
// case, hidden names, rights. Each row: the messages the user gets, and the proof that nothing
// but what the row names changed (a link's target least of all).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDate>
#include <QTemporaryDir>
#include <functional>

#include "catalogue/Catalogue.h"
#include "interpretation/document/AssemblageDocument.h"
#include "persons/Contexte.h"
#include "persons/FichiersPersonne.h"
#include "persons/Sauvegarde.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "support/DialoguesScriptes.h"

namespace zel::catalogue {
namespace {

using catalogue::PrintTo;

QByteArray Dupont() {
    return Lire(Fixtures + u"/persons/dupont.num"_qs);
}

// A user's home: the data folder, a backup folder, a local folder, and beside them a file of
// the user's that no link may lead the program to write (or copy).
struct Maison {
    Maison() {
        ctx.dossiers.DossierDonnees = Chemin(u"donnees/"_qs);
        ctx.dossiers.DossierLocal = Chemin(u"local/"_qs);
        ctx.dossiers.DossierProgramme = Chemin(u"programme/"_qs);
        for (const QString& d :
             {Donnees(), Sauvegarde(), ctx.dossiers.DossierLocal, ctx.dossiers.DossierProgramme})
            QDir().mkpath(d);
        ctx.preferences.DossierPersonne1 = Donnees();
        ctx.preferences.DossierSauvegarde = Sauvegarde();
        Ecrire(Victime(), "les secrets de la victime");
        ::chmod(QFile::encodeName(Victime()).constData(), 0600);
    }
    QString Chemin(const QString& nom) const { return tmp.path() + u'/' + nom; }
    QString Donnees(const QString& nom = {}) const { return Chemin(u"donnees/"_qs + nom); }
    QString Sauvegarde(const QString& nom = {}) const { return Chemin(u"sauvegarde/"_qs + nom); }
    QString Local(const QString& nom = {}) const { return Chemin(u"local/"_qs + nom); }
    QString Victime() const { return Chemin(u"victime"_qs); }
    void Lien(const QString& cible, const QString& chemin) const {
        ASSERT_TRUE(QFile::link(cible, chemin)) << chemin.toStdString();
    }
    void Tube(const QString& chemin) const {
        ASSERT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    }

    QTemporaryDir tmp;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
};

mode_t Mode(const QString& chemin) {
    struct stat s {};
    return ::lstat(QFile::encodeName(chemin).constData(), &s) == 0 ? s.st_mode : 0;
}

// The copy as the backup and restore windows run it, with their messages.
void Copier(Maison& m, bool restaurer) {
    const ResultatCopie r = restaurer ? CopierFichiersPersonnes(m.ctx, m.Sauvegarde(), m.Donnees())
                                      : CopierFichiersPersonnes(m.ctx, m.Donnees(), m.Sauvegarde());
    if (!r.erreur) m.dialogues.message(MessageFichiersCopies(r.copies), {}, Icone::Information);
    if (!r.nonCopies.isEmpty())
        m.dialogues.message(MessageFichiersNonCopies(r.nonCopies), {}, Icone::Attention);
}

struct CasSysteme {
    const char* nom;
    std::function<void(Maison&)> preparer;
    std::function<void(Maison&)> agir;
    QStringList messages = {};  // with %1 the home folder
    QStringList changes = {};   // files (relative to the home) that the row changes
    std::function<void(const Maison&)> verifier = {};
};

void Sauvegarder(Maison& m) {
    Copier(m, false);
}
void Restaurer(Maison& m) {
    Copier(m, true);
}

const CasSysteme Cas[] = {
    // ---- backup: the destination ----
    {"SauvegardeVersUnLienPlante",
     [](Maison& m) {
         Ecrire(m.Donnees(u"DupontJ.num"_qs), Dupont());
         m.Lien(m.Victime(), m.Sauvegarde(u"DupontJ.num"_qs));
     },
     Sauvegarder,
     {u"1 fichiers copiés"_qs},
     {u"sauvegarde/DupontJ.num"_qs},
     [](const Maison& m) {
         EXPECT_EQ(Mode(m.Sauvegarde(u"DupontJ.num"_qs)), mode_t(S_IFREG | 0600));
         EXPECT_EQ(Lire(m.Sauvegarde(u"DupontJ.num"_qs)), Dupont());
     }},
    {"SauvegardeDeuxNomsALaCassePres",
     [](Maison& m) {
         Ecrire(m.Donnees(u"DupontJ.num"_qs), "Jean");
         Ecrire(m.Donnees(u"dupontj.num"_qs), "Josette");
     },
     Sauvegarder,
     {u"2 fichiers copiés"_qs},
     {u"sauvegarde/DupontJ.num"_qs, u"sauvegarde/dupontj.num"_qs},
     [](const Maison& m) {
         EXPECT_EQ(Lire(m.Sauvegarde(u"DupontJ.num"_qs)), "Jean");
         EXPECT_EQ(Lire(m.Sauvegarde(u"dupontj.num"_qs)), "Josette");
     }},
    {"SauvegardeNomCache",
     [](Maison& m) { Ecrire(m.Donnees(u".hiddenJ.num"_qs), Dupont()); },
     Sauvegarder,
     {u"1 fichiers copiés"_qs},
     {u"sauvegarde/.hiddenJ.num"_qs}},
    // Copies never widen rights; a backup replaced keeps its own.
    {"SauvegardeDroits",
     [](Maison& m) {
         Ecrire(m.Donnees(u"a.num"_qs), "a");
         ::chmod(QFile::encodeName(m.Donnees(u"a.num"_qs)).constData(), 0644);
         Ecrire(m.Donnees(u"b.num"_qs), "b");
         Ecrire(m.Sauvegarde(u"b.num"_qs), "ancien b");
         ::chmod(QFile::encodeName(m.Sauvegarde(u"b.num"_qs)).constData(), 0640);
     },
     Sauvegarder,
     {u"2 fichiers copiés"_qs},
     {u"sauvegarde/a.num"_qs, u"sauvegarde/b.num"_qs},
     [](const Maison& m) {
         EXPECT_EQ(Mode(m.Sauvegarde(u"a.num"_qs)), mode_t(S_IFREG | 0600));
         EXPECT_EQ(Mode(m.Sauvegarde(u"b.num"_qs)), mode_t(S_IFREG | 0640));
     }},
    // ---- restore: the source ----
    {"RestaurationLienVersUnFichierProtege",
     [](Maison& m) { m.Lien(m.Victime(), m.Sauvegarde(u"Fuite.num"_qs)); },
     Restaurer,
     {u"0 fichiers copiés"_qs, u"Fichiers non copiés\u00a0: Fuite.num (lien symbolique)."_qs}},
    {"RestaurationLienVersUnTube",
     [](Maison& m) {
         m.Tube(m.Chemin(u"tube"_qs));
         m.Lien(m.Chemin(u"tube"_qs), m.Sauvegarde(u"A.num"_qs));
     },
     Restaurer,
     {u"0 fichiers copiés"_qs, u"Fichiers non copiés\u00a0: A.num (lien symbolique)."_qs}},
    {"RestaurationTube",
     [](Maison& m) { m.Tube(m.Sauvegarde(u"A.num"_qs)); },
     Restaurer,
     {u"0 fichiers copiés"_qs,
      u"Fichiers non copiés\u00a0: A.num (n’est pas un fichier ordinaire)."_qs}},
    {"RestaurationPeripheriques",
     [](Maison& m) {
         m.Lien(u"/dev/zero"_qs, m.Sauvegarde(u"Zero.num"_qs));
         m.Lien(u"/dev/null"_qs, m.Sauvegarde(u"Nul.num"_qs));
         Ecrire(m.Sauvegarde(u"Vrai.num"_qs), Dupont());
     },
     Restaurer,
     {u"1 fichiers copiés"_qs,
      u"Fichiers non copiés\u00a0: Nul.num (lien symbolique), Zero.num (lien symbolique)."_qs},
     {u"donnees/Vrai.num"_qs}},
    {"RestaurationFichierEnorme",
     [](Maison& m) { EcrireEnorme(m.Sauvegarde(u"Huge.num"_qs), 2 * Mo, Dupont()); },
     Restaurer,
     {u"0 fichiers copiés"_qs, u"Fichiers non copiés\u00a0: Huge.num (trop grand)."_qs}},
    // ---- files the program names itself, with a link planted in their place ----
    {"PreferencesEtDernierNumSontDesLiens",
     [](Maison& m) {
         m.Lien(m.Victime(), m.Donnees(u"Perso1.Dat"_qs));
         m.Lien(m.Victime(), m.Donnees(u"Dernier.Num"_qs));
     },
     [](Maison& m) { EXPECT_TRUE(EcrirePreferences(m.ctx).reussi()); },
     {},
     {u"donnees/Perso1.Dat"_qs, u"donnees/Dernier.Num"_qs},
     [](const Maison& m) {
         EXPECT_EQ(Mode(m.Donnees(u"Perso1.Dat"_qs)), mode_t(S_IFREG | 0600));
         EXPECT_EQ(Mode(m.Donnees(u"Dernier.Num"_qs)), mode_t(S_IFREG | 0600));
     }},
    {"FicheEnregistreeSurUnLien",
     [](Maison& m) { m.Lien(m.Victime(), m.Donnees(u"DupontJH.num"_qs)); },
     [](Maison& m) {
         m.dialogues.reponses.push_back(Reponse::Oui);  // replace it
         Person dupont = *DecoderPersonne(Dupont());
         EXPECT_TRUE(EnregistrerPersonne(m.ctx, dupont, ModeEnregistrement::NomParDefaut));
     },
     {u"Le fichier %1/donnees/DupontJH.num existe déjà.\rVoulez-vous le remplacer ?"_qs},
     {u"donnees/DupontJH.num"_qs, u"donnees/Perso1.Dat"_qs, u"donnees/Dernier.Num"_qs},
     [](const Maison& m) {
         EXPECT_EQ(Mode(m.Donnees(u"DupontJH.num"_qs)), mode_t(S_IFREG | 0600));
     }},
    {"DocumentTemporaireSurUnLien",
     [](Maison& m) { m.Lien(m.Victime(), m.Local(u"Temp.RTF"_qs)); },
     [](Maison& m) {
         EXPECT_EQ(EcrireDocumentTemporaire(m.ctx.dossiers.DossierLocal, "{\\rtf1 x}"), QString());
     },
     {},
     {u"local/Temp.RTF"_qs}},
    // ---- start-up: the last person is a pipe ----
    {"DernierePersonneTube",
     [](Maison& m) {
         m.Tube(m.Donnees(u"Tube.num"_qs));
         m.ctx.preferences.FichierPersonne1 = u"Tube.num"_qs;
     },
     [](Maison& m) { ChargerDernieresPersonnes(m.ctx, QDate(2026, 12, 14)); },
     {u"Le fichier %1/donnees/Tube.num ne peut pas être ouvert : ce n'est pas un fichier "
      u"ordinaire."_qs}},
};

EtatDossier SansDossiers(EtatDossier etat) {
    std::erase_if(etat, [](const auto& e) { return S_ISDIR(e.second.mode); });
    return etat;
}

class CatalogueFichiersSysteme : public ::testing::TestWithParam<CasSysteme> {};

TEST_P(CatalogueFichiersSysteme, MessageEtRienDAutreNeChange) {
    const CasSysteme& c = GetParam();
    Maison m;
    ASSERT_TRUE(m.tmp.isValid());
    c.preparer(m);
    const EtatDossier avant = Releve(m.tmp.path());
    c.agir(m);
    QStringList attendus;
    for (const QString& t : c.messages) attendus << QString(t).replace(u"%1"_qs, m.tmp.path());
    EXPECT_EQ(m.dialogues.messages(), attendus);

    // Every file but those the row names is as it was: the link targets above all. (The
    // folders' own dates change with what they hold.)
    EtatDossier apres = SansDossiers(Releve(m.tmp.path()));
    EtatDossier avantSansChanges = SansDossiers(avant);
    for (const QString& nom : c.changes) {
        EXPECT_TRUE(apres.count(nom)) << nom.toStdString();
        apres.erase(nom);
        avantSansChanges.erase(nom);
    }
    EXPECT_EQ(Differences(avantSansChanges, apres), QString());
    EXPECT_EQ(Lire(m.Victime()), "les secrets de la victime");
    if (c.verifier) c.verifier(m);
}

INSTANTIATE_TEST_SUITE_P(Cas, CatalogueFichiersSysteme, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::catalogue
