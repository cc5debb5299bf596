/*
 * Checks the French reasons for system errors three ways: by error number, by RaisonOuverture
 * looking at the file system after an open failed without a number, and as returned by
 * EcrireFichierEntier.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>

#include "services/FichierEntier.h"
#include "services/RaisonsSysteme.h"

using namespace zel;

TEST(RaisonsSysteme, LesNumerosCourantsOntUneRaisonFrancaise) {
    EXPECT_EQ(RaisonSysteme(ENOSPC), u"le disque est plein"_qs);
    EXPECT_EQ(RaisonSysteme(EROFS), u"le volume est en lecture seule"_qs);
    EXPECT_EQ(RaisonSysteme(EISDIR), u"un dossier porte ce nom"_qs);
    // A number with no text of its own falls back to a generic reason that carries the number.
    EXPECT_EQ(RaisonSysteme(123456), u"erreur du système de fichiers (code 123456)"_qs);
}

// What the file system shows when the failure left no error number.
TEST(RaisonsSysteme, LOuvertureEchoueeSeLitDansLeSystemeDeFichiers) {
    QTemporaryDir d;
    const QString dossier = d.path() + u"/dossier"_qs;
    const QString fichier = d.path() + u"/fichier"_qs;
    ASSERT_TRUE(QDir().mkpath(dossier));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // With true, a folder at the path reads as EISDIR, a missing parent as ENOENT and a plain file
    // used as a folder as ENOTDIR.
    EXPECT_EQ(RaisonOuverture(dossier, true), RaisonSysteme(EISDIR));
    EXPECT_EQ(RaisonOuverture(d.path() + u"/absent/x"_qs, true), RaisonSysteme(ENOENT));
    EXPECT_EQ(RaisonOuverture(fichier + u"/x"_qs, true), RaisonSysteme(ENOTDIR));
    EXPECT_EQ(RaisonOuverture(d.path() + u"/absent"_qs, false), RaisonSysteme(ENOENT));
}

TEST(RaisonsSysteme, LEcrivainDeFichierEntierDonneUneRaisonFrancaise) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir().mkpath(d.path() + u"/occupe"_qs));
    // Writing never creates a missing folder: a path under one gives ENOENT's reason.
    const QString raison = EcrireFichierEntier(d.path() + u"/occupe"_qs, "x");
    EXPECT_EQ(raison, RaisonSysteme(EISDIR));
    EXPECT_EQ(EcrireFichierEntier(d.path() + u"/absent/f"_qs, "x"), RaisonSysteme(ENOENT));
}
