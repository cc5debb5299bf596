// Every input a fuzzer found a fault with, kept in fuzz/regressions/CIBLE/, is read again by
// its reader through the normal build: it must now be read cleanly or refused with a French
// reason, and hold what its target checks.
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
};

class RegressionsFuzz : public ::testing::TestWithParam<Cible> {};

TEST_P(RegressionsFuzz, ChaqueEntreeEstLueProprement) {
    const QDir dossier(QStringLiteral(ZEL_REGRESSIONS "/") + QString::fromLatin1(GetParam().nom));
    const QStringList entrees = dossier.entryList(QDir::Files, QDir::Name);
    if (entrees.isEmpty()) GTEST_SKIP() << "aucune entrée gardée pour " << GetParam().nom;
    for (const QString& nom : entrees) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        const QByteArray octets = f.readAll();
        EXPECT_EQ(GetParam().verifier(octets).toStdString(), "") << nom.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cibles, RegressionsFuzz,
                         ::testing::Values(Cible{"lecteur_rtf", VerifierLecteurRtf},
                                           Cible{"sections", VerifierSections},
                                           Cible{"chiffre", VerifierChiffre},
                                           Cible{"personne", VerifierPersonne},
                                           Cible{"preferences", VerifierPreferences},
                                           Cible{"base_ancienne", VerifierBaseAncienne}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zel::fuzz
