/*
 * Text helpers used throughout the program: trimming of spaces, accent folding for comparisons,
 * line splitting, literal replacement and the reading of a number at the start of a text.
 * SansAccents runs Majuscule and then the private Replier on each character in turn. ValeurTexte
 * first drops the ignored blanks, then reads "&H"/"&O" digits through ValeurBase, or a decimal
 * prefix that it checks by hand before std::from_chars converts it.
 */
#include "services/Texte.h"

#include "services/Encodage1252.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace zel {
namespace {

// Gives the base letter of an accented Latin letter, keeping its case, and turns a hyphen into a
// space. Any other character comes back unchanged, so the length never changes.
QChar Replier(QChar c) {
    switch (c.unicode()) {
        case u'Á':
        case u'À':
        case u'Â':
        case u'Ã':
        case u'Ä':
        case u'Å':
        case u'á':
        case u'à':
        case u'â':
        case u'ä':
        case u'ã':
        case u'å':
            return c.isUpper() ? u'A' : u'a';
        case u'É':
        case u'È':
        case u'Ê':
        case u'Ë':
        case u'é':
        case u'è':
        case u'ê':
        case u'ë':
            return c.isUpper() ? u'E' : u'e';
        case u'Í':
        case u'Ì':
        case u'Î':
        case u'Ï':
        case u'í':
        case u'ì':
        case u'î':
        case u'ï':
            return c.isUpper() ? u'I' : u'i';
        case u'Ó':
        case u'Ò':
        case u'Ô':
        case u'Ö':
        case u'Õ':
        case u'ó':
        case u'ò':
        case u'ô':
        case u'ö':
        case u'õ':
            return c.isUpper() ? u'O' : u'o';
        case u'Ú':
        case u'Ù':
        case u'Û':
        case u'Ü':
        case u'ú':
        case u'ù':
        case u'û':
        case u'ü':
            return c.isUpper() ? u'U' : u'u';
        case u'Ý':
        case u'Ÿ':
            return u'Y';
        case u'ý':
        case u'ÿ':
            return u'y';
        case u'Ç':
            return u'C';
        case u'ç':
            return u'c';
        case u'Ñ':
            return u'N';
        case u'ñ':
            return u'n';
        case u'-':
            return u' ';
        default:
            return c;
    }
}

}  // namespace

QChar Majuscule(QChar c) {
    const QChar m = c.toUpper();
    // The capital is taken when Windows-1252 can hold it, or when the original could not be held
    // anyway. Only a representable letter with an unrepresentable capital keeps its original form.
    return RepresentableEnWindows1252(m) || !RepresentableEnWindows1252(c) ? m : c;
}

QString OterBlancs(const QString& t) {
    qsizetype debut = 0;
    qsizetype fin = t.size();
    while (debut < fin && t[debut] == u' ') ++debut;
    while (fin > debut && t[fin - 1] == u' ') --fin;
    // A text of spaces only brings debut up to fin and gives an empty result. Tabs and line breaks
    // are kept.
    return t.mid(debut, fin - debut);
}

QString SansAccents(const QString& t) {
    QString r = OterBlancs(t);
    // Capitalising before folding means Replier sees capitals: "é" becomes "É" and then "E".
    for (qsizetype i = 0; i < r.size(); ++i) r[i] = Replier(Majuscule(r[i]));
    return r;
}

QStringList DecouperLignes(const QString& texte) {
    QStringList lignes;
    const qsizetype n = texte.size();
    const QChar* d = texte.constData();
    qsizetype debut = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c != u'\r' && c != u'\n') continue;
        lignes.append(texte.mid(debut, i - debut));
        // CR LF counts as one break: "a\r\nb" gives "a","b", while "a\r\rb" gives "a","","b".
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
        debut = i + 1;
    }
    // Only a non-empty tail is added. That is why "a\n" gives one line and an empty text gives
    // none.
    if (debut < n) lignes.append(texte.mid(debut));
    return lignes;
}

QString RemplacerTout(const QString& texte, const QString& cherche, const QString& remplace) {
    // An empty pattern would match at every position without moving forward, so the text is
    // returned unchanged.
    if (cherche.isEmpty()) return texte;
    QString r;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype trouve = texte.indexOf(cherche, pos, Qt::CaseSensitive);
        if (trouve < 0) break;
        r += texte.mid(pos, trouve - pos);
        r += remplace;
        // The search resumes in the source after the match, so inserted text is never searched
        // again. For example, "aa" with "a" replaced by "aa" gives "aaaa".
        pos = trouve + cherche.size();
    }
    r += texte.mid(pos);
    return r;
}

}  // namespace zel

namespace zel {
namespace {

bool EstBlancIgnore(QChar c) {
    // Only these three are skipped. Any other character, a carriage return included, ends the
    // number, or makes it 0 when it comes first.
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Hexadecimal or octal digits after "&H" / "&O". Like the old readers, up to four digits
// make a 16-bit value and up to eight a 32-bit one, so "&HFFFF" reads as -1.
double ValeurBase(const QString& chiffres, int base) {
    unsigned long long v = 0;
    int compte = 0;
    for (QChar c : chiffres) {
        const char16_t u = c.toUpper().unicode();
        const int d = (u >= u'0' && u <= u'9')   ? u - u'0'
                      : (u >= u'A' && u <= u'F') ? u - u'A' + 10
                                                 : -1;
        // The first character that is not a digit of the base ends the digits, so "&O18" reads
        // only "1".
        if (d < 0 || d >= base) break;
        // Past 64 bits the value is no longer exact; it only has to stay finite.
        if (compte < (base == 16 ? 16 : 21)) {
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        }
        ++compte;
    }
    // No digit at all, as in "&H" or "&HZ", gives 0.
    if (compte == 0) return 0;
    // For octal, six digits make a 16-bit value and eleven a 32-bit one: "&O177777" and
    // "&O37777777777" both give -1.
    const bool court = base == 16 ? compte <= 4 : compte <= 6;
    const bool entier32 = base == 16 ? compte <= 8 : compte <= 11;
    // The digit count chooses the width, not the value: "&HFFFF" is -1, but "&H0FFFF" has five
    // digits and gives 65535.
    if (court && v <= 0xFFFFULL) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (entier32 && v <= 0xFFFFFFFFULL) return static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<double>(v);
}

}  // namespace

double ValeurTexte(const QString& t) {
    QString s;
    s.reserve(t.size());
    for (QChar c : t) {
        if (!EstBlancIgnore(c)) s.append(c);
    }
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar prefixe = s[1].toUpper();
        if (prefixe == u'H') return ValeurBase(s.mid(2), 16);
        if (prefixe == u'O') return ValeurBase(s.mid(2), 8);
        // An "&" followed by anything but H or O is not a number, so "&123" gives 0.
        return 0;
    }
    // The longest prefix that is a decimal number, in plain ASCII for the parser.
    std::string nombre;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        nombre += static_cast<char>(s[i++].unicode());
    bool chiffres = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        nombre += static_cast<char>(s[i++].unicode());
        chiffres = true;
    }
    if (i < s.size() && s[i] == u'.') {
        nombre += '.';
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            nombre += static_cast<char>(s[i++].unicode());
            chiffres = true;
        }
    }
    // A sign or a point alone, as in "-" or ".", gives 0, while "5." and ".5" are numbers.
    if (!chiffres) return 0;
    // D is read like E, so "1D3" gives 1000. An exponent letter without digits is left out, so
    // "2E" reads 2.
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        std::string exposant = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exposant += static_cast<char>(s[j++].unicode());
        bool chiffresExposant = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exposant += static_cast<char>(s[j++].unicode());
            chiffresExposant = true;
        }
        if (chiffresExposant) nombre += exposant;
    }
    // std::from_chars does not accept a leading plus sign. A lone "+" never reaches this line
    // because digits are required.
    if (nombre.front() == '+') nombre.erase(0, 1);
    double valeur = 0;
    const auto r = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
    // Out of range, "1E999" gives the largest double, "-1E999" its negative, and "1E-999" gives 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest value a caller can still use.
        const bool negatif = nombre.front() == '-';
        const bool petit = nombre.find("e-") != std::string::npos;
        if (petit) return 0;
        return negatif ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    // Any other failure of the parser gives 0.
    return r.ec == std::errc() ? valeur : 0;
}

}  // namespace zel
