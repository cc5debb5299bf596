// zelnum texte: the interpretation document of either method for a person file, built as the
// interpretation window builds it, written as RTF or PDF, or the list of its requests.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <array>
#include <set>
#include <variant>

#include "Commande.h"
#include "EtudesDemandees.h"
#include "LecturePersonne.h"
#include "SortiePdf.h"
#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/requetes/ListesSecondeMethode.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "second_method/calcul/CorCharte.h"
#include "services/Chemins.h"
#include "services/Dossiers.h"
#include "services/FichierEntier.h"

namespace zel::cli {
namespace {

// The command's name, registered below and passed to every argument error so that each message
// starts with it.
const QString Nom = u"texte"_qs;

// Writes the reason under "zelnum texte : " on standard error and returns 1, the status for
// unreadable files, a company as first person, a chart that cannot be computed and an output that
// cannot be written.
int Echec(const QString& raison) {
    EcrireErreur(u"zelnum texte : "_qs + raison + u'\n');
    return 1;
}

// The second method's two studies, which may be ticked together.
std::variant<Etudes, int> LireEtudesMethode2(const QString& texte) {
    // Each comma-separated piece is trimmed before toInt, so "0, 2" ticks both studies. A repeated
    // number only sets the same flag again. An empty piece, as in "0," or an empty option, fails
    // toInt and gives status 2.
    Etudes e;
    for (const QString& morceau : texte.split(u',')) {
        bool ok = false;
        const int i = morceau.trimmed().toInt(&ok);
        if (!ok || (i != TextesPersonnalite && i != TextesAnnee)) {
            return MauvaisArguments(
                Nom, u"étude « "_qs + morceau.trimmed() +
                         u" » inconnue pour la seconde méthode : --etudes attend 0 (thème "
                         u"natal), 2 (prévisions de l'année) ou les deux (0,2)."_qs);
        }
        e.cochees[static_cast<size_t>(i)] = true;
    }
    // The title state is derived once from all ticked studies together, since both studies may be
    // chosen at once.
    e.etat = EtatTitreSecondeMethode(e.cochees);
    return e;
}

// The method asked for: PremiereMethode or SecondeMethode, or the exit status 2 reported.
std::variant<int16_t, int> LireMethode(const ArgumentsLus& lus) {
    // Without --methode the first method is used. The value is trimmed, so " 2 " is accepted,
    // while "3" or "deux" gives status 2 with the untrimmed value quoted.
    if (!lus.donne(u"--methode"_qs)) return int16_t{PremiereMethode};
    const QString m = lus.options.at(u"--methode"_qs).trimmed();
    if (m == u"1"_qs) return int16_t{PremiereMethode};
    if (m == u"2"_qs) return int16_t{SecondeMethode};
    return MauvaisArguments(Nom, u"méthode « "_qs + lus.options.at(u"--methode"_qs) +
                                     u" » inconnue : --methode attend 1 (Luc-Henri Vantreau) "
                                     u"ou 2 (Odile Corlande)."_qs);
}

// The second method's requests: the person's chart is computed first, as its input window
// computes it, for the houses of the excursion table that the forecast names. Nothing when the
// chart cannot be computed (the reason is then on standard error).
std::optional<ListesRequetes> ListesMethode2(const Etudes& e, Person& personne, bool tous) {
    // The chart input is text, as the input window holds it: the person's names by index, and day,
    // month and year converted to strings.
    CorSaisieCharte saisie;
    for (int i = 0; i < NombreNomsCor; ++i) saisie.noms[static_cast<size_t>(i)] = personne.nom(i);
    saisie.jour = QString::number(personne.JourNaissance);
    saisie.mois = QString::number(personne.MoisNaissance);
    saisie.annee = QString::number(personne.AnneeNaissance);
    // On failure the chart's own message is used, or a default reason when it has none. Echec's
    // status is dropped here because the caller returns 1 on nullopt.
    const CorCharte charte = Calculer(saisie);
    if (!charte.reussi()) {
        Echec(u"la charte de la personne ne peut pas être calculée : "_qs +
              (charte.message.isEmpty() ? u"date de naissance refusée"_qs : charte.message) + u'.');
        return std::nullopt;
    }
    EntreeMethode2 entree;
    // Only the --tous choice and the ColTRT of the chart's excursion table reach the list builder.
    entree.tousPrenoms = tous;
    entree.colTRT = charte.excursion.ColTRT;
    return ConstruireListesSecondeMethode(e.cochees, personne, entree);
}

// Every check that needs only the arguments comes before any file is read, so a malformed command
// line returns 2 without touching the disk. The year check still returns 2, but only after the
// person file has been read.
int Executer(const QStringList& arguments) {
    const auto lus = LireArguments(
        Nom, arguments,
        {.options = {u"--methode"_qs, u"--personne"_qs, u"--seconde"_qs, u"--etudes"_qs,
                     u"--textes"_qs, u"--rtf"_qs, u"--pdf"_qs},
         .drapeaux = {u"--courte"_qs, u"--tous"_qs, u"--requetes"_qs, u"--verification"_qs}});
    if (!lus) return 2;
    // option uses at(), so it is called only after donne has confirmed that the option was given.
    const auto donne = [&lus](const QString& o) { return lus->donne(o); };
    const auto option = [&lus](const QString& o) { return lus->options.at(o); };
    const auto lueMethode = LireMethode(*lus);
    if (const int* statut = std::get_if<int>(&lueMethode)) return *statut;
    const int16_t methode = std::get<int16_t>(lueMethode);
    const bool seconde = methode == SecondeMethode;
    if (!donne(u"--personne"_qs))
        return MauvaisArguments(Nom, u"le fichier de la personne (--personne F.num) manque."_qs);
    if (!donne(u"--etudes"_qs))
        return MauvaisArguments(Nom, u"les études (--etudes 0,1,...) manquent."_qs);
    // The three choices are counted as integers: none gives 0 and two, such as --rtf with
    // --requetes, give 2; both are refused.
    if (int(donne(u"--rtf"_qs)) + int(donne(u"--pdf"_qs)) + int(donne(u"--requetes"_qs)) != 1) {
        return MauvaisArguments(Nom,
                                u"indiquez une sortie et une seule : --rtf SORTIE.rtf, "
                                u"--pdf SORTIE.pdf ou --requetes."_qs);
    }
    if (seconde && donne(u"--courte"_qs)) {
        return MauvaisArguments(Nom,
                                u"--courte ne s'emploie qu'avec la première méthode : la seconde "
                                u"n'a qu'un fichier de textes (« CorTxtFR.Rtf »)."_qs);
    }
    if (!seconde && donne(u"--tous"_qs))
        return MauvaisArguments(Nom, u"--tous ne s'emploie qu'avec la seconde méthode."_qs);
    // The second method accepts only its two studies, possibly together; the first goes through
    // LireEtudes and its one-group rule.
    const auto etudes = seconde ? LireEtudesMethode2(option(u"--etudes"_qs))
                                : LireEtudes(Nom, option(u"--etudes"_qs));
    if (const int* statut = std::get_if<int>(&etudes)) return *statut;
    const Etudes& e = std::get<Etudes>(etudes);
    // Study 5 is an agreement study only for the first method; the second method's indices mean
    // other studies.
    const bool entente = !seconde && e.cochees[TextesEntente];
    // --seconde must be given exactly when the agreement study is ticked, and never with the
    // second method.
    if (seconde && donne(u"--seconde"_qs))
        return MauvaisArguments(Nom, u"--seconde ne s'emploie qu'avec la première méthode."_qs);
    if (entente && !donne(u"--seconde"_qs)) {
        return MauvaisArguments(Nom,
                                u"l'entente entre deux personnes (étude 5) demande le fichier de "
                                u"la seconde personne (--seconde G.num)."_qs);
    }
    if (!entente && donne(u"--seconde"_qs))
        return MauvaisArguments(Nom, u"--seconde ne s'emploie qu'avec l'étude 5 (entente)."_qs);
    QString sortie;
    if (!donne(u"--requetes"_qs)) {
        sortie = option(donne(u"--rtf"_qs) ? u"--rtf"_qs : u"--pdf"_qs);
        // A blank output name is refused. With --requetes, sortie stays empty and no file is
        // written.
        if (sortie.trimmed().isEmpty())
            return MauvaisArguments(Nom, u"le fichier de sortie est vide."_qs);
    }

    // personnes[1] stays default-constructed unless the agreement study is ticked, yet it is still
    // passed to the list builder and the title request.
    std::array<Person, 2> personnes;
    const auto premiere = LirePersonne(Nom, option(u"--personne"_qs));
    if (!premiere) return 1;
    personnes[0] = *premiere;
    if (entente) {
        const auto seconde = LirePersonne(Nom, option(u"--seconde"_qs));
        if (!seconde) return 1;
        personnes[1] = *seconde;
    }
    // The window refuses a company in the first place; a company compared as the second
    // person is built, as the window builds it.
    if (personnes[0].TypeSaisie == SaisieMorale)
        return Echec(MessageInterpretationSociete(true, false));
    // Only the persons actually read are checked: two with the agreement study, one otherwise. The
    // index picks which option to name in the message.
    for (size_t i = 0; i < (entente ? 2u : 1u); ++i) {
        if (NomPersonne(0, personnes[i]).trimmed().isEmpty()) {
            return Echec(u"le fichier « "_qs + option(i == 0 ? u"--personne"_qs : u"--seconde"_qs) +
                         u" » ne donne pas le nom de la personne."_qs);
        }
    }

    // A relative --textes folder is made absolute against the current folder. The default is
    // derived from the executable's folder.
    const QString dossier = donne(u"--textes"_qs)
                                ? QDir(option(u"--textes"_qs)).absolutePath()
                                : DossierDonneesProgramme(QCoreApplication::applicationDirPath());
    if (!QFileInfo(dossier).isDir())
        return Echec(u"le dossier des textes « "_qs + dossier + u" » n'existe pas."_qs);

    // The window offers the year study only within the years of life its table holds.
    if (seconde && e.cochees[TextesAnnee] && !AnneePrevisionPermise(personnes[0])) {
        // The error is reported as an argument error, status 2, with the forecast year stored in
        // the file appended.
        return MauvaisArguments(Nom, MessageAnneePrevision(personnes[0]) +
                                         u" (année de prévision du fichier : "_qs +
                                         QString::number(personnes[0].AnneePrevision) + u")."_qs);
    }
    ListesRequetes listes;
    if (seconde) {
        // The chart may fail here, and that reason has already been written, so only the status
        // remains to return.
        auto l = ListesMethode2(e, personnes[0], donne(u"--tous"_qs));
        if (!l) return 1;
        listes = std::move(*l);
    } else {
        listes = ConstruireListes(e.cochees, personnes, donne(u"--courte"_qs));
    }
    // The list builder's messages are warnings: they go to standard error and the command goes on.
    for (const QString& m : listes.messages) EcrireErreur(u"zelnum texte : "_qs + m + u'\n');

    // The request listing needs the texts folder to exist but not the texts file, since it stops
    // before INTRO is read. Each line is the list number, a tab, the file, a tab and the key.
    if (donne(u"--requetes"_qs)) {
        for (const RequeteNumerotee& r : RequetesExtraites(listes)) {
            Ecrire(QString::number(r.liste) + u'\t' + r.requete.fichier + u'\t' + r.requete.cle +
                   u'\n');
        }
        return 0;
    }

    // The text file must be there: without it the document would hold nothing, not even its
    // RTF head.
    IndexSections index;
    // INTRO is read to prove the texts file can be found, plain or as its ".Ryy" double, and to
    // learn which file was actually read. The same index is then handed to AssemblerDocument.
    const ResultatSection tete =
        ExtraireSectionDetaillee(index, dossier, listes.fichierTextes, u"INTRO"_qs);
    // A non-empty error means a file was found but could not be read. An empty fichierLu with no
    // error means neither form was found.
    if (!tete.erreur.isEmpty()) {
        return Echec(u"impossible de lire le fichier de textes « "_qs + listes.fichierTextes +
                     u" » : "_qs + tete.erreur + u'.');
    }
    if (tete.fichierLu.isEmpty()) {
        return Echec(u"fichier de textes introuvable : « "_qs + listes.fichierTextes +
                     u" » (ni en clair ni chiffré « .Ryy ») dans « "_qs + dossier + u" »."_qs);
    }
    // Writing the document over the texts it is made of would destroy them.
    if (MemeFichier(sortie, tete.fichierLu)) {
        // The output is compared with the file actually read, which may be the encrypted double,
        // and is refused with status 2.
        return MauvaisArguments(Nom, u"la sortie « "_qs + sortie +
                                         u" » est le fichier de textes lui-même : il serait "
                                         u"écrasé."_qs);
    }

    // The title request combines the list's title state, both persons and today's date. The
    // verification flag makes each section show its key.
    const DocumentAssemble d = AssemblerDocument(
        index, dossier, listes,
        RequeteTitre(listes.etatTitre, personnes[0], personnes[1], QDate::currentDate()), {},
        donne(u"--verification"_qs));
    // The count of requests written is reported as paragraphs for both outputs.
    const QString paragraphes = QString::number(d.requetesEcrites) + u" paragraphes"_qs;
    if (donne(u"--rtf"_qs)) {
        // An empty reason from EcrireFichierEntier means the whole file was written.
        const QString raison = EcrireFichierEntier(sortie, OctetsDocument(d.texte), SortieDemandee);
        if (!raison.isEmpty())
            return Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs + raison + u'.');
        Ecrire(sortie + u" : "_qs + paragraphes + u'\n');
        return 0;
    }
    // For the PDF, the same RTF bytes are parsed back into a QTextDocument and printed. The
    // bandeau carries the method's title, and the logo is shown only for the second method.
    QTextDocument document;
    LireRtf(OctetsDocument(d.texte), document);
    int16_t pages = 0;
    const int statut = ImprimerEnPdf(
        Nom, document, sortie, {.titre = TitreInterpretation(methode), .logo = seconde}, &pages);
    // A non-zero status from ImprimerEnPdf has already been reported and is passed through
    // unchanged.
    if (statut != 0) return statut;
    // One page, or none, is written in the singular; two or more in the plural.
    Ecrire(sortie + u" : "_qs + paragraphes + u", "_qs + QString::number(pages) +
           (pages > 1 ? u" pages\n"_qs : u" page\n"_qs));
    return 0;
}

const EnregistrementCommande texte({
    Nom,
    u"Construit le document d'interprétation de l'une des deux méthodes (RTF ou PDF)."_qs,
    u"Usage : zelnum texte --personne F.num [--seconde G.num] --etudes 0,1,... [--courte]\n"
    u"                     [--textes DOSSIER] [--verification]\n"
    u"                     (--rtf SORTIE.rtf | --pdf SORTIE.pdf | --requetes)\n"
    u"        zelnum texte --methode 2 --personne F.num --etudes 0,2 [--tous]\n"
    u"                     [--textes DOSSIER] [--verification]\n"
    u"                     (--rtf SORTIE.rtf | --pdf SORTIE.pdf | --requetes)\n"
    u"\n"
    u"Construit le document que la fenêtre d'interprétation montre pour les études choisies,\n"
    u"avec la date de prévision enregistrée dans le fichier de la personne. Première méthode\n"
    u"(Luc-Henri Vantreau, par défaut) :\n"
    u"  0 nombres de la personnalité, 1 nombres cycliques     (Thème Natal)\n"
    u"  2 étude de l'année, 3 du mois, 4 du jour               (Prévisions)\n"
    u"  5 entente entre deux personnes, avec --seconde         (Comparaisons)\n"
    u"Les études d'un document sont d'un seul groupe, comme dans la fenêtre.\n"
    u"Seconde méthode (Odile Corlande, --methode 2) : 0 charte natale, 2 prévisions de\n"
    u"l'année, seules ou ensemble ; l'année de prévision va de l'année de naissance à\n"
    u"99 ans plus tard, comme dans la fenêtre.\n"
    u"\n"
    u"  --methode 1|2     la méthode (par défaut 1)\n"
    u"  --tous            seconde méthode : les nombres du nom comptent tous les prénoms\n"
    u"                    (« Tous » dans la fenêtre), sinon le prénom usuel seul\n"
    u"  --courte          première méthode : textes courts (« Textes.Rtf » au lieu de\n"
    u"                    « Numero.Rtf »)\n"
    u"  --textes DOSSIER  dossier des fichiers de textes (par défaut, celui du programme)\n"
    u"  --verification    mode de vérification des textes : chaque section montre sa clé,\n"
    u"                    une section absente est signalée par « absent *** »\n"
    u"  --rtf SORTIE      écrit le document RTF (Windows-1252)\n"
    u"  --pdf SORTIE      l'imprime en PDF comme la fenêtre l'imprime\n"
    u"  --requetes        écrit les requêtes du document au lieu de le construire, une par\n"
    u"                    ligne dans l'ordre où elles sont lues : le numéro de la liste, une\n"
    u"                    tabulation, le fichier, une tabulation, la requête\n"
    u"\n"
    u"La sortie est écrite en entier ou pas du tout. Les avis (une année trop éloignée de la\n"
    u"naissance) vont sur la sortie d'erreur.\n"
    u"\n"
    u"Statut : 0 document écrit, 1 fichier illisible, personne morale (pas d'interprétation)\n"
    u"ou sortie impossible à écrire, 2 arguments incorrects (dont des études de groupes\n"
    u"différents, ou une année de prévision hors des années 0 à 99 de la vie pour la\n"
    u"seconde méthode).\n"_qs,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
