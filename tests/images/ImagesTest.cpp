// The pictures of the course's cards and the second method's logo, as the build writes them.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "Fiches.h"

using namespace zel::images;

namespace {

// Distinct colours of a picture, read on a grid (enough to tell a drawing from a blank).
int CouleursDistinctes(const QImage& image) {
    QSet<QRgb> couleurs;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) couleurs.insert(image.pixel(x, y));
    return static_cast<int>(couleurs.size());
}

// Pixels that are not white below the title band: the diagram itself.
int PixelsDessines(const QImage& image) {
    int n = 0;
    for (int y = static_cast<int>(Planche::HautContenu); y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

class ImagesTest : public ::testing::Test {
  protected:
    QTemporaryDir dossier;
    QString fiches() const { return dossier.filePath(u"Fiches"_qs); }
    QString logo() const { return dossier.filePath(u"CorLogo2.bmp"_qs); }
};

}  // namespace

TEST_F(ImagesTest, LesCinquanteEtUneFichesEtLeLogo) {
    ASSERT_TRUE(dossier.isValid());
    const QStringList erreurs = EcrireImages(fiches(), logo());
    ASSERT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();

    // The course takes the extension from the first file of the folder: only the cards.
    const QStringList presents = QDir(fiches()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(presents.size(), 51);
    EXPECT_EQ(presents.first(), u"FICHE 01.png"_qs);
    EXPECT_EQ(presents.last(), u"FICHE 51.png"_qs);
    EXPECT_EQ(presents, NomsAttendus(51));

    QSet<QByteArray> empreintes;
    for (const QString& nom : presents) {
        const QImage image(QDir(fiches()).filePath(nom), "PNG");
        ASSERT_FALSE(image.isNull()) << nom.toStdString();
        EXPECT_EQ(image.size(), QSize(LargeurFiche, HauteurFiche)) << nom.toStdString();
        EXPECT_GE(CouleursDistinctes(image), 4) << nom.toStdString();
        EXPECT_GT(PixelsDessines(image), 2000) << nom.toStdString() << " n'a presque rien dessiné";
        empreintes.insert(QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
            QCryptographicHash::Sha1));
    }
    EXPECT_EQ(empreintes.size(), 51) << "deux fiches ont la même image";

    // The logo: a 24-bit BMP of 320 x 160 that the header band can read.
    QFile fichier(logo());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray entete = fichier.read(30);
    ASSERT_EQ(entete.size(), 30);
    EXPECT_EQ(entete.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(entete[28]), 24) << "bits par pixel";
    const QImage image(logo(), "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(320, 160));
    EXPECT_GE(CouleursDistinctes(image), 3);
}

TEST_F(ImagesTest, UnDossierQuiContientAutreChoseEstRefuse) {
    ASSERT_TRUE(QDir().mkpath(fiches()));
    // Another extension sorted first would make the course look for "FICHE 01.bmp".
    QFile autre(QDir(fiches()).filePath(u"Ancienne.bmp"_qs));
    ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
    autre.write("x");
    autre.close();
    const QStringList erreurs = EcrireImages(fiches(), logo());
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs.first().contains(u"Ancienne.bmp"_qs)) << erreurs.first().toStdString();
    EXPECT_EQ(QDir(fiches()).entryList(QDir::Files), QStringList{u"Ancienne.bmp"_qs});
    EXPECT_FALSE(QFile::exists(logo()));
}

TEST_F(ImagesTest, UneSecondeConstructionRemplaceLesImages) {
    ASSERT_TRUE(EcrireImages(fiches(), logo()).isEmpty());
    const QStringList erreurs = EcrireImages(fiches(), logo());
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    EXPECT_EQ(QDir(fiches()).entryList(QDir::Files).size(), 51);
}

TEST_F(ImagesTest, UnDossierImpossibleACreerEstSignale) {
    // A plain file where the folder should be.
    QFile bouchon(fiches());
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    const QStringList erreurs = EcrireImages(fiches(), logo());
    ASSERT_FALSE(erreurs.isEmpty());
    EXPECT_TRUE(erreurs.last().contains(u"ne peut pas être créé"_qs))
        << erreurs.last().toStdString();
}
