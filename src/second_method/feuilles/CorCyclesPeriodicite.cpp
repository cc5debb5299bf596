/*
 * Builds the periodicity cycles sheet, with seven milestone rows that pair a weather caption with
 * a day/month/year date, and fills it from a CorCharte and a year. Remplir writes the identity and
 * the birth date, keeps the day and month in jour_ and mois_, then calls the member
 * CalculerJalons. That method records the year in annee_ and writes each milestone date, or blanks
 * when the free function returns nothing. Two shortcuts on a hidden menu step annee_ up or down by
 * one and recompute. They rely on jour_ and mois_, so Remplir must have run first.
 */
#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

#include "second_method/calcul/CorCharte.h"
#include "second_method/feuilles/Feuilles.h"

namespace zel {
namespace {

// Indexed by k - 1 for k from 1 to NombreJalons, as Periodes is; each list holds seven entries.
const QStringList LegendesJalons = {u"Premier jalon :"_qs,   u"Deuxième  jalon :"_qs,
                                    u"Troisième jalon :"_qs, u"Quatrième jalon :"_qs,
                                    u"Cinquième jalon :"_qs, u"Sixième jalon :"_qs,
                                    u"Septième jalon :"_qs};

// The weather of each period, from the birthday to the first milestone and on.
const QStringList Periodes = {
    u"Ciel dégagé"_qs, u"Ciel changeant"_qs, u"Températures extrêmes"_qs, u"Ciel gris"_qs,
    u"Anticyclone"_qs, u"Temps estival"_qs,  u"Temps dépressionnaire"_qs};

// Appends the milestone number to a base name: for k = 3, "AffjjJalon" becomes "AffjjJalon3".
QString Numero(int k) {
    return QString::number(k);
}

}  // namespace

CorCyclesPeriodicite::CorCyclesPeriodicite(QWidget* parent)
    : FenetreFeuille(parent, u"CorCyclesPeriodicite"_qs, u"Cycles de périodicité"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(16, 12, 16, 12);
    mise->setSpacing(10);
    auto* haut = new QHBoxLayout;
    haut->addWidget(Titre(u"Cycles de périocité de :"_qs, u"EtiqCharte"_qs, 1.25));
    haut->addWidget(ValeurLongue(u"AffIdentitéCP"_qs, 24), 1);
    mise->addLayout(haut);

    auto* naissance = new QHBoxLayout;
    naissance->addWidget(Titre(u"Date de Naissance :"_qs, u"LblDatNaissance"_qs));
    naissance->addWidget(Valeur(u"AffjourdeNaissanceCP"_qs, 2));
    naissance->addWidget(Legende(u"/"_qs));
    naissance->addWidget(Valeur(u"AffmoisNaissanceCP"_qs, 2));
    naissance->addWidget(Legende(u"/"_qs));
    naissance->addWidget(Valeur(u"AffannéeNaissanceCP"_qs, 4));
    naissance->addStretch(1);
    mise->addLayout(naissance);

    // Each period leads to its milestone: the weather on the left, the milestone's date on the
    // right.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    // Milestone k takes row k - 1: the weather in column 0, the caption in column 2 and the date
    // in columns 3 to 7.
    for (int k = 1; k <= NombreJalons; ++k) {
        QLabel* periode = Legende(Periodes[k - 1]);
        QFont italique = periode->font();
        italique.setItalic(true);
        periode->setFont(italique);
        g->addWidget(periode, k - 1, 0);
        g->addWidget(Titre(LegendesJalons[k - 1]), k - 1, 2);
        g->addWidget(Valeur(u"AffjjJalon"_qs + Numero(k), 2), k - 1, 3);
        g->addWidget(Legende(u"/"_qs), k - 1, 4);
        g->addWidget(Valeur(u"AffmmJalon"_qs + Numero(k), 2), k - 1, 5);
        g->addWidget(Legende(u"/"_qs), k - 1, 6);
        g->addWidget(Valeur(u"AffaaJalon"_qs + Numero(k), 4), k - 1, 7);
    }
    // Column 1 stays empty as a 20-pixel gap between the weather and its milestone. Column 8 takes
    // the spare width.
    g->setColumnMinimumWidth(1, 20);
    g->setColumnStretch(8, 1);
    mise->addLayout(g);
    mise->addStretch(1);
    // The sheet's own buttons: the method names none for this sheet.
    mise->addLayout(BandeBoutons(u"BoutonRetourCP"_qs, u"BoutonImpressionCP"_qs, false));

    // The hidden menu "Années": its shortcuts step the year the milestones are shown for.
    auto* menu = new QMenu(u"Années"_qs, this);
    menu->setObjectName(u"menAnnee"_qs);
    menu->menuAction()->setObjectName(u"menAnnee"_qs);
    // The menu's own entry is hidden, so the menu never shows; the two actions are added to the
    // sheet below so their shortcuts still work.
    menu->menuAction()->setVisible(false);
    auto* suivante = menu->addAction(u"Année suivante"_qs);
    suivante->setObjectName(u"menAnSuivante"_qs);
    suivante->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // Each step starts from annee_, the year last computed, not from the year first passed to
    // Remplir.
    connect(suivante, &QAction::triggered, this, [this] { CalculerJalons(annee_ + 1); });
    auto* precedente = menu->addAction(u"Année précédente"_qs);
    precedente->setObjectName(u"menAnPrecedente"_qs);
    precedente->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
    connect(precedente, &QAction::triggered, this, [this] { CalculerJalons(annee_ - 1); });
    addAction(suivante);
    addAction(precedente);
}

void CorCyclesPeriodicite::Remplir(const CorCharte& c, qint64 annee) {
    findChild<QLabel*>(u"AffIdentitéCP"_qs)->setText(c.nom(NomPU).nom + u' ' + c.nom(NomN).nom);
    findChild<QLabel*>(u"AffjourdeNaissanceCP"_qs)->setText(QString::number(c.d));
    findChild<QLabel*>(u"AffmoisNaissanceCP"_qs)->setText(QString::number(c.m));
    findChild<QLabel*>(u"AffannéeNaissanceCP"_qs)->setText(QString::number(c.y));
    // Kept so that the shortcut recomputations can run without the chart.
    jour_ = c.d;
    mois_ = c.m;
    CalculerJalons(annee);
}

void CorCyclesPeriodicite::CalculerJalons(qint64 annee) {
    // Recorded before computing, even when no dates come back, so the next shortcut still steps
    // from this year.
    annee_ = annee;
    // Qualified with zel:: to call the free function, since the bare name would resolve to this
    // member.
    const auto jalons = zel::CalculerJalons(jour_, mois_, annee);
    for (int k = 1; k <= NombreJalons; ++k) {
        // A birthday the common year has not (29 February) leaves the milestones empty.
        const DateJalon j = jalons ? (*jalons)[static_cast<size_t>(k - 1)] : DateJalon{};
        findChild<QLabel*>(u"AffjjJalon"_qs + Numero(k))
            ->setText(jalons ? QString::number(j.jour) : QString());
        findChild<QLabel*>(u"AffmmJalon"_qs + Numero(k))
            ->setText(jalons ? QString::number(j.mois) : QString());
        findChild<QLabel*>(u"AffaaJalon"_qs + Numero(k))
            ->setText(jalons ? QString::number(j.annee) : QString());
    }
}

}  // namespace zel
