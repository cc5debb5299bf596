#pragma once
// Pictures read without the decoders' own noise: the PNG and JPEG libraries print their
// complaints about damaged data on the standard error ("libpng error: ..."), in English. The
// data is checked first, so that a damaged picture is refused here with a French reason and
// the decoder only ever sees data it can read.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace zel {

struct ImageLue {
    QImage image;    // null when the picture could not be read
    QString raison;  // why, in French, when it could not
};

// Decodes the bytes of a picture. `format` ("png", "jpeg", "bmp") is what the bytes are said
// to be; empty: found from the bytes themselves. Pictures of more than pixelsMax pixels are
// refused before they are decoded.
ImageLue LireImage(const QByteArray& donnees, const QByteArray& format = {},
                   qint64 pixelsMax = 16 * 1024 * 1024);

// Reads a picture file the same way; the reason names what went wrong with the file itself
// (missing, a folder, protected) as well.
ImageLue LireFichierImage(const QString& chemin, qint64 pixelsMax = 16 * 1024 * 1024);

// Whether the bytes are a whole PNG file the decoder reads without an error: signature,
// chunks and their checksums, header, compressed data and row filters. Empty when it is,
// else what is wrong.
QString DefautPng(QByteArrayView octets);

}  // namespace zel
