// zelnum rapport: the client report of the first method for a person file, one PDF with a
// cover, the summary of the numbers, the chart pages, the table of contents and the
// interpretation document, as the interpretation window prints it.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <array>
#include <optional>
#include <variant>

#include "Commande.h"
#include "EtudesDemandees.h"
#include "LecturePersonne.h"
#include "SortiePdf.h"
#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/rapport/ImpressionRapport.h"
#include "interpretation/rapport/Praticien.h"
#include "interpretation/requetes/ListesSecondeMethode.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "persons/Contexte.h"
#include "second_method/calcul/CorCharte.h"
#include "services/Chemins.h"
#include "services/Dossiers.h"

namespace zel::cli {
namespace {

// Executer requires --personne, --etudes and a non-blank --pdf. "--methode 2" hands everything to
// RapportSecondeMethode. Otherwise LireEtudes parses the studies, the entente study (5) must come
// with --seconde and no other study set may have it, and the person files are read and refused
// when they describe a legal person or give no name. Both paths then build the request lists,
// check the text file through VerifierTextes, assemble the RTF document into a QTextDocument, fill
// a ContenuRapport and print it through EcrireRapport. Argument errors return 2 and other failures
// return 1.
const QString Nom = u"rapport"_qs;

// Returns 1 so that callers can return the failure directly; VerifierTextes wraps it in an
// optional.
int Echec(const QString& raison) {
    EcrireErreur(u"zelnum rapport : "_qs + raison + u'\n');
    return 1;
}

// Writes the report and lists its parts on standard output.
int EcrireRapport(const QString& sortie, const ContenuRapport& contenu) {
    // ImprimerRapport runs inside the callback passed to EcrirePdf, so the plan is copied out to
    // list the parts after the PDF has been written.
    PlanRapport plan;
    // Filled by EcrirePdf through the pointer passed last; the count is printed only when the
    // status is 0.
    int16_t pages = 0;
    const int statut = EcrirePdf(
        Nom, sortie, {.titre = u"Étude numérologique"_qs},
        [&](QPrinter& imprimante) {
            const RapportImprime r = ImprimerRapport(imprimante, contenu);
            plan = r.plan;
            // The page count is narrowed to int16_t to fit PagesEcrites, together with the print
            // result and any warning.
            return PagesEcrites{r.imprime, static_cast<int16_t>(r.plan.pages), r.avertissement};
        },
        &pages);
    // A failed write has already been reported by EcrirePdf, so its status is returned as it is.
    if (statut != 0) return statut;
    Ecrire(sortie + u" : "_qs + QString::number(pages) + u" pages\n"_qs);
    // One line per part: its page number, a tab, then its title.
    for (const PartieRapport& p : plan.parties)
        Ecrire(QString::number(p.page) + u'\t' + p.titre + u'\n');
    return 0;
}

// The text file of a build, read in `dossier`: the exit status already reported when it is
// missing, unreadable or the output itself; nothing when it can be used.
std::optional<int> VerifierTextes(IndexSections& index, const QString& dossier,
                                  const QString& fichier, const QString& sortie) {
    // Asking for the INTRO section both checks that the file can be read and finds which file was
    // read. The index filled here is passed on to AssemblerDocument later.
    const ResultatSection tete = ExtraireSectionDetaillee(index, dossier, fichier, u"INTRO"_qs);
    if (!tete.erreur.isEmpty()) {
        return Echec(u"impossible de lire le fichier de textes «\u00a0"_qs + fichier +
                     u"\u00a0»\u00a0: "_qs + tete.erreur + u'.');
    }
    // No error together with an empty path means that no file was found, neither plain nor
    // enciphered.
    if (tete.fichierLu.isEmpty()) {
        return Echec(u"fichier de textes introuvable\u00a0: «\u00a0"_qs + fichier +
                     u"\u00a0» (ni en clair ni chiffré «\u00a0.Ryy\u00a0») dans «\u00a0"_qs +
                     dossier + u"\u00a0»."_qs);
    }
    // Writing the report over the texts it is made of would destroy them.
    if (MemeFichier(sortie, tete.fichierLu)) {
        return MauvaisArguments(Nom,
                                u"la sortie «\u00a0"_qs + sortie +
                                    u"\u00a0» est le fichier de textes lui-même\u00a0: il serait "
                                    u"écrasé."_qs);
    }
    // An empty result means that the caller goes on to build the report.
    return std::nullopt;
}

QString DossierTextes(const ArgumentsLus& lus) {
    // Without --textes, the folder is derived from the program's own folder.
    return lus.donne(u"--textes"_qs)
               ? QDir(lus.options.at(u"--textes"_qs)).absolutePath()
               : DossierDonneesProgramme(QCoreApplication::applicationDirPath());
}

// The second method: its natal study (0) and its forecast (2) go together, as in its window;
// its pages are its chart and the graph of the study year.
int RapportSecondeMethode(const ArgumentsLus& lus) {
    // Indexed by study number; only entries 0 and 2 can be set here.
    std::array<bool, NombreListes> etudes{};
    // Each comma-separated piece is trimmed, so "0, 2" is accepted. An empty value splits into one
    // empty piece, which is refused. A repeated "0,0" just sets the same entry twice.
    for (const QString& morceau : lus.options.at(u"--etudes"_qs).split(u',')) {
        const QString t = morceau.trimmed();
        if (t != u"0"_qs && t != u"2"_qs) {
            return MauvaisArguments(Nom,
                                    u"étude «\u00a0"_qs + t +
                                        u"\u00a0» inconnue pour la seconde méthode\u00a0: --etudes "
                                        u"attend 0 (thème natal), 2 (prévisions) ou 0,2."_qs);
        }
        etudes[static_cast<size_t>(t.toInt())] = true;
    }
    // These options are checked only after the studies, so a bad study value is reported first.
    if (lus.donne(u"--seconde"_qs) || lus.donne(u"--courte"_qs)) {
        return MauvaisArguments(Nom,
                                u"--seconde et --courte ne s’emploient qu’avec la première "
                                u"méthode."_qs);
    }
    const QString sortie = lus.options.at(u"--pdf"_qs);
    const auto lue = LirePersonne(Nom, lus.options.at(u"--personne"_qs));
    if (!lue) return 1;
    Person personne = *lue;
    // A legal person (SaisieMorale) has no interpretation, so the command stops with status 1.
    if (personne.TypeSaisie == SaisieMorale)
        return Echec(MessageInterpretationSociete(true, false));
    // Name 0 of the person must be present; a name made only of blanks counts as missing.
    if (NomPersonne(0, personne).trimmed().isEmpty()) {
        return Echec(u"le fichier «\u00a0"_qs + lus.options.at(u"--personne"_qs) +
                     u"\u00a0» ne donne pas le nom de la personne."_qs);
    }
    const QString dossier = DossierTextes(lus);
    if (!QFileInfo(dossier).isDir())
        return Echec(u"le dossier des textes «\u00a0"_qs + dossier + u"\u00a0» n’existe pas."_qs);

    // The chart as the second method's window computes it from the same record.
    CorSaisieCharte saisie;
    // The chart input is given as text, as the window's fields would give it.
    for (int i = 0; i < NombreNomsCor; ++i) saisie.noms[static_cast<size_t>(i)] = personne.nom(i);
    saisie.jour = QString::number(personne.JourNaissance);
    saisie.mois = QString::number(personne.MoisNaissance);
    saisie.annee = QString::number(personne.AnneeNaissance);
    const CorCharte charte = Calculer(saisie);
    if (!charte.reussi()) {
        return Echec(u"la charte de la seconde méthode ne peut pas être calculée"_qs +
                     (charte.message.isEmpty() ? QString() : u"\u00a0: "_qs + charte.message) +
                     u'.');
    }
    EntreeMethode2 entree;
    // Only the ColTRT column of the chart's excursion is passed to the list building.
    entree.colTRT = charte.excursion.ColTRT;
    // The build sets the kind of the person it reads; the report names the person as the file
    // does.
    Person lueParLesTextes = personne;
    const ListesRequetes listes = ConstruireListesSecondeMethode(etudes, lueParLesTextes, entree);
    // Messages from the list building are written to standard error but do not stop the report.
    for (const QString& m : listes.messages) EcrireErreur(u"zelnum rapport : "_qs + m + u'\n');
    IndexSections index;
    if (const auto statut = VerifierTextes(index, dossier, listes.fichierTextes, sortie))
        return *statut;

    const QDate aujourdhui = QDate::currentDate();
    const DocumentAssemble d =
        AssemblerDocument(index, dossier, listes,
                          RequeteTitre(listes.etatTitre, lueParLesTextes, Person(), aujourdhui));
    QTextDocument document;
    // The document and the chart are stack objects that contenu points to; both stay alive until
    // EcrireRapport returns in this same scope.
    LireRtf(OctetsDocument(d.texte), document);
    ContenuRapport contenu;
    contenu.methode = SecondeMethode;
    contenu.etudes = etudes;
    contenu.personne = personne;
    contenu.interpretation = &document;
    contenu.aujourdhui = aujourdhui;
    contenu.praticien = PraticienEnregistre();
    contenu.charte = &charte;
    // The study date as the second method's window writes it.
    contenu.enteteCor.dateEtude = u"%1/%2/%3"_qs.arg(personne.JourPrevision, 2, 10, QChar(u'0'))
                                      .arg(personne.MoisPrevision, 2, 10, QChar(u'0'))
                                      .arg(personne.AnneePrevision, 4, 10, QChar(u'0'));
    contenu.enteteCor.anneeEtude = personne.AnneePrevision;
    return EcrireRapport(sortie, contenu);
}

int Executer(const QStringList& arguments) {
    // --courte is a flag without a value; the other names take a value each.
    const auto lus = LireArguments(Nom, arguments,
                                   {.options = {u"--personne"_qs, u"--seconde"_qs, u"--methode"_qs,
                                                u"--etudes"_qs, u"--textes"_qs, u"--pdf"_qs},
                                    .drapeaux = {u"--courte"_qs}});
    if (!lus) return 2;
    const auto donne = [&lus](const QString& o) { return lus->donne(o); };
    // at() throws on a missing key, so option is used only after donne has confirmed the option,
    // or for --personne, --etudes and --pdf, whose presence is checked first.
    const auto option = [&lus](const QString& o) { return lus->options.at(o); };
    if (!donne(u"--personne"_qs))
        return MauvaisArguments(Nom, u"le fichier de la personne (--personne F.num) manque."_qs);
    if (!donne(u"--etudes"_qs))
        return MauvaisArguments(Nom, u"les études (--etudes 0,1,...) manquent."_qs);
    if (!donne(u"--pdf"_qs) || option(u"--pdf"_qs).trimmed().isEmpty())
        return MauvaisArguments(Nom, u"le fichier PDF à écrire (--pdf SORTIE.pdf) manque."_qs);
    // "1" falls through to the first method, the same as leaving --methode out.
    if (donne(u"--methode"_qs)) {
        const QString m = option(u"--methode"_qs).trimmed();
        if (m != u"1"_qs && m != u"2"_qs)
            return MauvaisArguments(Nom, u"--methode vaut 1 ou 2 (la seconde méthode)."_qs);
        if (m == u"2"_qs) return RapportSecondeMethode(*lus);
    }
    const auto etudes = LireEtudes(Nom, option(u"--etudes"_qs));
    // LireEtudes returns either an exit status, already reported, or the parsed studies.
    if (const int* statut = std::get_if<int>(&etudes)) return *statut;
    const Etudes& e = std::get<Etudes>(etudes);
    // The entente study is the only one that needs a second person, so it decides whether
    // --seconde is required or refused.
    const bool entente = e.cochees[TextesEntente];
    if (entente && !donne(u"--seconde"_qs)) {
        return MauvaisArguments(Nom,
                                u"l’entente entre deux personnes (étude 5) demande le fichier de "
                                u"la seconde personne (--seconde G.num)."_qs);
    }
    if (!entente && donne(u"--seconde"_qs))
        return MauvaisArguments(Nom, u"--seconde ne s’emploie qu’avec l’étude 5 (entente)."_qs);
    const QString sortie = option(u"--pdf"_qs);

    // personnes[1] stays a default Person unless entente is studied; it is still passed to the
    // lists, the title and the report.
    std::array<Person, 2> personnes;
    const auto premiere = LirePersonne(Nom, option(u"--personne"_qs));
    if (!premiere) return 1;
    personnes[0] = *premiere;
    if (entente) {
        const auto seconde = LirePersonne(Nom, option(u"--seconde"_qs));
        if (!seconde) return 1;
        personnes[1] = *seconde;
    }
    // Only the first person is checked for being a legal person.
    if (personnes[0].TypeSaisie == SaisieMorale)
        return Echec(MessageInterpretationSociete(true, false));
    // Checks both names with entente and only the first one otherwise; the message names the
    // option whose file lacks the name.
    for (size_t i = 0; i < (entente ? 2u : 1u); ++i) {
        if (NomPersonne(0, personnes[i]).trimmed().isEmpty()) {
            return Echec(u"le fichier «\u00a0"_qs +
                         option(i == 0 ? u"--personne"_qs : u"--seconde"_qs) +
                         u"\u00a0» ne donne pas le nom de la personne."_qs);
        }
    }

    const QString dossier = DossierTextes(*lus);
    if (!QFileInfo(dossier).isDir())
        return Echec(u"le dossier des textes «\u00a0"_qs + dossier + u"\u00a0» n’existe pas."_qs);

    // --courte selects the short texts when the lists are built.
    const ListesRequetes listes = ConstruireListes(e.cochees, personnes, donne(u"--courte"_qs));
    for (const QString& m : listes.messages) EcrireErreur(u"zelnum rapport : "_qs + m + u'\n');
    IndexSections index;
    if (const auto statut = VerifierTextes(index, dossier, listes.fichierTextes, sortie))
        return *statut;

    const QDate aujourdhui = QDate::currentDate();
    const DocumentAssemble d =
        AssemblerDocument(index, dossier, listes,
                          RequeteTitre(listes.etatTitre, personnes[0], personnes[1], aujourdhui));
    QTextDocument document;
    LireRtf(OctetsDocument(d.texte), document);

    // Unlike the second-method path, no method, chart or study header is set here.
    ContenuRapport contenu;
    contenu.etudes = e.cochees;
    contenu.personne = personnes[0];
    contenu.seconde = personnes[1];
    contenu.interpretation = &document;
    contenu.aujourdhui = aujourdhui;
    contenu.praticien = PraticienEnregistre();
    return EcrireRapport(sortie, contenu);
}

const EnregistrementCommande rapport({
    Nom,
    u"Construit le rapport du client en PDF\u00a0: couverture, résumé, pages, interprétation."_qs,
    u"Usage : zelnum rapport --personne F.num [--seconde G.num] [--methode 2]\n"
    u"                       --etudes 0,1,... [--courte] [--textes DOSSIER] --pdf SORTIE.pdf\n"
    u"\n"
    u"Écrit en un seul PDF le rapport à remettre au client\u00a0: une couverture (nom, date de\n"
    u"naissance, date de l’étude, coordonnées du praticien, introduction), le sommaire, le\n"
    u"résumé des nombres, les pages de l’étude (la naissance pour le thème natal, l’année\n"
    u"pour les prévisions, l’union pour l’entente) puis le document d’interprétation des\n"
    u"études choisies, chaque page après la couverture sous un bandeau «\u00a0page n / N\u00a0».\n"
    u"Les études sont celles de «\u00a0zelnum texte\u00a0»\u00a0:\n"
    u"  0 nombres de la personnalité, 1 nombres cycliques     (Thème Natal)\n"
    u"  2 étude de l’année, 3 du mois, 4 du jour               (Prévisions)\n"
    u"  5 entente entre deux personnes, avec --seconde         (Comparaisons)\n"
    u"Les études d’un rapport sont d’un seul groupe, comme dans la fenêtre.\n"
    u"\n"
    u"  --methode 2       le rapport de la seconde méthode\u00a0: études 0 (thème natal) et\n"
    u"                    2 (prévisions), seules ou ensemble ; ses pages sont sa charte\n"
    u"                    numérologique et le graphique de l’année d’étude\n"
    u"  --courte          textes courts («\u00a0Textes.Rtf\u00a0» au lieu de "
    u"«\u00a0Numero.Rtf\u00a0»)\n"
    u"  --textes DOSSIER  dossier des fichiers de textes (par défaut, celui du programme)\n"
    u"  --pdf SORTIE      le fichier PDF à écrire\n"
    u"\n"
    u"Le praticien (nom, adresse, téléphone, courriel, logo) est celui que la fenêtre\n"
    u"d’interprétation enregistre («\u00a0Praticien...\u00a0»). La sortie standard donne le nombre "
    u"de\n"
    u"pages, puis une ligne par partie\u00a0: sa page, une tabulation, son titre. Le PDF est "
    u"écrit\n"
    u"en entier ou pas du tout.\n"
    u"\n"
    u"Statut\u00a0: 0 rapport écrit, 1 fichier illisible, personne morale (pas d’interprétation)\n"
    u"ou sortie impossible à écrire, 2 arguments incorrects (dont des études de groupes\n"
    u"différents).\n"_qs,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
