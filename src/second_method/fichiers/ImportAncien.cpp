/*
 * Turns the rows of the old database into person files. ImporterBaseAncienne finds the file by
 * name, and ImporterFichierBaseAncienne reads it through the reader program and sorts the rows. It
 * converts each row with PersonneImportee and saves it through EnregistrerPersonne, counting the
 * outcomes in a BilanImport. MessageBilanImport turns that count into the user's text. During the
 * run the study asked in the context is set to 0, and it is restored afterwards.
 */
#include "second_method/fichiers/ImportAncien.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "persons/FichiersPersonne.h"
#include "services/Chemins.h"
#include "services/Texte.h"

namespace zel {
namespace {

QString CleTri(const QString& t) {
    // Example: " élodie" and "Elodie" both give "ELODIE", so they sort as equal.
    return SansAccents(t.trimmed()).toUpper();
}

// The numeric value of a date field, or `defaut` when it is empty; nothing when the record's
// 16-bit field cannot hold it.
std::optional<int16_t> Nombre(const QString& texte, int16_t defaut) {
    // A blank field takes the default: day 1, month 1, year 2000.
    if (texte.trimmed().isEmpty()) return defaut;
    const double v = std::round(ValeurTexte(texte));
    // Written as a negation, so that a NaN, which fails both comparisons, is refused as well.
    if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int16_t>(v);
}

}  // namespace

QString CheminBaseAncienne(const QString& dossier) {
    return CheminSansCasse(AjouterBarre(dossier) + QString::fromUtf16(NomBaseAncienne));
}

void TrierFiches(QList<FicheAncienne>& fiches) {
    // The keys are rebuilt at each comparison. The family name decides through a three-way
    // compare, and only a tie falls to the usual first name.
    std::stable_sort(fiches.begin(), fiches.end(),
                     [](const FicheAncienne& a, const FicheAncienne& b) {
                         const int n = CleTri(a.nom).compare(CleTri(b.nom));
                         if (n != 0) return n < 0;
                         return CleTri(a.prenomUsuel) < CleTri(b.prenomUsuel);
                     });
}

std::optional<Person> PersonneImportee(const FicheAncienne& fiche, QDate aujourdhui,
                                       QString* refus) {
    // A nameless row returns without touching *refus, which is how the caller tells it from a
    // refused date.
    if (fiche.nom.trimmed().isEmpty()) return std::nullopt;
    const auto jour = Nombre(fiche.jour, 1);
    const auto mois = Nombre(fiche.mois, 1);
    const auto annee = Nombre(fiche.annee, 2000);
    if (!jour || !mois || !annee) {
        if (refus) {
            *refus = fiche.nom.trimmed() + u' ' + fiche.prenomUsuel.trimmed() +
                     u" : date de naissance « "_qs + fiche.jour.trimmed() + u'/' +
                     fiche.mois.trimmed() + u'/' + fiche.annee.trimmed() +
                     u" » hors des limites d'un fichier de personne (de -32768 à 32767)."_qs;
        }
        return std::nullopt;
    }
    Person p;
    // The names are cleared before the seven slots are set: 0 the family name, 1 the usual first
    // name, 2 to 6 the five first names.
    p.effacerNoms();
    p.definirNom(0, fiche.nom);
    p.definirNom(1, fiche.prenomUsuel);
    for (int i = 0; i < 5; ++i) p.definirNom(i + 2, fiche.prenoms[static_cast<size_t>(i)]);
    p.JourNaissance = *jour;
    p.MoisNaissance = *mois;
    p.AnneeNaissance = *annee;
    p.TypeSaisie = 3;
    p.JourPrevision = static_cast<int16_t>(aujourdhui.day());
    p.MoisPrevision = static_cast<int16_t>(aujourdhui.month());
    p.AnneePrevision = static_cast<int16_t>(aujourdhui.year());
    p.Enregistre = -1;
    p.AnDebutCycles = 0;
    p.AnFinCycles = 99;
    p.AnDebutAnnees = 0;
    p.AnFinAnnees = 99;
    return p;
}

BilanImport ImporterBaseAncienne(Contexte& ctx, const QString& dossier, QDate aujourdhui,
                                 const std::function<bool(int, int)>& avancer) {
    const QString chemin = CheminBaseAncienne(dossier);
    if (chemin.isEmpty()) {
        BilanImport bilan;
        bilan.erreur = u"Le fichier « "_qs + QString::fromUtf16(NomBaseAncienne) +
                       u" » est introuvable dans le dossier « "_qs + dossier + u" »."_qs;
        return bilan;
    }
    return ImporterFichierBaseAncienne(ctx, chemin, aujourdhui, avancer);
}

BilanImport ImporterFichierBaseAncienne(
    Contexte& ctx, const QString& chemin, QDate aujourdhui,
    const std::function<bool(int, int)>& avancer,
    const std::function<void(const Person&, bool)>& apresPersonne) {
    BilanImport bilan;
    OptionsLecteurBase options;
    // While the base is read, the progress callback is asked with 0 of 0. A false answer kills the
    // reader, which ends as Abandonnee.
    if (avancer) options.continuer = [&avancer] { return avancer(0, 0); };
    ExecutionLecteurBase execution = LireBaseAncienne(chemin, options);
    if (execution.issue == IssueLecteur::Abandonnee) {
        bilan.abandonne = true;
        return bilan;
    }
    LectureBaseAncienne& lecture = execution.lecture;
    // Nothing is read when there is an error, so lues stays 0 and no file is written.
    if (!lecture.erreur.isEmpty()) {
        bilan.erreur = lecture.erreur;
        return bilan;
    }
    TrierFiches(lecture.fiches);
    bilan.lues = static_cast<int>(lecture.fiches.size());

    // The files go to the first person's folder, whatever study was asked before.
    const int16_t etude = ctx.EtudeDemandee;
    // The loop leaves only through break, so the restore below is always reached.
    ctx.EtudeDemandee = 0;
    // The persons a stop leaves without their file: from the row it came at, those the run
    // would have saved.
    const auto restantes = [&](int depuis) {
        int n = 0;
        for (int j = depuis; j < bilan.lues; ++j) {
            if (PersonneImportee(lecture.fiches[j], aujourdhui)) ++n;
        }
        return n;
    };
    for (int i = 0; i < bilan.lues; ++i) {
        if (avancer && !avancer(i, bilan.lues)) {
            bilan.abandonne = true;
            bilan.annulees = restantes(i);
            break;
        }
        const FicheAncienne& fiche = lecture.fiches[i];
        QString refus;
        std::optional<Person> p = PersonneImportee(fiche, aujourdhui, &refus);
        if (!p) {
            // An empty reason means the row had no family name.
            if (refus.isEmpty()) {
                ++bilan.sansNom;
            } else {
                bilan.refus.append(refus);
            }
            continue;
        }
        bool annulee = false;
        const bool enregistree =
            EnregistrerPersonne(ctx, *p, ModeEnregistrement::NomParDefaut, &annulee);
        if (enregistree) ++bilan.enregistrees;
        if (apresPersonne) apresPersonne(*p, enregistree);
        if (annulee) {
            bilan.abandonne = true;
            bilan.annulees = restantes(i);
            break;
        }
    }
    ctx.EtudeDemandee = etude;
    // The last call shows the run complete; its answer is not used.
    if (avancer && !bilan.abandonne) avancer(bilan.lues, bilan.lues);
    return bilan;
}

QString MessageBilanImport(const BilanImport& bilan) {
    if (!bilan.erreur.isEmpty()) return bilan.erreur;
    // French puts 0 and 1 in the singular, e.g. "0 personne transférée sur 3 fiches de l'ancienne
    // version."
    QString m = bilan.enregistrees <= 1
                    ? QString::number(bilan.enregistrees) + u" personne transférée"_qs
                    : QString::number(bilan.enregistrees) + u" personnes transférées"_qs;
    m += u" sur "_qs + QString::number(bilan.lues) + u" fiche"_qs +
         (bilan.lues > 1 ? u"s"_qs : QString()) + u" de l'ancienne version."_qs;
    if (bilan.abandonne) {
        m += u"\r\nTransfert interrompu à votre demande"_qs;
        if (bilan.annulees > 0) {
            m += u"\u00a0: "_qs + QString::number(bilan.annulees) +
                 (bilan.annulees > 1 ? u" personnes n'ont pas été transférées"_qs
                                     : u" personne n'a pas été transférée"_qs);
        }
        m += u'.';
    }
    if (bilan.sansNom > 0)
        m += u"\r\n"_qs + QString::number(bilan.sansNom) + u" fiche(s) sans nom ignorée(s)."_qs;
    for (const QString& r : bilan.refus) m += u"\r\nNon transférée : "_qs + r;
    return m;
}

}  // namespace zel
