// Every input a fuzzer found a fault with, kept in fuzz/regressions/CIBLE/, and every seed the
// fuzzers start from (fuzz/corpus-CIBLE/, the old databases of the fixtures), among them the
// inputs that showed earlier faults, is read again by its reader through the normal build: it
// must be read cleanly or refused with a French reason, and hold what its target checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Verifications.h"

namespace zel::fuzz {
namespace {

using Verifier = QString (*)(QByteArrayView);

struct Cible {
    const char* nom;
    Verifier verifier;
    const char* graines;  // the folder of its seeds
};

class RegressionsFuzz : public ::testing::TestWithParam<Cible> {};

TEST_P(RegressionsFuzz, ChaqueEntreeEstLueProprement) {
    QStringList entrees;
    for (const QString& chemin :
         {QStringLiteral(ZEL_REGRESSIONS "/") + QString::fromLatin1(GetParam().nom),
          QString::fromLatin1(GetParam().graines)}) {
        const QDir dossier(chemin);
        for (const QString& nom : dossier.entryList(QDir::Files, QDir::Name))
            entrees << dossier.filePath(nom);
    }
    ASSERT_FALSE(entrees.isEmpty()) << GetParam().nom;
    for (const QString& chemin : entrees) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        const QByteArray octets = f.readAll();
        EXPECT_EQ(GetParam().verifier(octets).toStdString(), "") << chemin.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cibles, RegressionsFuzz,
    ::testing::Values(Cible{"lecteur_rtf", VerifierLecteurRtf, ZEL_CORPUS "/corpus-lecteur_rtf"},
                      Cible{"sections", VerifierSections, ZEL_CORPUS "/corpus-sections"},
                      Cible{"chiffre", VerifierChiffre, ZEL_CORPUS "/corpus-chiffre"},
                      Cible{"personne", VerifierPersonne, ZEL_CORPUS "/corpus-personne"},
                      Cible{"preferences", VerifierPreferences, ZEL_CORPUS "/corpus-preferences"},
                      Cible{"base_ancienne", VerifierBaseAncienne, ZEL_BASES_MDB}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::fuzz
