// The import of the older edition's database: any file must be read (its rows) or refused
// with a French reason, without a crash, a hang or unbounded memory, and every row read must
// become a person or be refused with its reason. The seeds are real Access files; libFuzzer's
// mutations damage them byte by byte.
//
// The base is read by the reader program, as in the workbench. That program may die on a
// damaged base when libmdb itself reads out of its buffers (the reason it runs apart): a
// report naming libmdb is such a death, contained and told to the user. A sanitizer report
// without libmdb in it is a fault of our own code in that program.
#include <QByteArray>
#include <QDate>

#include "Commun.h"
#include "Verifications.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "second_method/fichiers/BaseAncienne.h"
#include "second_method/fichiers/ImportAncien.h"

namespace zel::fuzz {
namespace {

// The report of a memory checker that stopped the reader, when the fault is not inside
// libmdb: the first stack of the report (where the fault happened, before the stacks of the
// memory's allocation) names no frame of libmdb. Empty when there is no report or the fault
// is libmdb's.
QString FauteHorsLibmdb(const QByteArray& sortieErreur) {
    qsizetype debut = sortieErreur.indexOf("ERROR: AddressSanitizer");
    if (debut < 0) debut = sortieErreur.indexOf("runtime error:");
    if (debut < 0) return {};
    qsizetype fin = sortieErreur.indexOf("\n\n", debut);
    if (fin < 0) fin = sortieErreur.size();
    const QByteArray pile = sortieErreur.mid(debut, fin - debut);
    if (pile.contains("libmdb")) return {};
    return QString::fromUtf8(pile.left(4000));
}

}  // namespace

QString VerifierBaseAncienne(QByteArrayView entree) {
    // The reader lives a fraction of a second: the leak check at its exit would cost more than
    // its reading, for memory the system takes back anyway, and a report names libmdb by its
    // file without the symbolizer, which is slow on a busy machine. Memory errors still stop it.
    static const bool optionsLecteur = [] {
        QByteArray options = qgetenv("ASAN_OPTIONS");
        if (!options.isEmpty()) options += ':';
        return qputenv("ASAN_OPTIONS", options + "detect_leaks=0:symbolize=0");
    }();
    (void)optionsLecteur;
    const QString chemin = DossierTemporaire() + u"/Coordonnées.mdb"_qs;
    EcrireFichier(chemin, entree.toByteArray());

    // A reading still going after 20 seconds is a hang worth a look, even though the workbench
    // gives up on it after two minutes (libFuzzer itself waits a minute, see scripts/fuzz.sh).
    OptionsLecteurBase options;
    options.delaiMs = 20'000;
    options.garderSortieErreur = true;
    ExecutionLecteurBase execution = LireBaseAncienne(chemin, options);
    switch (execution.issue) {
        case IssueLecteur::NonLance:
        case IssueLecteur::AutreVersion:
        case IssueLecteur::Abandonnee:
            std::abort();  // the harness's fault: the program is built and run with it
        case IssueLecteur::TropLongue:
            return u"le programme de lecture ne s'est pas arrêté en 20 secondes"_qs;
        case IssueLecteur::Interrompue:
            if (const QString faute = FauteHorsLibmdb(execution.sortieErreur); !faute.isEmpty())
                return u"le programme de lecture a une erreur mémoire hors de libmdb :\n"_qs +
                       faute;
            break;
        case IssueLecteur::Lue:
            break;
    }
    LectureBaseAncienne& lecture = execution.lecture;
    if (!lecture.erreur.isEmpty()) {
        if (!lecture.fiches.isEmpty()) return u"une base refusée a donné des fiches"_qs;
        return {};
    }
    TrierFiches(lecture.fiches);
    for (const FicheAncienne& fiche : lecture.fiches) {
        QString refus;
        const auto personne = PersonneImportee(fiche, QDate(2024, 5, 17), &refus);
        if (personne) {
            if (EncoderPersonne(*personne).size() != TailleEnregistrement)
                return u"une personne importée ne fait pas une fiche entière"_qs;
        } else if (refus.isEmpty() != fiche.nom.trimmed().isEmpty()) {
            // A row is skipped without a word only when it has no family name.
            return u"une fiche est écartée sans raison : "_qs + fiche.nom;
        }
    }
    return {};
}

}  // namespace zel::fuzz
