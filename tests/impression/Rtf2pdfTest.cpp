// The `zelnum rtf2pdf` command, run as a user's script would run it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "support/VolumesTest.h"

namespace zel {
namespace {

// Both paths are fixed at build time; SetUp skips every test of the fixture when nothing
// executable stands at Zelnum.
const QString Zelnum = QStringLiteral(ZEL_BIN) + u"/zelnum"_qs;
const QString Etude = QStringLiteral(ZEL_FIXTURES) + u"/impression/Etude.rtf"_qs;

// One run's outcome: statut stays -1 when the process outlives the wait or does not exit normally,
// so a test expecting 0, 1 or 2 fails instead of passing on a hang or a crash.
struct Sortie {
    int statut = -1;
    QString texte, erreur;
};

Sortie Lancer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    Sortie s;
    // After 60 seconds without an end, the default Sortie is returned, with empty texte and
    // erreur.
    if (!p.waitForFinished(60000)) return s;
    // The exit code counts only for a normal exit; a crash also gives -1.
    s.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.texte = QString::fromUtf8(p.readAllStandardOutput());
    s.erreur = QString::fromUtf8(p.readAllStandardError());
    return s;
}

class Rtf2pdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFileInfo(Zelnum).isExecutable()) GTEST_SKIP() << "zelnum n'est pas construit";
        ASSERT_TRUE(dossier.isValid());
    }
    // A fresh directory for each test, holding its PDFs, copies and links.
    QTemporaryDir dossier;
};

TEST_F(Rtf2pdf, ImprimeLeTexteSousLeBandeau) {
    const QString pdf = dossier.filePath(u"etude.pdf"_qs);
    const Sortie s = Lancer(
        Zelnum, {u"rtf2pdf"_qs, Etude, pdf, u"--titre"_qs, u"Étude de l'année"_qs, u"--logo"_qs});
    ASSERT_EQ(s.statut, 0) << s.erreur.toStdString();
    // Standard output is exactly one line: the PDF path and its page count.
    EXPECT_EQ(s.texte, pdf + u" : 3 pages\n"_qs);

    // With "-" as output, pdftotext writes to standard output and ends each page with a form feed.
    const Sortie t = Lancer(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf, u"-"_qs});
    ASSERT_EQ(t.statut, 0);
    QStringList pages = t.texte.split(u'\f');
    // The text after the last form feed is empty, so three pages split into four parts.
    pages.removeLast();  // after the last form feed
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(u"Étude de l'année"_qs));
        EXPECT_TRUE(pages[p].contains(u"Page %1"_qs.arg(p + 1)));
        EXPECT_FALSE(pages[p].contains(u"<page>"_qs));
    }
    // Windows-1252 accents of the RTF; the marker ends the first page.
    EXPECT_TRUE(pages[0].contains(u"Votre chemin de vie est le 7 : un nombre de réflexion"_qs));
    // The page marker in the RTF sends this paragraph to the second page, so it must be absent
    // from the first.
    EXPECT_FALSE(pages[0].contains(u"L'année personnelle"_qs));
    EXPECT_TRUE(pages[1].contains(u"L'année personnelle"_qs));
    EXPECT_TRUE(pages[2].contains(u"Paragraphe 40 de l'étude"_qs));
}

TEST_F(Rtf2pdf, ErreursEtArguments) {
    const QString pdf = dossier.filePath(u"x.pdf"_qs);
    // Usage errors (a missing argument, an option without its value, an unknown option) give
    // status 2; an unreadable input or an unwritable output gives 1.
    const struct {
        QStringList arguments;
        int statut;
    } cas[] = {
        {{u"rtf2pdf"_qs}, 2},
        {{u"rtf2pdf"_qs, Etude}, 2},
        {{u"rtf2pdf"_qs, Etude, pdf, u"--titre"_qs}, 2},
        {{u"rtf2pdf"_qs, Etude, pdf, u"--couleur"_qs}, 2},
        {{u"rtf2pdf"_qs, dossier.filePath(u"absent.rtf"_qs), pdf}, 1},
        {{u"rtf2pdf"_qs, Etude, dossier.filePath(u"pas/de/dossier/x.pdf"_qs)}, 1},
    };
    for (const auto& c : cas) {
        const Sortie s = Lancer(Zelnum, c.arguments);
        EXPECT_EQ(s.statut, c.statut) << c.arguments.join(u' ').toStdString();
        // Every error message carries the command's prefix, and standard output stays empty.
        EXPECT_TRUE(s.erreur.contains(u"zelnum rtf2pdf : "_qs)) << s.erreur.toStdString();
        EXPECT_TRUE(s.texte.isEmpty());
    }
    // No case leaves a PDF at this path, not even a partial one.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// An unreadable file gives an empty array, so a comparison with expected content then fails.
QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Neither the system's English nor the libraries' messages reach the user.
void SansBruit(const QString& erreur) {
    // Fragments of system error texts and of Qt and libpng diagnostics; any of them in standard
    // error fails the test.
    for (const char* bruit : {"No such", "directory", "Permission", "denied", "QPainter", "libpng",
                              "QPdf", "Returned false"})
        EXPECT_FALSE(erreur.contains(QLatin1String(bruit))) << erreur.toStdString();
}

TEST_F(Rtf2pdf, DisquePleinLAncienPdfResteEntier) {
    test::VolumeTemporaire volume(256 * 1024);
    if (!volume.ok()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const QString pdf = volume.chemin(u"etude.pdf"_qs);
    // The old PDF is written before the volume is filled, so it is already there when space runs
    // out.
    ASSERT_TRUE(Ecrire(pdf, "%PDF-1.4 l'ancien fichier"));
    volume.Remplir();
    const Sortie s = Lancer(Zelnum, {u"rtf2pdf"_qs, Etude, pdf});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreur.contains(u"le disque est plein"_qs)) << s.erreur.toStdString();
    EXPECT_TRUE(s.erreur.contains(u"l'ancien fichier est conservé"_qs));
    SansBruit(s.erreur);
    EXPECT_TRUE(s.texte.isEmpty());
    // The old file must be unchanged byte for byte after the failed run.
    EXPECT_EQ(Contenu(pdf), "%PDF-1.4 l'ancien fichier");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(volume.chemin()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"etude.pdf"_qs, u"remplissage"_qs}));
}

TEST_F(Rtf2pdf, VolumeEnLectureSeule) {
    // The test expects the read-only message for a volume made this way.
    test::VolumeTemporaire volume(64 * 1024, true);
    if (!volume.ok()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const Sortie s = Lancer(Zelnum, {u"rtf2pdf"_qs, Etude, volume.chemin(u"x.pdf"_qs)});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreur.contains(u"le volume est en lecture seule"_qs)) << s.erreur.toStdString();
    SansBruit(s.erreur);
}

// Four ways of naming the input as the output: the same path, the path through "/./", a symbolic
// link and a hard link; each must be refused with status 2 before anything is written.
TEST_F(Rtf2pdf, SortieQuiEstLEntreeRefuseeAvantToutEcriture) {
    const QString rtf = dossier.filePath(u"etude.rtf"_qs);
    ASSERT_TRUE(QFile::copy(Etude, rtf));
    const QByteArray avant = Contenu(rtf);
    const QString symbolique = dossier.filePath(u"lien.pdf"_qs);
    const QString dur = dossier.filePath(u"dur.pdf"_qs);
    ASSERT_TRUE(QFile::link(rtf, symbolique));
    // A hard link gives the same file under a second name, which a comparison of path strings
    // alone cannot see.
    ASSERT_EQ(::link(QFile::encodeName(rtf).constData(), QFile::encodeName(dur).constData()), 0);
    for (const QString& sortie : {rtf, dossier.path() + u"/./etude.rtf"_qs, symbolique, dur}) {
        SCOPED_TRACE(sortie.toStdString());
        const Sortie s = Lancer(Zelnum, {u"rtf2pdf"_qs, rtf, sortie});
        EXPECT_EQ(s.statut, 2);
        EXPECT_TRUE(s.erreur.contains(u"est le fichier RTF lui-même"_qs)) << s.erreur.toStdString();
        EXPECT_EQ(Contenu(rtf), avant);
        // The link must not be replaced by a regular file.
        EXPECT_TRUE(QFileInfo(symbolique).isSymLink());
    }
    // Only etude.rtf, lien.pdf and dur.pdf remain: no PDF or temporary file was created.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(Rtf2pdf, EntreeIllisibleNommeeEnFrancais) {
    const struct {
        QString source;
        QString raison;
    } cas[] = {
        {dossier.filePath(u"absent.rtf"_qs), u"le fichier ou son dossier n'existe pas"_qs},
        {dossier.path(), u"un dossier porte ce nom"_qs},
    };
    for (const auto& c : cas) {
        const Sortie s = Lancer(Zelnum, {u"rtf2pdf"_qs, c.source, dossier.filePath(u"x.pdf"_qs)});
        EXPECT_EQ(s.statut, 1);
        // The message quotes the path between « » and adds the reason in French.
        EXPECT_TRUE(s.erreur.contains(u"Impossible de lire le fichier « "_qs + c.source +
                                      u" » : "_qs + c.raison))
            << s.erreur.toStdString();
        SansBruit(s.erreur);
    }
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(u"x.pdf"_qs)));
}

TEST_F(Rtf2pdf, LogoAbimeSignaleSansBruit) {
    // The program reads its logo next to itself: a copy of it beside a damaged logo (PNG data
    // whose compressed part is broken, its checksum made right again).
    const QString programme = dossier.filePath(u"zelnum"_qs);
    // The copy of the program reads the damaged logo placed beside it in the temporary directory.
    ASSERT_TRUE(QFile::copy(Zelnum, programme));
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 8, x ^ y));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&tampon, "PNG"));
    // In PNG, the four bytes before the chunk type hold the data length in big-endian order, and
    // the four after the data hold a CRC computed over the type and the data.
    const qsizetype idat = png.indexOf("IDAT");
    // Only the two low bytes of the length are read, which is enough for a chunk under 65536
    // bytes.
    const int longueur = (uchar(png[idat - 2]) << 8) | uchar(png[idat - 1]);
    // The data begins at idat + 4; starting at idat + 10 leaves its first six bytes intact, and
    // every fifth byte after them is flipped, stopping four bytes before the data ends.
    for (qsizetype i = idat + 10; i < idat + longueur; i += 5) png[i] = char(png[i] ^ 0x33);
    // The CRC covers the four type bytes and the data: 4 + longueur bytes from idat.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + idat),
                            static_cast<uInt>(4 + longueur));
    // Storing the new CRC big-endian after the data lets the chunk pass its checksum, so the
    // damage shows only when the compressed data is unpacked.
    for (int k = 0; k < 4; ++k) png[idat + 4 + longueur + k] = char((crc >> (24 - 8 * k)) & 0xFF);
    ASSERT_TRUE(Ecrire(dossier.filePath(u"CorLogo2.bmp"_qs), png));

    const QString pdf = dossier.filePath(u"etude.pdf"_qs);
    const Sortie s = Lancer(programme, {u"rtf2pdf"_qs, Etude, pdf, u"--logo"_qs});
    // A damaged logo does not stop the run: status 0, a warning that names the logo, and a PDF
    // made without it.
    EXPECT_EQ(s.statut, 0) << s.erreur.toStdString();
    EXPECT_TRUE(s.erreur.contains(u"le logo"_qs)) << s.erreur.toStdString();
    EXPECT_TRUE(s.erreur.contains(u"est illisible"_qs));
    EXPECT_TRUE(s.erreur.contains(u"sans logo"_qs));
    SansBruit(s.erreur);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
}  // namespace zel
