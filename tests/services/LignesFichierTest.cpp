/*
 * Checks that reading a Windows-1252 file line by line gives exactly the lines of decoding the
 * whole text and splitting it, and that a failed read reports a French reason. LignesLues runs
 * bytes through the block reader over an in-memory buffer, so any byte pattern can be tried
 * without a file, and DecouperLignes on the decoded whole text gives the expected answer.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "services/Encodage1252.h"
#include "services/LignesFichier.h"
#include "services/Texte.h"

namespace zel {
namespace {

// Collects every line suivante yields; reading from memory must never leave the reader in failure.
QStringList LignesLues(const QByteArray& octets) {
    QBuffer b;
    b.setData(octets);
    EXPECT_TRUE(b.open(QIODevice::ReadOnly));
    LecteurLignes1252 lecteur(b);
    QStringList lignes;
    QString l;
    while (lecteur.suivante(l)) lignes << l;
    EXPECT_FALSE(lecteur.echec());
    return lignes;
}

// Read block by block, a file gives the lines of the whole text: breaks of every kind, CR LF
// cut by the end of a block, lines longer than a block.
TEST(LecteurLignes1252, MemesLignesQueLeTexteEntier) {
    constexpr int kBloc = 1 << 16;
    QList<QByteArray> cas = {"",
                             "a",
                             "\r\n",
                             "a\r\nb",
                             "a\rb\nc\r\n\r\nd\n",
                             "\n\n\r\r",
                             QByteArray(3 * kBloc + 5, 'x') + "\r\ny"};
    // With avant = 65535 the CR is the last byte of the first 65536 and the LF the first of the
    // next, so the pair is split; kBloc - 2 and kBloc keep it on one side.
    for (int avant : {kBloc - 2, kBloc - 1, kBloc}) {
        cas << QByteArray(avant, 'a') + "\r\nb" << QByteArray(avant, 'a') + "\r\r\nb"
            << QByteArray(avant, 'a') + "\r";
    }
    // A fixed seed gives the same cases on every run; each byte is CR or LF with one chance in
    // forty each, otherwise any byte.
    QRandomGenerator hasard(8);
    for (int essai = 0; essai < 20; ++essai) {
        QByteArray octets;
        // Lengths up to 3 * 65536 - 1 let a case cross two block ends.
        const int n = static_cast<int>(hasard.bounded(1, 3 * kBloc));
        for (int i = 0; i < n; ++i) {
            const int choix = static_cast<int>(hasard.bounded(40));
            octets += choix == 0   ? '\r'
                      : choix == 1 ? '\n'
                                   : static_cast<char>(hasard.bounded(256));
        }
        cas << octets;
    }
    for (const QByteArray& octets : cas) {
        ASSERT_EQ(LignesLues(octets), DecouperLignes(DepuisWindows1252(octets)))
            << octets.left(40).toStdString();
    }
}

TEST(LireLignes1252, RaisonsEnFrancais) {
    QStringList lignes{u"gardée"_qs};
    QString erreur;
    // The list given in must come back unchanged when reading fails.
    EXPECT_FALSE(LireLignes1252(u"/dossier/absent/Numero.Rtf"_qs, lignes, &erreur));
    EXPECT_EQ(erreur, u"le fichier ou son dossier n'existe pas"_qs);
    EXPECT_EQ(lignes, QStringList{u"gardée"_qs});
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    EXPECT_FALSE(LireLignes1252(dossier.path(), lignes, &erreur));
    EXPECT_EQ(erreur, u"un dossier porte ce nom"_qs);
    // Opened, then unreadable.
    EXPECT_FALSE(LireLignes1252(u"/proc/self/mem"_qs, lignes, &erreur));
    EXPECT_EQ(erreur, u"erreur matérielle de lecture ou d'écriture (disque retiré ?)"_qs);
}

}  // namespace
}  // namespace zel
