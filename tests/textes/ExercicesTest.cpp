// The course's exercises against the program's own numbers. Next to each worked answer the
// author writes a remark that the built file leaves out:
//
//   %% verifier Prénom | Nom | jj/mm/aaaa | type=morale annee=2026 mois=3 jour=14 vie=5 EXP=7 ...
//   %% reduire 1984 | R9=4 RM=22
//
// Lower-case words set the person's kind and the date studied, upper-case words are the values
// the answer gives. Each value must be the one the engine computes for that person, and must be
// written in the lesson's answer text, so that a text and the program cannot drift apart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "core/BilanNom.h"
#include "core/Calendrier.h"
#include "core/NombresNaissance.h"
#include "core/NombresTemps.h"
#include "core/Reductions.h"
#include "core/Transits.h"

namespace zel {
namespace {

// Lesson numbers 1 to 17 are checked. Each lesson must have a "QUESTION nn" section and a "REPONSE
// nn" section, and at least one checked remark under its answer.
constexpr int NombreLecons = 17;

// The exercise sources are found relative to the fixtures directory that the build passes in as
// ZEL_FIXTURES. Every *.txt file there is read in name order.
const QString DossierExercices = QStringLiteral(ZEL_FIXTURES "/../../data/textes/Exercices");

// Every value a remark may name; the engine's result for each is filled by Valeurs().
const QSet<QString> QuantitesPersonne = {
    u"SPRE"_qs,      u"SNOM"_qs,   u"STOT"_qs,     u"SVOY"_qs,  u"SCON"_qs,  u"SINI"_qs,
    u"ACT"_qs,       u"HER"_qs,    u"EXP"_qs,      u"INT"_qs,   u"REA"_qs,   u"INI"_qs,
    u"INITIALES"_qs, u"VPRE"_qs,   u"VNOM"_qs,     u"COS"_qs,   u"MANQ"_qs,  u"INCL1"_qs,
    u"INCL2"_qs,     u"INCL3"_qs,  u"INCL4"_qs,    u"INCL5"_qs, u"INCL6"_qs, u"INCL7"_qs,
    u"INCL8"_qs,     u"INCL9"_qs,  u"PMEN"_qs,     u"PPHY"_qs,  u"PEMO"_qs,  u"PINT"_qs,
    u"PCRE"_qs,      u"PHES"_qs,   u"PDET"_qs,     u"DVOY"_qs,  u"DCON"_qs,  u"DEXP"_qs,
    u"CDV"_qs,       u"CDVRET"_qs, u"CDVAUTRE"_qs, u"CYC1"_qs,  u"CYC2"_qs,  u"CYC3"_qs,
    u"FCYC1"_qs,     u"FCYC2"_qs,  u"R1"_qs,       u"R2"_qs,    u"R3"_qs,    u"R4"_qs,
    u"FR1"_qs,       u"FR2"_qs,    u"FR3"_qs,      u"DEF1"_qs,  u"DEF2"_qs,  u"DEF3"_qs,
    u"ESS"_qs,       u"APS"_qs,    u"AP"_qs,       u"AU"_qs,    u"ESSA"_qs,  u"MP"_qs,
    u"ESSM"_qs,      u"JP"_qs,     u"ESSJ"_qs,     u"ARCS"_qs,  u"ARC"_qs,   u"MAISAV"_qs,
    u"MAISAP"_qs,    u"AGE"_qs,    u"TRANS"_qs,    u"ESSL"_qs};
// Quantities a "reduire" remark may name. They are computed from the single number, not from a
// person.
const QSet<QString> QuantitesNombre = {u"R9"_qs, u"RM"_qs, u"R22"_qs, u"R99"_qs, u"SIECLE"_qs};
// Lower-case words of a "verifier" remark. They set the kind of entry and the date studied, and
// are never compared themselves.
const QSet<QString> Parametres = {u"type"_qs, u"annee"_qs, u"mois"_qs, u"jour"_qs, u"vie"_qs};

// One checked remark, kept with the place it was written so that a failure can point back to the
// source line.
struct Remarque {
    QString lieu;     // file:line
    QString section;  // the key it stands under
    QString texte;    // after "%% "
};

// Everything read from the exercise sources: each section's answer text, the remarks to check, and
// faults found while reading, which the test reports before checking anything.
struct Exercices {
    QMap<QString, QString> sections;  // key -> its text without the remarks
    QList<Remarque> remarques;        // "verifier" and "reduire" remarks only
    QStringList fautes;
};

// Lines are sorted three ways: a key line opens a new section, a "%% verifier" or "%% reduire"
// line becomes a remark, and any other line not starting with "%%" is added to the current
// section. Lines before the first key belong to no section and are dropped.
Exercices LireExercices() {
    Exercices e;
    const QDir dossier(DossierExercices);
    const QStringList fichiers = dossier.entryList({u"*.txt"_qs}, QDir::Files, QDir::Name);
    // An empty or missing directory is a fault of its own, so the test cannot pass by finding
    // nothing to check.
    if (fichiers.isEmpty()) e.fautes << u"aucune source dans "_qs + dossier.absolutePath();
    // The lazy capture and the trailing \s* drop the spaces around the key. "==  reponse 03 =="
    // gives "reponse 03", which is upper-cased to "REPONSE 03" below.
    static const QRegularExpression cle(u"^==\\s*(.*?)\\s*==\\s*$"_qs);
    // "verifier" or "reduire" must stand as a whole word right after "%%". Any other "%%" line is
    // an author's note and is skipped.
    static const QRegularExpression verification(u"^%%\\s*((verifier|reduire)\\b.*)$"_qs);
    for (const QString& nom : fichiers) {
        QFile f(dossier.filePath(nom));
        if (!f.open(QIODevice::ReadOnly)) {
            e.fautes << nom + u" : lecture impossible"_qs;
            continue;
        }
        // Each line is trimmed before use, which also removes the '\r' of CRLF files. The place
        // written is file:line, counted from 1.
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
        QString section;
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const QString ligne = lignes[i].trimmed();
            const QString lieu = nom + u':' + QString::number(i + 1);
            if (const auto m = cle.match(ligne); m.hasMatch()) {
                // Keys are upper-cased, so "== Reponse 03 ==" and "== REPONSE 03 ==" name the same
                // section.
                section = m.captured(1).toUpper();
                if (e.sections.contains(section))
                    e.fautes << lieu + u" : clé en double "_qs + section;
                // Creates the entry even when no text follows, so a later duplicate is detected.
                // The title check then finds an empty section rather than a missing one.
                e.sections[section];
            } else if (const auto v = verification.match(ligne); v.hasMatch()) {
                // The remark records the section it stands under. A remark before any key carries
                // an empty section, which VerifierRemarque refuses.
                e.remarques.append({lieu, section, v.captured(1)});
            } else if (!ligne.startsWith(u"%%"_qs) && !section.isEmpty()) {
                e.sections[section] += ligne + u'\n';
            }
        }
    }
    return e;
}

QString Texte(int n) {
    return QString::number(n);
}
// An absent value is written as "aucun", so a remark states "aucun" where the engine gives
// nothing.
QString Texte(const std::optional<int>& n) {
    return n ? QString::number(*n) : u"aucun"_qs;
}

// The engine's value of every quantity it can give for this person and date studied.
QMap<QString, QString> Valeurs(const Person& p, const QMap<QString, int>& date) {
    QMap<QString, QString> v;
    const BilanNom b = AnalyseNomComplete(p);
    // For a legal person (morale) the first-name quantities are not filled. A remark naming them
    // then fails with "le programme ne le calcule pas".
    const bool morale = p.TypeSaisie == SaisieMorale;
    // Name field 0 is the surname; VerifierRemarque puts the remark's second field there. Field 1
    // is the first name.
    v[u"SNOM"_qs] = Texte(b.totalParChamp(0));
    v[u"STOT"_qs] = Texte(b.totalLettres);
    v[u"SVOY"_qs] = Texte(b.totalVoyelles);
    v[u"SCON"_qs] = Texte(b.totalConsonnes);
    // The interpretation reads the name's numbers with their master numbers kept.
    v[u"EXP"_qs] = Texte(ReduireMaitre(b.totalLettres));
    v[u"INT"_qs] = Texte(ReduireMaitre(b.totalVoyelles));
    v[u"REA"_qs] = Texte(ReduireMaitre(b.totalConsonnes));
    if (!morale) {
        v[u"SPRE"_qs] = Texte(b.totalParChamp(1));
        v[u"SINI"_qs] = Texte(b.totalInitiales);
        v[u"ACT"_qs] = Texte(ReduireMaitre(b.totalParChamp(1)));
        v[u"HER"_qs] = Texte(ReduireMaitre(b.totalParChamp(0)));
        v[u"INI"_qs] = Texte(ReduireMaitre(b.totalInitiales));
        v[u"INITIALES"_qs] = b.initiales;
    }
    v[u"VPRE"_qs] = Texte(b.premiereVoyellePrenom.valeur);
    v[u"VNOM"_qs] = Texte(b.premiereVoyelleNom.valeur);
    QStringList manquants;
    // Inclusions are indexed 1 to 9. The missing numbers are joined with commas, e.g. "2,5", and
    // EcritDans then requires each of them in the answer.
    for (int k = 1; k <= 9; ++k) {
        v[u"INCL"_qs + Texte(k)] = Texte(b.inclusion[k]);
        if (NombreManquant(b, k)) manquants << Texte(k);
    }
    v[u"MANQ"_qs] = manquants.isEmpty() ? u"aucun"_qs : manquants.join(u',');
    const char* plans[] = {"PMEN", "PPHY", "PEMO", "PINT"};
    const char* types[] = {"PCRE", "PHES", "PDET"};
    // The four PMEN..PINT values are columns 1 to 4 of row 4 of b.plans. The three PCRE..PDET
    // values are rows 1 to 3 of column 5.
    for (int i = 0; i < 4; ++i) v[QString::fromLatin1(plans[i])] = Texte(b.plans[4][i + 1]);
    for (int i = 0; i < 3; ++i) v[QString::fromLatin1(types[i])] = Texte(b.plans[i + 1][5]);
    const DefisNom defis = CalculerDefisNom(p, b);
    v[u"DVOY"_qs] = Texte(defis.voyelles);
    v[u"DCON"_qs] = Texte(defis.consonnes);
    v[u"DEXP"_qs] = Texte(defis.expression);

    const CheminVie cv = CheminDeVie(p);
    v[u"CDV"_qs] = Texte(cv.nombre);
    v[u"CDVRET"_qs] = QString::number(cv.sommeRetenue);
    v[u"CDVAUTRE"_qs] = QString::number(cv.autreReduite);
    v[u"COS"_qs] = Texte(NombreCosmique(b, cv.nombre));
    const auto cycles = CyclesDeVie(p);
    const auto realisations = RealisationsDate(p);
    const auto defisDate = DefisDate(p);
    for (int i = 0; i < 3; ++i) {
        v[u"CYC"_qs + Texte(i + 1)] = Texte(cycles[i]);
        v[u"DEF"_qs + Texte(i + 1)] = Texte(defisDate[i]);
    }
    for (int i = 0; i < 4; ++i) v[u"R"_qs + Texte(i + 1)] = Texte(realisations[i]);
    // When AgesCycles gives nothing, the five end-age keys are absent. A remark naming one of them
    // fails as not computed instead of being compared.
    if (const auto ages = AgesCycles(cv.nombre)) {
        v[u"FCYC1"_qs] = Texte(ages->finCycle1);
        v[u"FCYC2"_qs] = Texte(ages->finCycle2);
        v[u"FR1"_qs] = Texte(ages->finRealisation1);
        v[u"FR2"_qs] = Texte(ages->finRealisation2);
        v[u"FR3"_qs] = Texte(ages->finRealisation3);
    }
    // ESS is filled only for a legal person.
    if (morale) v[u"ESS"_qs] = Texte(EssenceTotale(p));

    // Date quantities nest: month values need annee, and day values need both annee and mois. A
    // remark giving jour without mois gets no JP.
    if (date.contains(u"annee"_qs)) {
        const int annee = date[u"annee"_qs];
        const int ap = AnneePersonnelleReduite(p, annee);
        v[u"APS"_qs] = Texte(AnneePersonnelle(p, annee));
        v[u"AP"_qs] = Texte(ap);
        v[u"AU"_qs] = Texte(AnneeUniverselle(annee));
        v[u"ESSA"_qs] = Texte(EssenceAnnee(annee, ap));
        const ArcaneAnnee arcane = CalculerArcane(p, annee);
        v[u"ARCS"_qs] = Texte(arcane.siecle);
        v[u"ARC"_qs] = Texte(arcane.arcane);
        const Maisons maisons = MaisonsAstrologiques(p, annee);
        v[u"MAISAV"_qs] = maisons.maisonJanvier ? maisons.texteJanvier : u"aucune"_qs;
        v[u"MAISAP"_qs] = maisons.texteDecembre;
        if (date.contains(u"mois"_qs)) {
            const int mp = MoisPersonnel(ap, date[u"mois"_qs]);
            v[u"MP"_qs] = Texte(mp);
            v[u"ESSM"_qs] = Texte(EssenceMensuelle(ap, mp));
            if (date.contains(u"jour"_qs)) {
                const int jp = JourPersonnel(mp, date[u"jour"_qs]);
                v[u"JP"_qs] = Texte(jp);
                v[u"ESSJ"_qs] = Texte(EssenceJournaliere(ap, mp, jp));
                v[u"AGE"_qs] = Texte(AgeAu(p, date[u"jour"_qs], date[u"mois"_qs], annee));
            }
        }
    }
    if (date.contains(u"vie"_qs)) {
        const int an = date[u"vie"_qs];
        // The life year counts from 1, so year an reads entry an − 1. A year outside
        // 1..AnneesDeTransit leaves TRANS and ESSL absent.
        if (an >= 1 && an <= AnneesDeTransit) {
            const QString lettres = TransitsLettres(p)[static_cast<size_t>(an - 1)];
            // TRANS is compared without spaces, while ESSL is computed from the letters as the
            // engine gives them.
            v[u"TRANS"_qs] = QString(lettres).remove(u' ');
            v[u"ESSL"_qs] = Texte(EssenceLettres(lettres, false));
        }
    }
    return v;
}

// Values for a "reduire" remark. In the header's example, 1984 has digit sum 22: RM=22 keeps it,
// while R9=4 reduces it once more (2+2).
QMap<QString, QString> ValeursNombre(long long n) {
    return {{u"R9"_qs, Texte(Reduire(n, 9))},
            {u"RM"_qs, Texte(ReduireMaitre(n))},
            {u"R22"_qs, Texte(Reduire(n, 22))},
            {u"R99"_qs, Texte(Reduire(n, 99))},
            {u"SIECLE"_qs, QString::number(ReduireSiecle(n))}};
}

// Whether the answer writes the value as a word of its own ("11" is not found in "112").
bool EcritDans(const QString& texte, const QString& valeur) {
    // Each comma-separated part must be found on its own. A digit or ASCII letter directly before
    // or after it spoils the match: "11" is not found in "112" or "A11", but is found in "(11)" or
    // "11,". Likewise "aucun" is not found inside "aucune".
    for (const QString& element : valeur.split(u',')) {
        const QRegularExpression mot(u"(?<![0-9A-Za-z])"_qs + QRegularExpression::escape(element) +
                                     u"(?![0-9A-Za-z])"_qs);
        if (!mot.match(texte).hasMatch()) return false;
    }
    return true;
}

// One remark: its values checked against the engine and against the answer's text.
void VerifierRemarque(const Remarque& r, const Exercices& e) {
    const QString ou = r.lieu + u" : "_qs;
    // Remarks count only under an answer section with a two-digit number, such as "REPONSE 03". A
    // remark under a QUESTION section is refused.
    static const QRegularExpression sectionReponse(u"^REPONSE (\\d\\d)$"_qs);
    if (!sectionReponse.match(r.section).hasMatch()) {
        ADD_FAILURE()
            << (ou + u"remarque hors d'une section REPONSE ("_qs + r.section + u')').toStdString();
        return;
    }
    // A "verifier" remark has four '|' fields: first name with the word, surname, jj/mm/aaaa,
    // values. A "reduire" remark has two: the number with the word, values. The values are always
    // the last field.
    QStringList champs = r.texte.split(u'|');
    const bool personne = r.texte.startsWith(u"verifier"_qs);
    if (champs.size() != (personne ? 4 : 2)) {
        ADD_FAILURE() << (ou + u"remarque mal formée : "_qs + r.texte).toStdString();
        return;
    }
    QMap<QString, int> date;
    QMap<QString, QString> attendu;
    QString type = u"complete"_qs;
    for (const QString& mot : champs.last().split(u' ', Qt::SkipEmptyParts)) {
        // "EXP=7" gives nom "EXP" and valeur "7". A word without '=' (egal −1) or starting with
        // '=' (egal 0) is refused, and so is "EXP=" with an empty value.
        const qsizetype egal = mot.indexOf(u'=');
        const QString nom = mot.left(egal), valeur = mot.mid(egal + 1);
        const bool connu = personne ? (QuantitesPersonne.contains(nom) || Parametres.contains(nom))
                                    : QuantitesNombre.contains(nom);
        if (egal <= 0 || valeur.isEmpty() || !connu) {
            ADD_FAILURE() << (ou + u"quantité inconnue ou mal écrite : "_qs + mot).toStdString();
            continue;
        }
        // type is the only parameter that is a word. It defaults to "complete" when the remark
        // does not set it.
        if (nom == u"type"_qs) {
            type = valeur;
        } else if (Parametres.contains(nom)) {
            bool ok = false;
            // A non-numeric parameter is reported but still stored, as 0, so the rest of the
            // remark is still checked.
            date[nom] = valeur.toInt(&ok);
            if (!ok) ADD_FAILURE() << (ou + u"paramètre non numérique : "_qs + mot).toStdString();
        } else {
            attendu[nom] = valeur;
        }
    }
    // A remark made only of parameters checks nothing, so it fails. The remaining steps still run.
    if (attendu.isEmpty()) ADD_FAILURE() << (ou + u"aucune valeur à vérifier"_qs).toStdString();

    QMap<QString, QString> calcule;
    if (personne) {
        Person p;
        p.effacerNoms();
        static const QMap<QString, int16_t> types = {{u"complete"_qs, SaisieComplete},
                                                     {u"simplifiee"_qs, SaisieSimplifiee},
                                                     {u"morale"_qs, SaisieMorale}};
        if (!types.contains(type))
            ADD_FAILURE() << (ou + u"type inconnu : "_qs + type).toStdString();
        // An unknown type is reported and replaced by a full entry, so its values are still
        // compared.
        p.TypeSaisie = types.value(type, SaisieComplete);
        // The first field minus the word "verifier" is the first name, stored in field 1. The
        // surname goes into field 0.
        p.definirNom(1, champs[0].mid(QStringLiteral("verifier").size()).trimmed());
        p.definirNom(0, champs[1].trimmed());
        const QStringList jma = champs[2].trimmed().split(u'/');
        if (jma.size() != 3) {
            ADD_FAILURE() << (ou + u"date mal écrite : "_qs + champs[2]).toStdString();
            return;
        }
        // The date is written day/month/year. "14/03/1984" gives day 14, month 3, year 1984.
        p.JourNaissance = static_cast<int16_t>(jma[0].toInt());
        p.MoisNaissance = static_cast<int16_t>(jma[1].toInt());
        p.AnneeNaissance = static_cast<int16_t>(jma[2].toInt());
        calcule = Valeurs(p, date);
    } else {
        bool ok = false;
        const long long n =
            champs[0].mid(QStringLiteral("reduire").size()).trimmed().toLongLong(&ok);
        if (!ok) ADD_FAILURE() << (ou + u"nombre mal écrit : "_qs + champs[0]).toStdString();
        calcule = ValeursNombre(n);
    }
    // A section that was never read gives an empty text, in which EcritDans finds no value.
    const QString reponse = e.sections.value(r.section);
    for (auto it = attendu.cbegin(); it != attendu.cend(); ++it) {
        if (!calcule.contains(it.key())) {
            ADD_FAILURE() << (ou + it.key() +
                              u" : le programme ne le calcule pas pour ce cas "_qs
                              u"(année, mois, jour, année de vie ou type manquant ?)"_qs)
                                 .toStdString();
            continue;
        }
        // Each stated value is checked twice: it must equal the engine's result, and it must
        // appear in the answer text of the same section.
        EXPECT_EQ(it.value().toStdString(), calcule[it.key()].toStdString())
            << (ou + it.key() + u" : écrit "_qs + it.value() + u", calculé "_qs + calcule[it.key()])
                   .toStdString();
        EXPECT_TRUE(EcritDans(reponse, it.value()))
            << (ou + it.key() + u"="_qs + it.value() + u" n'est pas écrit dans "_qs + r.section)
                   .toStdString();
    }
}

TEST(Exercices, ChaqueCorrigeDonneLesNombresDuProgramme) {
    const Exercices e = LireExercices();
    // Reading faults (no source, unreadable file, duplicate key) are reported before the remarks
    // are checked.
    for (const QString& faute : e.fautes) ADD_FAILURE() << faute.toStdString();
    QMap<QString, int> remarquesParSection;
    for (const Remarque& r : e.remarques) {
        VerifierRemarque(r, e);
        ++remarquesParSection[r.section];
    }
    for (int n = 1; n <= NombreLecons; ++n) {
        // 3 becomes "03" and 12 stays "12". The titles below use the number without padding: "n°
        // 3".
        const QString nn = QString::number(n).rightJustified(2, u'0');
        const QString question = u"QUESTION "_qs + nn, reponse = u"REPONSE "_qs + nn;
        const auto titre = [&](const QString& cle) {
            // The title is the first line of the section after trimming, e.g. "@titre Corrigés de
            // la leçon n° 3". A missing section gives an empty title and fails the equality.
            return e.sections.value(cle).trimmed().section(u'\n', 0, 0).toStdString();
        };
        EXPECT_EQ(titre(question),
                  (u"@titre Exercices de la leçon n° "_qs + Texte(n)).toStdString())
            << (question + u" absente ou sans son titre"_qs).toStdString();
        EXPECT_EQ(titre(reponse), (u"@titre Corrigés de la leçon n° "_qs + Texte(n)).toStdString())
            << (reponse + u" absente ou sans son titre"_qs).toStdString();
        // A section with no remark counts 0, so each of the 17 answers needs at least one checked
        // value.
        EXPECT_GT(remarquesParSection.value(reponse), 0)
            << (reponse + u" : aucune valeur vérifiée"_qs).toStdString();
    }
}

}  // namespace
}  // namespace zel
