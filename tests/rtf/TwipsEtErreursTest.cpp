// What does not depend on the machine: the document measures in twips against the twips
// device, whatever the screen; and what goes wrong is told in French, without the decoders'
// own messages on the standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <functional>

#include "OutilsRtf.h"
#include "interpretation/rtf/ImagesLues.h"
#include "interpretation/rtf/UnitesRtf.h"

namespace zel {
namespace {

using test::Rtf;

// What the operation printed on the standard error (file descriptor 2), read back.
QByteArray ErreurStandard(const std::function<void()>& operation) {
    QTemporaryFile capture;
    if (!capture.open()) return "capture impossible";
    std::fflush(stderr);
    const int sauve = ::dup(2);
    ::dup2(capture.handle(), 2);
    operation();
    std::fflush(stderr);
    ::dup2(sauve, 2);
    ::close(sauve);
    capture.seek(0);
    return capture.readAll();
}

QByteArray Png(const QImage& image) {
    QByteArray o;
    QBuffer b(&o);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return o;
}

// A PNG whose compressed data is damaged, its checksums made right again so that only the
// decoder itself would find out.
QByteArray PngAbime() {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    QByteArray o = Png(image);
    const qsizetype idat = o.indexOf("IDAT");
    const quint32 longueur = quint32(uchar(o[idat - 4])) << 24 | quint32(uchar(o[idat - 3])) << 16 |
                             quint32(uchar(o[idat - 2])) << 8 | quint32(uchar(o[idat - 1]));
    for (qsizetype i = idat + 8; i < idat + 4 + qsizetype(longueur) - 4; i += 7)
        o[i] = char(o[i] ^ 0x5A);
    // The chunk's checksum over its type and data, as the format computes it.
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = idat; i < idat + 4 + qsizetype(longueur); ++i) {
        crc ^= uchar(o[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    crc ^= 0xFFFFFFFFu;
    const qsizetype c = idat + 4 + longueur;
    for (int k = 0; k < 4; ++k) o[c + k] = char((crc >> (24 - 8 * k)) & 0xFF);
    return o;
}

TEST(MesureEnTwips, LeDocumentSeMetEnPageContreLePeripheriqueTwips) {
    QTextDocument d;
    ASSERT_TRUE(LireRtf(Rtf("\\li1440\\fi720\\sb240\\fs144 Un pouce\\par Fin"), d));
    const QPaintDevice* p = d.documentLayout()->paintDevice();
    ASSERT_EQ(p, rtf::PeripheriqueTwips());
    EXPECT_EQ(p->logicalDpiX(), 1440);
    EXPECT_EQ(p->logicalDpiY(), 1440);

    // The layout is in twips: the indents of the file, and a 72-point font one inch high,
    // as the twips device measures it (not as a screen of any resolution would).
    d.documentLayout()->documentSize();
    const QTextBlock bloc = d.begin();
    const QTextLine ligne = bloc.layout()->lineAt(0);
    EXPECT_DOUBLE_EQ(ligne.x(), 1440 + 720);
    const QFont police = bloc.begin().fragment().charFormat().font();
    const QFontMetricsF mesure(police, rtf::PeripheriqueTwips());
    // A screen would give a fifteenth of that (96 dpi) or thereabouts.
    EXPECT_NEAR(ligne.height(), mesure.height(), mesure.height() * 0.1);
    EXPECT_NEAR(mesure.height(), 72 * 20 * 1.15, 72 * 20 * 0.2);

    // Spacing, exact line heights, tab stops and pictures measure their twips as well, although
    // Qt scales those to the device: 240 twips before "Fin", 480 after, a line of exactly 720,
    // a tab stop at 2880, a picture 1440 wide.
    QTextDocument v;
    const QByteArray png = [] {
        QImage i(4, 4, QImage::Format_RGB32);
        i.fill(Qt::red);
        QByteArray o;
        QBuffer b(&o);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "PNG");
        return o.toHex();
    }();
    ASSERT_TRUE(LireRtf(Rtf("\\fs24 Un\\par\\pard\\sb240\\sa480\\sl-720\\slmult0\\tx2880 a\\tab b"
                            "\\par\\pard{\\pict\\pngblip\\picwgoal1440\\pichgoal720 " +
                            png + "}"),
                        v));
    v.documentLayout()->documentSize();
    const QTextBlock un = v.begin(), fin = un.next(), image = fin.next();
    const QRectF rUn = v.documentLayout()->blockBoundingRect(un);
    const QRectF rFin = v.documentLayout()->blockBoundingRect(fin);
    const QRectF rImage = v.documentLayout()->blockBoundingRect(image);
    EXPECT_NEAR(rFin.top() - rUn.bottom(), 240, 1);
    EXPECT_NEAR(rImage.top() - rFin.top(), 720 + 480, 1);
    EXPECT_NEAR(fin.layout()->lineAt(0).cursorToX(2), 2880, 1);
    EXPECT_NEAR(image.layout()->lineAt(0).naturalTextWidth(), 1440, 1);

    // Pieces inserted at a cursor go into a document laid out the same way.
    QTextDocument e;
    QTextCursor c(&e);
    InsererRtf(Rtf("x"), c);
    EXPECT_EQ(e.documentLayout()->paintDevice(), rtf::PeripheriqueTwips());
}

TEST(MesureEnTwips, AllerRetourGardeLesLongueurs) {
    QTextDocument d, relu;
    LireRtf(Rtf("\\li567\\ri283\\fi-142\\sa113\\tx2835 texte"), d);
    LireRtf(EcrireRtf(d), relu);
    const QTextBlockFormat b = relu.begin().blockFormat();
    EXPECT_EQ(b.leftMargin(), 567);
    EXPECT_EQ(b.rightMargin(), 283);
    EXPECT_EQ(b.textIndent(), -142);
    EXPECT_DOUBLE_EQ(rtf::DepuisUniteQt(b.bottomMargin()), 113);
    EXPECT_DOUBLE_EQ(rtf::DepuisUniteQt(b.tabPositions().value(1).position), 2835);
}

TEST(ChargerFichierRtf, EchecsDitsEnFrancais) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const struct {
        QString chemin;
        QString raison;
    } cas[] = {
        {dossier.filePath(u"absent.rtf"_qs), u"n'existe pas"_qs},
        {dossier.path(), u"un dossier porte ce nom"_qs},
        {dossier.filePath(u"pas/de/dossier.rtf"_qs), u"n'existe pas"_qs},
    };
    for (const auto& c : cas) {
        QTextDocument d;
        QString erreur;
        EXPECT_FALSE(ChargerFichierRtf(c.chemin, d, &erreur));
        EXPECT_TRUE(erreur.startsWith(u"Impossible de lire le fichier « "_qs + c.chemin))
            << erreur.toStdString();
        EXPECT_TRUE(erreur.contains(c.raison)) << erreur.toStdString();
        for (const char* anglais : {"No such", "directory", "Permission", "denied"})
            EXPECT_FALSE(erreur.contains(QLatin1String(anglais))) << erreur.toStdString();
    }
}

TEST(ImagesLues, DefautsDesImagesPng) {
    QImage image(9, 5, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    const QByteArray bon = Png(image);
    ASSERT_TRUE(DefautPng(bon).isEmpty()) << DefautPng(bon).toStdString();
    QByteArray crc = bon;
    crc[bon.indexOf("IDAT") + 6] = char(crc[bon.indexOf("IDAT") + 6] ^ 1);
    const struct {
        QByteArray octets;
        QString defaut;
    } cas[] = {
        {bon.left(bon.size() - 20), u"incomplète"_qs},
        {crc, u"somme de contrôle"_qs},
        {PngAbime(), u"abîmées"_qs},
        {"GIF89a", u"pas une image PNG"_qs},
    };
    for (const auto& c : cas) {
        EXPECT_TRUE(DefautPng(c.octets).contains(c.defaut)) << DefautPng(c.octets).toStdString();
        const ImageLue lue = LireImage(c.octets, "png");
        EXPECT_TRUE(lue.image.isNull());
        EXPECT_FALSE(lue.raison.isEmpty());
    }
    EXPECT_EQ(LireImage(bon).image.size(), QSize(9, 5));  // found from its bytes
}

TEST(ImagesLues, ImageAbimeeSansBruitSurLaSortieDErreur) {
    // In a document, a damaged picture is left out; nothing is printed on the way.
    QTextDocument d;
    const QByteArray rtf = Rtf("A{\\pict\\pngblip " + PngAbime().toHex() + "}B{\\pict\\jpegblip " +
                               QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF").toHex() + "}C");
    const QByteArray bruit = ErreurStandard([&] { LireRtf(rtf, d); });
    EXPECT_TRUE(bruit.isEmpty()) << bruit.toStdString();
    EXPECT_EQ(d.toPlainText(), u"ABC"_qs);

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile f(dossier.filePath(u"logo.bmp"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PngAbime());
    f.close();
    ImageLue lue;
    EXPECT_TRUE(ErreurStandard([&] { lue = LireFichierImage(f.fileName()); }).isEmpty());
    EXPECT_TRUE(lue.image.isNull());
    EXPECT_TRUE(lue.raison.contains(u"abîmées"_qs)) << lue.raison.toStdString();
    EXPECT_TRUE(LireFichierImage(dossier.path()).raison.contains(u"dossier"_qs));
}

}  // namespace
}  // namespace zel
