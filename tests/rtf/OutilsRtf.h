#pragma once
// Helpers shared by the RTF tests: reading fixtures and looking at what a document holds.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "interpretation/rtf/EcrivainRtf.h"
#include "interpretation/rtf/LecteurRtf.h"

namespace zel::test {

inline QByteArray Fixture(const char* nom) {
    QFile f(QStringLiteral(ZEL_FIXTURES "/rtf/") + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return f.readAll();
}

// The body of a small document in the usual head of a WordPad file.
inline QByteArray Rtf(const QByteArray& corps) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New "
           "Roman;}{\\f1\\fswiss "
           "Arial;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\pard " +
           corps + "}";
}

inline QStringList Paragraphes(const QTextDocument& d) {
    QStringList l;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) l << b.text();
    return l;
}

// Format of the last character of the first occurrence of the text.
inline QTextCharFormat FormatDe(const QTextDocument& d, const QString& mot) {
    const QTextCursor c = d.find(mot, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(c.isNull()) << mot.toStdString();
    return c.charFormat();
}

inline QTextBlockFormat BlocDe(const QTextDocument& d, const QString& mot) {
    const QTextCursor c = d.find(mot, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(c.isNull()) << mot.toStdString();
    return c.block().blockFormat();
}

inline QByteArray DonneesImage(const QImage& image, const char* format) {
    QByteArray o;
    QBuffer b(&o);
    b.open(QIODevice::WriteOnly);
    image.save(&b, format);
    return o;
}

// Images of the document in order, with the size they are shown at.
struct ImageVue {
    QImage image;
    double largeur, hauteur;
};

inline std::vector<ImageVue> Images(const QTextDocument& d) {
    std::vector<ImageVue> v;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QTextImageFormat i = f.toImageFormat();
            v.push_back({d.resource(QTextDocument::ImageResource, QUrl(i.name())).value<QImage>(),
                         i.width(), i.height()});
        }
    }
    return v;
}

}  // namespace zel::test
