#include "SortiePdf.h"

#include <sys/statvfs.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <cerrno>

#include "Commande.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "services/Dossiers.h"
#include "services/FichierEntier.h"
#include "services/RaisonsSysteme.h"
#include "surface/SurfacePeintre.h"

namespace zel::cli {

// A complete PDF ends with its cross-reference table and "%%EOF"; a file cut short by a full
// disk does not.
bool PdfComplet(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 taille = f.size();
    if (taille < 64) return false;
    f.seek(std::max<qint64>(0, taille - 1024));
    const QByteArray fin = f.readAll().trimmed();
    if (!fin.endsWith("%%EOF")) return false;
    const qsizetype i = fin.lastIndexOf("startxref");
    if (i < 0) return false;
    bool ok = false;
    const qint64 xref = fin.mid(i + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= taille) return false;
    f.seek(xref);
    return f.read(4) == "xref";
}

// Why a PDF came out incomplete: nearly always the disk.
QString RaisonPdfIncomplet(const QString& dossier) {
    struct statvfs v {};
    if (::statvfs(QFile::encodeName(dossier).constData(), &v) == 0 &&
        qint64(v.f_bavail) * qint64(v.f_bsize) < 1024 * 1024)
        return RaisonSysteme(ENOSPC);
    return u"le fichier n'a pas pu être écrit en entier (disque plein ou retiré ?)"_qs;
}

int EcrirePdf(const QString& commande, const QString& sortie, const OptionsPdf& options,
              const std::function<PagesEcrites(QPrinter&)>& dessiner, int16_t* nombrePages) {
    const auto echec = [&commande](const QString& message) {
        EcrireErreur(u"zelnum "_qs + commande + u" : "_qs + message + u'\n');
        return 1;
    };
    // A symbolic link keeps pointing where it did: the file it names is the one replaced. The
    // pages go to an unnamed file in the same folder, which takes the old PDF's place in one
    // step once complete; interrupted, the program leaves nothing behind. A pipe or a device
    // named as the output is refused before anything is printed.
    FichierEnCours fichier(sortie, SortieDemandee);
    if (!fichier.erreur().isEmpty()) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     fichier.erreur() + u'.');
    }
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier.chemin());
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(options.paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (options.margesMm) {
        const double m = *options.margesMm;
        imprimante.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    }
    imprimante.setDocName(options.titre);
    const PagesEcrites ecrites = dessiner(imprimante);
    if (!ecrites.imprime || !PdfComplet(fichier.chemin())) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonPdfIncomplet(QFileInfo(fichier.cible()).absolutePath()) +
                     u" ; l'ancien fichier est conservé."_qs);
    }
    if (!fichier.Installer()) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     fichier.erreur() + u" ; l'ancien fichier est conservé."_qs);
    }
    if (!ecrites.avertissement.isEmpty())
        EcrireErreur(u"zelnum "_qs + commande + u" : attention, "_qs + ecrites.avertissement +
                     u'\n');
    if (nombrePages) *nombrePages = ecrites.pages;
    return 0;
}

int ImprimerPagesEnPdf(const QString& commande, const QString& sortie, const OptionsPdf& options,
                       const DessinPdf& dessin, int16_t* nombrePages) {
    return EcrirePdf(
        commande, sortie, options,
        [&](QPrinter& imprimante) {
            PagesEcrites e;
            SurfaceImprimante surface(imprimante);
            if (surface.EstPrete()) {
                Impression impression(surface);
                // The second method prints its documents under its logo; the first without.
                impression.LogoPage = options.logo ? u"CorLogo2"_qs : QString();
                impression.dossierProgramme =
                    DossierDonneesProgramme(QCoreApplication::applicationDirPath());
                e.pages = dessin(impression);
                surface.EndDoc();
                e.imprime = surface.FinReussie();
                e.avertissement = impression.erreurLogo;
            }
            return e;
        },
        nombrePages);
}

int ImprimerEnPdf(const QString& commande, const QTextDocument& document, const QString& sortie,
                  const OptionsPdf& options, int16_t* nombrePages) {
    return ImprimerPagesEnPdf(
        commande, sortie, options,
        [&](Impression& impression) {
            // The interpretation window's margins and page counter.
            OptionsTexteRiche texte;
            texte.bandeau = Bandeau::Complet;
            texte.marges = {2000, 2500, 1000, 1440};
            texte.titre = options.titre;
            texte.NumeroPage = 0;
            return ImprimerTexteRiche(impression, document, texte);
        },
        nombrePages);
}

}  // namespace zel::cli
