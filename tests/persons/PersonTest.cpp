/*
 * Tests person records through the name display, the menu marks for the entry type, the
 * fixed-width name fields, the binary record layout and the entry checks. The helper builds
 * persons whose name fields are written through definirNom. The record tests round-trip through
 * EncoderPersonne and DecoderPersonne, against bytes built in memory and against a fixture file.
 * The checks run RefusPersonne on copies of one valid base person, so each case changes a single
 * field.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "persons/Contexte.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "persons/fiche/Person.h"
#include "persons/fiche/VerificationSaisie.h"
#include "support/DialoguesScriptes.h"

namespace zel {
namespace {

// A null first name skips definirNom, so field 1 keeps the NUL fill of a fresh Person; that is the
// "never written" case, not a blank one.
Person Nommee(const QString& famille, const QString& prenom, int16_t type = SaisieComplete) {
    Person p;
    p.TypeSaisie = type;
    p.definirNom(0, famille);
    if (!prenom.isNull()) p.definirNom(1, prenom);
    return p;
}

// With a width, each part is padded to that width: "Jean" and "DUPONT" each become 11 characters
// around " * ". A width never truncates, as the 3-wide company name shows. A blank first name
// drops the separator, while a missing family name keeps it.
TEST(NomPersonne, FormesDuNom) {
    const struct {
        Person personne;
        int16_t largeur;
        QString attendu;
    } cas[] = {
        {Person(), 0, QString()},  // never written: no person
        {Nommee(u"DUPONT"_qs, u"Jean"_qs), 0, u"Jean * DUPONT"_qs},
        {Nommee(u"DUPONT"_qs, u"Jean"_qs), 11, u"Jean        * DUPONT     "_qs},
        {Nommee(u"  DUPONT  "_qs, u"  Jean "_qs), 0, u"Jean * DUPONT"_qs},
        {Nommee(u"DUPONT"_qs, u"Jean"_qs, SaisieMorale), 0, u"DUPONT"_qs},
        {Nommee(u"Soleil et Lune"_qs, u"Ignoré"_qs, SaisieMorale), 3, u"Soleil et Lune"_qs},
        {Nommee(u"DUPONT"_qs, QString()), 0, u"DUPONT"_qs},
        {Nommee(u"DUPONT"_qs, u"   "_qs), 8, u"DUPONT  "_qs},
        {Nommee(QString(), u"Jean"_qs), 0, u"Jean * "_qs},
        {Nommee(u"X"_qs, u"Jean-Édouard"_qs, SaisieSimplifiee), 0, u"Jean-Édouard * X"_qs},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NomPersonne(c.largeur, c.personne), c.attendu) << c.attendu.toStdString();
    }
}

// Types 0 and 2 set the record type and check only their own menu mark. Type -1 clears both marks
// but keeps the record type. Any other value changes nothing and fires no callback. Both marks
// start checked, so every change is visible.
TEST(CocherTypeCalcul, MarquesDesMenus) {
    const struct {
        int16_t type;
        int16_t typeAvant;
        int16_t typeApres;
        bool complet, simplifie;
        int appels;
    } cas[] = {
        {0, 2, 0, true, false, 1},   {2, 0, 2, false, true, 1},
        {-1, 2, 2, false, false, 1},  // marks removed, record unchanged
        {3, 2, 2, true, true, 0},     // nothing at all
        {7, 0, 0, true, true, 0},
    };
    for (const auto& c : cas) {
        DialoguesScriptes d;
        Contexte ctx(d);
        ctx.Personnes[0].TypeSaisie = c.typeAvant;
        ctx.MenCompletCoche = true;
        ctx.MenSimplifieCoche = true;
        int appels = 0;
        ctx.surMarquesCalcul = [&] { ++appels; };
        CocherTypeCalcul(ctx, c.type);
        EXPECT_EQ(ctx.Personnes[0].TypeSaisie, c.typeApres) << c.type;
        EXPECT_EQ(ctx.MenCompletCoche, c.complet) << c.type;
        EXPECT_EQ(ctx.MenSimplifieCoche, c.simplifie) << c.type;
        EXPECT_EQ(appels, c.appels) << c.type;
    }
}

TEST(Person, NomsDesChamps) {
    Person p;
    // A fresh field is LongueurNom NULs; definirNom pads a short name and cuts a 60-character one
    // to that length.
    EXPECT_EQ(p.Noms[3], QString(LongueurNom, QChar(0)));
    p.definirNom(3, u"Élie"_qs);
    EXPECT_EQ(p.Noms[3].size(), LongueurNom);
    EXPECT_EQ(p.nom(3), u"Élie"_qs);
    p.definirNom(3, QString(60, u'a'));
    EXPECT_EQ(p.Noms[3], QString(LongueurNom, u'a'));
    p.Noms[4] = u" Ab\0cd "_qs;  // a damaged field keeps what follows its NUL
    EXPECT_EQ(p.nom(4), u"Ab\0cd"_qs);
    p.Noms[4][0] = QChar(0);  // a leading NUL: never written
    EXPECT_EQ(p.nom(4), QString());
    p.effacerNoms();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(p.Noms[static_cast<size_t>(i)], QString(LongueurNom, u' '));
        EXPECT_EQ(p.nom(i), QString());
    }
    // Index 7 is past the seven fields that effacerNoms fills, and still reads as empty.
    EXPECT_EQ(p.nom(7), QString());
}

TEST(EnregistrementPersonne, DispositionEtAllerRetour) {
    Person p;
    p.TypeSaisie = SaisieMorale;
    p.definirNom(0, u"Soleil et Lune"_qs);
    p.definirNom(2, u"Hélène"_qs);
    p.AnneeNaissance = 1984;
    p.AnFinAnnees = -2;
    const QByteArray o = EncoderPersonne(p);
    // The name fields sit 50 bytes apart (0 at 2, 1 at 52, 2 at 102). Padding is spaces after a
    // written name and NULs in an unwritten one. é and è take one byte each.
    ASSERT_EQ(o.size(), TailleEnregistrement);
    EXPECT_EQ(o.mid(0, 2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(o.mid(2, 6), QByteArray("Soleil"));
    EXPECT_EQ(o[51], ' ');
    EXPECT_EQ(o[52], '\0');  // first name never written
    EXPECT_EQ(o.mid(102, 7), QByteArray("H\xe9l\xe8ne "));
    // The year 1984 (0x07C0) and the value -2 are stored as little-endian 16-bit values.
    EXPECT_EQ(o.mid(356, 2), QByteArray("\xc0\x07", 2));
    EXPECT_EQ(o.mid(372, 2), QByteArray("\xfe\xff", 2));
    const auto relu = DecoderPersonne(o);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, p);
    EXPECT_EQ(relu->nom(1), QString());
    // One byte short of the record is refused rather than read partly.
    EXPECT_FALSE(DecoderPersonne(o.left(373)));

    p.definirNom(1, u"Ωmega"_qs);
    // A character with no single-byte form is written as '?'.
    EXPECT_EQ(EncoderPersonne(p).mid(52, 5), QByteArray("?mega"));
}

TEST(EnregistrementPersonne, FichierDeReference) {
    QFile f(QStringLiteral(ZEL_FIXTURES "/persons/dupont.num"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto p = DecoderPersonne(f.readAll());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TypeSaisie, SaisieComplete);
    EXPECT_EQ(NomPersonne(0, *p), u"Jean * DUPONT"_qs);
    EXPECT_EQ(p->nom(2), u"Hélène"_qs);
    EXPECT_EQ(p->nom(3), QString());
    EXPECT_EQ(p->JourNaissance, 12);
    EXPECT_EQ(p->MoisNaissance, 3);
    EXPECT_EQ(p->AnneeNaissance, 1975);
    EXPECT_EQ(p->AnneePrevision, 2024);
    EXPECT_EQ(p->Enregistre, -1);
    EXPECT_EQ(p->AnDebutCycles, 2020);
    EXPECT_EQ(p->AnFinAnnees, 2026);
    // The comma operator rewinds the file before the second readAll, so the re-encoded record must
    // equal the fixture byte for byte.
    EXPECT_EQ(EncoderPersonne(*p), (f.seek(0), f.readAll()));
}

// A whole record against the form's checks: what the rows and boxes would refuse, and what a
// file may hold that no box shows (NULs after the name, first names of a company).
TEST(VerificationSaisie, EnregistrementComplet) {
    Person base;
    base.effacerNoms();
    base.definirNom(0, u"DUPONT"_qs);
    base.JourNaissance = 15;
    base.MoisNaissance = 3;
    base.AnneeNaissance = 1984;
    base.JourPrevision = 1;
    base.MoisPrevision = 1;
    base.AnneePrevision = 2024;
    EXPECT_FALSE(RefusPersonne(base));

    Person p = base;
    // The field is 2 + 10 + 4 + 34 = 50 characters. The first NUL ends what the box shows, so only
    // "DU" is checked and meets the 2-character minimum.
    p.Noms[0] = u"DU"_qs + QString(10, QChar(0)) + u"PONT"_qs + QString(34, u' ');
    EXPECT_FALSE(RefusPersonne(p));  // "DU" is what the box shows
    // Here only "D" precedes the NULs, which falls one short of the minimum.
    p.Noms[0] = u"D"_qs + QString(49, QChar(0));
    ASSERT_TRUE(RefusPersonne(p));
    EXPECT_EQ(RefusPersonne(p)->champ, u"Nom de famille (de naissance)"_qs);
    EXPECT_EQ(RefusPersonne(p)->message, u"Au moins 2 caractères pour le Nom"_qs);

    p = base;
    p.AnneePrevision = 99;
    ASSERT_TRUE(RefusPersonne(p));
    EXPECT_EQ(RefusPersonne(p)->champ, u"date des prévisions"_qs);
    EXPECT_EQ(RefusPersonne(p)->message, u"Année incorrecte"_qs);

    // A first name past 50 characters can only come from a text given whole (a box never
    // holds it); a company's first names are never looked at.
    p = base;
    // Noms[3] is reported as the third first name.
    p.Noms[3] = QString(51, u'A');
    ASSERT_TRUE(RefusPersonne(p));
    EXPECT_EQ(RefusPersonne(p)->champ, u"3me Prénom"_qs);
    p.TypeSaisie = SaisieMorale;
    EXPECT_FALSE(RefusPersonne(p));

    // 1900 is a century year not divisible by 400, so it has no 29 February; 2000 is, so it does.
    EXPECT_EQ(RefusDate(29, 2, 1900), u"Jour incorrect (de 1 à 28)"_qs);
    EXPECT_FALSE(RefusDate(29, 2, 2000));
    EXPECT_EQ(PremierChampNonEnregistrable(base), std::nullopt);
    p = base;
    p.definirNom(2, u"ΩΩmega Ψ"_qs);
    const auto champ = PremierChampNonEnregistrable(p);
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->champ, 2);
    // Each character that cannot be written is listed once, in order of appearance: Ω twice in the
    // name gives one Ω, then Ψ.
    EXPECT_EQ(champ->caracteres, u"ΩΨ"_qs);
}

}  // namespace
}  // namespace zel
