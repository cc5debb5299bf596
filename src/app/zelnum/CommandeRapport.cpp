// zelnum rapport: the client report of the first method for a person file, one PDF with a
// cover, the summary of the numbers, the chart pages, the table of contents and the
// interpretation document, as the interpretation window prints it.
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
#include "interpretation/rapport/ImpressionRapport.h"
#include "interpretation/rapport/Praticien.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "services/Chemins.h"
#include "services/Dossiers.h"

namespace zel::cli {
namespace {

const QString Nom = u"rapport"_qs;

int Echec(const QString& raison) {
    EcrireErreur(u"zelnum rapport : "_qs + raison + u'\n');
    return 1;
}

int Executer(const QStringList& arguments) {
    const auto lus = LireArguments(Nom, arguments,
                                   {.options = {u"--personne"_qs, u"--seconde"_qs, u"--etudes"_qs,
                                                u"--textes"_qs, u"--pdf"_qs},
                                    .drapeaux = {u"--courte"_qs}});
    if (!lus) return 2;
    const auto donne = [&lus](const QString& o) { return lus->donne(o); };
    const auto option = [&lus](const QString& o) { return lus->options.at(o); };
    if (!donne(u"--personne"_qs))
        return MauvaisArguments(Nom, u"le fichier de la personne (--personne F.num) manque."_qs);
    if (!donne(u"--etudes"_qs))
        return MauvaisArguments(Nom, u"les études (--etudes 0,1,...) manquent."_qs);
    if (!donne(u"--pdf"_qs) || option(u"--pdf"_qs).trimmed().isEmpty())
        return MauvaisArguments(Nom, u"le fichier PDF à écrire (--pdf SORTIE.pdf) manque."_qs);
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
    const QString sortie = option(u"--pdf"_qs);

    std::array<Person, 2> personnes;
    const auto premiere = LirePersonne(Nom, option(u"--personne"_qs));
    if (!premiere) return 1;
    personnes[0] = *premiere;
    if (entente) {
        const auto seconde = LirePersonne(Nom, option(u"--seconde"_qs));
        if (!seconde) return 1;
        personnes[1] = *seconde;
    }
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
    for (const QString& m : listes.messages) EcrireErreur(u"zelnum rapport : "_qs + m + u'\n');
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
    if (MemeFichier(sortie, tete.fichierLu)) {
        return MauvaisArguments(Nom, u"la sortie « "_qs + sortie +
                                         u" » est le fichier de textes lui-même : il serait "
                                         u"écrasé."_qs);
    }

    const QDate aujourdhui = QDate::currentDate();
    const DocumentAssemble d =
        AssemblerDocument(index, dossier, listes,
                          RequeteTitre(listes.etatTitre, personnes[0], personnes[1], aujourdhui));
    QTextDocument document;
    LireRtf(OctetsDocument(d.texte), document);

    ContenuRapport contenu;
    contenu.etudes = e.cochees;
    contenu.personne = personnes[0];
    contenu.seconde = personnes[1];
    contenu.interpretation = &document;
    contenu.aujourdhui = aujourdhui;
    contenu.praticien = PraticienEnregistre();
    PlanRapport plan;
    int16_t pages = 0;
    const int statut = EcrirePdf(
        Nom, sortie, {.titre = u"Étude numérologique"_qs},
        [&](QPrinter& imprimante) {
            const RapportImprime r = ImprimerRapport(imprimante, contenu);
            plan = r.plan;
            return PagesEcrites{r.imprime, static_cast<int16_t>(r.plan.pages), r.avertissement};
        },
        &pages);
    if (statut != 0) return statut;
    Ecrire(sortie + u" : "_qs + QString::number(pages) + u" pages\n"_qs);
    for (const PartieRapport& p : plan.parties)
        Ecrire(QString::number(p.page) + u'\t' + p.titre + u'\n');
    return 0;
}

const EnregistrementCommande rapport({
    Nom,
    u"Construit le rapport du client en PDF : couverture, résumé, pages, interprétation."_qs,
    u"Usage : zelnum rapport --personne F.num [--seconde G.num] --etudes 0,1,... [--courte]\n"
    u"                       [--textes DOSSIER] --pdf SORTIE.pdf\n"
    u"\n"
    u"Écrit en un seul PDF le rapport à remettre au client : une couverture (nom, date de\n"
    u"naissance, date de l’étude, coordonnées du praticien, introduction), le sommaire, le\n"
    u"résumé des nombres, les pages de l’étude (la naissance pour le thème natal, l’année\n"
    u"pour les prévisions, l’union pour l’entente) puis le document d’interprétation des\n"
    u"études choisies, chaque page après la couverture sous un bandeau « page n / N ».\n"
    u"Les études sont celles de « zelnum texte » :\n"
    u"  0 nombres de la personnalité, 1 nombres cycliques     (Thème Natal)\n"
    u"  2 étude de l’année, 3 du mois, 4 du jour               (Prévisions)\n"
    u"  5 entente entre deux personnes, avec --seconde         (Comparaisons)\n"
    u"Les études d’un rapport sont d’un seul groupe, comme dans la fenêtre.\n"
    u"\n"
    u"  --courte          textes courts (« Textes.Rtf » au lieu de « Numero.Rtf »)\n"
    u"  --textes DOSSIER  dossier des fichiers de textes (par défaut, celui du programme)\n"
    u"  --pdf SORTIE      le fichier PDF à écrire\n"
    u"\n"
    u"Le praticien (nom, adresse, téléphone, courriel, logo) est celui que la fenêtre\n"
    u"d’interprétation enregistre (« Praticien... »). La sortie standard donne le nombre de\n"
    u"pages, puis une ligne par partie : sa page, une tabulation, son titre. Le PDF est écrit\n"
    u"en entier ou pas du tout.\n"
    u"\n"
    u"Statut : 0 rapport écrit, 1 fichier illisible, personne morale (pas d’interprétation)\n"
    u"ou sortie impossible à écrire, 2 arguments incorrects (dont des études de groupes\n"
    u"différents).\n"_qs,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
