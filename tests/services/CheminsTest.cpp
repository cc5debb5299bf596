/*
 * Checks the path helpers against fixed tables and a real temporary tree. The helpers covered are
 * trailing separators, splitting a path into folder and name, finding the root of drive, share and
 * Unix paths, case-insensitive lookup of files on disk, and resolving a name inside a folder. The
 * case-insensitive lookups may take a ListesDossiers cache. The listing test shows that each cache
 * keeps its own folder listings, and sees a change only when the folder's time moves or after
 * oublier. A last test reads the person file out of command-line arguments.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>

#include "services/Chemins.h"
#include "services/LigneCommande.h"

namespace zel {
namespace {

TEST(Chemins, AjouterBarreEtSeparer) {
    // An empty path stays empty instead of becoming a lone separator.
    EXPECT_EQ(AjouterBarre(QString()), QString());
    EXPECT_EQ(AjouterBarre(u"/home/u"_qs), u"/home/u/"_qs);
    EXPECT_EQ(AjouterBarre(u"/home/u/"_qs), u"/home/u/"_qs);
    // A trailing backslash counts as a separator as well, so nothing is appended.
    EXPECT_EQ(AjouterBarre(u"C:\\Data\\"_qs), u"C:\\Data\\"_qs);

    // Each row gives a path and the folder and name it should split into. Both separator kinds
    // split. Blanks around the whole path and before the extension are dropped, so " /x/ y .num "
    // gives "/x/" and "y.num". A bare name has no folder, and a trailing separator leaves the name
    // empty.
    const struct {
        QString chemin, dossier, nom;
    } cas[] = {
        {u"C:\\Thèmes\\dupont jp .num"_qs, u"C:\\Thèmes\\"_qs, u"dupont jp.num"_qs},
        {u"/home/u/Thèmes/a.num"_qs, u"/home/u/Thèmes/"_qs, u"a.num"_qs},
        {u"nom.num"_qs, QString(), u"nom.num"_qs},
        {u" /x/ y .num "_qs, u"/x/"_qs, u"y.num"_qs},
        {u"/x\\m\\n"_qs, u"/x\\m\\"_qs, u"n"_qs},
        {u"/dossier/"_qs, u"/dossier/"_qs, QString()},
    };
    for (const auto& c : cas) {
        const CheminSepare s = SeparerChemin(c.chemin);
        EXPECT_EQ(s.dossier, c.dossier) << c.chemin.toStdString();
        EXPECT_EQ(s.nom, c.nom) << c.chemin.toStdString();
    }
}

TEST(Chemins, RacineChemin) {
    // Roots come back lower-cased and end with a separator in the path's own style. A single
    // letter is read as a drive, so "e" gives "e:\". A drive with a relative tail yields just the
    // drive. A share needs a non-empty server and share name: a server alone, an empty share or an
    // empty server fails. A lone leading backslash, a longer relative name and the empty string
    // fail too.
    const struct {
        QString chemin;
        bool ok;
        QString racine;
    } cas[] = {
        {u"D:\\Data\\x"_qs, true, u"d:\\"_qs},
        {u"\\\\Serveur\\Partage\\Dossier"_qs, true, u"\\\\serveur\\partage\\"_qs},
        {u"\\\\Serveur\\Partage"_qs, true, u"\\\\serveur\\partage\\"_qs},
        {u"//Serveur/Partage"_qs, true, u"//serveur/partage/"_qs},
        {u"e"_qs, true, u"e:\\"_qs},
        {u"C:"_qs, true, u"c:\\"_qs},
        {u"C:truc\\x"_qs, true, u"c:\\"_qs},
        {u"/home/u/x.num"_qs, true, u"/"_qs},
        {u"\\\\Serveur"_qs, false, QString()},
        {u"\\\\Serveur\\"_qs, false, QString()},
        {u"\\\\Serveur\\\\x"_qs, false, QString()},
        {u"\\\\\\x"_qs, false, QString()},
        {u"\\x"_qs, false, QString()},
        {u"x\\y"_qs, false, QString()},
        {u"ab\\c"_qs, false, QString()},
        {u"abc"_qs, false, QString()},
        {QString(), false, QString()},
    };
    for (const auto& c : cas) {
        const Racine r = RacineChemin(c.chemin);
        EXPECT_EQ(r.ok, c.ok) << c.chemin.toStdString();
        // The root is compared only when the call succeeded; for failing rows it is not checked.
        if (c.ok) {
            EXPECT_EQ(r.racine, c.racine) << c.chemin.toStdString();
        }
    }
}

TEST(Chemins, FichiersTrouvesSansRegarderLaCasse) {
    // Builds base/Thèmes/Sous/perso1.dat, then asks for it in other cases. The lookup must return
    // the spelling found on disk for every folder and the file.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path() + u'/';
    ASSERT_TRUE(QDir(base).mkpath(u"Thèmes/Sous"_qs));
    QFile f(base + u"Thèmes/Sous/perso1.dat"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_EQ(CheminSansCasse(base + u"THÈMES/sous/Perso1.Dat"_qs),
              base + u"Thèmes/Sous/perso1.dat"_qs);
    EXPECT_EQ(CheminSansCasse(base + u"Thèmes/Sous/perso1.dat"_qs),
              base + u"Thèmes/Sous/perso1.dat"_qs);
    EXPECT_EQ(CheminSansCasse(base + u"thèmes/sous/"_qs), base + u"Thèmes/Sous/"_qs);
    EXPECT_EQ(CheminSansCasse(base + u"Thèmes/*.dat"_qs), QString());  // never a pattern
    EXPECT_EQ(CheminSansCasse(base + u"Autre/perso1.dat"_qs), QString());
    // Only files count: the folder Sous exists, yet FichierExisteSansCasse gives false for it.
    EXPECT_TRUE(FichierExisteSansCasse(base + u"thèmes/sous/PERSO1.DAT"_qs));
    EXPECT_FALSE(FichierExisteSansCasse(base + u"thèmes/sous"_qs));
    // For writing, an existing file in another case resolves to its real name. A new file keeps
    // the name asked for, inside the real folder.
    EXPECT_EQ(CheminEcritureSansCasse(base + u"Thèmes/Sous/PERSO1.DAT"_qs),
              base + u"Thèmes/Sous/perso1.dat"_qs);
    EXPECT_EQ(CheminEcritureSansCasse(base + u"Thèmes/Sous/neuf.dat"_qs),
              base + u"Thèmes/Sous/neuf.dat"_qs);
}

// A kept listing serves its own cache only: a rename that leaves the folder's time as it was
// is seen through a fresh cache, not through one that had listed the folder before.
TEST(ListesDossiers, ChaqueObjetGardeSesListes) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path() + u'/';
    QFile f(base + u"Numero.Rtf"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::filesystem::path dossier(QFile::encodeName(tmp.path()).toStdString());
    // The folder's time is set one hour back and restored to that same value after the rename, so
    // the rename leaves no trace in the time.
    const auto date = std::filesystem::last_write_time(dossier) - std::chrono::hours(1);
    std::filesystem::last_write_time(dossier, date);

    ListesDossiers a, b;
    EXPECT_EQ(CheminSansCasse(base + u"NUMERO.RTF"_qs, &a), base + u"Numero.Rtf"_qs);
    ASSERT_TRUE(QFile::rename(base + u"Numero.Rtf"_qs, base + u"numero.rtf"_qs));
    std::filesystem::last_write_time(dossier, date);
    EXPECT_EQ(CheminSansCasse(base + u"NUMERO.RTF"_qs, &b), base + u"numero.rtf"_qs);
    // Cache a still holds the listing it took before the rename.
    EXPECT_EQ(a.noms(tmp.path()), QStringList(u"Numero.Rtf"_qs));
    // Without a cache the lookup reads the disk and sees the new name.
    EXPECT_EQ(CheminSansCasse(base + u"NUMERO.RTF"_qs), base + u"numero.rtf"_qs);
    // oublier drops a's listings, so the next lookup through a lists the folder again.
    a.oublier();
    EXPECT_EQ(CheminSansCasse(base + u"NUMERO.RTF"_qs, &a), base + u"numero.rtf"_qs);

    // A change that moves the folder's time is seen at once.
    ASSERT_TRUE(QFile::rename(base + u"numero.rtf"_qs, base + u"NUMERO.Rtf"_qs));
    EXPECT_EQ(CheminSansCasse(base + u"numero.RTF"_qs, &a), base + u"NUMERO.Rtf"_qs);
}

// A relative name is joined with exactly one separator, whether or not the folder ends with one,
// and an absolute name is taken as it is. With no folder a relative name gives nothing, and an
// empty name gives nothing.
TEST(Chemins, CheminDansUnDossier) {
    EXPECT_EQ(CheminDans(u"/prog"_qs, u"Numero.Rtf"_qs), u"/prog/Numero.Rtf"_qs);
    EXPECT_EQ(CheminDans(u"/prog/"_qs, u"Fiches/F.Rtf"_qs), u"/prog/Fiches/F.Rtf"_qs);
    EXPECT_EQ(CheminDans(u"/prog"_qs, u"/ailleurs/F.Rtf"_qs), u"/ailleurs/F.Rtf"_qs);
    EXPECT_EQ(CheminDans(QString(), u"/ailleurs/F.Rtf"_qs), u"/ailleurs/F.Rtf"_qs);
    EXPECT_EQ(CheminDans(QString(), u"F.Rtf"_qs), QString());
    EXPECT_EQ(CheminDans(u"/prog"_qs, QString()), QString());
}

TEST(LigneCommande, FichierPersonneEtGuillemets) {
    // The person file is the first argument ending in .num in any case, with enclosing double
    // quotes removed. A relative one stays relative and wins over later ones. "num" without a dot,
    // ".numero" and a bare ".num" do not count.
    const struct {
        QStringList arguments;
        QString fichier;
    } cas[] = {
        {{u"/home/u/Thèmes/dupont jp.num"_qs}, u"/home/u/Thèmes/dupont jp.num"_qs},
        {{u"14"_qs, u"\"/home/u/a b.NUM\""_qs}, u"/home/u/a b.NUM"_qs},
        {{u"VLKR"_qs, u"relatif.Num"_qs, u"/x/y.num"_qs}, u"relatif.Num"_qs},
        {{u"/home/u/num"_qs, u"x.numero"_qs, u".num"_qs}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(FichierPersonneDesArguments(c.arguments), c.fichier)
            << c.arguments.join(u'|').toStdString();
    }
    // Arguments are joined with single spaces, and one that holds a blank is not quoted.
    EXPECT_EQ(JoindreArguments({u"a"_qs, u"b c"_qs}), u"a b c"_qs);
}

}  // namespace
}  // namespace zel
