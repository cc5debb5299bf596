#pragma once
// Helpers shared by the printing tests.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <vector>

#include "support/SurfaceEnregistree.h"

namespace zel::essai {

// A document in the interpretation's body font, one paragraph per line of `texte`.
inline void Remplir(QTextDocument& doc, const QString& texte) {
    doc.setDefaultFont(QFont(u"Arial"_qs, 10));
    doc.setPlainText(texte);
}

// The document lines printed on each sheet of a recording.
inline std::vector<QStringList> LignesParPage(const SurfaceEnregistree& s) {
    std::vector<QStringList> pages(static_cast<size_t>(s.page));
    for (const auto& e : s.elements)
        if (e.genre == ElementDessine::LigneDocument)
            pages[static_cast<size_t>(e.page - 1)].append(e.texte);
    return pages;
}

}  // namespace zel::essai
