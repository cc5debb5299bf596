// zelnum calcul: every number of the first method for one person, as JSON on standard
// output. The person comes from a person file or from the command line.
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <limits>
#include <map>
#include <optional>

#include "CalculJson.h"
#include "Commande.h"
#include "persons/fiche/EnregistrementPersonne.h"
#include "persons/fiche/Person.h"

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
    "                      celle qu'il contient)\n"_qs;

const QStringList OptionsConnues = {u"--personne"_qs,  u"--nom"_qs,  u"--prenoms"_qs,
                                    u"--naissance"_qs, u"--type"_qs, u"--prevision"_qs};

int MauvaisArguments(const QString& raison) {
    return cli::MauvaisArguments(u"calcul"_qs, raison);
}

struct Date16 {
    int16_t jour = 0, mois = 0, annee = 0;
};

// J/M/A, each a whole number that a person record can hold.
std::optional<Date16> LireDate(const QString& texte) {
    const QStringList parties = texte.split(u'/');
    if (parties.size() != 3) return std::nullopt;
    int16_t v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int n = parties[i].trimmed().toInt(&ok);
        if (!ok || n < std::numeric_limits<int16_t>::min() ||
            n > std::numeric_limits<int16_t>::max()) {
            return std::nullopt;
        }
        v[i] = static_cast<int16_t>(n);
    }
    return Date16{v[0], v[1], v[2]};
}

QString MessageDate(const QString& option, const QString& texte) {
    return u"date « "_qs + texte + u" » invalide pour "_qs + option +
           u" : attendu J/M/A en nombres entiers de -32768 à 32767 (par exemple 15/3/1984)."_qs;
}

// Reads the person of a person file; on failure writes the reason and gives nothing.
std::optional<Person> LirePersonne(const QString& chemin) {
    const QFileInfo info(chemin);
    if (!info.exists()) {
        EcrireErreur(u"zelnum calcul : le fichier « "_qs + chemin + u" » n'existe pas.\n"_qs);
        return std::nullopt;
    }
    if (info.isDir()) {
        EcrireErreur(u"zelnum calcul : « "_qs + chemin +
                     u" » est un dossier, pas un fichier de personne.\n"_qs);
        return std::nullopt;
    }
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        EcrireErreur(u"zelnum calcul : impossible de lire « "_qs + chemin + u" » : "_qs +
                     f.errorString() + u"\n"_qs);
        return std::nullopt;
    }
    const QByteArray octets = f.read(TailleEnregistrement);
    if (f.error() != QFileDevice::NoError) {
        EcrireErreur(u"zelnum calcul : erreur de lecture de « "_qs + chemin + u" » : "_qs +
                     f.errorString() + u"\n"_qs);
        return std::nullopt;
    }
    if (octets.isEmpty()) {
        EcrireErreur(u"zelnum calcul : le fichier « "_qs + chemin +
                     u" » est vide : ce n'est pas un fichier de personne.\n"_qs);
        return std::nullopt;
    }
    std::optional<Person> p = DecoderPersonne(octets);
    if (!p) {
        EcrireErreur(u"zelnum calcul : « "_qs + chemin +
                     u" » n'est pas un fichier de personne valide : il contient "_qs +
                     QString::number(octets.size()) + u" octets au lieu de "_qs +
                     QString::number(TailleEnregistrement) + u".\n"_qs);
    }
    return p;
}

int Executer(const QStringList& arguments) {
    const std::optional<Options> lues = LireOptions(u"calcul"_qs, arguments, OptionsConnues);
    if (!lues) return 2;
    Options options = *lues;
    const auto donnee = [&options](const QString& o) { return options.count(o) > 0; };

    Person p;
    if (donnee(u"--personne"_qs)) {
        for (const QString& o : {u"--nom"_qs, u"--prenoms"_qs, u"--naissance"_qs, u"--type"_qs}) {
            if (donnee(o)) {
                return MauvaisArguments(u"l'option "_qs + o +
                                        u" ne s'emploie pas avec --personne : la personne "
                                        u"vient du fichier."_qs);
            }
        }
        std::optional<Person> lue = LirePersonne(options[u"--personne"_qs]);
        if (!lue) return 1;
        p = *lue;
    } else {
        if (!donnee(u"--nom"_qs)) {
            return MauvaisArguments(
                u"indiquez une personne : --personne FICHIER.num, ou --nom NOM "
                u"--naissance J/M/A."_qs);
        }
        if (!donnee(u"--naissance"_qs)) {
            return MauvaisArguments(
                u"la date de naissance (--naissance J/M/A) est obligatoire "
                u"avec --nom."_qs);
        }
        const QString nom = options[u"--nom"_qs].trimmed();
        if (nom.isEmpty()) return MauvaisArguments(u"le nom (--nom) est vide."_qs);
        QStringList noms = {nom};
        if (donnee(u"--prenoms"_qs)) {
            const QString liste = options[u"--prenoms"_qs];
            if (!liste.trimmed().isEmpty()) {
                for (const QString& prenom : liste.split(u',')) noms << prenom.trimmed();
            }
            if (noms.size() > 7) {
                return MauvaisArguments(u"six prénoms au plus (--prenoms en donne "_qs +
                                        QString::number(noms.size() - 1) + u")."_qs);
            }
        }
        for (const QString& n : noms) {
            if (n.size() > LongueurNom) {
                return MauvaisArguments(u"« "_qs + n + u" » dépasse "_qs +
                                        QString::number(LongueurNom) + u" caractères."_qs);
            }
        }
        p.effacerNoms();
        for (int i = 0; i < noms.size(); ++i) p.definirNom(i, noms[i]);

        const std::optional<Date16> naissance = LireDate(options[u"--naissance"_qs]);
        if (!naissance) {
            return MauvaisArguments(MessageDate(u"--naissance"_qs, options[u"--naissance"_qs]));
        }
        p.JourNaissance = naissance->jour;
        p.MoisNaissance = naissance->mois;
        p.AnneeNaissance = naissance->annee;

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
        const QDate aujourdhui = QDate::currentDate();
        p.JourPrevision = static_cast<int16_t>(aujourdhui.day());
        p.MoisPrevision = static_cast<int16_t>(aujourdhui.month());
        p.AnneePrevision = static_cast<int16_t>(aujourdhui.year());
    }
    if (donnee(u"--prevision"_qs)) {
        const std::optional<Date16> prevision = LireDate(options[u"--prevision"_qs]);
        if (!prevision) {
            return MauvaisArguments(MessageDate(u"--prevision"_qs, options[u"--prevision"_qs]));
        }
        p.JourPrevision = prevision->jour;
        p.MoisPrevision = prevision->mois;
        p.AnneePrevision = prevision->annee;
    }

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
