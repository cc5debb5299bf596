#include "interpretation/rtf/JetonsRtf.h"

#include <limits>

namespace zel::rtf {
namespace {

bool EstLettre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

Jeton Nouveau(TypeJeton type) {
    Jeton j;
    j.type = type;
    return j;
}

int ValeurHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Jeton DecoupeurRtf::Suivant() {
    const qsizetype n = source_.size();
    while (pos_ < n) {
        const char c = source_[pos_];
        switch (c) {
            case '{':
                ++pos_;
                return Nouveau(TypeJeton::OuvertureGroupe);
            case '}':
                ++pos_;
                return Nouveau(TypeJeton::FermetureGroupe);
            case '\r':
            case '\n':
                // Line breaks of the file only wrap long lines: they are not text.
                ++pos_;
                continue;
            case '\\': {
                if (pos_ + 1 >= n) {  // a lone backslash at the very end
                    pos_ = n;
                    return {};
                }
                const char s = source_[pos_ + 1];
                if (EstLettre(s)) return LireMotControle();
                if (s == '\'') {
                    pos_ += 2;
                    const int h = pos_ < n ? ValeurHex(source_[pos_]) : -1;
                    const int l = pos_ + 1 < n ? ValeurHex(source_[pos_ + 1]) : -1;
                    if (h < 0 || l < 0) {
                        // A truncated \'h: drop the escape and whatever hex digit came with it.
                        if (h >= 0) ++pos_;
                        continue;
                    }
                    pos_ += 2;
                    Jeton j = Nouveau(TypeJeton::OctetHex);
                    j.octet = static_cast<uint8_t>(h * 16 + l);
                    return j;
                }
                pos_ += 2;
                if (s == '\r' || s == '\n') {
                    // A backslash before a line break is an old spelling of \par.
                    Jeton j = Nouveau(TypeJeton::MotControle);
                    j.octets = QByteArrayView("par", 3);
                    return j;
                }
                Jeton j = Nouveau(TypeJeton::Symbole);
                j.symbole = s;
                return j;
            }
            default: {
                const qsizetype debut = pos_;
                while (pos_ < n) {
                    const char t = source_[pos_];
                    if (t == '\\' || t == '{' || t == '}' || t == '\r' || t == '\n') break;
                    ++pos_;
                }
                Jeton j = Nouveau(TypeJeton::Texte);
                j.octets = source_.sliced(debut, pos_ - debut);
                return j;
            }
        }
    }
    return {};
}

Jeton DecoupeurRtf::LireMotControle() {
    const qsizetype n = source_.size();
    const qsizetype debut = ++pos_;  // after the backslash
    while (pos_ < n && EstLettre(source_[pos_])) ++pos_;
    Jeton j = Nouveau(TypeJeton::MotControle);
    j.octets = source_.sliced(debut, pos_ - debut);
    bool negatif = false;
    if (pos_ + 1 < n && source_[pos_] == '-' && EstChiffre(source_[pos_ + 1])) {
        negatif = true;
        ++pos_;
    }
    if (pos_ < n && EstChiffre(source_[pos_])) {
        // Every digit belongs to the word, however many there are; the value saturates so
        // that a forged number cannot overflow.
        int64_t v = 0;
        while (pos_ < n && EstChiffre(source_[pos_])) {
            if (v <= std::numeric_limits<int32_t>::max()) v = v * 10 + (source_[pos_] - '0');
            ++pos_;
        }
        if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
        j.parametre = static_cast<int32_t>(negatif ? -v : v);
        j.aParametre = true;
    }
    if (pos_ < n && source_[pos_] == ' ') ++pos_;  // the blank that ends a word is not text
    if (j.octets == QByteArrayView("bin")) {
        // \binN: N raw bytes follow, which may hold braces and backslashes.
        const qsizetype reste = n - pos_;
        const qsizetype taille = j.parametre > 0 ? std::min<qsizetype>(j.parametre, reste) : 0;
        Jeton b = Nouveau(TypeJeton::Binaire);
        b.octets = source_.sliced(pos_, taille);
        pos_ += taille;
        return b;
    }
    return j;
}

}  // namespace zel::rtf
