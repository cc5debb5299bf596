// The interpretation window's commands on the document it shows: "Enregistrer le texte sous...",
// "Rapport PDF..." and "Praticien...".
#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QTextDocument>

#include "interpretation/document/AssemblageDocument.h"
#include "interpretation/rapport/ImpressionRapport.h"
#include "interpretation/rapport/Praticien.h"
#include "interpretation/ui/BoiteTexteRiche.h"
#include "interpretation/ui/EnregistrementTexte.h"
#include "interpretation/ui/FenetrePraticien.h"
#include "interpretation/ui/Interpretation.h"
#include "pages/Page.h"
#include "persons/FichiersPersonne.h"
#include "second_method/calcul/CorCharte.h"
#include "services/Dossiers.h"
#include "services/ui/Sablier.h"

namespace zel {
namespace {

// A file name made of the person's names: what a file system cannot hold becomes a blank.
QString NomDeFichier(QString nom) {
    // Each character a file system cannot hold becomes a blank, then simplified() trims the ends
    // and collapses runs, so "Rapport A/B: C" gives "A B  C" on the way and "Rapport A B C" at the
    // end.
    for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        nom.replace(c, u' ');
    return nom.simplified();
}

// The folder the Save dialogs open in: the user's documents, else the data folder.
QString DossierProposition(const std::function<QString()>& dossierDocuments, const Contexte& ctx) {
    // The window's own dossierDocuments callback wins when set; an empty answer from either source
    // falls back to the data folder, and a slash is added so a file name can follow directly. When
    // all are empty, the result stays empty and the bare name is proposed.
    QString dossier =
        dossierDocuments ? dossierDocuments() : DossierSpecial(DossierStandard::DossierDocuments);
    if (dossier.isEmpty()) dossier = ctx.dossiers.DossierDonnees;
    if (!dossier.isEmpty() && !dossier.endsWith(u'/')) dossier += u'/';
    return dossier;
}

}  // namespace

// Saving and the PDF report both need a shown document, so they are enabled and disabled together.
void Interpretation::documentPret(bool pret) {
    MenEnregistrer->setEnabled(pret);
    MenRapport->setEnabled(pret);
}

void Interpretation::EnregistrerSous() {
    OptionsFichier o;
    o.titre = u"Enregistrer le texte sous"_qs;
    o.filtre = FiltreDocuments;
    o.nomInitial = DossierProposition(dossierDocuments, ctx) +
                   NomFichierPersonne(ctx.Personnes[0], 99, u".pdf"_qs);
    o.confirmerRemplacement = true;
    const std::optional<QString> choisi = ctx.dialogues.enregistrerFichier(o);
    if (!choisi || choisi->isEmpty()) return;
    QString chemin = *choisi;
    // No format means the extension is not one the saver knows; ".pdf" is then appended rather
    // than replacing what the user typed.
    std::optional<FormatDocument> format = FormatDuFichier(chemin);
    // A name without one of the three extensions is a PDF.
    if (!format) {
        chemin += u".pdf"_qs;
        format = FormatDocument::Pdf;
    }
    QString echec;
    {
        // The hourglass lives only in this block, so it is gone before any error message appears.
        SablierActif sablier(ctx.compteurSablier);
        const auto document = TxtLib->documentTwips();
        PagesDocument pages;
        pages.titre = windowTitle();
        pages.logo = ctx.MethodeActive == SecondeMethode ? u"CorLogo2"_qs : QString();
        pages.dossierProgramme = ctx.dossiers.DossierProgramme;
        // An empty string means the document was written; otherwise it holds the reason shown
        // below.
        echec = EnregistrerDocument(chemin, *format, *document, pages);
    }
    if (!echec.isEmpty()) {
        ctx.dialogues.message(u"Le document «\u00a0"_qs + chemin +
                                  u"\u00a0» n’a pas pu être écrit\u00a0: "_qs + echec + u'.',
                              {}, Icone::Erreur);
    }
}

void Interpretation::RapportPdf() {
    const Person& p = ctx.Personnes[0];
    // The second method's pages are those of its chart, computed in its own window.
    const CorCharte* charte = charteMethode2 ? charteMethode2() : nullptr;
    // Checked before the Save dialog opens, so the user is not asked for a file name that could
    // never be filled. The first method needs no chart.
    if (ctx.MethodeActive == SecondeMethode && (charte == nullptr || !charte->reussi())) {
        ctx.dialogues.message(
            u"La charte de la seconde méthode n’est pas calculée\u00a0: "
            u"calculez-la dans sa fenêtre, puis recommencez."_qs,
            {}, Icone::Attention);
        return;
    }
    const QDate jour = aujourdhui();
    OptionsFichier o;
    o.titre = u"Rapport PDF"_qs;
    o.filtre = u"Document PDF (*.pdf)|*.pdf"_qs;
    o.nomInitial = DossierProposition(dossierDocuments, ctx) +
                   NomDeFichier(u"Rapport "_qs + p.nom(0) + u' ' + p.nom(1) + u' ' +
                                jour.toString(u"yyyy-MM-dd"_qs)) +
                   u".pdf"_qs;
    o.confirmerRemplacement = true;
    const std::optional<QString> choisi = ctx.dialogues.enregistrerFichier(o);
    if (!choisi || choisi->isEmpty()) return;
    QString chemin = *choisi;
    // The test ignores case, so "x.PDF" is kept as it is and "x" becomes "x.pdf".
    if (!chemin.endsWith(u".pdf"_qs, Qt::CaseInsensitive)) chemin += u".pdf"_qs;

    QString echec, avertissement;
    {
        SablierActif sablier(ctx.compteurSablier);
        const auto document = TxtLib->documentTwips();
        ContenuRapport contenu;
        contenu.methode = ctx.MethodeActive;
        contenu.etudes = EtudesChoisies();
        contenu.personne = ctx.Personnes[0];
        contenu.seconde = ctx.Personnes[1];
        contenu.interpretation = document.get();
        contenu.aujourdhui = jour;
        // The practitioner is read from the same settings file that DialoguePraticien hands to its
        // window.
        contenu.praticien = PraticienEnregistre(fichierReglages);
        contenu.couleurs = CouleursDesPreferences(ctx.preferences);
        contenu.essencesOrdinales = ctx.preferences.EssencesOrdinales == 1;
        if (ctx.MethodeActive == SecondeMethode) {
            contenu.charte = charte;
            // The study date as the second method's window writes it.
            contenu.enteteCor.dateEtude = u"%1/%2/%3"_qs.arg(p.JourPrevision, 2, 10, QChar(u'0'))
                                              .arg(p.MoisPrevision, 2, 10, QChar(u'0'))
                                              .arg(p.AnneePrevision, 4, 10, QChar(u'0'));
            contenu.enteteCor.anneeEtude = p.AnneePrevision;
        }
        // The callback tells EcrirePdfEntier whether the pages were printed; the warning is caught
        // by reference so it can be read once the call returns.
        echec = EcrirePdfEntier(chemin, u"Étude numérologique"_qs, [&](QPrinter& imprimante) {
            const RapportImprime r = ImprimerRapport(imprimante, contenu);
            avertissement = r.avertissement;
            return r.imprime;
        });
    }
    // A failure is reported alone: a warning is shown only when the file was written.
    if (!echec.isEmpty()) {
        ctx.dialogues.message(u"Le rapport «\u00a0"_qs + chemin +
                                  u"\u00a0» n’a pas pu être écrit\u00a0: "_qs + echec + u'.',
                              {}, Icone::Erreur);
    } else if (!avertissement.isEmpty()) {
        ctx.dialogues.message(u"Le rapport a été écrit, mais "_qs + avertissement + u'.', {},
                              Icone::Attention);
    }
}

void Interpretation::DialoguePraticien() {
    // The settings file is given before Charger and the modal exec, so the window loads and edits
    // that same file.
    FenetrePraticien fenetre(ctx, this);
    fenetre.fichierReglages = fichierReglages;
    fenetre.Charger();
    fenetre.exec();
}

}  // namespace zel
