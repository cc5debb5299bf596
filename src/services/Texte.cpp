#include "services/Texte.h"

namespace zel {
namespace {

QChar Replier(QChar c) {
    switch (c.unicode()) {
        case u'Á': case u'À': case u'Â': case u'Ã': case u'Ä': case u'Å':
        case u'á': case u'à': case u'â': case u'ä': case u'ã': case u'å':
            return c.isUpper() ? u'A' : u'a';
        case u'É': case u'È': case u'Ê': case u'Ë':
        case u'é': case u'è': case u'ê': case u'ë':
            return c.isUpper() ? u'E' : u'e';
        case u'Í': case u'Ì': case u'Î': case u'Ï':
        case u'í': case u'ì': case u'î': case u'ï':
            return c.isUpper() ? u'I' : u'i';
        case u'Ó': case u'Ò': case u'Ô': case u'Ö': case u'Õ':
        case u'ó': case u'ò': case u'ô': case u'ö': case u'õ':
            return c.isUpper() ? u'O' : u'o';
        case u'Ú': case u'Ù': case u'Û': case u'Ü':
        case u'ú': case u'ù': case u'û': case u'ü':
            return c.isUpper() ? u'U' : u'u';
        case u'Ý': case u'Ÿ':
            return u'Y';
        case u'ý': case u'ÿ':
            return u'y';
        case u'Ç': return u'C';
        case u'ç': return u'c';
        case u'Ñ': return u'N';
        case u'ñ': return u'n';
        case u'-': return u' ';
        default: return c;
    }
}

// Upper case of one character, keeping the length (ß, ŉ and the like stay as they are).
QChar Majuscule(QChar c) {
    if (c.unicode() == u'µ') return c;  // stays in Windows-1252, as the old program did
    const QChar m = c.toUpper();
    return m;
}

}  // namespace

QString OterBlancs(const QString& t) {
    qsizetype debut = 0;
    qsizetype fin = t.size();
    while (debut < fin && t[debut] == u' ') ++debut;
    while (fin > debut && t[fin - 1] == u' ') --fin;
    return t.mid(debut, fin - debut);
}

QString SansAccents(const QString& t) {
    QString r = OterBlancs(t);
    for (qsizetype i = 0; i < r.size(); ++i) r[i] = Replier(Majuscule(r[i]));
    return r;
}

QString RemplacerTout(const QString& texte, const QString& cherche, const QString& remplace) {
    if (cherche.isEmpty()) return texte;
    QString r;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype trouve = texte.indexOf(cherche, pos, Qt::CaseSensitive);
        if (trouve < 0) break;
        r += texte.mid(pos, trouve - pos);
        r += remplace;
        pos = trouve + cherche.size();
    }
    r += texte.mid(pos);
    return r;
}

}  // namespace zel
