#include "services/ui/DialoguesQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>

#include "services/Chemins.h"

namespace zel {

QString TexteAffichable(const QString& texte) {
    QString t = texte;
    t.replace(u"\r\n"_qs, u"\n"_qs);
    t.replace(u'\r', u'\n');
    return t;
}

QString TitreDialogue(const QString& titre) {
    return titre.isEmpty() ? TitreDialoguesParDefaut : titre;
}

namespace {

// "*.txt;*.rtf" and "*.txt *.rtf" name the same patterns.
QString MotifsQt(const QString& motifs) {
    return QString(motifs).replace(u';', u' ').simplified();
}

}  // namespace

QStringList FiltresQt(const QString& filtre) {
    QStringList r;
    if (filtre.trimmed().isEmpty()) return r;
    const QStringList parties = filtre.split(u'|');
    for (qsizetype i = 0; i < parties.size(); i += 2) {
        QString libelle = parties[i].trimmed();
        QString motifs = i + 1 < parties.size() ? MotifsQt(parties[i + 1]) : QString();
        if (motifs.isEmpty()) motifs = u"*"_qs;
        // The label usually shows its patterns already: Qt reads them from there, once.
        const qsizetype ouvrante = libelle.lastIndexOf(u'(');
        if (libelle.endsWith(u')') && ouvrante >= 0 &&
            MotifsQt(libelle.mid(ouvrante + 1, libelle.size() - ouvrante - 2)) == motifs) {
            libelle = libelle.left(ouvrante).trimmed();
        }
        if (libelle.isEmpty() && motifs == u"*"_qs) continue;
        r << (libelle.isEmpty() ? u"("_qs + motifs + u')' : libelle + u" ("_qs + motifs + u')');
    }
    return r;
}

DepartFichier DepartDialogueFichier(const QString& nomInitial, const QString& dossierParDefaut) {
    const CheminSepare parties = DecouperChemin(nomInitial);
    DepartFichier d{parties.dossier, parties.nom};
    if (d.dossier.isEmpty() || !QDir(d.dossier).exists()) d.dossier = dossierParDefaut;
    if (d.nom.contains(u'*') || d.nom.contains(u'?')) d.nom.clear();
    return d;
}

std::vector<BoutonQuestion> BoutonsQuestion(Boutons boutons) {
    const BoutonQuestion ok{Reponse::Ok, u"OK"_qs, QMessageBox::AcceptRole};
    const BoutonQuestion oui{Reponse::Oui, u"&Oui"_qs, QMessageBox::YesRole};
    const BoutonQuestion non{Reponse::Non, u"&Non"_qs, QMessageBox::NoRole};
    const BoutonQuestion annuler{Reponse::Annuler, u"Annuler"_qs, QMessageBox::RejectRole, true};
    const BoutonQuestion reessayer{Reponse::Reessayer, u"&Réessayer"_qs, QMessageBox::AcceptRole};
    switch (boutons) {
        case Boutons::Ok:
            return {{Reponse::Ok, u"OK"_qs, QMessageBox::AcceptRole, true}};
        case Boutons::OuiNon:
            // Nothing to cancel: leaving the box answers No.
            return {oui, {Reponse::Non, u"&Non"_qs, QMessageBox::NoRole, true}};
        case Boutons::OuiNonAnnuler:
            return {oui, non, annuler};
        case Boutons::ReessayerAnnuler:
            return {reessayer, annuler};
        case Boutons::OkAnnuler:
            return {ok, annuler};
    }
    return {ok};
}

void PreselectionnerImprimante(QPrinter& imprimante, const QString& imprimanteParDefaut,
                               const QString& fichierPdf) {
    if (imprimante.outputFormat() == QPrinter::NativeFormat && imprimante.printerName().isEmpty()) {
        if (!imprimanteParDefaut.isEmpty()) imprimante.setPrinterName(imprimanteParDefaut);
        if (imprimante.printerName().isEmpty()) imprimante.setOutputFormat(QPrinter::PdfFormat);
    }
    if (imprimante.outputFormat() == QPrinter::PdfFormat && imprimante.outputFileName().isEmpty()) {
        imprimante.setOutputFileName(fichierPdf);
    }
}

namespace {

QMessageBox::Icon IconeQt(Icone icone) {
    switch (icone) {
        case Icone::Information:
            return QMessageBox::Information;
        case Icone::Question:
            return QMessageBox::Question;
        case Icone::Attention:
            return QMessageBox::Warning;
        case Icone::Erreur:
            return QMessageBox::Critical;
        case Icone::Aucune:
            break;
    }
    return QMessageBox::NoIcon;
}

// While a dialog waits for the user, the pointer is the usual arrow even inside a busy
// section; the hourglass comes back once it is answered.
class PointeurNormalPendantDialogue {
  public:
    PointeurNormalPendantDialogue() : actif(QApplication::overrideCursor() != nullptr) {
        if (actif) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~PointeurNormalPendantDialogue() {
        if (actif) QApplication::restoreOverrideCursor();
    }
    PointeurNormalPendantDialogue(const PointeurNormalPendantDialogue&) = delete;
    PointeurNormalPendantDialogue& operator=(const PointeurNormalPendantDialogue&) = delete;

  private:
    bool actif;
};

// The user's documents folder, or the home folder where there is none.
QString DossierDocuments() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// A PDF named after the document (or the program), in the user's documents folder.
QString FichierPdfParDefaut(const QPrinter& imprimante) {
    QString nom = imprimante.docName().trimmed();
    for (QChar& c : nom) {
        if (EstSeparateur(c)) c = u'-';
    }
    if (nom.isEmpty()) nom = TitreDialoguesParDefaut;
    return AjouterBarre(DossierDocuments()) + nom + u".pdf"_qs;
}

// Qt's own file dialog (a desktop's dialog has its own layout): the name column takes the
// room left, the size, kind and date columns are as wide as what they show ("374 octets"
// whole), and the dialog is wide enough for a name beside them.
void ColonnesAjustees(QFileDialog& d) {
    auto* vue = d.findChild<QTreeView*>(u"treeView"_qs);
    if (vue == nullptr) return;
    QHeaderView* entete = vue->header();
    entete->setStretchLastSection(false);
    entete->setMinimumSectionSize(entete->fontMetrics().horizontalAdvance(u"MMMMMM"_qs));
    for (int c = 0; c < entete->count(); ++c) {
        entete->setSectionResizeMode(c,
                                     c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    const int largeur = vue->fontMetrics().horizontalAdvance(QString(90, u'x'));
    d.resize(std::max(d.width(), largeur), d.height());
}

// The print dialog without any choice of pages: a page is always one sheet.
void SansChoixDesPages(QPrintDialog& d) {
    for (const QString& nom : {u"gbPrintRange"_qs, u"pagesRadioButton"_qs, u"pagesLineEdit"_qs,
                               u"printRange"_qs, u"printCurrentPage"_qs, u"printSelection"_qs}) {
        if (auto* w = d.findChild<QWidget*>(nom)) w->setVisible(false);
    }
}

}  // namespace

QTranslator* TraduireDialoguesQt(QCoreApplication& application) {
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(u"qtbase_fr"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return nullptr;
    }
    QCoreApplication::installTranslator(traduction);
    return traduction;
}

DialoguesQt::DialoguesQt(QWidget* parent) : parent_(parent) {}

void DialoguesQt::definirParent(QWidget* parent) {
    parent_ = parent;
}

QWidget* DialoguesQt::parentActuel() const {
    // The window whose command runs owns its dialogs: closing them gives the hand back to it
    // rather than to the main window, which would then cover it.
    if (auto* w = qobject_cast<QWidget*>(fenetre()); w && w->isVisible()) return w->window();
    if (parent_) return parent_.data();
    return QApplication::activeWindow();
}

namespace {

// Once a dialog is closed its window is the one in front, even when the window manager
// would hand the focus elsewhere.
class RetourAuParent {
  public:
    explicit RetourAuParent(QWidget* parent) : parent_(parent) {}
    ~RetourAuParent() {
        if (parent_ && parent_->isVisible()) {
            parent_->raise();
            parent_->activateWindow();
        }
    }
    RetourAuParent(const RetourAuParent&) = delete;
    RetourAuParent& operator=(const RetourAuParent&) = delete;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace

void DialoguesQt::message(const QString& texte, const QString& titre, Icone icone) {
    question(texte, titre, Boutons::Ok, icone);
}

Reponse DialoguesQt::question(const QString& texte, const QString& titre, Boutons boutons,
                              Icone icone) {
    RetourAuParent retour(parentActuel());
    QMessageBox boite(parentActuel());
    boite.setIcon(IconeQt(icone));
    boite.setWindowTitle(TitreDialogue(titre));
    // A name typed with "<" must show as typed.
    boite.setTextFormat(Qt::PlainText);
    boite.setText(TexteAffichable(texte));
    const std::vector<BoutonQuestion> liste = BoutonsQuestion(boutons);
    std::vector<QAbstractButton*> crees;
    for (const BoutonQuestion& b : liste) {
        QPushButton* bouton = boite.addButton(b.texte, b.role);
        crees.push_back(bouton);
        if (b.echap) boite.setEscapeButton(bouton);
    }
    if (!crees.empty()) boite.setDefaultButton(static_cast<QPushButton*>(crees.front()));
    // A short message under a long title: the box is made wide enough for the title bar to
    // show the title whole (its buttons take about 120 pixels), within reason.
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout())) {
        const int largeur =
            std::min(640, boite.fontMetrics().horizontalAdvance(boite.windowTitle()) * 6 / 5 + 120);
        grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        grille->rowCount(), 0, 1, grille->columnCount());
    }
    PointeurNormalPendantDialogue pointeur;
    boite.exec();
    for (size_t i = 0; i < crees.size(); ++i) {
        if (boite.clickedButton() == crees[i]) return liste[i].reponse;
    }
    return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler;
}

std::optional<QString> DialoguesQt::dialogueFichier(const OptionsFichier& options,
                                                    bool enregistrer) {
    RetourAuParent retour(parentActuel());
    QFileDialog d(parentActuel(), TitreDialogue(options.titre));
    d.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(!enregistrer && options.doitExister ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    if (enregistrer) d.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmerRemplacement);
    // Qt's own dialog speaks English unless told otherwise; the desktop's own one is already
    // in the user's language and ignores these.
    d.setLabelText(QFileDialog::LookIn, u"Regarder dans :"_qs);
    d.setLabelText(QFileDialog::FileName, u"Nom du fichier :"_qs);
    d.setLabelText(QFileDialog::FileType, u"Type de fichier :"_qs);
    d.setLabelText(QFileDialog::Accept, enregistrer ? u"&Enregistrer"_qs : u"&Ouvrir"_qs);
    d.setLabelText(QFileDialog::Reject, u"Annuler"_qs);
    const QStringList filtres = FiltresQt(options.filtre);
    if (!filtres.isEmpty()) {
        d.setNameFilters(filtres);
        d.selectNameFilter(filtres.front());
    }
    const DepartFichier depart = DepartDialogueFichier(options.nomInitial, DossierDocuments());
    d.setDirectory(depart.dossier);
    if (!depart.nom.isEmpty()) d.selectFile(depart.nom);
    ColonnesAjustees(d);
    PointeurNormalPendantDialogue pointeur;
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList choisis = d.selectedFiles();
    if (choisis.isEmpty() || choisis.front().isEmpty()) return std::nullopt;
    return choisis.front();
}

std::optional<QString> DialoguesQt::ouvrirFichier(const OptionsFichier& options) {
    return dialogueFichier(options, false);
}

std::optional<QString> DialoguesQt::enregistrerFichier(const OptionsFichier& options) {
    return dialogueFichier(options, true);
}

std::optional<QString> DialoguesQt::saisirTexte(const QString& invite, const QString& titre,
                                                const QString& defaut) {
    RetourAuParent retour(parentActuel());
    QInputDialog d(parentActuel());
    d.setInputMode(QInputDialog::TextInput);
    d.setWindowTitle(TitreDialogue(titre));
    d.setLabelText(TexteAffichable(invite));
    d.setTextValue(defaut);
    d.setOkButtonText(u"OK"_qs);
    d.setCancelButtonText(u"Annuler"_qs);
    PointeurNormalPendantDialogue pointeur;
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

bool DialoguesQt::choisirImprimante(QPrinter& imprimante, const QString& titre) {
    PreselectionnerImprimante(imprimante, QPrinterInfo::defaultPrinterName(),
                              FichierPdfParDefaut(imprimante));
    RetourAuParent retour(parentActuel());
    QPrintDialog d(&imprimante, parentActuel());
    d.setWindowTitle(titre.isEmpty() ? u"Imprimer"_qs : titre);
    // Whole pages only, copies left to the printer; printing into a PDF file stays offered.
    d.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                 QAbstractPrintDialog::PrintCollateCopies);
    d.setPrintRange(QAbstractPrintDialog::AllPages);
    // The dialog lays its boxes out again as it shows: they are hidden once it is shown.
    QTimer::singleShot(0, &d, [&d] { SansChoixDesPages(d); });
    SansChoixDesPages(d);
    PointeurNormalPendantDialogue pointeur;
    return d.exec() == QDialog::Accepted;
}

}  // namespace zel
