#include <gtest/gtest.h>

#include <QFile>

#include "services/FichierEntier.h"
#include "support/VolumesTest.h"

namespace zel {
namespace {

// A full disk is a failure told in French, and the file written before stays as it was.
TEST(EcrireFichierEntier, DisquePleinSignale) {
    test::VolumeTemporaire volume(64 * 1024);
    if (!volume.ok()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const QString chemin = volume.chemin(u"Dupont.num"_qs);
    ASSERT_EQ(EcrireFichierEntier(chemin, "ancien"), QString());
    volume.Remplir();
    EXPECT_EQ(EcrireFichierEntier(chemin, QByteArray(3000, 'x')), u"le disque est plein"_qs);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));
}

}  // namespace
}  // namespace zel
