// The cipher of the text files: any line must decipher without a crash, and a clear line (any
// character a text file can hold) must come back unchanged from both ways of enciphering.
// The first byte chooses how the rest becomes text: Windows-1252, as read from a file, or
// UTF-16, any character at all; the seed of the enciphering's chance comes from the length.
#include <QRandomGenerator>
#include <QString>

#include "Verifications.h"
#include "interpretation/texte/Chiffre.h"
#include "services/Encodage1252.h"

namespace zel::fuzz {
namespace {

// The line without the cipher's own marks, which no text file can hold: a clear line.
QString Clair(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        if (EspacesChiffres().contains(c) || c == MarqueSouligne()) continue;
        r += c;
    }
    return r;
}

}  // namespace

QString VerifierChiffre(QByteArrayView entree) {
    if (entree.isEmpty()) return {};
    const QByteArrayView octets = entree.sliced(1);
    const QString ligne =
        (entree[0] & 1) != 0
            ? QString(reinterpret_cast<const QChar*>(octets.data()), octets.size() / 2)
            : DepuisWindows1252(octets);

    // A damaged twin: whatever it holds is deciphered into something.
    DechiffrerLigne(ligne);
    Dechiffrer(ligne);

    const QString clair = Clair(ligne);
    QRandomGenerator hasard(static_cast<quint32>(entree.size()));
    for (FormeLigne forme : {FormeLigne::Corps, FormeLigne::Reste}) {
        const QString chiffre = ChiffrerLigne(clair, forme, hasard);
        // It would be taken for a key line or the end of a section.
        if (chiffre.contains(u'_')) return u"une ligne chiffrée contient « _ »"_qs;
        const LigneDechiffree relu = DechiffrerLigne(chiffre);
        if (relu.texte != clair) return u"ChiffrerLigne ne se déchiffre pas au texte clair"_qs;
        if (!clair.isEmpty() && relu.forme != forme)
            return u"DechiffrerLigne ne retrouve pas la forme de la ligne"_qs;
    }
    if (Dechiffrer(Chiffrer(ModeChiffrer, clair, hasard)) != clair)
        return u"Chiffrer ne se déchiffre pas au texte clair"_qs;
    return {};
}

}  // namespace zel::fuzz
