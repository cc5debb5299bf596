// zelnum rtf2pdf: prints an RTF file to PDF the way the interpretation window prints its
// document: page by page inside the interpretation's margins, each page under its header band.
// The PDF is written whole or not at all: the pages go to a temporary file next to it, which
// replaces it only once it is complete.
#include <QFileInfo>
#include <QTextDocument>

#include "Commande.h"
#include "SortiePdf.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "services/Chemins.h"

namespace zel::cli {
namespace {

int Usage(const QString& raison) {
    EcrireErreur(u"zelnum rtf2pdf : "_qs + raison +
                 u"\nUsage : zelnum rtf2pdf FICHIER.rtf SORTIE.pdf [--titre T] [--logo] "
                 u"[--paysage]\n"_qs);
    return 2;
}

int Echec(const QString& message) {
    EcrireErreur(u"zelnum rtf2pdf : "_qs + message + u'\n');
    return 1;
}

int Executer(const QStringList& arguments) {
    const auto lus = LireArguments(u"rtf2pdf"_qs, arguments,
                                   {.options = {u"--titre"_qs},
                                    .drapeaux = {u"--logo"_qs, u"--paysage"_qs},
                                    .positionnels = {u"FICHIER.rtf"_qs, u"SORTIE.pdf"_qs}});
    if (!lus) return 2;
    const bool logo = lus->donne(u"--logo"_qs);
    const bool paysage = lus->donne(u"--paysage"_qs);
    const QStringList& fichiers = lus->positionnels;
    const QString& source = fichiers[0];
    const QString& sortie = fichiers[1];
    const QString titre = lus->donne(u"--titre"_qs) ? lus->options.at(u"--titre"_qs)
                                                    : QFileInfo(source).completeBaseName();

    // Checked before anything is written: printing into the RTF file would destroy it.
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(sortie).absoluteFilePath() ||
        MemeFichier(source, sortie)) {
        return Usage(u"le fichier PDF « "_qs + sortie +
                     u" » est le fichier RTF lui-même (ou un "
                     u"lien vers lui) : il serait écrasé."_qs);
    }

    QTextDocument document;
    QString erreur;
    if (!ChargerFichierRtf(source, document, &erreur)) return Echec(erreur);

    int16_t pages = 0;
    const int statut = ImprimerEnPdf(u"rtf2pdf"_qs, document, sortie,
                                     {.titre = titre, .logo = logo, .paysage = paysage}, &pages);
    if (statut != 0) return statut;
    Ecrire(sortie + u" : "_qs + QString::number(pages) +
           (pages > 1 ? u" pages\n"_qs : u" page\n"_qs));
    return 0;
}

const EnregistrementCommande rtf2pdf({
    u"rtf2pdf"_qs,
    u"Imprime un fichier RTF en PDF, page par page, sous le bandeau d'en-tête."_qs,
    u"Usage : zelnum rtf2pdf FICHIER.rtf SORTIE.pdf [--titre T] [--logo] [--paysage]\n"
    u"\n"
    u"Imprime FICHIER.rtf dans SORTIE.pdf (A4) comme la fenêtre d'interprétation imprime\n"
    u"son document : marges de 2000, 2500, 1000 et 1440 twips (gauche, haut, droite, bas),\n"
    u"une nouvelle page à chaque « <page> » du texte (la marque n'est pas imprimée), et sur\n"
    u"chaque page le bandeau d'en-tête : titre, filet et « Page n ».\n"
    u"\n"
    u"  --titre T   le titre du bandeau (par défaut le nom du fichier RTF) ; un titre vide\n"
    u"              imprime les pages sans bandeau\n"
    u"  --logo      le logo « CorLogo2 » au milieu du bandeau, comme pour la seconde méthode\n"
    u"  --paysage   pages à l'italienne\n"
    u"\n"
    u"Écrit le nom du PDF et son nombre de pages. Un fichier qui n'est pas du RTF est\n"
    u"imprimé comme texte brut. Le PDF est écrit en entier ou pas du tout : en cas d'échec\n"
    u"(disque plein...), l'ancien fichier PDF reste tel quel. Un logo illisible est signalé\n"
    u"et les pages sont imprimées sans lui.\n"
    u"\n"
    u"Statut : 0 PDF écrit, 1 fichier illisible ou PDF impossible à écrire, 2 arguments\n"
    u"incorrects (dont une sortie qui serait le fichier RTF lui-même).\n"_qs,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
