#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "second_method/calcul/CorCharte.h"
#include "second_method/feuilles/Feuilles.h"

namespace zel {

// The list is as wide as its longest line in a fixed-pitch font, so that each column lines up
// under its title and nothing is cut or scrolled sideways.
namespace {

int LargeurTexte(const QFont& police, const QString& texte) {
    return QFontMetrics(police).horizontalAdvance(texte);
}

}  // namespace

CorTabExcursion::CorTabExcursion(QWidget* parent)
    : FenetreFeuille(parent, u"CorTabExcursion"_qs, u"Table de l'Excursion"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(6);
    auto* haut = new QHBoxLayout;
    haut->addWidget(Titre(u"Table de l'Excursion de :"_qs, u"TitreTableExc"_qs, 1.25));
    haut->addWidget(ValeurLongue(u"IdentitéExcursion"_qs, 24), 1);
    mise->addLayout(haut);

    const QFont fixe = PoliceChasseFixe();
    auto* titre = new QLabel(TitreTableExcursion());
    titre->setObjectName(u"TitreTable"_qs);
    QFont titreGras = fixe;
    titreGras.setBold(true);
    titre->setFont(titreGras);
    // The list's frame and the item margin come before the first column.
    titre->setIndent(0);
    titre->setContentsMargins(4, 0, 0, 0);

    liste_ = new QListWidget;
    liste_->setObjectName(u"ListeExcursion"_qs);
    liste_->setFont(fixe);
    liste_->setUniformItemSizes(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    liste_->setAlternatingRowColors(true);
    // A line of 18 columns, each as wide as its text, and the bold title above it.
    const int largeur =
        std::max(LargeurTexte(fixe, QString(TitreTableExcursion().size() + 2, u'0')),
                 LargeurTexte(titreGras, TitreTableExcursion()) + 8);
    liste_->setMinimumWidth(largeur + liste_->verticalScrollBar()->sizeHint().width() +
                            2 * liste_->frameWidth() + 12);
    liste_->setMinimumHeight(QFontMetrics(fixe).lineSpacing() * 32);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (montrerLigne) montrerLigne(item->text(), QString::number(liste_->row(item)));
    });
    mise->addWidget(titre);
    mise->addWidget(liste_, 1);
    mise->addLayout(BandeBoutons(u"BoutonRetourExcursion"_qs, u"BoutonImpression"_qs, false));
}

void CorTabExcursion::Remplir(const CorCharte& c) {
    findChild<QLabel*>(u"IdentitéExcursion"_qs)->setText(c.EtatCivil);
    findChild<QLabel*>(u"TitreTable"_qs)->setText(TitreTableExcursion());
    liste_->clear();
    liste_->addItems(c.excursion.texteLignes);
    // The widest line decides, should a long year widen a column.
    int largeur = LargeurTexte(liste_->font(), QString(TitreTableExcursion().size() + 2, u'0'));
    for (const QString& ligne : c.excursion.texteLignes)
        largeur = std::max(largeur, LargeurTexte(liste_->font(), ligne));
    liste_->setMinimumWidth(largeur + liste_->verticalScrollBar()->sizeHint().width() +
                            2 * liste_->frameWidth() + 12);
}

}  // namespace zel
