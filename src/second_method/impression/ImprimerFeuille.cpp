#include "second_method/impression/ImprimerFeuille.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <algorithm>

#include "interpretation/impression/ImpressionTexte.h"
#include "second_method/impression/PagesCor.h"
#include "services/ui/TexteAjuste.h"

namespace zel {

namespace {

// A label on this purple prints its text in it: on paper the background is not painted.
const QColor PourprePapier(128, 0, 128);
// A list prints this many items at most, from the first one in view.
constexpr int ElementsListeMax = 60;
// Pixels of the window kept around its controls.
constexpr int MargeFeuille = 8;

// The caption without its access-key marks ("&Ok" reads "Ok", "&&" stays one "&").
QString SansMnemonique(QString texte) {
    QString r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == u'&' && i + 1 < texte.size()) ++i;
        r += texte[i];
    }
    return r;
}

bool EstMenu(const QWidget& w) {
    return qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QMenu*>(&w) ||
           qobject_cast<const QToolBar*>(&w) || qobject_cast<const QStatusBar*>(&w);
}

// The part of the window its printed controls cover, in the window's pixels. A window laid
// out to follow the screen keeps blank margins around its controls: they are not printed.
void Etendue(const QWidget& fenetre, const QWidget& parent, QRect& r) {
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(&fenetre) || EstMenu(*w)) continue;
        const QRect boite(w->mapTo(&fenetre, QPoint(0, 0)), w->size());
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->pixmap().isNull() &&
                (!l->text().isEmpty() || l->frameShape() != QFrame::NoFrame))
                r |= boite;
        } else if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                   qobject_cast<const QListWidget*>(w)) {
            r |= boite;
        } else if (!qobject_cast<const QAbstractScrollArea*>(w)) {
            const auto* f = qobject_cast<const QFrame*>(w);
            if ((f != nullptr && f->frameShape() != QFrame::NoFrame) ||
                qobject_cast<const QGroupBox*>(w)) {
                r |= boite;
            }
            Etendue(fenetre, *w, r);
        }
    }
}

class DessinFeuille {
  public:
    // `origine`: the window's point, in pixels, that goes to (gauche, haut).
    // `droite`: the furthest right an outline may reach, inside the page frame.
    DessinFeuille(PageSurface& s, QWidget& fenetre, QPoint origine, double gauche, double haut,
                  double k, double droite)
        : s(s),
          fenetre(fenetre),
          origine(origine),
          gauche(gauche),
          haut(haut),
          k(k),
          droite(droite) {
        bas = haut;
    }

    // The controls under `parent`, in the order they were made.
    void Controles(QWidget& parent) {
        for (QObject* o : parent.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == nullptr || w->isWindow() || !w->isVisibleTo(&fenetre)) continue;
            Controle(*w);
        }
    }

    double Bas() const { return bas; }

  private:
    // The control's box on paper, in twips.
    QRectF Boite(const QWidget& w) const {
        const QPoint o = w.mapTo(&fenetre, QPoint(0, 0)) - origine;
        return {gauche + o.x() * k * tpp, haut + o.y() * k * tpp, w.width() * k * tpp,
                w.height() * k * tpp};
    }
    void Noter(double y) { bas = std::max(bas, y); }

    // The printer takes the control's font, its size scaled with the window.
    void Police(const QWidget& w) {
        const QFont f = w.font();
        double points = f.pointSizeF();
        if (points <= 0) points = f.pixelSize() * 72.0 / std::max(1, w.logicalDpiY());
        s.FontName = f.family();
        s.FontSize = std::max(1.0, points * k);
        s.FontBold = f.bold();
        s.FontItalic = f.italic();
        s.FontUnderline = false;
    }

    void Contour(const QRectF& r) {
        s.FillStyle = 1;
        s.Box(r.left(), r.top(), r.right(), r.bottom(), Qt::black);
        Noter(r.bottom());
    }

    void Controle(QWidget& w) {
        if (EstMenu(w)) return;
        if (auto* l = qobject_cast<QLabel*>(&w)) {
            Etiquette(*l);
        } else if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
            Bouton(*b);
        } else if (auto* e = qobject_cast<QLineEdit*>(&w)) {
            Police(*e);
            s.ForeColor = e->palette().color(QPalette::Text);
            const QRectF r = Boite(*e);
            if (e->hasFrame()) Contour(r);
            Texte(r, e->text(), e->alignment(), false);
        } else if (auto* liste = qobject_cast<QListWidget*>(&w)) {
            Liste(*liste);
        } else if (auto* g = qobject_cast<QGroupBox*>(&w)) {
            Groupe(*g);
        } else if (qobject_cast<QAbstractScrollArea*>(&w)) {
            return;  // no other kind of box is printed
        } else if (auto* f = qobject_cast<QFrame*>(&w)) {
            Cadre(*f);
            Controles(w);
        } else {
            Controles(w);
        }
    }

    void Cadre(const QFrame& f) {
        const QRectF r = Boite(f);
        switch (f.frameShape()) {
            case QFrame::HLine:
                s.Line(r.left(), r.center().y(), r.right(), r.center().y(), Qt::black);
                Noter(r.center().y());
                break;
            case QFrame::VLine:
                s.Line(r.center().x(), r.top(), r.center().x(), r.bottom(), Qt::black);
                Noter(r.bottom());
                break;
            case QFrame::NoFrame:
                break;
            default:
                Contour(r);
        }
    }

    void Groupe(QGroupBox& g) {
        Police(g);
        s.ForeColor = g.palette().color(QPalette::WindowText);
        const QRectF r = Boite(g);
        const QString titre = SansMnemonique(g.title());
        const double h = s.TextHeight(u"X"_qs);
        Contour(QRectF(r.left(), r.top() + h / 2, r.width(), r.height() - h / 2));
        if (!titre.isEmpty()) {
            // The title breaks the frame's top line, as on screen.
            const double x = r.left() + 8 * k * tpp;
            s.FillStyle = 0;
            s.FillColor = Qt::white;
            s.Box(x - 40, r.top() + h / 2 - 10, x + s.TextWidth(titre) + 40, r.top() + h / 2 + 10,
                  Qt::white);
            s.FillStyle = 1;
            s.CurrentX = x;
            s.CurrentY = r.top();
            s.Print(titre, true);
        }
        Controles(g);
    }

    void Etiquette(QLabel& l) {
        if (!l.pixmap().isNull() || l.text().isEmpty()) {
            if (l.frameShape() != QFrame::NoFrame && l.pixmap().isNull()) Contour(Boite(l));
            return;  // pictures are not printed
        }
        Police(l);
        const QColor fond = l.palette().color(l.backgroundRole());
        s.ForeColor = fond == PourprePapier ? PourprePapier : l.palette().color(l.foregroundRole());
        const QRectF r = Boite(l);
        if (l.frameShape() != QFrame::NoFrame) Contour(r);
        QString texte = l.text();
        if (l.textFormat() == Qt::RichText ||
            (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(texte))) {
            texte = QTextDocumentFragment::fromHtml(texte).toPlainText();
        }
        if (l.buddy() != nullptr) texte = SansMnemonique(texte);
        // A long text drawn smaller, or on two lines, is printed as the screen shows it.
        if (const auto* ajustee = dynamic_cast<const EtiquetteAjustee*>(&l)) {
            const RenduAjuste rendu = ajustee->Rendu();
            s.FontSize = std::max(1.0, rendu.police.pointSizeF() * k);
            texte = rendu.lignes.join(u'\n');
        }
        Texte(r, texte, l.alignment(), l.wordWrap());
    }

    // The lines of a text that wraps within the width.
    QStringList Lignes(const QString& texte, double largeur, bool coupure) {
        QStringList lignes;
        for (const QString& ligne : texte.split(u'\n')) {
            if (!coupure || s.TextWidth(ligne) <= largeur) {
                lignes << ligne;
                continue;
            }
            QString courante;
            for (const QString& mot : ligne.split(u' ')) {
                const QString essai = courante.isEmpty() ? mot : courante + u' ' + mot;
                if (!courante.isEmpty() && s.TextWidth(essai) > largeur) {
                    lignes << courante;
                    courante = mot;
                } else {
                    courante = essai;
                }
            }
            lignes << courante;
        }
        return lignes;
    }

    // The text inside the box as the control aligns it, 0.2 of the font size away from the
    // edges it is aligned on (less when the box has no room for it).
    void Texte(const QRectF& r, const QString& texte, Qt::Alignment alignement, bool coupure) {
        if (texte.isEmpty()) return;
        const double marge = 0.2 * s.FontSize * 20;
        const QStringList lignes = Lignes(texte, r.width() - 2 * marge, coupure);
        // The printer's font runs a little wider than the screen's at times: a line that would
        // overrun its box (and the next control) is printed a little smaller.
        double plusLongue = 0;
        for (const QString& ligne : lignes) plusLongue = std::max(plusLongue, s.TextWidth(ligne));
        if (plusLongue > r.width() && plusLongue > 0) {
            s.FontSize *= std::max(0.7, r.width() / plusLongue);
        }
        const double hLigne = s.TextHeight(u"X"_qs);
        const double hauteur = hLigne * static_cast<double>(lignes.size());
        double y = r.top() + (r.height() - hauteur) / 2;
        if (alignement & Qt::AlignTop) y = r.top() + marge;
        if (alignement & Qt::AlignBottom) y = r.bottom() - marge - hauteur;
        y = std::max(y, r.top());
        for (const QString& ligne : lignes) {
            const double l = s.TextWidth(ligne);
            // A box hardly wider than its text keeps it from the edge by what is left.
            const double retrait = std::clamp(r.width() - l, 0.0, marge);
            double x = r.left() + retrait;
            if (alignement & Qt::AlignHCenter) x = r.left() + (r.width() - l) / 2;
            if (alignement & Qt::AlignRight) x = r.right() - retrait - l;
            s.CurrentX = x;
            s.CurrentY = y;
            s.Print(ligne, true);
            y += hLigne;
        }
        Noter(y);
    }

    void Bouton(QAbstractButton& b) {
        Police(b);
        s.ForeColor = b.palette().color(QPalette::ButtonText);
        const QRectF r = Boite(b);
        Contour(r);
        const QString legende = SansMnemonique(b.text());
        const double h = s.TextHeight(u"X"_qs);
        const qsizetype blanc = legende.indexOf(u' ');
        const auto centrer = [&](const QString& t, double yCentre) {
            s.CurrentX = r.left() + (r.width() - s.TextWidth(t)) / 2;
            s.CurrentY = yCentre - h / 2;
            s.Print(t, true);
        };
        if (s.TextWidth(legende) > r.width() && blanc >= 0) {
            centrer(legende.left(blanc), r.top() + r.height() / 4);
            centrer(legende.mid(blanc + 1), r.top() + r.height() * 3 / 4);
        } else {
            centrer(legende, r.center().y());
        }
    }

    void Liste(QListWidget& liste) {
        Police(liste);
        s.ForeColor = liste.palette().color(QPalette::Text);
        const QRectF r = Boite(liste);
        int premier = 0;
        if (liste.count() >= ElementsListeMax) {
            const QModelIndex vu = liste.indexAt(QPoint(2, 2));
            if (vu.isValid()) premier = vu.row();
        }
        const int dernier = std::min(liste.count(), premier + ElementsListeMax);
        const double hLigne = s.TextHeight(u"X"_qs);
        const double marge = 0.2 * s.FontSize * 20;
        double y = r.top() + marge;
        for (int i = premier; i < dernier; ++i) {
            s.CurrentX = r.left() + marge;
            s.CurrentY = y;
            s.Print(liste.item(i)->text(), true);
            y += hLigne;
        }
        // The outline is a little wider than the box, but never past the page frame.
        const double largeur = std::max(0.0, std::min(r.width() * 1.04, droite - r.left()));
        Contour(QRectF(r.left(), r.top(), largeur, std::max(r.height(), y + marge - r.top())));
    }

    PageSurface& s;
    QWidget& fenetre;
    QPoint origine;
    double gauche, haut, k;
    double droite;
    // Twips per screen pixel.
    double tpp = TwipsParPouce / std::max(1, fenetre.logicalDpiX());
    double bas;
};

}  // namespace

void DessinerFeuille(Impression& impression, QWidget& fenetre, const QString& titre) {
    PageSurface& s = impression.imprimante;
    s.FontSize = 10;
    s.Print(u" "_qs);
    s.ForeColor = Qt::black;
    s.FontTransparent = true;
    s.FillStyle = 1;

    const double ox = s.DecalageX(), oy = s.DecalageY();
    CadrePage& c = impression.cadre;
    c.bordGauche = 2000 - ox;
    c.bordHaut = 2500 - oy;
    c.bordDroit = s.LargeurPapier() - ox - 1000;
    c.bordBas = s.HauteurPapier() - oy - 1400;
    c.hautBandeau = oy;
    c.ligneBas = s.HauteurPapier() - 1400;
    double facteur = 0.2;
    if (s.EstPaysage()) {
        c.bordHaut *= 0.8;
        facteur = 0.15;
    }
    if (facteur * c.bordHaut > c.hautBandeau) c.hautBandeau = facteur * c.bordHaut;
    int16_t numero = -1;  // one page: its band has no number
    BandeauPage(impression, true, titre, numero);
    s.ForeColor = Qt::black;

    const int epaisseur = EpaisseurTrait(s.Resolution());
    s.DrawWidth = epaisseur;
    // The controls fill the frame's width, a small margin around them; a window too tall for
    // the page is made smaller, so that nothing of it falls off the sheet.
    QRect etendue;
    Etendue(fenetre, fenetre, etendue);
    etendue = etendue.isEmpty()
                  ? fenetre.rect()
                  : etendue.adjusted(-MargeFeuille, -MargeFeuille, MargeFeuille, MargeFeuille) &
                        fenetre.rect();
    const double tpp = TwipsParPouce / std::max(1, fenetre.logicalDpiX());
    const double largeur = std::max(1, etendue.width()) * tpp;
    const double hauteur = std::max(1, etendue.height()) * tpp;
    double k = (c.bordDroit - c.bordGauche) / largeur;
    const double place = c.bordBas - 400 - c.bordHaut;
    if (hauteur * k > place && place > 0) k = place / hauteur;

    // Half the frame's thick line and a whole thin one stand between an outline and the frame.
    const double traits = 2.5 * epaisseur * TwipsParPouce / std::max(1, s.Resolution());
    DessinFeuille dessin(s, fenetre, etendue.topLeft(), c.bordGauche, c.bordHaut, k,
                         c.bordDroit - traits);
    dessin.Controles(fenetre);
    s.DrawWidth = 3 * epaisseur;
    s.FillStyle = 1;
    s.Box(c.bordGauche, c.bordHaut, c.bordDroit, dessin.Bas() + 400, Qt::black);
    s.DrawWidth = epaisseur;
}

}  // namespace zel
