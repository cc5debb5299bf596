/*
 * Checks picture bytes before Qt's decoder sees them, then decodes them from memory or from a
 * file. DefautPng walks the PNG chunks, checking each checksum, the header fields and the chunk
 * order, and gathers the IDAT data; VerifierDonneesPng then inflates that data and counts its rows
 * pass by pass. DefautJpeg only checks the start and end markers. LireImage picks the check from
 * the format the reader detects, refuses a picture larger than pixelsMax using its header size,
 * then decodes it, and LireFichierImage feeds a whole file to LireImage. Each failure comes back
 * as a French reason with a null image.
 */
#include "interpretation/rtf/ImagesLues.h"

#include <zlib.h>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <array>
#include <cerrno>

#include "services/FichiersOrdinaires.h"
#include "services/RaisonsSysteme.h"

namespace zel {
namespace {

// PNG stores its integers big-endian: the bytes 00 00 01 00 read as 256. The caller must keep i +
// 3 inside the view.
quint32 Lire32(QByteArrayView o, qsizetype i) {
    return quint32(uchar(o[i])) << 24 | quint32(uchar(o[i + 1])) << 16 |
           quint32(uchar(o[i + 2])) << 8 | quint32(uchar(o[i + 3]));
}

// Bits per pixel of a PNG colour type at a bit depth; 0 when the pair is not allowed.
int BitsParPixel(int genre, int profondeur) {
    const auto parmi = [profondeur](std::initializer_list<int> permises) {
        for (int p : permises)
            if (p == profondeur) return true;
        return false;
    };
    switch (genre) {
        case 0:  // grey
            return parmi({1, 2, 4, 8, 16}) ? profondeur : 0;
        case 3:  // palette
            return parmi({1, 2, 4, 8}) ? profondeur : 0;
        case 2:  // RGB
            // An RGB picture at 16 bits per sample gives 3 × 16 = 48 bits per pixel.
            return parmi({8, 16}) ? 3 * profondeur : 0;
        case 4:  // grey and alpha
            return parmi({8, 16}) ? 2 * profondeur : 0;
        case 6:  // RGBA
            return parmi({8, 16}) ? 4 * profondeur : 0;
        default:
            return 0;
    }
}

// Inflates the image data and checks that it holds every row, each starting with a known
// filter. The rows are counted as they come, so nothing is kept but a small window.
QString VerifierDonneesPng(const QByteArray& idat, quint32 largeur, quint32 hauteur, int bits,
                           bool entrelace) {
    // The rows of each pass: the whole picture, or the seven reduced pictures of Adam7.
    struct Passe {
        int x0, y0, dx, dy;
    };
    static constexpr std::array<Passe, 7> kAdam7{{{0, 0, 8, 8},
                                                  {4, 0, 8, 8},
                                                  {0, 4, 4, 8},
                                                  {2, 0, 4, 4},
                                                  {0, 2, 2, 4},
                                                  {1, 0, 2, 2},
                                                  {0, 1, 1, 2}}};
    std::vector<std::pair<quint64, quint64>> lignes;  // (rows, bytes per row with the filter)
    // A row is its filter byte followed by its pixels rounded up to whole bytes. For example, 10
    // pixels at 1 bit take 1 + (10 + 7) / 8 = 3 bytes.
    const auto octetsLigne = [bits](quint64 pixels) { return 1 + (pixels * bits + 7) / 8; };
    if (!entrelace) {
        lignes.emplace_back(hauteur, octetsLigne(largeur));
    } else {
        for (const Passe& p : kAdam7) {
            // This counts the columns x0, x0+dx, … that lie below largeur. With largeur 10 and the
            // pass {4,0,8,8}, (10 − 4 + 7) / 8 = 1 column, which is x = 4. A pass with no pixel
            // has no rows in the stream, so it is not listed.
            const quint64 l = largeur > quint32(p.x0) ? (largeur - p.x0 + p.dx - 1) / p.dx : 0;
            const quint64 h = hauteur > quint32(p.y0) ? (hauteur - p.y0 + p.dy - 1) / p.dy : 0;
            if (l > 0 && h > 0) lignes.emplace_back(h, octetsLigne(l));
        }
    }

    z_stream flux{};
    if (inflateInit(&flux) != Z_OK) return u"la mémoire manque"_qs;
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(idat.constData()));
    flux.avail_in = static_cast<uInt>(idat.size());
    std::array<Bytef, 16384> tampon;
    size_t passe = 0;
    quint64 ligne = 0, dansLigne = 0;
    QString defaut;
    // The whole stream is read, up to its checksum: the decoder checks it too.
    for (;;) {
        flux.next_out = tampon.data();
        flux.avail_out = static_cast<uInt>(tampon.size());
        const int r = inflate(&flux, Z_NO_FLUSH);
        // Z_BUF_ERROR only means this call made no progress; whether the input is really used up
        // is decided further down, once nothing was produced.
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) {
            defaut = u"les données compressées de l'image sont abîmées"_qs;
            break;
        }
        const size_t produits = tampon.size() - flux.avail_out;
        size_t i = 0;
        // The output is walked byte by byte. dansLigne is the position within the row, ligne is
        // the row within the pass and passe is the entry of lignes. A byte at position 0 is the
        // row's filter type, and only 0 to 4 are known.
        for (; i < produits && passe < lignes.size(); ++i) {
            if (dansLigne == 0 && tampon[i] > 4) {
                defaut = u"une ligne de l'image a un filtre inconnu"_qs;
                break;
            }
            if (++dansLigne == lignes[passe].second) {
                dansLigne = 0;
                if (++ligne == lignes[passe].first) {
                    ligne = 0;
                    ++passe;
                }
            }
        }
        // More rows than the picture has: the decoder would complain of it.
        if (defaut.isEmpty() && i < produits) defaut = u"l'image contient trop de données"_qs;
        if (!defaut.isEmpty() || r == Z_STREAM_END) break;
        // No output and no input left before Z_STREAM_END means the compressed stream was cut
        // short.
        if (produits == 0 && flux.avail_in == 0) {
            defaut = u"l'image est incomplète"_qs;
            break;
        }
    }
    inflateEnd(&flux);
    // The stream ended cleanly, but before every row of every pass had come.
    if (defaut.isEmpty() && passe < lignes.size()) defaut = u"l'image est incomplète"_qs;
    return defaut;
}

// JPEG data runs from its start marker to its end marker; the decoder complains of a file cut
// short or that is not JPEG at all.
QString DefautJpeg(QByteArrayView octets) {
    if (octets.size() < 4 || uchar(octets[0]) != 0xFF || uchar(octets[1]) != 0xD8 ||
        uchar(octets[2]) != 0xFF)
        return u"ce n'est pas une image JPEG"_qs;
    // Some writers leave padding after the end marker.
    qsizetype fin = octets.size();
    // At least two bytes are kept, so the end-marker test below never reads before the start of
    // the data.
    while (fin > 2 &&
           (octets[fin - 1] == '\0' || octets[fin - 1] == '\n' || octets[fin - 1] == '\r'))
        --fin;
    if (fin < 4 || uchar(octets[fin - 2]) != 0xFF || uchar(octets[fin - 1]) != 0xD9)
        return u"l'image JPEG est incomplète"_qs;
    return {};
}

}  // namespace

QString DefautPng(QByteArrayView o) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (o.size() < 8 || o.first(8) != QByteArrayView(kSignature, 8))
        return u"ce n'est pas une image PNG"_qs;
    qsizetype i = 8;
    bool entete = false, palette = false, finVue = false;
    quint32 largeur = 0, hauteur = 0;
    int genre = 0, bits = 0;
    bool entrelace = false;
    QByteArray idat;
    while (!finVue) {
        // Every chunk needs at least 12 bytes: its length, its type and its CRC around the data.
        if (o.size() - i < 12) return u"l'image PNG est incomplète"_qs;
        const quint32 longueur = Lire32(o, i);
        // Lengths are limited to 2³¹ − 1. The sum is done in 64 bits so that a huge length cannot
        // wrap around and pass the test.
        if (longueur > 0x7FFFFFFFu || quint64(longueur) + 12 > quint64(o.size() - i))
            return u"l'image PNG est incomplète"_qs;
        const QByteArrayView type = o.sliced(i + 4, 4);
        const QByteArrayView donnees = o.sliced(i + 8, longueur);
        const quint32 attendu = Lire32(o, i + 8 + longueur);
        // The CRC covers the type and the data but not the length field.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
        if (crc32(crc, reinterpret_cast<const Bytef*>(donnees.data()), longueur) != attendu)
            return u"une somme de contrôle de l'image PNG est fausse"_qs;
        for (char c : type)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return u"l'image PNG contient un bloc invalide"_qs;
        // IHDR must be the first chunk; every later chunk relies on the width, height and colour
        // type it sets.
        if (!entete && type != "IHDR") return u"l'image PNG n'a pas d'en-tête"_qs;
        if (type == "IHDR") {
            if (entete || longueur != 13) return u"l'en-tête de l'image PNG est invalide"_qs;
            entete = true;
            largeur = Lire32(donnees, 0);
            hauteur = Lire32(donnees, 4);
            const int profondeur = uchar(donnees[8]);
            genre = uchar(donnees[9]);
            bits = BitsParPixel(genre, profondeur);
            // Interlace method 1 is Adam7; any value above 1 is refused just below.
            entrelace = donnees[12] == 1;
            if (largeur == 0 || hauteur == 0 || largeur > 0x7FFFFFFFu || hauteur > 0x7FFFFFFFu ||
                bits == 0 || donnees[10] != 0 || donnees[11] != 0 || uchar(donnees[12]) > 1)
                return u"l'en-tête de l'image PNG est invalide"_qs;
        } else if (type == "PLTE") {
            // A palette holds from 1 to 256 entries of 3 bytes each and must come before the first
            // IDAT.
            if (longueur == 0 || longueur % 3 != 0 || longueur > 768 || !idat.isEmpty())
                return u"la palette de l'image PNG est invalide"_qs;
            palette = true;
        } else if (type == "IDAT") {
            // A palette picture (colour type 3) must have received PLTE before any of its data.
            if (genre == 3 && !palette) return u"l'image PNG n'a pas de palette"_qs;
            // The IDAT chunks are consecutive pieces of one zlib stream, so they are joined before
            // inflating.
            idat.append(donnees.data(), donnees.size());
        } else if (type == "IEND") {
            finVue = true;
        } else if (type[0] >= 'A' && type[0] <= 'Z') {
            return u"l'image PNG contient un bloc indispensable inconnu"_qs;
        }
        i += 12 + longueur;
    }
    if (idat.isEmpty()) return u"l'image PNG n'a pas de données"_qs;
    return VerifierDonneesPng(idat, largeur, hauteur, bits, entrelace);
}

ImageLue LireImage(const QByteArray& donnees, const QByteArray& format, qint64 pixelsMax) {
    ImageLue r;
    if (donnees.isEmpty()) {
        r.raison = u"l'image est vide"_qs;
        return r;
    }
    QByteArray copie = donnees;  // the buffer reads a non-const array
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, format);
    // With no format given, the type is found by probing the bytes.
    if (format.isEmpty()) lecteur.setDecideFormatFromContent(true);
    const QByteArray genre = lecteur.format().toLower();
    if (genre.isEmpty()) {
        r.raison = u"le format de l'image est inconnu"_qs;
        return r;
    }
    if (genre == "png")
        r.raison = DefautPng(donnees);
    else if (genre == "jpeg" || genre == "jpg")
        r.raison = DefautJpeg(donnees);
    if (!r.raison.isEmpty()) return r;
    const QSize taille = lecteur.size();
    // When the header gives no valid size this test is skipped and decoding goes ahead. For
    // example, 5000 × 4000 = 20,000,000 pixels exceeds the default 16,777,216, so such a picture
    // is refused without being decoded.
    if (taille.isValid() && qint64(taille.width()) * taille.height() > pixelsMax) {
        r.raison = u"l'image est trop grande"_qs;
        return r;
    }
    r.image = lecteur.read();
    if (r.image.isNull()) r.raison = u"l'image est abîmée ou d'un format non pris en charge"_qs;
    return r;
}

ImageLue LireFichierImage(const QString& chemin, qint64 pixelsMax) {
    QFile fichier;
    if (QString raison = OuvrirEnLecture(fichier, chemin); !raison.isEmpty()) return {{}, raison};
    // errno is cleared so that RaisonFichier sees only an error left by this read.
    errno = 0;
    const QByteArray donnees = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return {{}, RaisonFichier(fichier, false, errno)};
    return LireImage(donnees, {}, pixelsMax);
}

}  // namespace zel
