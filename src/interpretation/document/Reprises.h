#pragma once
// One document pulls the same section in more than once (two cycles of the same value, a
// letter twice in transit, the same essence for the month and the day). Written twice, the
// reader would meet the same paragraphs again; the second time a document asks for a section
// it gets the section's reprise instead, the key followed by "+" ("CYC VIE 03+"), which says
// the idea again in a few words of its own, or nothing when the texts have no reprise.
#include <QString>

namespace zel {

// What makes two requests ask for the same section: the text file and the key as it is
// compared (upper-cased, its first 11 characters). Empty for the separator, which every
// study ends with.
QString SectionDemandee(const QString& fichier, const QString& requete);

// The request of the reprise: the key followed by "+", the pairs kept; empty when the key has
// no room for the "+" within the 11 characters compared.
QString RequeteReprise(const QString& requete);

}  // namespace zel
