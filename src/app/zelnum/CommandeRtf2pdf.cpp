// zelnum rtf2pdf: prints an RTF file to PDF the way the interpretation window prints its
// document: page by page inside the interpretation's margins, each page under its header band.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

#include "Commande.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "services/Dossiers.h"
#include "surface/SurfacePeintre.h"

namespace zel::cli {
namespace {

int Usage(const QString& raison) {
    EcrireErreur(u"zelnum rtf2pdf : "_qs + raison +
                 u"\nUsage : zelnum rtf2pdf FICHIER.rtf SORTIE.pdf [--titre T] [--logo] "
                 u"[--paysage]\n"_qs);
    return 2;
}

int Executer(const QStringList& arguments) {
    QStringList fichiers;
    QString titre;
    bool titreDonne = false, logo = false, paysage = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--titre"_qs) {
            if (i + 1 >= arguments.size()) return Usage(u"l'option --titre attend un texte."_qs);
            titre = arguments[++i];
            titreDonne = true;
        } else if (a == u"--logo"_qs) {
            logo = true;
        } else if (a == u"--paysage"_qs) {
            paysage = true;
        } else if (a.startsWith(u"--"_qs)) {
            return Usage(u"option inconnue « "_qs + a + u" »."_qs);
        } else {
            fichiers << a;
        }
    }
    if (fichiers.size() != 2) return Usage(u"il faut un fichier RTF et un fichier PDF."_qs);
    const QString& source = fichiers[0];
    const QString& sortie = fichiers[1];
    if (!titreDonne) titre = QFileInfo(source).completeBaseName();

    QTextDocument document;
    QString erreur;
    if (!ChargerFichierRtf(source, document, &erreur)) {
        EcrireErreur(u"zelnum rtf2pdf : "_qs + erreur + u'\n');
        return 1;
    }

    if (!QFileInfo(sortie).absoluteDir().exists()) {
        EcrireErreur(u"zelnum rtf2pdf : le dossier du fichier PDF « "_qs + sortie +
                     u" » n'existe pas.\n"_qs);
        return 1;
    }

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(sortie);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    imprimante.setDocName(titre);
    int16_t pages = 0;
    {
        SurfaceImprimante surface(imprimante);
        if (!surface.EstPrete()) {
            EcrireErreur(u"zelnum rtf2pdf : impossible d'écrire le fichier PDF « "_qs + sortie +
                         u" ».\n"_qs);
            return 1;
        }
        Impression impression(surface);
        // The second method prints its documents under its logo; the first without.
        impression.LogoPage = logo ? u"CorLogo2"_qs : QString();
        impression.dossierProgramme =
            DossierDonneesProgramme(QCoreApplication::applicationDirPath());
        // The interpretation window's margins and page counter.
        pages = ImprimerTexteRiche(impression, true, document, 2000, 2500, 1000, 1440, titre, 0);
        surface.EndDoc();
    }
    if (QFileInfo(sortie).size() <= 0) {
        EcrireErreur(u"zelnum rtf2pdf : le fichier PDF « "_qs + sortie +
                     u" » n'a pas pu être écrit.\n"_qs);
        return 1;
    }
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
    u"imprimé comme texte brut.\n"
    u"\n"
    u"Statut : 0 PDF écrit, 1 fichier illisible ou PDF impossible à écrire, 2 arguments\n"
    u"incorrects.\n"_qs,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
