/*
 * Checks one line of an author's source against the French typography the program's texts keep.
 * TexteVisible first reduces a marked-up line to what the reader will see, so markup characters
 * never count as punctuation. DefautTypographie then walks that visible text and returns the
 * French message for the first fault it meets, or an empty string when there is none. Definition
 * lines are plain text and skip the stripping.
 */
#include "Typographie.h"

namespace zel::textes {
namespace {

// The marks that take a non-breaking space in front of them.
bool DemandeEspaceAvant(QChar c) {
    // The closing « » » is listed with the other marks because it takes its non-breaking space
    // before it; the opening « « » is checked separately, for the space after it.
    return c == u';' || c == u':' || c == u'!' || c == u'?' || c == u'»';
}

// Wraps a character in French quotes for the messages, with ordinary spaces: '?' gives "« ? »".
QString Nom(QChar c) {
    return u"« "_qs + c + u" »"_qs;
}

}  // namespace

QString TexteVisible(QStringView ligne) {
    QString t;
    qsizetype i = 0;
    // The leading "@" word is dropped together with the first space after it; with no space at
    // all, the whole line is that word and nothing visible is left.
    if (ligne.startsWith(u'@')) {
        const qsizetype fin = ligne.indexOf(u' ');
        i = fin < 0 ? ligne.size() : fin + 1;
    }
    for (; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        const QChar suivant = i + 1 < ligne.size() ? ligne[i + 1] : QChar();
        // The backslash is dropped and the next character is kept as text, so "\*" reads "*" and
        // is not taken as markup. A backslash at the very end has no next character and is kept as
        // it stands.
        if (c == u'\\' && !suivant.isNull()) {
            t += suivant;
            ++i;
        } else if ((c == u'*' && suivant == u'*') || (c == u'_' && suivant == u'_')) {
            ++i;
        } else if (c == u'*') {
            continue;
        } else if (c == u'|' && i + 2 < ligne.size()) {
            t += u'0';
            i += 2;
        } else {
            t += c;
        }
    }
    return t;
}

QString DefautTypographie(QStringView ligne, bool definition) {
    const QString t = definition ? ligne.toString() : TexteVisible(ligne);
    // Tested on the raw line, because TexteVisible has already turned the placeholder into "0" in
    // t.
    if (!definition && ligne.contains(u"|45"_qs)) {
        return u"« |45 » donne le mois et l’année en chiffres (« 7/2025 »), qui ne se lisent "
               u"pas dans une phrase : nommez le moment (« jusqu’à votre anniversaire »)"_qs;
    }
    // Only the first fault is returned, so correcting it can bring the next one to light on the
    // following run.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const QChar avant = i > 0 ? t[i - 1] : QChar();
        const QChar apres = i + 1 < t.size() ? t[i + 1] : QChar();
        if (c == u'\'') {
            return u"apostrophe droite « ' » : écrivez l’apostrophe typographique « ’ »"_qs;
        }
        if (c == u'"') {
            return u"guillemets droits « \" » : écrivez les guillemets français « » (avec "
                   u"leurs espaces insécables)"_qs;
        }
        if (DemandeEspaceAvant(c)) {
            if (avant == EspaceInsecable) continue;
            // Clock times and ratios ("10:30"), a doubled mark ("?!"), an address ("://").
            if (c == u':' && ((avant.isDigit() && apres.isDigit()) || apres == u'/')) continue;
            if ((c == u'!' || c == u'?') && (avant == u'!' || avant == u'?')) continue;
            // A null character before the mark means it opens the visible text.
            if (avant.isNull()) {
                return u"la ligne commence par "_qs + Nom(c) +
                       u" : joint à la ligne précédente, il suivrait une espace ordinaire, "
                       u"où la ligne peut se couper ; gardez-le sur la ligne du mot qu’il suit, "
                       u"après une espace insécable"_qs;
            }
            if (avant == u' ') {
                return u"espace ordinaire devant "_qs + Nom(c) +
                       u" : la ligne imprimée pourrait commencer par lui ; écrivez une espace "
                       u"insécable (U+00A0)"_qs;
            }
            return u"il manque une espace insécable (U+00A0) devant "_qs + Nom(c);
        }
        // At the end of the line apres is null, which gives the "missing" message rather than the
        // "ordinary space" one.
        if (c == u'«' && apres != EspaceInsecable) {
            return apres == u' ' ? u"espace ordinaire après « « » : écrivez une espace "
                                   u"insécable (U+00A0)"_qs
                                 : u"il manque une espace insécable (U+00A0) après « « »"_qs;
        }
    }
    // An empty string means the line has no fault.
    return {};
}

}  // namespace zel::textes
