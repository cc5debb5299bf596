// zelnum rtf2pdf: prints an RTF file to PDF the way the interpretation window prints its
// document: page by page inside the interpretation's margins, each page under its header band.
// The PDF is written whole or not at all: the pages go to a temporary file next to it, which
// replaces it only once it is complete.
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
#include <cstdio>

#include "Commande.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/rtf/LecteurRtf.h"
#include "services/Chemins.h"
#include "services/Dossiers.h"
#include "services/RaisonsSysteme.h"
#include "surface/SurfacePeintre.h"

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

    // A symbolic link keeps pointing where it did: the file it names is the one replaced.
    const QFileInfo infoSortie(sortie);
    const QString cible = infoSortie.isSymLink() && infoSortie.exists()
                              ? infoSortie.canonicalFilePath()
                              : infoSortie.absoluteFilePath();
    const QString dossier = QFileInfo(cible).absolutePath();
    if (!QFileInfo(dossier).isDir()) {
        return Echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonOuverture(cible, true, ENOENT) + u'.');
    }
    if (QFileInfo(cible).isDir()) {
        return Echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonSysteme(EISDIR) + u'.');
    }

    // The pages go to a temporary file in the same folder, so that the final rename stays on
    // one volume and replaces the old PDF in one step. Creating it first also tells, in our
    // words, when the folder cannot be written, before the printer would complain in its own.
    QTemporaryFile temporaire(dossier + u"/."_qs + QFileInfo(cible).fileName() + u".XXXXXX"_qs);
    errno = 0;
    if (!temporaire.open()) {
        return Echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonOuverture(temporaire.fileTemplate(), true, errno) + u'.');
    }
    temporaire.close();
    const QString nomTemporaire = temporaire.fileName();

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(nomTemporaire);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    imprimante.setDocName(titre);
    int16_t pages = 0;
    QString avertissement;
    bool imprime = false;
    {
        SurfaceImprimante surface(imprimante);
        if (surface.EstPrete()) {
            Impression impression(surface);
            // The second method prints its documents under its logo; the first without.
            impression.LogoPage = logo ? u"CorLogo2"_qs : QString();
            impression.dossierProgramme =
                DossierDonneesProgramme(QCoreApplication::applicationDirPath());
            // The interpretation window's margins and page counter.
            OptionsTexteRiche options;
            options.bandeau = Bandeau::Complet;
            options.marges = {2000, 2500, 1000, 1440};
            options.titre = titre;
            options.NumeroPage = 0;
            pages = ImprimerTexteRiche(impression, document, options);
            surface.EndDoc();
            imprime = surface.FinReussie();
            avertissement = impression.erreurLogo;
        }
    }
    if (!imprime || !PdfComplet(nomTemporaire)) {
        return Echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonPdfIncomplet(dossier) + u" ; l'ancien fichier est conservé."_qs);
    }
    if (const int numero = Synchroniser(nomTemporaire); numero != 0) {
        return Echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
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
        return Echec(u"impossible d'écrire le fichier PDF « "_qs + sortie + u" » : "_qs +
                     RaisonSysteme(errno) + u" ; l'ancien fichier est conservé."_qs);
    }
    temporaire.setAutoRemove(false);  // it is the PDF now
    if (!avertissement.isEmpty())
        EcrireErreur(u"zelnum rtf2pdf : attention, "_qs + avertissement + u'\n');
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
