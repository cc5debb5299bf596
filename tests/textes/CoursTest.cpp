// The delivered course against everything its window asks of it: the presentation, each
// lesson with its title, its three cards and their pictures, its exercises and their answers,
// and a definition for every underlined word a click can select.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include "interpretation/rtf/LecteurRtf.h"
#include "interpretation/texte/Sections.h"
#include "services/Encodage1252.h"

namespace zel {
namespace {

const QString Programme = QStringLiteral(ZEL_BIN);
constexpr int NombreLecons = 17;

QString Deux(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

// A page as the course shows it: the section with the head of its file and the closing part.
struct PageCours {
    QString requete;
    std::shared_ptr<QTextDocument> document = std::make_shared<QTextDocument>();
};

// The underlined runs of a page, each as the window selects it when a click falls inside: the
// whole run, less one leading and one trailing punctuation mark.
QStringList MotsSoulignes(const QTextDocument& document) {
    QStringList mots;
    QString courant;
    const auto finir = [&] {
        QString w = courant;
        if (!w.isEmpty() && u". ;-_:/\\)()[]{}"_qs.contains(w.front())) w.remove(0, 1);
        if (!w.isEmpty() && u". ;-_:/_\\()[]{}"_qs.contains(w.back())) w.chop(1);
        if (!w.trimmed().isEmpty()) mots << w;
        courant.clear();
    };
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontUnderline()) {
                courant += f.text();
            } else {
                finir();
            }
        }
        finir();
    }
    return mots;
}

class Cours : public ::testing::Test {
  protected:
    IndexSections index;

    // The page of a request, failing the test when its section is missing or empty.
    PageCours Page(const QString& fichier, const QString& requete) {
        PageCours page{requete};
        const ResultatSection r = ExtraireSectionDetaillee(index, Programme, fichier, requete,
                                                           {.avecEntete = true, .avecFin = true});
        EXPECT_TRUE(r.sectionTrouvee) << fichier.toStdString() << " : " << requete.toStdString();
        EXPECT_TRUE(LireRtf(VersWindows1252(r.texte), *page.document) || !r.sectionTrouvee);
        EXPECT_FALSE(page.document->toPlainText().trimmed().isEmpty())
            << fichier.toStdString() << " : " << requete.toStdString() << " est vide";
        return page;
    }
};

TEST_F(Cours, ChaqueLeconASesPagesEtSesImages) {
    QFile intro(QDir(Programme).filePath(u"Intro.RTF"_qs));
    ASSERT_TRUE(intro.open(QIODevice::ReadOnly));
    QTextDocument presentation;
    ASSERT_TRUE(LireRtf(intro.readAll(), presentation));
    EXPECT_GT(presentation.toPlainText().size(), 1000);

    const QDir fiches(QDir(Programme).filePath(u"Fiches"_qs));
    const QStringList images = fiches.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(images.isEmpty());
    // The window takes the pictures' extension from the folder's first file.
    const QString extension = images.first().mid(images.first().indexOf(u'.'));
    QSet<QString> titres;
    for (int n = 1; n <= NombreLecons; ++n) {
        const PageCours lecon = Page(u"Lecons.Rtf"_qs, u"LECON "_qs + Deux(n));
        const QString titre = lecon.document->begin().text().trimmed();
        EXPECT_FALSE(titre.isEmpty()) << "leçon " << n << " sans titre";
        EXPECT_FALSE(titres.contains(titre)) << titre.toStdString();
        titres << titre;
        Page(u"Exercices.Rtf"_qs, u"QUESTION "_qs + Deux(n));
        Page(u"Exercices.Rtf"_qs, u"REPONSE "_qs + Deux(n));
        for (int f = 1; f <= 3; ++f) {
            Page(u"Fiches.Rtf"_qs, u"FICHE "_qs + Deux(n) + u'-' + QString::number(f));
            const QString image = u"FICHE "_qs + Deux((n - 1) * 3 + f) + extension;
            EXPECT_TRUE(images.contains(image)) << image.toStdString();
            EXPECT_FALSE(QImage(fiches.filePath(image)).isNull()) << image.toStdString();
        }
    }
    EXPECT_EQ(images.size(), NombreLecons * 3) << images.join(u", "_qs).toStdString();
}

TEST_F(Cours, ChaqueMotSouligneASaDefinition) {
    QList<PageCours> pages;
    for (int n = 1; n <= NombreLecons; ++n) {
        pages << Page(u"Lecons.Rtf"_qs, u"LECON "_qs + Deux(n));
        pages << Page(u"Exercices.Rtf"_qs, u"QUESTION "_qs + Deux(n));
        pages << Page(u"Exercices.Rtf"_qs, u"REPONSE "_qs + Deux(n));
        for (int f = 1; f <= 3; ++f)
            pages << Page(u"Fiches.Rtf"_qs, u"FICHE "_qs + Deux(n) + u'-' + QString::number(f));
    }
    PageCours intro{u"Intro.RTF"_qs};
    ASSERT_TRUE(ChargerFichierRtf(QDir(Programme).filePath(u"Intro.RTF"_qs), *intro.document));
    pages << std::move(intro);

    int mots = 0;
    QStringList sansDefinition;
    for (const PageCours& page : pages) {
        for (const QString& mot : MotsSoulignes(*page.document)) {
            ++mots;
            const QString definition =
                ExtraireSection(index, Programme, u"MotsSoulignes.Txt"_qs, mot);
            if (definition.trimmed().isEmpty()) sansDefinition << page.requete + u" : "_qs + mot;
        }
    }
    EXPECT_GT(mots, NombreLecons * 3);
    EXPECT_TRUE(sansDefinition.isEmpty()) << sansDefinition.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zel
