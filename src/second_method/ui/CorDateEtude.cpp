/*
 * Builds and checks the dialog that edits the first person's study date. It has three boxes for
 * day, month and year, filled from that person's forecast fields. It also has a button that writes
 * today's date into them, plus Ok and Cancel buttons. Ok runs Valider, which reads each box as a
 * rounded number and refuses the first value out of range: a message is shown and the focus goes
 * back to that box. Otherwise Valider writes the three fields to the person, calls surValidation
 * and accepts. The today button reads the date through the replaceable aujourdhui function, so the
 * date it writes can be fixed from outside.
 */
#include "second_method/ui/CorDateEtude.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "services/Dates.h"
#include "services/Texte.h"
#include "services/ui/TitreFenetre.h"

namespace zel {

namespace {

// The box's number as the dialog reads it: the number its text starts with, rounded.
double Valeur(const QLineEdit* boite) {
    // Because of the rounding, every bound in Valider applies to the rounded number and not to the
    // text as typed.
    return std::round(ValeurTexte(boite->text()));
}

}  // namespace

CorDateEtude::CorDateEtude(Contexte& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(u"CorDateEtude"_qs);
    setWindowTitle(u"Modifier la date de l'Etude"_qs);

    auto* cmdInit = new QPushButton(u"= Date de l'ordinateur"_qs);
    cmdInit->setObjectName(u"CmdInit"_qs);
    // Only Ok is the default button, so Enter pressed in a box goes to Ok and not to this button.
    cmdInit->setAutoDefault(false);

    auto* cadre = new QGroupBox(u"Date pour les Prévisions :"_qs);
    cadre->setObjectName(u"CadDatePrev"_qs);
    auto* grille = new QGridLayout(cadre);
    auto boite = [&](const QString& nom, const QString& etiquette, int colonne, int largeur) {
        auto* lib = new QLabel(etiquette);
        // The label's name is "Lib" followed by the box name without its first three letters:
        // "TxtJour" gives "LibJour".
        lib->setObjectName(u"Lib"_qs + nom.mid(3));
        auto* b = new QLineEdit;
        b->setObjectName(nom);
        b->setMaxLength(largeur);
        // The width is the advance of largeur + 2 zeros plus 12 pixels. A two-digit box is as wide
        // as four zeros plus 12, which leaves room for the frame and the centred digits.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QString(largeur + 2, u'0')) + 12);
        b->setAlignment(Qt::AlignCenter);
        lib->setBuddy(b);
        grille->addWidget(lib, 0, colonne, Qt::AlignHCenter);
        grille->addWidget(b, 1, colonne, Qt::AlignHCenter);
        return b;
    };
    txtJour_ = boite(u"TxtJour"_qs, u"Jour"_qs, 0, 2);
    txtMois_ = boite(u"TxtMois"_qs, u"Mois"_qs, 1, 2);
    txtAnnee_ = boite(u"TxtAnnee"_qs, u"Année"_qs, 2, 4);

    auto* cmdOk = new QPushButton(u"&Ok"_qs);
    cmdOk->setObjectName(u"CmdOk"_qs);
    cmdOk->setDefault(true);
    auto* cmdCan = new QPushButton(u"&Annuler"_qs);
    cmdCan->setObjectName(u"CmdCan"_qs);
    cmdCan->setAutoDefault(false);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdOk);
    boutons->addWidget(cmdCan);
    auto* mise = new QVBoxLayout(this);
    mise->addWidget(cmdInit, 0, Qt::AlignHCenter);
    mise->addWidget(cadre);
    mise->addLayout(boutons);
    setMinimumWidth(LargeurPourTitre(*this));

    // The dialog always reads and writes the first person, so Personnes[0] must exist when it is
    // built.
    const Person& p = ctx.Personnes[0];
    txtJour_->setText(QString::number(p.JourPrevision));
    txtMois_->setText(QString::number(p.MoisPrevision));
    txtAnnee_->setText(QString::number(p.AnneePrevision));

    connect(cmdInit, &QPushButton::clicked, this, [this] {
        const QDate d = aujourdhui();
        // These give a two-digit day and month with a leading zero and a four-digit year; Valider
        // reads them back as numbers.
        txtJour_->setText(d.toString(u"dd"_qs));
        txtMois_->setText(d.toString(u"MM"_qs));
        txtAnnee_->setText(d.toString(u"yyyy"_qs));
    });
    connect(cmdOk, &QPushButton::clicked, this, &CorDateEtude::Valider);
    // Esc closes without a change, like the cancel button.
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
}

void CorDateEtude::Valider() {
    const FenetreDialogues proprietaire(ctx_.dialogues, this);
    auto refuser = [this](const QString& message, QLineEdit* boite) {
        ctx_.dialogues.message(message, QString());
        boite->setFocus();
        boite->selectAll();
    };
    const double jour = Valeur(txtJour_);
    // The day is checked first, against 1..31 only. Its true limit for the month is checked last,
    // once the month and the year have passed their own checks.
    if (jour <= 0 || jour >= 32) return refuser(u"Jour incorrect (de 1 à 31)"_qs, txtJour_);
    const double annee = Valeur(txtAnnee_);
    // An empty year box is refused by its own test, in addition to the 100..2800 range.
    if (annee < 100 || annee > 2800 || txtAnnee_->text().isEmpty()) {
        return refuser(u"Année incorrecte"_qs, txtAnnee_);
    }
    const double mois = Valeur(txtMois_);
    if (mois <= 0 || mois > 12) return refuser(u"Mois incorrect (de 1 à 12)"_qs, txtMois_);
    // By now the month is 1..12 and the year 100..2800, so both casts keep their values. The limit
    // given in the refusal message is the count JoursDansMois returned.
    const int jours = JoursDansMois(static_cast<int>(mois), static_cast<int>(annee));
    if (jour > jours) {
        return refuser(u"Jour incorrect (de 1 à "_qs + QString::number(jours) + u')', txtJour_);
    }
    Person& p = ctx_.Personnes[0];
    // Every value that reaches this point lies within the ranges checked above, and all of them
    // fit in int16_t.
    p.JourPrevision = static_cast<int16_t>(jour);
    p.MoisPrevision = static_cast<int16_t>(mois);
    p.AnneePrevision = static_cast<int16_t>(annee);
    // The callback runs before accept(), while the dialog is still open; the chart window uses it
    // to refresh the study date on its button. It may be empty.
    if (surValidation) surValidation();
    accept();
}

}  // namespace zel
