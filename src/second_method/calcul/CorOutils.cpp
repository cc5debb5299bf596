#include "second_method/calcul/CorOutils.h"

#include <cstring>

#include "core/Lettres.h"
#include "core/Reductions.h"
#include "services/Texte.h"

namespace zel {

qint64 fnre(qint64 n) {
    // n mod 9 with 0 read as 9 is the digit sum taken down to one digit.
    return ReduireLong(n, 9);
}

qint64 ReduireGardant11(qint64 n) {
    const qint64 s = SommeChiffres(n);
    return s == 11 ? 11 : fnre(s);
}

QString ValeurToStr(qint64 n) {
    return n == 0 ? QString() : QString::number(n);
}

QString FormeStr(qint64 n) {
    return n >= 0 ? u' ' + QString::number(n) : QString::number(n);
}

QString PlierNom(const QString& nom) {
    QString r = nom.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        // The shared accent folding trims blanks and turns hyphens into blanks; a name of
        // this method keeps both where they are, so only other characters go through it.
        if (c == u' ' || c == u'-') continue;
        const QString plie = SansAccents(QString(c));
        if (plie.size() == 1) r[i] = plie[0];
    }
    return r;
}

QString SaisieEnMajuscules(const QString& texte) {
    QString r = texte;
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r[i].isLetter()) r[i] = Majuscule(r[i]);
    }
    return r;
}

int ValeurCor(QChar c) {
    return EstLettre(c) ? ValeurLettre(c, false) : 0;
}

bool EstVoyelleCor(QChar c) {
    return EstLettre(c) && EstVoyelle(c);
}

bool LettreDuPlan(QChar lettre, int plan) {
    if (!EstLettre(lettre) || plan < 0 || plan >= NombrePlansCor) return false;
    return std::strchr(LettresPlansCor[static_cast<size_t>(plan)],
                       static_cast<char>(lettre.unicode())) != nullptr;
}

}  // namespace zel
