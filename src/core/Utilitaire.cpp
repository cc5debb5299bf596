#include "core/Utilitaire.h"

#include "core/Lettres.h"
#include "core/Reductions.h"
#include "services/Texte.h"

namespace zel {

QString ReductionUtilitaire(const QString& texte) {
    // A pasted text may be long: the sum is kept in 64 bits.
    long long somme = 0;
    for (QChar c : SansAccents(texte)) {
        if (EstLettre(c)) {
            somme += ValeurLettre(c, false);
        } else if (c >= u'1' && c <= u'9') {
            somme += c.unicode() - u'0';
        }
    }
    const long long r1 = ReduireLong(somme, 99);
    const long long r2 = ReduireLong(r1, 9);
    if (r1 == r2) return QString::number(r2);
    return QString::number(r1) + u" = "_qs + QString::number(r2);
}

}  // namespace zel
