/*
 * A dialog that edits the practitioner's details and stores them in a settings file. The
 * constructor only builds the widgets and connects the buttons. The caller sets fichierReglages
 * and calls Charger to fill the boxes from PraticienEnregistre. Ok runs Valider, which gathers the
 * boxes into a Praticien, checks that a non-empty logo path decodes as an image, and writes
 * through EnregistrerPraticien; the dialog closes with accept only when both succeed. Parcourir
 * runs ChoisirLogo, which only changes the logo box.
 */
#include "interpretation/ui/FenetrePraticien.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interpretation/rapport/Praticien.h"
#include "services/ui/TitreFenetre.h"

namespace zel {

FenetrePraticien::FenetrePraticien(Contexte& ctx, QWidget* parent) : QDialog(parent), ctx(ctx) {
    setObjectName(u"Praticien"_qs);
    setWindowTitle(u"Praticien"_qs);
    // Each box is a child of the dialog, so it is deleted with it; the object name lets it be
    // found by name.
    const auto ligne = [this](const QString& nom) {
        auto* b = new QLineEdit(this);
        b->setObjectName(nom);
        return b;
    };
    TxtNom = ligne(u"TxtNom"_qs);
    TxtAdresse = new QPlainTextEdit(this);
    TxtAdresse->setObjectName(u"TxtAdresse"_qs);
    // Tab moves to the next field instead of typing a tab into the address.
    TxtAdresse->setTabChangesFocus(true);
    // Four text lines plus 12 pixels; e.g. with a 16-pixel line spacing the box is 16 × 4 + 12 =
    // 76 pixels high.
    TxtAdresse->setFixedHeight(TxtAdresse->fontMetrics().lineSpacing() * 4 + 12);
    TxtTelephone = ligne(u"TxtTelephone"_qs);
    TxtCourriel = ligne(u"TxtCourriel"_qs);
    TxtLogo = ligne(u"TxtLogo"_qs);
    auto* cmdLogo = new QPushButton(u"&Parcourir..."_qs, this);
    cmdLogo->setObjectName(u"CmdLogo"_qs);
    // With autoDefault off, Enter in a box triggers Ok, the dialog's default button, and not
    // Parcourir.
    cmdLogo->setAutoDefault(false);
    auto* logo = new QHBoxLayout;
    logo->addWidget(TxtLogo, 1);
    logo->addWidget(cmdLogo);

    auto* formulaire = new QFormLayout;
    // The non-breaking space keeps the colon on the same line as its word.
    formulaire->addRow(u"&Nom\u00a0:"_qs, TxtNom);
    formulaire->addRow(u"&Adresse\u00a0:"_qs, TxtAdresse);
    formulaire->addRow(u"&Téléphone\u00a0:"_qs, TxtTelephone);
    formulaire->addRow(u"&Courriel\u00a0:"_qs, TxtCourriel);
    // A row made of a box and its button: its label leads to the box.
    auto* libelleLogo = new QLabel(u"&Logo\u00a0:"_qs, this);
    // The buddy lets the "&Logo" mnemonic move the focus to the box; the row's field is a layout,
    // which cannot take the focus.
    libelleLogo->setBuddy(TxtLogo);
    formulaire->addRow(libelleLogo, logo);

    auto* cmdOk = new QPushButton(u"&Ok"_qs, this);
    cmdOk->setObjectName(u"CmdOk"_qs);
    cmdOk->setDefault(true);
    auto* cmdCan = new QPushButton(u"A&nnuler"_qs, this);
    cmdCan->setObjectName(u"CmdCan"_qs);
    cmdCan->setAutoDefault(false);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdOk);
    boutons->addWidget(cmdCan);
    auto* mise = new QVBoxLayout(this);
    mise->addLayout(formulaire);
    mise->addLayout(boutons);
    // The dialog is at least as wide as its title needs and as wide as 50 'X' characters of its
    // font.
    setMinimumWidth(std::max(LargeurPourTitre(*this), fontMetrics().horizontalAdvance(u'X') * 50));

    connect(cmdOk, &QPushButton::clicked, this, &FenetrePraticien::Valider);
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdLogo, &QPushButton::clicked, this, &FenetrePraticien::ChoisirLogo);
}

void FenetrePraticien::Charger() {
    const Praticien p = PraticienEnregistre(fichierReglages);
    TxtNom->setText(p.nom);
    // The address is kept as a list of lines and shown one per line.
    TxtAdresse->setPlainText(p.adresse.join(u'\n'));
    TxtTelephone->setText(p.telephone);
    TxtCourriel->setText(p.courriel);
    TxtLogo->setText(p.logo);
}

void FenetrePraticien::ChoisirLogo() {
    OptionsFichier o;
    o.titre = u"Logo du praticien"_qs;
    o.filtre = u"Images (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;*.bmp"_qs;
    o.nomInitial = TxtLogo->text();
    o.doitExister = true;
    // Nothing changes when the Open dialog is cancelled or returns an empty name.
    if (const auto choisi = ctx.dialogues.ouvrirFichier(o); choisi && !choisi->isEmpty())
        TxtLogo->setText(*choisi);
}

void FenetrePraticien::Valider() {
    Praticien p;
    p.nom = TxtNom->text();
    // Splitting keeps empty parts: a blank address gives a list of one empty string, and a
    // trailing newline adds an empty last line.
    p.adresse = TxtAdresse->toPlainText().split(u'\n');
    p.telephone = TxtTelephone->text();
    p.courriel = TxtCourriel->text();
    // Only the logo path is trimmed, so spaces around a pasted path do not make the image
    // unreadable.
    p.logo = TxtLogo->text().trimmed();
    if (!p.logo.isEmpty()) {
        // The image is fully decoded, not just probed, so a damaged file is refused too; the
        // reader's errorString goes into the message.
        QImageReader lecteur(p.logo);
        if (lecteur.read().isNull()) {
            ctx.dialogues.message(u"Le logo «\u00a0"_qs + p.logo +
                                      u"\u00a0» ne peut pas être lu ("_qs + lecteur.errorString() +
                                      u")\u00a0: choisissez une image PNG, JPEG ou BMP."_qs,
                                  {}, Icone::Attention);
            TxtLogo->setFocus();
            return;
        }
    }
    QString raison;
    // On failure `raison` holds why; the dialog stays open, so nothing typed is lost.
    if (!EnregistrerPraticien(p, fichierReglages, &raison)) {
        ctx.dialogues.message(u"Le praticien n’a pas été enregistré\u00a0: "_qs + raison + u'.', {},
                              Icone::Erreur);
        return;
    }
    // Reached only once the logo has been read and the settings written.
    accept();
}

}  // namespace zel
