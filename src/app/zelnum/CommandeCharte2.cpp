// zelnum charte2: the whole chart of the second method, as JSON on standard output, from
// the names and birth date as they would be typed in its input window.
#include <QDate>
#include <QJsonDocument>
#include <map>
#include <optional>

#include "Charte2Json.h"
#include "Commande.h"
#include "SortiePdf.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "persons/fiche/Person.h"
#include "persons/fiche/VerificationSaisie.h"
#include "second_method/calcul/CorCharte.h"
#include "second_method/impression/PagesCor.h"

namespace zel::cli {
namespace {

const QString Usage =
    u"Usage : zelnum charte2 --nom NOM [--prenoms \"PU,P2,P3,P4,P5,P6\"] --naissance J/M/A\n"
    "                       [--prevision J/M/A]\n"
    "                       [--pdf SORTIE.pdf --impression caracteristiques|excursion|\n"
    "                                                      graphique|complete [--annee ANNEE]]\n"
    "\n"
    "Calcule la charte de la méthode Odile Corlande et l'écrit en JSON sur la sortie "
    "standard ;\n"
    "avec --pdf, imprime en PDF une des pages composées du menu « Impressions » de sa\n"
    "fenêtre, telle que l'imprimante la reçoit.\n"
    "  --nom NOM           nom de famille\n"
    "  --prenoms LISTE     prénom usuel puis jusqu'à cinq autres prénoms, séparés par des\n"
    "                      virgules ; un prénom peut être vide (\"JEAN,,MARIE\")\n"
    "  --naissance J/M/A   date de naissance : jour, mois et année en chiffres\n"
    "  --prevision J/M/A   date de l'étude (par défaut : aujourd'hui), année de 100 à 2800\n"
    "  --pdf SORTIE        fichier PDF à écrire (en entier ou pas du tout)\n"
    "  --impression PAGES  caracteristiques : les caractéristiques générales (une page) ;\n"
    "                      excursion : la table de l'excursion intégrale (deux pages) ;\n"
    "                      graphique : le graphique de l'année d'étude (une page) ;\n"
    "                      complete : l'édition complète de la charte (quatre pages)\n"
    "  --annee ANNEE       avec graphique : l'année du graphique, de l'année de naissance\n"
    "                      à 120 ans plus tard (par défaut : l'année d'étude)\n"
    "\n"
    "Les noms sont pris comme s'ils étaient tapés dans les cases de la fenêtre : lettres\n"
    "en majuscules, blancs et autres caractères gardés (50 caractères au plus). Une date de "
    "naissance refusée par le calcul donne\n"
    "le code de sortie 1 et son message sur la sortie d'erreur.\n"
    "\n"
    "Statut : 0 charte écrite, 1 date de naissance refusée ou PDF impossible à écrire,\n"
    "2 arguments incorrects (dont une année du graphique hors de la vie étudiée).\n"_qs;

const QStringList OptionsConnues = {u"--nom"_qs,       u"--prenoms"_qs, u"--naissance"_qs,
                                    u"--prevision"_qs, u"--pdf"_qs,     u"--impression"_qs,
                                    u"--annee"_qs};

// The composed printouts of the window's menu "Impressions", by their name on the command line.
enum class Impression2 { Caracteristiques, Excursion, Graphique, Complete };
const std::map<QString, Impression2> Impressions = {
    {u"caracteristiques"_qs, Impression2::Caracteristiques},
    {u"excursion"_qs, Impression2::Excursion},
    {u"graphique"_qs, Impression2::Graphique},
    {u"complete"_qs, Impression2::Complete},
};

// What the PDF prints, read from the command line before anything is computed.
struct DemandePdf {
    QString sortie;
    Impression2 impression = Impression2::Caracteristiques;
    std::optional<qint64> annee;
};

int MauvaisArguments(const QString& raison) {
    return cli::MauvaisArguments(u"charte2"_qs, raison);
}

int Refus(const QString& raison) {
    EcrireErreur(u"zelnum charte2 : "_qs + raison + u"\n"_qs);
    return 1;
}

QString NomChamp(ChampDateCor champ) {
    switch (champ) {
        case ChampDateCor::Jour:
            return u"Le jour"_qs;
        case ChampDateCor::Mois:
            return u"Le mois"_qs;
        default:
            return u"L'année"_qs;
    }
}

// The study date, checked as the study-date dialog checks it: day, year, month, then the
// day against the month. Gives the dialog's message when it is refused.
std::optional<QString> LirePrevision(const QString& texte, int& jour, int& mois, int& annee) {
    const QStringList parties = texte.split(u'/');
    if (parties.size() != 3) return u"attendu J/M/A"_qs;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parties[i].trimmed().toInt(&ok);
        if (!ok) return u"« "_qs + parties[i] + u" » n'est pas un nombre"_qs;
    }
    jour = v[0];
    mois = v[1];
    annee = v[2];
    return RefusDate(jour, mois, annee);
}

// The printout asked for, nothing without --pdf, or the exit status 2 already reported.
std::optional<int> LireDemandePdf(const Options& options, std::optional<DemandePdf>& demande) {
    const auto donnee = [&options](const QString& o) { return options.count(o) > 0; };
    if (!donnee(u"--pdf"_qs)) {
        if (donnee(u"--impression"_qs) || donnee(u"--annee"_qs)) {
            return MauvaisArguments(u"--impression et --annee ne s'emploient qu'avec --pdf."_qs);
        }
        return std::nullopt;
    }
    DemandePdf d;
    d.sortie = options.at(u"--pdf"_qs);
    if (d.sortie.trimmed().isEmpty()) return MauvaisArguments(u"le fichier PDF est vide."_qs);
    if (!donnee(u"--impression"_qs)) {
        return MauvaisArguments(
            u"indiquez ce qu'il faut imprimer : --impression caracteristiques, excursion, "
            u"graphique ou complete."_qs);
    }
    const auto i = Impressions.find(options.at(u"--impression"_qs));
    if (i == Impressions.end()) {
        return MauvaisArguments(u"impression « "_qs + options.at(u"--impression"_qs) +
                                u" » inconnue : attendu caracteristiques, excursion, graphique "
                                u"ou complete."_qs);
    }
    d.impression = i->second;
    if (donnee(u"--annee"_qs)) {
        if (d.impression != Impression2::Graphique) {
            return MauvaisArguments(u"--annee ne s'emploie qu'avec --impression graphique."_qs);
        }
        bool ok = false;
        const qint64 annee = options.at(u"--annee"_qs).trimmed().toLongLong(&ok);
        if (!ok) {
            return MauvaisArguments(u"année « "_qs + options.at(u"--annee"_qs) +
                                    u" » invalide pour --annee : un nombre entier."_qs);
        }
        d.annee = annee;
    }
    demande = d;
    return std::nullopt;
}

// The printout through the pages the window prints, on its printer's margins.
int ImprimerCharte(const DemandePdf& d, const CorCharte& charte, const EnTeteCor& entete) {
    const int statut = ImprimerPagesEnPdf(
        u"charte2"_qs, d.sortie, {.titre = charte.EtatCivil, .margesMm = MargeImprimanteCorMm},
        [&](Impression& impression) -> int16_t {
            PageSurface& s = impression.imprimante;
            switch (d.impression) {
                case Impression2::Caracteristiques:
                    PageCaracteristiques(s, charte, entete);
                    break;
                case Impression2::Excursion:
                    PagesExcursion(s, charte, entete, ExcursionIntegrale);
                    break;
                case Impression2::Graphique:
                    PageGraphique(s, charte, entete, d.annee.value_or(entete.anneeEtude));
                    break;
                case Impression2::Complete:
                    PagesCharteComplete(s, charte, entete);
                    break;
            }
            return 0;  // the composed pages keep no page count
        });
    if (statut == 0) Ecrire(d.sortie + u'\n');
    return statut;
}

int Executer(const QStringList& arguments) {
    const std::optional<Options> lues = LireOptions(u"charte2"_qs, arguments, OptionsConnues);
    if (!lues) return 2;
    Options options = *lues;
    std::optional<DemandePdf> pdf;
    if (const std::optional<int> statut = LireDemandePdf(options, pdf)) return *statut;
    if (!options.count(u"--nom"_qs)) {
        return MauvaisArguments(u"le nom de famille (--nom NOM) est obligatoire."_qs);
    }
    if (!options.count(u"--naissance"_qs)) {
        return MauvaisArguments(u"la date de naissance (--naissance J/M/A) est obligatoire."_qs);
    }

    CorSaisieCharte saisie;
    saisie.noms[NomN] = options[u"--nom"_qs];
    if (options.count(u"--prenoms"_qs)) {
        const QStringList prenoms = options[u"--prenoms"_qs].split(u',');
        if (prenoms.size() > NombreNomsCor - 1) {
            return MauvaisArguments(u"six prénoms au plus (--prenoms en donne "_qs +
                                    QString::number(prenoms.size()) + u")."_qs);
        }
        for (qsizetype i = 0; i < prenoms.size(); ++i) {
            saisie.noms[static_cast<size_t>(NomPU + i)] = prenoms[i];
        }
    }
    // Composed form, as a name box would hold it: every part of the chart (detailed analysis
    // and karmic grid included) then reads the same text, whatever form the shell passed.
    for (QString& n : saisie.noms) {
        n = SaisieEnMajuscules(n.normalized(QString::NormalizationForm_C));
    }
    // A name box holds what a person record keeps: 50 characters, an emoji counting one
    // like any other character (the record keeps one byte for it).
    for (const QString& n : saisie.noms) {
        if (n.toUcs4().size() > LongueurNom) {
            return MauvaisArguments(u"« "_qs + n + u" » dépasse "_qs +
                                    QString::number(LongueurNom) + u" caractères."_qs);
        }
    }

    const QStringList date = options[u"--naissance"_qs].split(u'/');
    if (date.size() != 3) {
        return MauvaisArguments(u"date de naissance « "_qs + options[u"--naissance"_qs] +
                                u" » : attendu J/M/A (par exemple 15/7/1975)."_qs);
    }
    saisie.jour = date[0];
    saisie.mois = date[1];
    saisie.annee = date[2];

    const QDate aujourdhui = QDate::currentDate();
    int jourPrevision = aujourdhui.day();
    int moisPrevision = aujourdhui.month();
    int anneePrevision = aujourdhui.year();
    if (options.count(u"--prevision"_qs)) {
        const std::optional<QString> refus =
            LirePrevision(options[u"--prevision"_qs], jourPrevision, moisPrevision, anneePrevision);
        if (refus) {
            return MauvaisArguments(u"date de prévision « "_qs + options[u"--prevision"_qs] +
                                    u" » : "_qs + *refus + u"."_qs);
        }
    }

    const CorCharte charte = Calculer(saisie);
    if (!charte.reussi()) {
        if (!charte.message.isEmpty()) return Refus(charte.message);
        // The window would only beep and select the character: say which one it is.
        const ErreurDateCor& e = charte.erreurDate;
        const QString& boite = e.champ == ChampDateCor::Jour   ? saisie.jour
                               : e.champ == ChampDateCor::Mois ? saisie.mois
                                                               : saisie.annee;
        // Every character before it is a digit, so the position is the same counted in
        // characters or in UTF-16 units; the character itself may be a surrogate pair.
        const qsizetype debut = e.position - 1;
        const qsizetype longueur = debut + 1 < boite.size() && boite[debut].isHighSurrogate() &&
                                           boite[debut + 1].isLowSurrogate()
                                       ? 2
                                       : 1;
        return Refus(NomChamp(e.champ) + u" de naissance ne doit contenir que des chiffres : "_qs +
                     u"caractère « "_qs + boite.mid(debut, longueur) + u" » en position "_qs +
                     QString::number(e.position) + u"."_qs);
    }

    if (pdf) {
        // The designated year is refused as the window refuses it.
        if (pdf->annee && !AnneeGraphiquePermise(charte, *pdf->annee)) {
            return MauvaisArguments(MessageAnneeGraphique(charte.y) + u'.');
        }
        const EnTeteCor entete{u"%1/%2/%3"_qs.arg(jourPrevision, 2, 10, QChar(u'0'))
                                   .arg(moisPrevision, 2, 10, QChar(u'0'))
                                   .arg(anneePrevision, 4, 10, QChar(u'0')),
                               anneePrevision};
        return ImprimerCharte(*pdf, charte, entete);
    }

    const QJsonObject o = Charte2Json(charte, saisie, jourPrevision, moisPrevision, anneePrevision);
    Ecrire(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)));
    return 0;
}

const EnregistrementCommande charte2({
    u"charte2"_qs,
    u"Calcule la charte complète de la seconde méthode (JSON) ou l'imprime en PDF."_qs,
    Usage,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
