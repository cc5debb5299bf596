/*
 * Builds and shows the about dialog on the stack: a large bold title, the caption passed in, a
 * wrapped description and an OK button, from top to bottom. exec() blocks until the dialog is
 * closed. The dialog and its widgets are destroyed when the function returns.
 */
#include "services/ui/APropos.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

void AfficherAPropos(const QString& legende, QWidget* parent) {
    QDialog fenetre(parent);
    fenetre.setObjectName(u"frmAPropos"_qs);
    fenetre.setWindowTitle(u"A propos de..."_qs);
    // The layout is created with the dialog as its parent, so the layout and the widgets added to
    // it are owned by the dialog and freed with it. The raw new calls need no delete.
    auto* mise = new QVBoxLayout(&fenetre);
    mise->setContentsMargins(24, 20, 24, 16);
    mise->setSpacing(10);

    auto* titre = new QLabel(u"Zelvor Numérologie"_qs);
    titre->setObjectName(u"LibTitre"_qs);
    QFont grand = titre->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.6);
    grand.setBold(true);
    titre->setFont(grand);
    mise->addWidget(titre);

    auto* version = new QLabel(legende);
    version->setObjectName(u"LibVersion"_qs);
    // The caption can be selected with the mouse so that it can be copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mise->addWidget(version);

    auto* texte = new QLabel(
        u"L'atelier du numérologue : les nombres d'une personne ou d'une société, tirés de "
        u"ses noms et de sa date de naissance ou de création, leurs pages d'étude à l'écran "
        u"et sur papier, les textes d'interprétation et le cours de la méthode.\n\n"
        u"Deux méthodes : la Numérologie Luc-Henri Vantreau et la Numérologie Odile "
        u"Corlande."_qs);
    texte->setObjectName(u"LibTexte"_qs);
    texte->setWordWrap(true);
    // The minimum width keeps the wrapped text from folding into a narrow column.
    texte->setMinimumWidth(420);
    mise->addWidget(texte);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok);
    boutons->button(QDialogButtonBox::Ok)->setObjectName(u"CmdOk"_qs);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &fenetre, &QDialog::accept);
    mise->addWidget(boutons);
    fenetre.exec();
}

}  // namespace zel
