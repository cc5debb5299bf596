#include "second_method/calcul/CorGrilleKarmique.h"

#include "core/Reductions.h"
#include "second_method/calcul/CorOutils.h"
#include "services/Encodage1252.h"

namespace zel {

int ValeurKarmique(QChar c) {
    // The person files hold Windows-1252: a character it has no byte for is stored as "?",
    // which is below "A" and so counts nothing.
    const QByteArray octet = VersWindows1252(QString(c));
    const int code = octet.size() == 1 ? static_cast<unsigned char>(octet[0]) : 0;
    if (code < 'A') return 0;
    return Reduire(code - 64, 9);
}

CorGrilleKarmique GrilleKarmique(const QString& nom, const QString& prenomUsuel, qint64 jour,
                                 qint64 mois, qint64 annee) {
    CorGrilleKarmique g;
    for (const QString& texte : {nom, prenomUsuel}) {
        for (QChar c : PlierNom(texte)) {
            const int v = ValeurKarmique(c);
            if (v >= 1 && v <= 9) ++g.GrilleKarmique[static_cast<size_t>(v - 1)];
        }
    }
    for (int n = 1; n <= 100; ++n) {
        const qint64 y = annee + n - 1;
        const int v = Reduire(jour + mois + y, 9);
        QString ap = QString::number(v);
        if (v >= 1 && v <= 9 && g.GrilleKarmique[static_cast<size_t>(v - 1)] == 0) ap += u'K';
        g.AnneesPerso << ap;
        g.ColAU << QString::number(Reduire(y, 9));
    }
    return g;
}

}  // namespace zel
