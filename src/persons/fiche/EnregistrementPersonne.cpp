/*
 * Converts a Person to and from its fixed record: a 2-byte entry type, then the name fields
 * space-padded to LongueurNom bytes, then eleven 2-byte integers, each low byte first. The decoder
 * reads seven names at fixed offsets.
 */
#include "persons/fiche/EnregistrementPersonne.h"

#include "services/Encodage1252.h"

namespace zel {
namespace {

void EcrireEntier(QByteArray& o, int16_t v) {
    // Going through uint16_t makes the shift well defined, so -2 is written as FE FF.
    const auto u = static_cast<uint16_t>(v);
    o.append(static_cast<char>(u & 0xFF));
    o.append(static_cast<char>(u >> 8));
}

int16_t LireEntier(const QByteArray& o, int position) {
    // Each byte is read as unsigned so that 0x80 and above are not sign-extended. FE FF reads back
    // as 0xFFFE, which is -2.
    const auto bas = static_cast<unsigned char>(o[position]);
    const auto haut = static_cast<unsigned char>(o[position + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(bas | (haut << 8)));
}

}  // namespace

QByteArray EncoderPersonne(const Person& p) {
    QByteArray o;
    o.reserve(TailleEnregistrement);
    EcrireEntier(o, p.TypeSaisie);
    for (const QString& nom : p.Noms) {
        QByteArray champ = VersWindows1252(nom.left(LongueurNom));
        // Padding with spaces and truncating keeps every name field exactly LongueurNom bytes, so
        // the later fields stay at their offsets.
        champ = champ.leftJustified(LongueurNom, ' ', true);
        o.append(champ);
    }
    for (int16_t v : {p.JourNaissance, p.MoisNaissance, p.AnneeNaissance, p.JourPrevision,
                      p.MoisPrevision, p.AnneePrevision, p.Enregistre, p.AnDebutCycles,
                      p.AnFinCycles, p.AnDebutAnnees, p.AnFinAnnees}) {
        EcrireEntier(o, v);
    }
    return o;
}

std::optional<Person> DecoderPersonne(const QByteArray& o) {
    if (o.size() < TailleEnregistrement) return std::nullopt;
    Person p;
    p.TypeSaisie = LireEntier(o, 0);
    for (int i = 0; i < 7; ++i) {
        p.Noms[static_cast<size_t>(i)] = DepuisWindows1252(o.mid(2 + i * LongueurNom, LongueurNom));
    }
    // 352 is 2 + 7 × 50, just past the names; the eleven integers then end at 374.
    int position = 352;
    for (int16_t* v : {&p.JourNaissance, &p.MoisNaissance, &p.AnneeNaissance, &p.JourPrevision,
                       &p.MoisPrevision, &p.AnneePrevision, &p.Enregistre, &p.AnDebutCycles,
                       &p.AnFinCycles, &p.AnDebutAnnees, &p.AnFinAnnees}) {
        *v = LireEntier(o, position);
        position += 2;
    }
    return p;
}

}  // namespace zel
