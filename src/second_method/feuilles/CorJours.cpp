/*
 * Builds the personal-days sheet: the identity, the month and year cells, three column titles and
 * a fixed-pitch list. Remplir copies lines that CorJoursPersonnels has already formatted into that
 * list. The titles and the list are measured with the same font, so each title starts where its
 * column starts in the lines.
 */
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "second_method/feuilles/Feuilles.h"

namespace zel {

namespace {
// Each line is a number, 23 blanks, a number, 23 blanks, a number: the three columns start 25
// characters apart.
constexpr int PasColonnes = 25;
}  // namespace

CorJours::CorJours(QWidget* parent)
    : FenetreFeuille(parent, u"CorJours"_qs, u"Jours Personnels"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(8);
    auto* haut = new QHBoxLayout;
    haut->addWidget(Titre(u" Calcul des jours personnels de :   "_qs, u"TitreJours"_qs, 1.2));
    haut->addWidget(ValeurLongue(u"AffIdJours"_qs, 24), 1);
    mise->addLayout(haut);
    auto* periode = new QHBoxLayout;
    periode->addWidget(Legende(u"pour le mois "_qs, u"TitrePériode"_qs));
    periode->addWidget(Valeur(u"AffMois"_qs, 2));
    periode->addWidget(Legende(u"de l'année "_qs, u"Label2"_qs));
    periode->addWidget(Valeur(u"AffAnnée"_qs, 4));
    periode->addStretch(1);
    mise->addLayout(periode);

    const QFont fixe = PoliceChasseFixe();
    const QFontMetrics mesures(fixe);
    auto* titres = new QHBoxLayout;
    titres->setSpacing(0);
    titres->setContentsMargins(4, 0, 0, 0);
    for (const QString& t : {u"Quantième"_qs, u"Jour Personnel"_qs, u"Sous-Nombre"_qs}) {
        auto* l = Titre(t);
        // Each title is PasColonnes characters wide, so the second and third titles start 25 and
        // 50 characters in, where the columns of each line start.
        l->setFixedWidth(mesures.horizontalAdvance(QString(PasColonnes, u'0')));
        titres->addWidget(l);
    }
    titres->addStretch(1);
    mise->addLayout(titres);

    auto* liste = new QListWidget;
    liste->setObjectName(u"List1"_qs);
    liste->setFont(fixe);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for two full columns plus 12 characters for the last one, 62 characters in all, then
    // the scroll bar, both frames and a margin.
    liste->setMinimumWidth(mesures.horizontalAdvance(QString(2 * PasColonnes + 12, u'0')) +
                           liste->verticalScrollBar()->sizeHint().width() +
                           2 * liste->frameWidth() + 12);
    // A whole month without scrolling.
    liste->setMinimumHeight(mesures.lineSpacing() * 31 + 2 * liste->frameWidth() + 8);
    mise->addWidget(liste, 1);
    mise->addLayout(BandeBoutons(u"BoutonRetourJours"_qs, u"BoutonImpressionJours"_qs, false));
}

void CorJours::Remplir(const CorJoursPersonnels& j) {
    findChild<QLabel*>(u"AffIdJours"_qs)->setText(j.AffIdJours);
    findChild<QLabel*>(u"AffMois"_qs)->setText(QString::number(j.AffMois));
    findChild<QLabel*>(u"AffAnnée"_qs)->setText(QString::number(j.AffAnnee));
    auto* liste = findChild<QListWidget*>(u"List1"_qs);
    // Clearing first makes a refill replace the previous month's lines rather than append to them.
    liste->clear();
    liste->addItems(j.lignes);
}

}  // namespace zel
