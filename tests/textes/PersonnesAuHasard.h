#pragma once
// Persons drawn at random for the tests that build documents from the delivered texts: names
// of French syllables, every kind of entry, birth and forecast dates over a century and more.
#include <gtest/gtest.h>

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

#include "interpretation/requetes/ListesSecondeMethode.h"
#include "persons/fiche/Person.h"
#include "second_method/calcul/CorCharte.h"

namespace zel {

// Names made of French syllables, with accents, hyphens and apostrophes now and then, so that
// every number from 1 to 9, the master numbers and the missing values all come up.
inline QString NomAuHasard(QRandomGenerator& h, bool majuscules) {
    static const QStringList syllabes = {
        u"ma"_qs,  u"ri"_qs,  u"el"_qs,   u"jo"_qs,   u"bé"_qs, u"to"_qs,  u"lou"_qs, u"vic"_qs,
        u"pa"_qs,  u"qui"_qs, u"ny"_qs,   u"zo"_qs,   u"ka"_qs, u"si"_qs,  u"gue"_qs, u"wal"_qs,
        u"ter"_qs, u"hu"_qs,  u"fran"_qs, u"çois"_qs, u"dè"_qs, u"lyx"_qs, u"au"_qs,  u"oï"_qs,
        u"ch"_qs,  u"ste"_qs, u"phan"_qs, u"bru"_qs,  u"no"_qs, u"yv"_qs,  u"es"_qs,  u"ga"_qs};
    QString nom;
    const int n = 1 + h.bounded(4);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && h.bounded(12) == 0) nom += h.bounded(2) ? u'-' : u'\'';
        nom += syllabes[h.bounded(syllabes.size())];
    }
    nom[0] = nom[0].toUpper();
    return majuscules ? nom.toUpper() : nom;
}

inline Person PersonneAuHasard(QRandomGenerator& h) {
    Person p;
    p.effacerNoms();
    p.TypeSaisie = h.bounded(3) == 0 ? SaisieSimplifiee : SaisieComplete;
    p.definirNom(0, NomAuHasard(h, true));
    // Now and then a first name that is missing, or that holds no vowel: the numbers of 0
    // and the blank first vowel have their sections too.
    static const QStringList sansVoyelle = {u"Krz"_qs, u"Bl"_qs, u"Chr"_qs};
    const int rare = h.bounded(30);
    p.definirNom(1, rare == 0   ? QString()
                    : rare == 1 ? sansVoyelle[h.bounded(sansVoyelle.size())]
                                : NomAuHasard(h, false));
    if (p.TypeSaisie == SaisieComplete) {
        for (int i = 2, n = h.bounded(4); i < 2 + n; ++i) p.definirNom(i, NomAuHasard(h, false));
    }
    p.AnneeNaissance = static_cast<int16_t>(1900 + h.bounded(126));
    p.MoisNaissance = static_cast<int16_t>(1 + h.bounded(12));
    p.JourNaissance = static_cast<int16_t>(
        1 + h.bounded(QDate(p.AnneeNaissance, p.MoisNaissance, 1).daysInMonth()));
    // Mostly within the hundred years the second method's forecast allows, now and then a
    // year before the birth, for which the studies still give a whole document.
    const int ecart = h.bounded(40) == 0 ? -1 - h.bounded(5) : h.bounded(100);
    p.AnneePrevision = static_cast<int16_t>(p.AnneeNaissance + ecart);
    p.MoisPrevision = static_cast<int16_t>(1 + h.bounded(12));
    p.JourPrevision = static_cast<int16_t>(
        1 + h.bounded(QDate(p.AnneePrevision, p.MoisPrevision, 1).daysInMonth()));
    return p;
}

// The excursion table's house numbers, as the second method's window hands them over.
inline EntreeMethode2 EntreeSecondeMethode(const Person& p, bool tousPrenoms) {
    CorSaisieCharte saisie;
    for (int i = 0; i < NombreNomsCor; ++i) saisie.noms[static_cast<size_t>(i)] = p.nom(i);
    saisie.jour = QString::number(p.JourNaissance);
    saisie.mois = QString::number(p.MoisNaissance);
    saisie.annee = QString::number(p.AnneeNaissance);
    const CorCharte charte = Calculer(saisie);
    EXPECT_TRUE(charte.reussi()) << charte.message.toStdString();
    return {.tousPrenoms = tousPrenoms, .colTRT = charte.excursion.ColTRT};
}

}  // namespace zel
