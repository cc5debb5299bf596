#include "course/FrmGestCry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/ui/Sablier.h"

namespace zel {

namespace {

// The text files that have a twin, in the order of the boxes.
const std::array<QString, 5> FichiersACrypter = {
    u"Numero.Rtf"_qs, u"Lecons.Rtf"_qs, u"Exercices.Rtf"_qs, u"Fiches.Rtf"_qs, u"CorTxtFR.Rtf"_qs};

}  // namespace

FrmGestCry::FrmGestCry(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmGestCry"_qs);
    setWindowTitle(u"Form1"_qs);
    auto* disposition = new QVBoxLayout(this);
    for (int k = 0; k < 5; ++k) {
        check1[k] = new QCheckBox(FichiersACrypter[k], this);
        check1[k]->setObjectName(u"Check1_"_qs + QString::number(k));
        disposition->addWidget(check1[k]);
    }
    command1 = new QPushButton(u"Ok"_qs, this);
    command1->setObjectName(u"Command1"_qs);
    command1->setDefault(true);
    disposition->addSpacing(6);
    disposition->addWidget(command1, 0, Qt::AlignHCenter);
    connect(command1, &QPushButton::clicked, this, &FrmGestCry::command1Click);
    setFixedSize(sizeHint().expandedTo(QSize(220, 0)));
}

void FrmGestCry::command1Click() {
    for (QCheckBox* c : check1) {
        if (c->isChecked()) tag += c->text() + u'|';
    }
    // Hidden, not closed: the caller reads the tag of a window that was hidden by "Ok".
    accept();
}

BilanChiffrement ChiffrerFichiersCoches(Contexte& ctx, QWidget* parent) {
    FrmGestCry fenetre(parent);
    if (fenetre.exec() != QDialog::Accepted) return {};
    const QStringList noms = fenetre.Tag().split(u'|', Qt::SkipEmptyParts);
    if (noms.isEmpty()) return {};
    SablierActif sablier(ctx.compteurSablier);
    return ChiffrerFichiers(ctx.dossiers.DossierProgramme, noms, ctx.dialogues, ctx.hasard);
}

}  // namespace zel
