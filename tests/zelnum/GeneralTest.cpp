// What every zelnum command shares: the help, the arguments it refuses, and a standard output
// that could not be written.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/Zelnum.h"

namespace {

using zel::test::Resultat;
using zel::test::Zelnum;

const QStringList JeanDupont = {u"--nom"_qs, u"DUPONT"_qs,      u"--prenoms"_qs,
                                u"Jean"_qs,  u"--naissance"_qs, u"15/3/1984"_qs};

// A script that sends the output to a full disk is told so, and never gets status 0.
TEST(Zelnum, SortieImpossibleAEcrire) {
    if (!QFileInfo::exists(u"/dev/full"_qs)) GTEST_SKIP() << "pas de /dev/full";
    const struct {
        QString commande;
        QStringList arguments;
    } cas[] = {
        {u"calcul"_qs, JeanDupont}, {u"charte2"_qs, JeanDupont},  {u"version"_qs, {}},
        {u"aide"_qs, {}},           {u"aide"_qs, {u"calcul"_qs}},
    };
    for (const auto& c : cas) {
        const Resultat r = Zelnum(c.commande, c.arguments, u"/dev/full"_qs);
        EXPECT_EQ(r.statut, 1) << c.commande.toStdString();
        EXPECT_EQ(r.erreur,
                  u"zelnum : la sortie standard n'a pas pu être écrite : le disque est plein.\n"_qs)
            << c.commande.toStdString();
    }
}

TEST(Zelnum, AideEtArgumentsRefuses) {
    Resultat r = Zelnum(u"aide"_qs, {u"calcul"_qs});
    EXPECT_EQ(r.statut, 0);
    EXPECT_TRUE(r.sortie.startsWith("Usage : zelnum calcul"));
    EXPECT_EQ(Zelnum(u"aide"_qs, {}).statut, 0);

    const struct {
        QString commande;
        QStringList arguments;
        QString erreur;
    } cas[] = {
        {u"aide"_qs,
         {u"inconnu"_qs},
         u"zelnum : commande inconnue « inconnu ». Voir « zelnum aide ».\n"_qs},
        {u"aide"_qs,
         {u"calcul"_qs, u"charte2"_qs},
         u"zelnum aide : une commande à la fois (argument en trop « charte2 »).\n"_qs},
        {u"inconnu"_qs, {}, u"zelnum : commande inconnue « inconnu ». Voir « zelnum aide ».\n"_qs},
        {u"version"_qs,
         {u"en-trop"_qs},
         u"zelnum version : argument en trop « en-trop ».\nVoir « zelnum aide version ».\n"_qs},
        {u"version"_qs,
         {u"--court"_qs},
         u"zelnum version : option inconnue « --court ».\nVoir « zelnum aide version ».\n"_qs},
        {u"calcul"_qs, JeanDupont + QStringList{u"Pierre"_qs},
         u"zelnum calcul : argument en trop « Pierre ».\nVoir « zelnum aide calcul ».\n"_qs},
        {u"charte2"_qs, QStringList{u"DUPONT"_qs} + JeanDupont,
         u"zelnum charte2 : argument en trop « DUPONT ».\nVoir « zelnum aide charte2 ».\n"_qs},
    };
    for (const auto& c : cas) {
        r = Zelnum(c.commande, c.arguments);
        EXPECT_EQ(r.statut, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.sortie.isEmpty());
        EXPECT_EQ(r.erreur, c.erreur);
    }
    // No command at all: the help, and the status of a wrong call.
    QProcess p;
    p.start(QStringLiteral(ZEL_BIN "/zelnum"), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("Usage : zelnum COMMANDE"));
}

}  // namespace
