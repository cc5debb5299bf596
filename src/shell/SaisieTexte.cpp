/*
 * Runs the reduction tool. OuvrirUtilitaire finds the tool's file in the data folder whatever the
 * case of its name, reads it as Windows-1252 lines and shows FrmSaisieTexte modally with that
 * text. After the dialog closes, it writes the text back unless Annule is set or an unreadable
 * file's text was left unchanged. The dialog recomputes its result label through
 * ReductionUtilitaire on Calculer, on Effacer, when shown and on each window activation. Annule is
 * cleared when the dialog is built and again on leaving, and ChargementEnCours is cleared before
 * exec.
 */
#include "shell/SaisieTexte.h"

#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Utilitaire.h"
#include "services/Chemins.h"
#include "services/Encodage1252.h"
#include "services/FichierEntier.h"
#include "services/LignesFichier.h"
#include "services/ui/MiseEnPage.h"
#include "shell/Passage.h"

namespace zel {

namespace {

class FrmSaisieTexte : public QDialog {
  public:
    // The context is used only here; the dialog keeps no reference to it.
    FrmSaisieTexte(Contexte& ctx, QWidget* parent) : QDialog(parent) {
        setObjectName(u"FrmSaisieTexte"_qs);
        LibTexte = new QLabel(this);
        LibTexte->setObjectName(u"LibTexte"_qs);
        txtTexte = new QPlainTextEdit(this);
        txtTexte->setObjectName(u"txtTexte"_qs);
        txtTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves the focus instead of inserting a tab character.
        txtTexte->setTabChangesFocus(true);
        LibTexte->setBuddy(txtTexte);
        ToutSelectionnerEnEntrant(*txtTexte);
        LibSortie = new QLabel(this);
        LibSortie->setObjectName(u"LibSortie"_qs);
        LibSortie->setAlignment(Qt::AlignCenter);
        LibSortie->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The result can be selected with the mouse and copied.
        LibSortie->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont gras = LibSortie->font();
        gras.setBold(true);
        gras.setPointSize(12);
        LibSortie->setFont(gras);
        // Two lines of the bold font, so the label keeps its height when empty.
        LibSortie->setMinimumHeight(LibSortie->fontMetrics().height() * 2);
        CmdOk = new QPushButton(u"&Calculer"_qs, this);
        CmdOk->setObjectName(u"CmdOk"_qs);
        CmdClear = new QPushButton(u"&Effacer"_qs, this);
        CmdClear->setObjectName(u"CmdClear"_qs);
        CmdCan = new QPushButton(u"&Quitter"_qs, this);
        CmdCan->setObjectName(u"CmdCan"_qs);
        // The text box keeps Enter for its new lines: the buttons are not taken by it.
        for (QPushButton* b : {CmdOk, CmdClear, CmdCan}) b->setAutoDefault(false);

        auto* boutons = new QHBoxLayout;
        boutons->addWidget(CmdOk);
        boutons->addWidget(CmdClear);
        boutons->addStretch();
        boutons->addWidget(CmdCan);
        auto* disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(14, 12, 14, 12);
        disposition->setSpacing(8);
        disposition->addWidget(LibTexte);
        disposition->addWidget(txtTexte, 1);
        disposition->addWidget(LibSortie);
        disposition->addLayout(boutons);
        // Room for a few lines of a name or a date; the standard layout sizes the form to it.
        txtTexte->setMinimumSize(420, 140);

        connect(CmdOk, &QPushButton::clicked, this, &FrmSaisieTexte::Calculer);
        connect(CmdClear, &QPushButton::clicked, this, [this] {
            txtTexte->clear();
            // Recomputed after clearing, so the result matches the empty text.
            Calculer();
        });
        // Leaving never sets Annule: the text is kept whichever way the tool is left.
        connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);

        // Annule starts cleared here; OuvrirUtilitaire reads it after exec to decide on saving.
        ctx.Annule = false;
        MiseEnPageDialogue(*this, ctx.ChargementEnCours, ctx.Annule);
    }

    // These members are public because OuvrirUtilitaire sets the label and the text and reads the
    // text back directly.
    void Calculer() { LibSortie->setText(ReductionUtilitaire(txtTexte->toPlainText())); }

    QLabel* LibTexte;
    QPlainTextEdit* txtTexte;
    QLabel* LibSortie;
    QPushButton* CmdOk;
    QPushButton* CmdClear;
    QPushButton* CmdCan;

  protected:
    bool event(QEvent* evenement) override {
        // Recomputes whenever the dialog becomes active again, for instance on returning from
        // another window.
        if (evenement->type() == QEvent::WindowActivate) Calculer();
        return QDialog::event(evenement);
    }
    void showEvent(QShowEvent* evenement) override {
        QDialog::showEvent(evenement);
        // Runs after the base handling, so the label first shows the result of the text loaded
        // from the file.
        Calculer();
    }
};

}  // namespace

void OuvrirUtilitaire(Contexte& ctx, QWidget* parent) {
    // An empty data folder leaves both paths empty: nothing is read, and saving reports the folder
    // as unknown.
    const QString donnees = ctx.dossiers.DossierDonnees;
    const QString attendu =
        donnees.isEmpty() ? QString() : AjouterBarre(donnees) + NomFichierUtilitaire;
    // The file as the user may have named it ("utilitaire.TXT" is the same file).
    QString chemin = attendu.isEmpty() ? QString() : CheminSansCasse(attendu);
    // When the case-insensitive lookup gives nothing, the expected name is kept, so a file that
    // does not exist yet is written under that name.
    if (chemin.isEmpty()) chemin = attendu;

    QString texte;
    bool illisible = false;
    // A missing file leaves the text empty and illisible false, so whatever is typed is written.
    if (!chemin.isEmpty() && QFileInfo::exists(chemin)) {
        QStringList lignes;
        QString erreur;
        if (LireLignes1252(chemin, lignes, &erreur)) {
            texte = lignes.join(u"\r\n"_qs);
        } else {
            // Remembered so that closing without a change does not overwrite the unreadable file.
            illisible = true;
            ctx.dialogues.message(
                u"Le texte de l'outil de réduction n'a pas pu être lu dans le "
                u"fichier "_qs +
                    chemin + u" : "_qs + erreur + u'.',
                {}, Icone::Attention);
        }
    }

    FrmSaisieTexte fenetre(ctx, parent);
    fenetre.setWindowTitle(u"Réduire un texte ou un nombre"_qs);
    fenetre.LibTexte->setText(u"Introduire votre texte ou nombre à réduire :"_qs);
    // The box breaks lines with LF alone; the file with CR LF.
    const QString montre = QString(texte).replace(u"\r\n"_qs, u"\n"_qs);
    fenetre.txtTexte->setPlainText(montre);
    // Cleared before the modal loop starts.
    ctx.ChargementEnCours = false;
    fenetre.exec();

    const QString tape = fenetre.txtTexte->toPlainText();
    // A file that could not be read is not replaced by the empty text shown in its place.
    const bool garder = !ctx.Annule && !(illisible && tape == montre);
    if (garder) {
        if (chemin.isEmpty()) {
            ctx.dialogues.message(
                u"Le texte de l'outil de réduction n'a pas pu être enregistré : "
                u"le dossier des données n'est pas connu."_qs,
                {}, Icone::Attention);
        } else {
            int perdus = 0;
            const QByteArray octets =
                VersWindows1252(QString(tape).replace(u'\n', u"\r\n"_qs) + u"\r\n"_qs, &perdus);
            // An empty reason means the write succeeded.
            const QString raison = EcrireFichierEntier(chemin, octets);
            if (!raison.isEmpty()) {
                ctx.dialogues.message(
                    u"Le texte de l'outil de réduction n'a pas pu être "
                    u"enregistré dans le fichier "_qs +
                        chemin + u" : "_qs + raison + u'.',
                    {}, Icone::Attention);
            } else if (perdus > 0) {
                ctx.dialogues.message(
                    u"Le texte de l'outil de réduction a été enregistré dans le fichier "_qs +
                        chemin + u", mais "_qs + QString::number(perdus) +
                        (perdus > 1 ? u" caractères que ce fichier ne peut pas conserver y sont "
                                      u"remplacés par « ? »."_qs
                                    : u" caractère que ce fichier ne peut pas conserver y est "
                                      u"remplacé par « ? »."_qs),
                    {}, Icone::Information);
            }
        }
    }
    // Cleared on every way out, so the caller never sees the command as cancelled.
    ctx.Annule = false;
}

}  // namespace zel
