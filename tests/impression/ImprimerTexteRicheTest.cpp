// The page loop of rich-text printing, on the recording surface: which lines land on which
// sheet, how "<page>" markers cut the pages, and the headers that follow each page.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "Commun.h"
#include "interpretation/impression/ImpressionTexte.h"
#include "interpretation/impression/RenduTexteRiche.h"

namespace zel {
namespace {

using essai::LignesParPage;
using essai::Remplir;

double HauteurLigne() {
    QTextDocument doc;
    Remplir(doc, u"X"_qs);
    SurfaceEnregistree s;
    RenduTexteRiche(doc).Rendre(s, 0, -1, QRectF(0, 0, 10000, 10000));
    return s.elements.at(0).y2 - s.elements.at(0).y1;
}

// A sheet whose text area holds exactly three lines with the interpretation's margins.
FeuilleEnregistree TroisLignes() {
    FeuilleEnregistree f;
    f.hauteurPapier = 2500 + 1440 + 3.5 * HauteurLigne();
    return f;
}

// The interpretation window's printout: full bands, its margins.
OptionsTexteRiche Interpretation(const QString& titre = u"Titre"_qs, int16_t compteur = 0) {
    return {Bandeau::Complet, {2000, 2500, 1000, 1440}, titre, compteur, {}};
}

struct Resultat {
    std::vector<QStringList> lignes;
    std::vector<QStringList> numeros;  // the "Page n" texts of each sheet
    int16_t compteur = 0;
};

Resultat Imprimer(const QString& texte, const QString& titre = u"Titre"_qs, int16_t compteur = 0) {
    QTextDocument doc;
    Remplir(doc, texte);
    SurfaceEnregistree s(TroisLignes());
    Impression impression(s);
    Resultat r;
    r.compteur = ImprimerTexteRiche(impression, doc, Interpretation(titre, compteur));
    r.lignes = LignesParPage(s);
    r.numeros.resize(r.lignes.size());
    for (const auto& e : s.elements) {
        EXPECT_FALSE(e.texte.contains(u"<page>"_qs));
        if (e.genre == ElementDessine::Texte && e.texte.startsWith(u"Page "_qs))
            r.numeros[static_cast<size_t>(e.page - 1)].append(e.texte);
    }
    return r;
}

TEST(ImprimerTexteRiche, MarquesDePage) {
    const struct {
        QString texte;
        std::vector<QStringList> pages;
    } cas[] = {
        {u"Un\n<page>\nDeux"_qs, {{u"Un"_qs}, {u"Deux"_qs}}},
        {u"Un<page>Deux"_qs, {{u"Un"_qs}, {u"Deux"_qs}}},
        // Two markers in a row: a page with only its header between them.
        {u"Un\n<page>\n<page>\nDeux"_qs, {{u"Un"_qs}, {}, {u"Deux"_qs}}},
        {u"Un<page><page>Deux"_qs, {{u"Un"_qs}, {}, {u"Deux"_qs}}},
        // A marker at the very start of a page.
        {u"<page>Deux"_qs, {{}, {u"Deux"_qs}}},
        // A marker at the end adds no page.
        {u"Un\n<page>"_qs, {{u"Un"_qs}}},
        // An empty box still prints one page.
        {QString(), {{}}},
        // The page fills up before the marker, which then ends the next page.
        {u"L1\nL2\nL3\nL4\nL5\n<page>\nFin"_qs,
         {{u"L1"_qs, u"L2"_qs, u"L3"_qs}, {u"L4"_qs, u"L5"_qs}, {u"Fin"_qs}}},
        {u"L1\nL2\nL3\n<page>\nL4"_qs, {{u"L1"_qs, u"L2"_qs, u"L3"_qs}, {u"L4"_qs}}},
        {u"L1\nL2\nL3\nL4\nL5\nL6\nL7"_qs,
         {{u"L1"_qs, u"L2"_qs, u"L3"_qs}, {u"L4"_qs, u"L5"_qs, u"L6"_qs}, {u"L7"_qs}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        const Resultat r = Imprimer(c.texte);
        EXPECT_EQ(r.lignes, c.pages);
        ASSERT_EQ(r.numeros.size(), c.pages.size());
        for (size_t p = 0; p < r.numeros.size(); ++p)
            EXPECT_EQ(r.numeros[p], QStringList{u"Page "_qs + QString::number(p + 1)});
        EXPECT_EQ(r.compteur, static_cast<int16_t>(c.pages.size()));
    }
}

TEST(ImprimerTexteRiche, CompteurDePages) {
    // From -1: no number on the first page, then 1, 2.
    const Resultat r = Imprimer(u"Un<page>Deux<page>Trois"_qs, u"Titre"_qs, -1);
    ASSERT_EQ(r.numeros.size(), 3u);
    EXPECT_TRUE(r.numeros[0].isEmpty());
    EXPECT_EQ(r.numeros[1], QStringList{u"Page 1"_qs});
    EXPECT_EQ(r.numeros[2], QStringList{u"Page 2"_qs});
    EXPECT_EQ(r.compteur, 2);

    // Without a title there is no band: the pages are only counted, and not at all from -1.
    const Resultat sans = Imprimer(u"Un<page>Deux"_qs, QString(), 3);
    EXPECT_EQ(sans.lignes.size(), 2u);
    EXPECT_EQ(sans.numeros, (std::vector<QStringList>{{}, {}}));
    EXPECT_EQ(sans.compteur, 5);
    EXPECT_EQ(Imprimer(u"Un<page>Deux"_qs, QString(), -1).compteur, -1);
}

TEST(ImprimerTexteRiche, CadreEtPlaceDuTexte) {
    // The interpretation's margins on a printer whose unprintable edges are 100 twips.
    FeuilleEnregistree f;
    f.decalageX = 100;
    f.decalageY = 100;
    SurfaceEnregistree s(f);
    Impression impression(s);
    QTextDocument doc;
    Remplir(doc, u"Premier paragraphe"_qs);
    ImprimerTexteRiche(impression, doc, Interpretation());
    const CadrePage& c = impression.cadre;
    EXPECT_DOUBLE_EQ(c.bordGauche, 1900);
    EXPECT_DOUBLE_EQ(c.bordHaut, 2400);
    EXPECT_DOUBLE_EQ(c.bordDroit, 11906 - 1000 - 100);
    EXPECT_DOUBLE_EQ(c.bordBas, 16838 - 1440 - 100);
    EXPECT_DOUBLE_EQ(c.hautBandeau, 480);  // 0.2 x 2400, above the offset
    EXPECT_DOUBLE_EQ(c.ligneBas, 16838 - 1440);

    const ElementDessine* ligne = s.Trouver(u"Premier paragraphe"_qs);
    ASSERT_TRUE(ligne);
    EXPECT_DOUBLE_EQ(ligne->x1, 1900);
    EXPECT_DOUBLE_EQ(ligne->y1, 2400);
    // The header comes after the text of its page, inside the top margin.
    const auto traits = s.DuGenre(ElementDessine::Trait);
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_GT(traits[0], ligne);
    EXPECT_DOUBLE_EQ(traits[0]->y1, 480 + 100 + 200);

    // With large offsets the band starts at the offset itself.
    f.decalageY = 600;
    SurfaceEnregistree t(f);
    Impression i2(t);
    ImprimerTexteRiche(i2, doc, Interpretation());
    EXPECT_DOUBLE_EQ(i2.cadre.hautBandeau, 600);
}

TEST(ImprimerTexteRiche, MargesPlusGrandesQueLaFeuilleTerminent) {
    // No room at all: every page still takes one line, and printing ends.
    QTextDocument doc;
    Remplir(doc, u"Un\nDeux\nTrois"_qs);
    SurfaceEnregistree s;
    Impression impression(s);
    OptionsTexteRiche options = Interpretation();
    options.marges.haut = 20000;
    const int16_t n = ImprimerTexteRiche(impression, doc, options);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(LignesParPage(s),
              (std::vector<QStringList>{{u"Un"_qs}, {u"Deux"_qs}, {u"Trois"_qs}}));
}

TEST(ImprimerTexteRiche, TitreSeulSansNumero) {
    QTextDocument doc;
    Remplir(doc, u"Un<page>Deux"_qs);
    SurfaceEnregistree s(TroisLignes());
    Impression impression(s);
    OptionsTexteRiche options = Interpretation(u"Titre"_qs, 0);
    options.bandeau = Bandeau::TitreSeul;
    // The counter does not move: only the full band numbers the pages.
    EXPECT_EQ(ImprimerTexteRiche(impression, doc, options), 0);
    EXPECT_EQ(LignesParPage(s).size(), 2u);
    EXPECT_FALSE(s.Trouver(u"Page 1"_qs));
    EXPECT_TRUE(s.DuGenre(ElementDessine::Trait).empty());
    EXPECT_EQ(s.Textes(2).back()->texte, u"Titre"_qs);
}

TEST(ImprimerTexteRiche, ParagrapheDeNombreusesPagesSansPerteNiDoublon) {
    // One paragraph of alternating plain and bold runs over many pages: every page starts
    // where the previous one stopped, in the middle of the paragraph and of its runs.
    QTextDocument doc;
    doc.setDefaultFont(QFont(u"Arial"_qs, 10));
    QTextCursor curseur(&doc);
    QTextCharFormat normal, gras;
    gras.setFontWeight(QFont::Bold);
    QString attendu;
    for (int i = 0; i < 400; ++i) {
        const QString mot = u"mot%1 "_qs.arg(i);
        curseur.insertText(mot, i % 3 ? normal : gras);
        attendu += mot;
    }
    SurfaceEnregistree s(TroisLignes());
    Impression impression(s);
    const int16_t pages = ImprimerTexteRiche(impression, doc, Interpretation());
    const auto lignes = LignesParPage(s);
    ASSERT_GT(lignes.size(), 5u);
    EXPECT_EQ(pages, static_cast<int16_t>(lignes.size()));
    QString imprime;
    for (size_t p = 0; p < lignes.size(); ++p) {
        if (p + 1 < lignes.size()) {
            EXPECT_EQ(lignes[p].size(), 3) << "page " << p + 1;
        }
        imprime += lignes[p].join(QString());
    }
    EXPECT_EQ(imprime, attendu);
}

}  // namespace
}  // namespace zel
