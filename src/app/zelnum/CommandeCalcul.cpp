// zelnum calcul: every number of the first method for one person, as JSON on standard
// output. The person comes from a person file or from the command line.
#include <QDate>
#include <QJsonDocument>
#include <map>
#include <optional>
#include <variant>

#include "CalculJson.h"
#include "Commande.h"
#include "persons/FichiersPersonne.h"
#include "persons/fiche/Person.h"
#include "persons/fiche/VerificationSaisie.h"

namespace zel::cli {
namespace {

const QString Usage =
    u"Usage : zelnum calcul --personne FICHIER.num [--prevision J/M/A]\n"
    "        zelnum calcul --nom NOM [--prenoms \"P1,P2,...\"] --naissance J/M/A\n"
    "                      [--type 0|2|-1|3] [--prevision J/M/A]\n"
    "\n"
    "Calcule tous les nombres de la personne et les écrit en JSON sur la sortie standard.\n"
    "  --personne FICHIER  fichier de personne (.num) à lire\n"
    "  --nom NOM           nom de famille de naissance, ou raison sociale\n"
    "  --prenoms LISTE     prénoms séparés par des virgules, le prénom usuel d'abord (six au "
    "plus)\n"
    "  --naissance J/M/A   date de naissance, ou de création de la société\n"
    "  --type T            0 complète (par défaut), 2 simplifiée, -1 personne morale,\n"
    "                      3 tous les prénoms\n"
    "  --prevision J/M/A   date des prévisions (par défaut : aujourd'hui ; pour un fichier,\n"
    "                      celle qu'il contient)\n"
    "\n"
    "La personne est vérifiée comme dans la fenêtre de saisie : jour de 1 à 31 et dans le\n"
    "mois, mois de 1 à 12, année de 100 à 2800 (pour les deux dates), nom de 2 à 50\n"
    "caractères, prénoms de 50 caractères au plus, rien qu'un fichier de personne ne peut\n"
    "conserver.\n"
    "Statut : 0 calculé, 1 fichier illisible ou refusé, 2 arguments incorrects.\n"_qs;

const QStringList OptionsConnues = {u"--personne"_qs,  u"--nom"_qs,  u"--prenoms"_qs,
                                    u"--naissance"_qs, u"--type"_qs, u"--prevision"_qs};

int MauvaisArguments(const QString& raison) {
    return cli::MauvaisArguments(u"calcul"_qs, raison);
}

int Refus(const QString& raison) {
    EcrireErreur(u"zelnum calcul : "_qs + raison + u"\n"_qs);
    return 1;
}

struct Date {
    int jour = 0, mois = 0, annee = 0;
};

// J/M/A in whole numbers, then the checks of a date row of the input form. Gives the date,
// or the message that refuses it.
std::variant<Date, QString> LireDate(const QString& option, const QString& texte) {
    const QString debut = option + u" « "_qs + texte + u" » : "_qs;
    const QStringList parties = texte.split(u'/');
    int v[3] = {};
    for (qsizetype i = 0; i < 3 && parties.size() == 3; ++i) {
        bool ok = false;
        v[i] = parties[i].trimmed().toInt(&ok);
        if (!ok) return debut + u"attendu J/M/A en nombres entiers (par exemple 15/3/1984)."_qs;
    }
    if (parties.size() != 3)
        return debut + u"attendu J/M/A en nombres entiers (par exemple 15/3/1984)."_qs;
    if (const auto refus = RefusDate(v[0], v[1], v[2])) return debut + *refus + u'.';
    return Date{v[0], v[1], v[2]};
}

void DefinirPrevision(Person& p, const Date& d) {
    p.JourPrevision = static_cast<int16_t>(d.jour);
    p.MoisPrevision = static_cast<int16_t>(d.mois);
    p.AnneePrevision = static_cast<int16_t>(d.annee);
}

// The person of a person file, read by the program's own reader and checked as the input
// form would check it; on failure the reason is written and the status returned.
std::variant<Person, int> LirePersonne(const QString& chemin,
                                       const std::optional<Date>& prevision) {
    Person p;
    QString erreur;
    if (!LireFichierPersonne(chemin, p, &erreur)) {
        if (erreur.isEmpty()) return Refus(u"le fichier « "_qs + chemin + u" » n'existe pas."_qs);
        // The reader's message is laid out for a message box: one line on a terminal.
        return Refus(erreur.replace(u"\r\n"_qs, u" "_qs));
    }
    if (prevision) DefinirPrevision(p, *prevision);
    if (const auto refus = RefusPersonne(p)) {
        return Refus(u"le fichier « "_qs + chemin + u" » n'est pas calculé, "_qs + refus->champ +
                     u" : "_qs + refus->message + u"."_qs);
    }
    return p;
}

// The person given by --nom, --prenoms, --naissance, --type and --prevision, checked as the input
// form checks what is typed in it; on failure the reason is written and the status returned.
std::variant<Person, int> PersonneDesOptions(Options& options) {
    const auto donnee = [&options](const QString& o) { return options.count(o) > 0; };
    if (!donnee(u"--nom"_qs)) {
        return MauvaisArguments(
            u"indiquez une personne : --personne FICHIER.num, ou --nom NOM "
            u"--naissance J/M/A."_qs);
    }
    if (!donnee(u"--naissance"_qs)) {
        return MauvaisArguments(
            u"la date de naissance (--naissance J/M/A) est obligatoire avec --nom."_qs);
    }
    Person p;
    if (donnee(u"--type"_qs)) {
        const QString t = options[u"--type"_qs].trimmed();
        const QStringList types = {u"0"_qs, u"2"_qs, u"-1"_qs, u"3"_qs};
        if (!types.contains(t)) {
            return MauvaisArguments(u"type « "_qs + options[u"--type"_qs] +
                                    u" » invalide : 0 (complète), 2 (simplifiée), -1 "
                                    u"(personne morale) ou 3 (tous les prénoms)."_qs);
        }
        p.TypeSaisie = static_cast<int16_t>(t.toInt());
    }

    // The birth row, then the forecast row, then the names: the order of the form.
    const auto naissance = LireDate(u"--naissance"_qs, options[u"--naissance"_qs]);
    if (const QString* refus = std::get_if<QString>(&naissance)) return MauvaisArguments(*refus);
    const Date& n = std::get<Date>(naissance);
    p.JourNaissance = static_cast<int16_t>(n.jour);
    p.MoisNaissance = static_cast<int16_t>(n.mois);
    p.AnneeNaissance = static_cast<int16_t>(n.annee);
    if (donnee(u"--prevision"_qs)) {
        const auto prevision = LireDate(u"--prevision"_qs, options[u"--prevision"_qs]);
        if (const QString* refus = std::get_if<QString>(&prevision))
            return MauvaisArguments(*refus);
        DefinirPrevision(p, std::get<Date>(prevision));
    } else {
        const QDate aujourdhui = QDate::currentDate();
        DefinirPrevision(p, {aujourdhui.day(), aujourdhui.month(), aujourdhui.year()});
    }

    // Names as a box holds them: composed form, blanks around them removed.
    const auto saisi = [](const QString& texte) {
        return texte.normalized(QString::NormalizationForm_C).trimmed();
    };
    const QString nom = saisi(options[u"--nom"_qs]);
    if (const auto refus = RefusNom(nom)) return MauvaisArguments(u"--nom : "_qs + *refus + u'.');
    QStringList noms = {nom};
    if (donnee(u"--prenoms"_qs)) {
        if (p.TypeSaisie == SaisieMorale) {
            return MauvaisArguments(
                u"une personne morale n'a pas de prénoms : --prenoms ne s'emploie pas avec "
                u"--type -1."_qs);
        }
        const QString liste = options[u"--prenoms"_qs];
        if (!liste.trimmed().isEmpty()) {
            for (const QString& prenom : liste.split(u',')) noms << saisi(prenom);
        }
        if (noms.size() > 7) {
            return MauvaisArguments(u"six prénoms au plus (--prenoms en donne "_qs +
                                    QString::number(noms.size() - 1) + u")."_qs);
        }
        for (qsizetype i = 1; i < noms.size(); ++i) {
            if (const auto refus = RefusPrenom(noms[i]))
                return MauvaisArguments(u"--prenoms : "_qs + *refus + u'.');
        }
    }
    p.effacerNoms();
    for (int i = 0; i < noms.size(); ++i) p.definirNom(i, noms[i]);
    // A person file could not keep it, so neither could the form's person.
    if (const auto champ = PremierChampNonEnregistrable(p)) {
        return MauvaisArguments((champ->champ == 0 ? u"--nom"_qs : u"--prenoms"_qs) +
                                u" : le champ « "_qs + LibelleChamp(p, champ->champ) +
                                u" » contient un caractère qu'un fichier Numérologie ne peut pas "
                                u"conserver (« "_qs +
                                champ->caracteres + u" »)."_qs);
    }
    return p;
}

int Executer(const QStringList& arguments) {
    const std::optional<Options> lues = LireOptions(u"calcul"_qs, arguments, OptionsConnues);
    if (!lues) return 2;
    Options options = *lues;
    const auto donnee = [&options](const QString& o) { return options.count(o) > 0; };

    std::variant<Person, int> personne;
    if (donnee(u"--personne"_qs)) {
        for (const QString& o : {u"--nom"_qs, u"--prenoms"_qs, u"--naissance"_qs, u"--type"_qs}) {
            if (donnee(o)) {
                return MauvaisArguments(u"l'option "_qs + o +
                                        u" ne s'emploie pas avec --personne : la personne "
                                        u"vient du fichier."_qs);
            }
        }
        // What the command line says is checked before the file is read.
        std::optional<Date> prevision;
        if (donnee(u"--prevision"_qs)) {
            const auto lue = LireDate(u"--prevision"_qs, options[u"--prevision"_qs]);
            if (const QString* refus = std::get_if<QString>(&lue)) return MauvaisArguments(*refus);
            prevision = std::get<Date>(lue);
        }
        personne = LirePersonne(options[u"--personne"_qs], prevision);
    } else {
        personne = PersonneDesOptions(options);
    }
    if (const int* statut = std::get_if<int>(&personne)) return *statut;

    const Person& p = std::get<Person>(personne);
    Ecrire(QString::fromUtf8(QJsonDocument(CalculJson(p)).toJson(QJsonDocument::Indented)));
    return 0;
}

const EnregistrementCommande calcul({
    u"calcul"_qs,
    u"Calcule tous les nombres d'une personne (JSON)."_qs,
    Usage,
    Executer,
});

}  // namespace
}  // namespace zel::cli
