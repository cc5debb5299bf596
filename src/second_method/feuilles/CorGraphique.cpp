/*
 * Builds the year-graph sheet: an identity line, a three-line table in a fixed-pitch font under
 * its title, then AnneesGraphique framed blocks. Each block has a year, three cycle labels, twelve
 * month columns, four APO spans, and rows of personal months and their essences. The constructor
 * keeps each block's grid and cycle labels in blocs_. Remplir uses them to move each cycle label
 * to the column of the month its cycle starts in, and reaches every other label by its numbered
 * objectName.
 */
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "second_method/feuilles/Feuilles.h"

namespace zel {
namespace {

const QStringList NomsMois = {u"Janvier"_qs,   u"Février"_qs, u"Mars"_qs,     u"Avril"_qs,
                              u"Mai"_qs,       u"Juin"_qs,    u"Juillet"_qs,  u"Août"_qs,
                              u"Septembre"_qs, u"Octobre"_qs, u"Novembre"_qs, u"Décembre"_qs};

const QStringList LegendesCycles = {u"1er cycle :"_qs, u"2ème cycle :"_qs, u"3ème cycle :"_qs};

QString Numero(int k) {
    return QString::number(k);
}

}  // namespace

CorGraphique::CorGraphique(QWidget* parent)
    : FenetreFeuille(parent, u"CorGraphique"_qs, u"Graphique de l'année"_qs) {
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(14, 10, 14, 10);
    mise->setSpacing(6);
    mise->addWidget(ValeurLongue(u"IdentitéGraphique"_qs, 30));

    // The three lines of the excursion table, under their column title.
    const QFont fixe = PoliceChasseFixe();
    auto* titre = new QLabel(TitreTableGraphique());
    titre->setObjectName(u"TitreTable"_qs);
    QFont gras = fixe;
    gras.setBold(true);
    titre->setFont(gras);
    titre->setContentsMargins(4, 0, 0, 0);
    auto* liste = new QListWidget;
    liste->setObjectName(u"TbGraphique"_qs);
    liste->setFont(fixe);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics mesures(fixe);
    // Height for exactly three lines plus frame and 8 pixels. With a line spacing of 15 and a
    // 1-pixel frame that is 45 + 2 + 8 = 55, and with scroll bars off nothing more shows.
    liste->setFixedHeight(mesures.lineSpacing() * 3 + 2 * liste->frameWidth() + 8);
    // Width is the larger of two measures: as many zeros as the title's length plus two, in the
    // table font, or the title in bold. Frames and 12 pixels are added on top.
    liste->setMinimumWidth(
        std::max(mesures.horizontalAdvance(QString(TitreTableGraphique().size() + 2, u'0')),
                 QFontMetrics(gras).horizontalAdvance(TitreTableGraphique())) +
        2 * liste->frameWidth() + 12);
    auto* table = new QVBoxLayout;
    table->setSpacing(2);
    table->addWidget(titre);
    table->addWidget(liste);
    auto* centreTable = new QHBoxLayout;
    centreTable->addLayout(table);
    // The stretch after the table keeps it at its own width on the left.
    centreTable->addStretch(1);
    mise->addLayout(centreTable);

    for (int k = 1; k <= AnneesGraphique; ++k) {
        Bloc& bloc = blocs_[static_cast<size_t>(k - 1)];
        auto* cadre = new QFrame;
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* g = new QGridLayout(cadre);
        g->setContentsMargins(8, 4, 8, 6);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(3);
        // Kept so that Remplir can remove and re-add the cycle labels in this grid.
        bloc.grille = g;

        auto* annee = new QHBoxLayout;
        annee->addWidget(Titre(u"Graphique de l'année :"_qs));
        annee->addWidget(Valeur(u"GraphAnnée"_qs + Numero(k), 4));
        annee->addStretch(1);
        // The year line spans all 13 columns: the caption column plus twelve months.
        g->addLayout(annee, 0, 0, 1, 13);

        g->addWidget(Titre(u"Cycles :"_qs), 1, 0);
        for (int c = 0; c < 3; ++c) {
            QLabel* cycle =
                Titre(LegendesCycles[c], u"Etiq"_qs + Numero(c + 1) + u"cyc"_qs + Numero(k));
            bloc.cycles[static_cast<size_t>(c)] = cycle;
            // Initial places are columns 1, 5 and 9, four wide each, until Remplir moves them.
            g->addWidget(cycle, 1, 1 + 4 * c, 1, 4, Qt::AlignLeft);
        }
        // Twelve columns of one width, the widest month's: the cycle labels stand above the
        // start of their month as on a calendar.
        int largeurMois = 0;
        for (int m = 1; m <= 12; ++m) {
            QLabel* mois = Titre(NomsMois[m - 1]);
            mois->setAlignment(Qt::AlignCenter);
            // Every month column gets the widest name's width plus 6, measured before the minimum
            // widths are set on the next loop.
            largeurMois = std::max(largeurMois, mois->sizeHint().width() + 6);
            g->addWidget(mois, 2, m);
            g->setColumnStretch(m, 1);
        }
        for (int m = 1; m <= 12; ++m) g->setColumnMinimumWidth(m, largeurMois);
        g->addWidget(Titre(u"APO"_qs), 3, 0);
        for (int p = 1; p <= 4; ++p) {
            // APO p spans three months: p = 1 takes columns 1 to 3 and p = 4 takes columns 10 to
            // 12.
            g->addWidget(Valeur(u"AffAPO"_qs + Numero(p) + u"_A"_qs + Numero(k), 3), 3,
                         1 + 3 * (p - 1), 1, 3);
        }
        g->addWidget(Titre(u"MP"_qs), 4, 0);
        g->addWidget(Titre(u"ESS"_qs), 5, 0);
        for (int m = 1; m <= 12; ++m) {
            // Named by month, then block: month 5 of block 2 is "MP5A2", and its essence
            // "EssMP5A2".
            g->addWidget(Valeur(u"MP"_qs + Numero(m) + u"A"_qs + Numero(k), 2), 4, m);
            g->addWidget(Valeur(u"EssMP"_qs + Numero(m) + u"A"_qs + Numero(k), 3), 5, m);
        }
        mise->addWidget(cadre);
    }
    mise->addLayout(
        BandeBoutons(u"BoutonRetourGraphique"_qs, u"BoutonImpressionGraphique"_qs, false));
}

void CorGraphique::Remplir(const CorGraphiqueAnnuel& graphique) {
    findChild<QLabel*>(u"IdentitéGraphique"_qs)->setText(graphique.IdentiteGraphique);
    findChild<QLabel*>(u"TitreTable"_qs)->setText(graphique.TitreTable);
    auto* liste = findChild<QListWidget*>(u"TbGraphique"_qs);
    // Cleared first so a second fill replaces the lines instead of adding to them.
    liste->clear();
    liste->addItems(graphique.TbGraphique);

    for (int k = 1; k <= AnneesGraphique; ++k) {
        const CorAnneeGraphique& a = graphique.annees[static_cast<size_t>(k - 1)];
        Bloc& bloc = blocs_[static_cast<size_t>(k - 1)];
        const auto mettre = [this](const QString& nom, const QString& texte) {
            findChild<QLabel*>(nom)->setText(texte);
        };
        mettre(u"GraphAnnée"_qs + Numero(k), QString::number(a.AnneeGraphique));
        // Each cycle's label stands above the column of the month the cycle starts in.
        for (int c = 0; c < 3; ++c) {
            QLabel* cycle = bloc.cycles[static_cast<size_t>(c)];
            cycle->setText(a.EtiquettesCycles[static_cast<size_t>(c)]);
            // A value outside 1 to 12 is held to January or December, so the label always lands on
            // a month column.
            const int mois = std::clamp(a.MoisCycles[static_cast<size_t>(c)], 1, 12);
            bloc.grille->removeWidget(cycle);
            // The span is cut so it never passes column 12: a cycle starting in month 11 spans 2
            // columns, and one in month 3 spans 4. The label is removed first so the grid holds it
            // only once.
            bloc.grille->addWidget(cycle, 1, mois, 1, std::min(4, 13 - mois), Qt::AlignLeft);
        }
        for (int p = 1; p <= 4; ++p) {
            mettre(u"AffAPO"_qs + Numero(p) + u"_A"_qs + Numero(k),
                   a.TexteAPO[static_cast<size_t>(p - 1)]);
        }
        for (int m = 1; m <= 12; ++m) {
            // Month m of block k gets its personal month number and its essence, matching the
            // names built by the constructor.
            mettre(u"MP"_qs + Numero(m) + u"A"_qs + Numero(k),
                   QString::number(a.MoisPersonnels[static_cast<size_t>(m - 1)]));
            mettre(u"EssMP"_qs + Numero(m) + u"A"_qs + Numero(k),
                   a.EssencesMois[static_cast<size_t>(m - 1)]);
        }
    }
}

}  // namespace zel
