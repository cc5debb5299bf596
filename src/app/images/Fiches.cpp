/*
 * Turns the card list into pictures and files. DessinerFiche picks card numero from the
 * concatenation of the two lesson lists, heads the page with its lesson and rank, and lets the
 * card draw itself. EcrireImages checks the list size and the target folder, writes each card as a
 * PNG through Ecrire, then writes the logo as a BMP. Failures are gathered as French messages
 * instead of stopping at the first one, except when a folder cannot be used.
 */
#include "Fiches.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zel::images {

// numero is 1-based and must be within the list, because at() is not checked here. Both lists are
// rebuilt on every call. Example: numero 7 gives lesson (6/3)+1 = 3 and rank (6%3)+1 = 1.
QImage DessinerFiche(int numero) {
    const QList<FicheDessinee> fiches = FichesNomsEtNaissance() + FichesTemps();
    const FicheDessinee& fiche = fiches.at(numero - 1);
    const int lecon = (numero - 1) / 3 + 1;
    const int rang = (numero - 1) % 3 + 1;
    Planche planche(u"Leçon %1 · fiche %2 — "_qs.arg(lecon).arg(rang) + fiche.titre);
    fiche.dessiner(planche);
    return planche.terminer();
}

namespace {

// Whole or nothing: a picture half written would show as a broken card.
QString Ecrire(const QImage& image, const QString& chemin, const char* format) {
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // save leaves any earlier file untouched. cancelWriting() makes the later commit fail instead
    // of publishing a partial image.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return u"« %1 » ne peut pas être créé : %2"_qs.arg(chemin, fichier.errorString());
    if (!image.save(&fichier, format)) {
        fichier.cancelWriting();
        return u"« %1 » : l'image n'a pas pu être enregistrée."_qs.arg(chemin);
    }
    if (!fichier.commit())
        return u"« %1 » n'a pas pu être écrit : %2"_qs.arg(chemin, fichier.errorString());
    return {};
}

}  // namespace

QStringList NomsAttendus(int nombre) {
    QStringList noms;
    for (int numero = 1; numero <= nombre; ++numero)
        noms << u"FICHE %1.png"_qs.arg(numero, 2, 10, QChar(u'0'));
    return noms;
}

QStringList EcrireImages(const QString& dossierFiches, const QString& fichierLogo) {
    QStringList erreurs;
    const QList<FicheDessinee> fiches = FichesNomsEtNaissance() + FichesTemps();
    // A count mismatch is reported, but writing still goes on with the list's actual size.
    if (fiches.size() != NombreFiches)
        erreurs << u"%1 images de fiches sont définies au lieu de %2."_qs.arg(fiches.size())
                       .arg(NombreFiches);
    if (!QDir().mkpath(dossierFiches))
        return erreurs << u"Le dossier « %1 » ne peut pas être créé."_qs.arg(dossierFiches);
    // The course takes the pictures' extension from the first file of the folder: anything
    // else in it could hide them.
    const QStringList presents = QDir(dossierFiches).entryList(QDir::Files | QDir::Hidden);
    QStringList etrangers;
    for (const QString& nom : presents)
        if (!NomsAttendus(fiches.size()).contains(nom)) etrangers << nom;
    if (!etrangers.isEmpty())
        return erreurs << u"Le dossier « %1 » contient d'autres fichiers que les images des "
                          u"fiches (%2) : le cours prendrait l'extension du premier."_qs.arg(
                              dossierFiches, etrangers.join(u", "_qs));
    for (int numero = 1; numero <= fiches.size(); ++numero) {
        // The last name of NomsAttendus(numero) is the name of card numero.
        const QString nom = NomsAttendus(numero).last();
        const QString erreur =
            Ecrire(DessinerFiche(numero), QDir(dossierFiches).filePath(nom), "PNG");
        if (!erreur.isEmpty()) erreurs << erreur;
    }
    // If the logo's folder cannot be created, the function returns at once with the errors
    // gathered so far.
    if (!QDir().mkpath(QFileInfo(fichierLogo).absolutePath()))
        return erreurs << u"Le dossier du logo « %1 » ne peut pas être créé."_qs.arg(fichierLogo);
    const QString erreur = Ecrire(DessinerLogo(), fichierLogo, "BMP");
    if (!erreur.isEmpty()) erreurs << erreur;
    return erreurs;
}

}  // namespace zel::images
