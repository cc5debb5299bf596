#include "services/Encodage1252.h"

#include <array>
#include <cstdint>
#include <cstring>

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

QString DepuisWindows1252(QByteArrayView octets) {
    // Windows-1252 is Latin-1 except for the bytes 0x80..0x9F. French text holds few of them
    // (a typographic apostrophe, a dash), so the text is made by Qt's Latin-1 conversion and
    // only those bytes are put right. They are looked for eight bytes at a time: a word with
    // none of them is passed over in a few operations.
    QString texte = QString::fromLatin1(octets);
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const qsizetype n = octets.size();
    char16_t* d = nullptr;
    const auto corriger = [&](qsizetype debut, qsizetype fin) {
        for (qsizetype i = debut; i < fin; ++i) {
            if ((o[i] & 0xE0) != 0x80) continue;
            if (!d) d = reinterpret_cast<char16_t*>(texte.data());
            d[i] = kPlage80[o[i] - 0x80];
        }
    };
    constexpr std::uint64_t kUns = 0x0101010101010101ULL;
    constexpr std::uint64_t kHauts = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t mot;
        std::memcpy(&mot, o + i, sizeof mot);
        // A byte of the range has its three high bits at 100: after the mask and the xor it is
        // zero, and a zero byte is what the classic test below finds.
        const std::uint64_t x = (mot & 0xE0E0E0E0E0E0E0E0ULL) ^ kHauts;
        if (((x - kUns) & ~x & kHauts) != 0) corriger(i, i + 8);
    }
    corriger(i, n);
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
