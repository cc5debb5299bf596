// zelnum texte: the interpretation document of the first method for a person file, built as the
// interpretation window builds it, written as RTF or PDF, or the list of its requests.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <array>
#include <variant>

#include "Commande.h"
#include "EtudesDemandees.h"
#include "LecturePersonne.h"
#include "SortiePdf.h"
#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "services/Chemins.h"
#include "services/Dossiers.h"
#include "services/FichierEntier.h"

namespace zel::cli {
namespace {

const QString Nom = u"texte"_qs;

int Echec(const QString& raison) {
    EcrireErreur(u"zelnum texte : "_qs + raison + u'\n');
    return 1;
}

int Executer(const QStringList& arguments) {
    const auto lus =
        LireArguments(Nom, arguments,
                      {.options = {u"--personne"_qs, u"--seconde"_qs, u"--etudes"_qs,
                                   u"--textes"_qs, u"--rtf"_qs, u"--pdf"_qs},
                       .drapeaux = {u"--courte"_qs, u"--requetes"_qs, u"--verification"_qs}});
    if (!lus) return 2;
    const auto donne = [&lus](const QString& o) { return lus->donne(o); };
    const auto option = [&lus](const QString& o) { return lus->options.at(o); };
    if (!donne(u"--personne"_qs))
        return MauvaisArguments(Nom, u"le fichier de la personne (--personne F.num) manque."_qs);
    if (!donne(u"--etudes"_qs))
        return MauvaisArguments(Nom, u"les études (--etudes 0,1,...) manquent."_qs);
    if (int(donne(u"--rtf"_qs)) + int(donne(u"--pdf"_qs)) + int(donne(u"--requetes"_qs)) != 1) {
        return MauvaisArguments(Nom,
                                u"indiquez une sortie et une seule : --rtf SORTIE.rtf, "
                                u"--pdf SORTIE.pdf ou --requetes."_qs);
    }
    const auto etudes = LireEtudes(Nom, option(u"--etudes"_qs));
    if (const int* statut = std::get_if<int>(&etudes)) return *statut;
    const Etudes& e = std::get<Etudes>(etudes);
    const bool entente = e.cochees[TextesEntente];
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
        if (sortie.trimmed().isEmpty())
            return MauvaisArguments(Nom, u"le fichier de sortie est vide."_qs);
    }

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
    for (size_t i = 0; i < (entente ? 2u : 1u); ++i) {
        if (NomPersonne(0, personnes[i]).trimmed().isEmpty()) {
            return Echec(u"le fichier « "_qs + option(i == 0 ? u"--personne"_qs : u"--seconde"_qs) +
                         u" » ne donne pas le nom de la personne."_qs);
        }
    }

    const QString dossier = donne(u"--textes"_qs)
                                ? QDir(option(u"--textes"_qs)).absolutePath()
                                : DossierDonneesProgramme(QCoreApplication::applicationDirPath());
    if (!QFileInfo(dossier).isDir())
        return Echec(u"le dossier des textes « "_qs + dossier + u" » n'existe pas."_qs);

    const ListesRequetes listes = ConstruireListes(e.cochees, personnes, donne(u"--courte"_qs));
    for (const QString& m : listes.messages) EcrireErreur(u"zelnum texte : "_qs + m + u'\n');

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
    const ResultatSection tete =
        ExtraireSectionDetaillee(index, dossier, listes.fichierTextes, u"INTRO"_qs);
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
        return MauvaisArguments(Nom, u"la sortie « "_qs + sortie +
                                         u" » est le fichier de textes lui-même : il serait "
                                         u"écrasé."_qs);
    }

    const DocumentAssemble d = AssemblerDocument(
        index, dossier, listes,
        RequeteTitre(listes.etatTitre, personnes[0], personnes[1], QDate::currentDate()), {},
        donne(u"--verification"_qs));
    const QString paragraphes = QString::number(d.requetesEcrites) + u" paragraphes"_qs;
    if (donne(u"--rtf"_qs)) {
        const QString raison = EcrireFichierEntier(sortie, OctetsDocument(d.texte));
        if (!raison.isEmpty())
            return Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs + raison + u'.');
        Ecrire(sortie + u" : "_qs + paragraphes + u'\n');
        return 0;
    }
    QTextDocument document;
    LireRtf(OctetsDocument(d.texte), document);
    int16_t pages = 0;
    const int statut = ImprimerEnPdf(Nom, document, sortie,
                                     {.titre = TitreInterpretation(PremiereMethode)}, &pages);
    if (statut != 0) return statut;
    Ecrire(sortie + u" : "_qs + paragraphes + u", "_qs + QString::number(pages) +
           (pages > 1 ? u" pages\n"_qs : u" page\n"_qs));
    return 0;
}

const EnregistrementCommande texte({
    Nom,
    u"Construit le document d'interprétation de la première méthode (RTF ou PDF)."_qs,
    u"Usage : zelnum texte --personne F.num [--seconde G.num] --etudes 0,1,... [--courte]\n"
    u"                     [--textes DOSSIER] [--verification]\n"
    u"                     (--rtf SORTIE.rtf | --pdf SORTIE.pdf | --requetes)\n"
    u"\n"
    u"Construit le document que la fenêtre d'interprétation montre pour les études choisies,\n"
    u"avec la date de prévision enregistrée dans le fichier de la personne :\n"
    u"  0 nombres de la personnalité, 1 nombres cycliques     (Thème Natal)\n"
    u"  2 étude de l'année, 3 du mois, 4 du jour               (Prévisions)\n"
    u"  5 entente entre deux personnes, avec --seconde         (Comparaisons)\n"
    u"Les études d'un document sont d'un seul groupe, comme dans la fenêtre.\n"
    u"\n"
    u"  --courte          textes courts (« Textes.Rtf » au lieu de « Numero.Rtf »)\n"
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
    u"différents).\n"_qs,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
