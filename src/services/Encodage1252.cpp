#include "services/Encodage1252.h"

#include <array>

namespace zel {
namespace {

// Bytes 0x80..0x9F; the other bytes are the same code point in Latin-1.
constexpr std::array<char16_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Byte for one character, or -1.
int OctetDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i) {
        if (kPlage80[i] == c) return 0x80 + i;
    }
    return -1;
}

}  // namespace

QString DepuisWindows1252(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    for (char o : octets) {
        const auto b = static_cast<unsigned char>(o);
        texte.append(QChar(b >= 0x80 && b < 0xA0 ? kPlage80[b - 0x80] : char16_t(b)));
    }
    return texte;
}

QByteArray VersWindows1252(const QString& texte, int* nonRepresentes) {
    QByteArray octets;
    octets.reserve(texte.size());
    int manques = 0;
    for (QChar c : texte) {
        const int b = OctetDe(c.unicode());
        if (b < 0) {
            ++manques;
            octets.append('?');
        } else {
            octets.append(static_cast<char>(b));
        }
    }
    if (nonRepresentes) *nonRepresentes = manques;
    return octets;
}

bool RepresentableEnWindows1252(const QString& texte) {
    for (QChar c : texte) {
        if (!RepresentableEnWindows1252(c)) return false;
    }
    return true;
}

bool RepresentableEnWindows1252(QChar c) {
    return OctetDe(c.unicode()) >= 0;
}

}  // namespace zel
