/*
 * Builds the modal dialog that picks the first and last years of the letter cycles or the
 * year-by-year study, filled from the first person of the context and the ordinal-essence
 * preference. OK checks the range and keeps the dialog open on a refusal. Every closing path then
 * goes through done(), which checks once more and, if the range passes, stores both years into the
 * person and writes the preferences. Annuler and Esc also set ctx.Annule before rejecting. The
 * focus filter that selects a box's text is exposed through ToutSelectionnerEnEntrant.
 */
#include "shell/Passage.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "pages/CyclesEtAnnees.h"
#include "persons/FichiersPersonne.h"
#include "services/Texte.h"
#include "services/ui/MiseEnPage.h"

namespace zel {

namespace {

// Selects the box's text once the click or the Tab that brought the focus is over: a click
// would otherwise put the caret back where it landed.
class SelectionEnEntrant : public QObject {
  public:
    // The box is the filter's parent, so the filter is deleted with it.
    explicit SelectionEnEntrant(QWidget& boite) : QObject(&boite) {}

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::FocusIn) {
            // A zero-delay timer runs after the focus event and the click that caused it are
            // handled. The object is the timer's context, so nothing runs if the box is gone by
            // then.
            QTimer::singleShot(0, objet, [objet] {
                // Called by name, so any widget with a selectAll slot works, whether a line box or
                // a multi-line box.
                QMetaObject::invokeMethod(objet, "selectAll", Qt::DirectConnection);
            });
        }
        // The event is passed on, never consumed: the box still gets its focus.
        return QObject::eventFilter(objet, evenement);
    }
};

class FrmPassage : public QDialog {
  public:
    FrmPassage(Contexte& ctx, bool parAnnee, QWidget* parent)
        : QDialog(parent), ctx(ctx), parAnnee(parAnnee) {
        setObjectName(u"frmPassage"_qs);
        setWindowTitle(parAnnee ? u"Etude Année par Année"_qs : u"Cycles de Lettres"_qs);

        auto* libDe = new QLabel(u"De"_qs, this);
        libDe->setObjectName(u"LibDe"_qs);
        txtAnDeb = new QLineEdit(this);
        txtAnDeb->setObjectName(u"txtAnDeb"_qs);
        auto* libA = new QLabel(u"A"_qs, this);
        libA->setObjectName(u"LibA"_qs);
        TxtAnFin = new QLineEdit(this);
        TxtAnFin->setObjectName(u"TxtAnFin"_qs);
        libDe->setBuddy(txtAnDeb);
        libA->setBuddy(TxtAnFin);
        for (QLineEdit* boite : {txtAnDeb, TxtAnFin}) {
            boite->setAlignment(Qt::AlignCenter);
            // Room for six zero digits plus 16 pixels for the frame and margins.
            boite->setFixedWidth(boite->fontMetrics().horizontalAdvance(u"000000"_qs) + 16);
            ToutSelectionnerEnEntrant(*boite);
        }
        ChkEsOrdi = new QCheckBox(u"Essences des lettres : valeur ordinale"_qs, this);
        ChkEsOrdi->setObjectName(u"ChkEsOrdi"_qs);
        cmdOK = new QPushButton(u"&OK"_qs, this);
        cmdOK->setObjectName(u"cmdOK"_qs);
        // As the default button, Enter in either year box clicks OK.
        cmdOK->setDefault(true);
        cmdCancel = new QPushButton(u"A&nnuler"_qs, this);
        cmdCancel->setObjectName(u"cmdCancel"_qs);

        auto* annees = new QHBoxLayout;
        annees->addStretch();
        annees->addWidget(libDe);
        annees->addWidget(txtAnDeb);
        annees->addSpacing(16);
        annees->addWidget(libA);
        annees->addWidget(TxtAnFin);
        annees->addStretch();
        auto* boutons = new QHBoxLayout;
        boutons->addStretch();
        boutons->addWidget(cmdOK);
        boutons->addWidget(cmdCancel);
        auto* disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(18, 18, 18, 14);
        disposition->setSpacing(14);
        disposition->addLayout(annees);
        disposition->addWidget(ChkEsOrdi);
        disposition->addLayout(boutons);
        // Taken after every widget is in the layout, so the hint covers them all.
        setFixedSize(sizeHint());

        connect(cmdOK, &QPushButton::clicked, this, [this] {
            // On a refusal the message is shown and the faulty box is focused; the dialog stays
            // open.
            if (verifierEtSignaler()) accept();
        });
        connect(cmdCancel, &QPushButton::clicked, this, [this] {
            // Annule is set before reject, so it is already set when done() runs.
            this->ctx.Annule = true;
            reject();
        });

        // Filled from the person's range of this study and the preference.
        const Person& p = ctx.Personnes[0];
        // The context must hold at least one person; only the first is read and written.
        txtAnDeb->setText(QString::number(parAnnee ? p.AnDebutAnnees : p.AnDebutCycles));
        TxtAnFin->setText(QString::number(parAnnee ? p.AnFinAnnees : p.AnFinCycles));
        ChkEsOrdi->setChecked(ctx.preferences.EssencesOrdinales == 1);
        // Centred and Annule cleared; the loading flag is left to the windows that fill
        // themselves in steps.
        bool chargement = false;
        CentrerFenetre(*this, chargement, ctx.Annule);
    }

    // Every way out comes through here (OK, Annuler, Esc, the window's close box): the range
    // is stored whenever it passes the check, even when the study is then not drawn.
    void done(int resultat) override {
        // Only the first call checks and stores. A later call goes straight to QDialog::done, so
        // the message is not shown twice and the preferences are not written twice. A range that
        // fails here is reported and not stored, and the dialog still closes.
        if (!ferme) {
            ferme = true;
            if (verifierEtSignaler()) stocker();
        }
        QDialog::done(resultat);
    }

  protected:
    void keyPressEvent(QKeyEvent* evenement) override {
        // Esc is the cancel button, not a mere close.
        if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
            // The click emits clicked, so the cancel lambda runs: Annule is set and reject leads
            // to done().
            cmdCancel->click();
            return;
        }
        QDialog::keyPressEvent(evenement);
    }

  private:
    std::optional<RefusPassage> refus() const {
        std::optional<RefusPassage> r =
            VerifierPassage(txtAnDeb->text(), TxtAnFin->text(), ctx.Personnes[0].AnneeNaissance);
        // The maximum is checked only once VerifierPassage accepts the range, and it applies to
        // the end year alone. It is compared after rounding: "9999.4" gives 9999 and passes, while
        // "9999.5" rounds to 10000 and is refused on the end box.
        if (!r && std::nearbyint(ValeurTexte(TxtAnFin->text())) > AnneeMaximalePassage) {
            r = RefusPassage{u"L'année de fin des prévisions ne peut dépasser "_qs +
                                 QString::number(AnneeMaximalePassage),
                             ChampPassage::Fin};
        }
        return r;
    }

    bool verifierEtSignaler() {
        const std::optional<RefusPassage> r = refus();
        if (!r) return true;
        ctx.dialogues.message(r->message);
        // The refusal names the box to focus and select, so that typing replaces the faulty value.
        QLineEdit* boite = r->champ == ChampPassage::Debut ? txtAnDeb : TxtAnFin;
        boite->setFocus();
        boite->selectAll();
        return false;
    }

    void stocker() {
        // Whole years, halves to the even year; the check keeps both within 16 bits.
        const auto annee = [](const QLineEdit* boite) {
            return static_cast<int16_t>(std::nearbyint(ValeurTexte(boite->text())));
        };
        Person& p = ctx.Personnes[0];
        (parAnnee ? p.AnDebutAnnees : p.AnDebutCycles) = annee(txtAnDeb);
        (parAnnee ? p.AnFinAnnees : p.AnFinCycles) = annee(TxtAnFin);
        // Stored as 1 or 0; the constructor checks the box only for the value 1.
        ctx.preferences.EssencesOrdinales = ChkEsOrdi->isChecked() ? 1 : 0;
        EcrirePreferencesEtSignaler(ctx);
    }

    Contexte& ctx;
    const bool parAnnee;
    bool ferme = false;
    QLineEdit* txtAnDeb;
    QLineEdit* TxtAnFin;
    QCheckBox* ChkEsOrdi;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

}  // namespace

void ToutSelectionnerEnEntrant(QWidget& boite) {
    boite.installEventFilter(new SelectionEnEntrant(boite));
}

void AfficherPassage(Contexte& ctx, QWidget* parent) {
    // Only these two studies have a range; for any other the dialog is not built.
    if (ctx.EtudeDemandee != EtudeCyclesLettres && ctx.EtudeDemandee != EtudeAnneeParAnnee) {
        ctx.Annule = true;
        return;
    }
    // The dialog lives on the stack and is destroyed once exec returns.
    FrmPassage fenetre(ctx, ctx.EtudeDemandee == EtudeAnneeParAnnee, parent);
    fenetre.exec();
}

}  // namespace zel
