#include "SortiePdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>
#include <cerrno>

#include "Commande.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "services/Dossiers.h"
#include "services/RaisonsSysteme.h"
#include "surface/SurfacePeintre.h"

namespace zel::cli {
namespace {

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

// The data of the finished file reaches the disk before it takes the old file's place.
int Synchroniser(const QString& chemin) {
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY);
    if (fd < 0) return errno;
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return r;
}

}  // namespace

int EcrirePdf(const QString& commande, const QString& sortie, const OptionsPdf& options,
              const std::function<PagesEcrites(QPrinter&)>& dessiner, int16_t* nombrePages) {
    const auto echec = [&commande](const QString& message) {
        EcrireErreur(u"zelnum "_qs + commande + u" : "_qs + message + u'\n');
        return 1;
    };
    // A symbolic link keeps pointing where it did: the file it names is the one replaced.
    const QFileInfo infoSortie(sortie);
    const QString cible = infoSortie.isSymLink() && infoSortie.exists()
                              ? infoSortie.canonicalFilePath()
                              : infoSortie.absoluteFilePath();
    const QString dossier = QFileInfo(cible).absolutePath();
    if (!QFileInfo(dossier).isDir()) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonOuverture(cible, true, ENOENT) + u'.');
    }
    if (QFileInfo(cible).isDir()) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonSysteme(EISDIR) + u'.');
    }

    // The pages go to a temporary file in the same folder, so that the final rename stays on
    // one volume and replaces the old PDF in one step. Creating it first also tells, in our
    // words, when the folder cannot be written, before the printer would complain in its own.
    QTemporaryFile temporaire(dossier + u"/."_qs + QFileInfo(cible).fileName() + u".XXXXXX"_qs);
    errno = 0;
    if (!temporaire.open()) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonOuverture(temporaire.fileTemplate(), true, errno) + u'.');
    }
    temporaire.close();
    const QString nomTemporaire = temporaire.fileName();

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(nomTemporaire);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(options.paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    imprimante.setDocName(options.titre);
    const PagesEcrites ecrites = dessiner(imprimante);
    const int16_t pages = ecrites.pages;
    const QString avertissement = ecrites.avertissement;
    const bool imprime = ecrites.imprime;
    if (!imprime || !PdfComplet(nomTemporaire)) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonPdfIncomplet(dossier) + u" ; l'ancien fichier est conservé."_qs);
    }
    if (const int numero = Synchroniser(nomTemporaire); numero != 0) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonSysteme(numero) + u" ; l'ancien fichier est conservé."_qs);
    }
    // The new file gets the old one's permissions, or those a new file would have.
    struct stat ancien {};
    mode_t droits;
    if (::stat(QFile::encodeName(cible).constData(), &ancien) == 0) {
        droits = ancien.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        droits = 0666 & ~masque;
    }
    ::chmod(QFile::encodeName(nomTemporaire).constData(), droits);
    if (::rename(QFile::encodeName(nomTemporaire).constData(),
                 QFile::encodeName(cible).constData()) != 0) {
        return echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonSysteme(errno) + u" ; l'ancien fichier est conservé."_qs);
    }
    temporaire.setAutoRemove(false);  // it is the PDF now
    if (!avertissement.isEmpty())
        EcrireErreur(u"zelnum "_qs + commande + u" : attention, "_qs + avertissement + u'\n');
    if (nombrePages) *nombrePages = pages;
    return 0;
}

int ImprimerEnPdf(const QString& commande, const QTextDocument& document, const QString& sortie,
                  const OptionsPdf& options, int16_t* nombrePages) {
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
                // The interpretation window's margins and page counter.
                OptionsTexteRiche texte;
                texte.bandeau = Bandeau::Complet;
                texte.marges = {2000, 2500, 1000, 1440};
                texte.titre = options.titre;
                texte.NumeroPage = 0;
                e.pages = ImprimerTexteRiche(impression, document, texte);
                surface.EndDoc();
                e.imprime = surface.FinReussie();
                e.avertissement = impression.erreurLogo;
            }
            return e;
        },
        nombrePages);
}

}  // namespace zel::cli
