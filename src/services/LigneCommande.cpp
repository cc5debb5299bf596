/*
 * Reads the program's arguments: SansGuillemets strips surrounding spaces and quotes, the first
 * argument ending in .num is taken as the person file, and JoindreArguments joins the arguments
 * with spaces.
 */
#include "services/LigneCommande.h"

#include "services/Texte.h"

namespace zel {

QString SansGuillemets(const QString& argument) {
    QString a = argument.trimmed();
    // At most one quote is removed at each end, so a quoted argument with spaces around it, such
    // as a b.num in quotes, gives a b.num.
    if (a.startsWith(u'"')) a.remove(0, 1);
    if (a.endsWith(u'"')) a.chop(1);
    return a.trimmed();
}

QString FichierPersonneDesArguments(const QStringList& arguments) {
    for (const QString& brut : arguments) {
        QString a = SansGuillemets(brut);
        // The length check means that .num alone is not taken as a person file.
        if (a.size() > 4 && a.endsWith(u".num"_qs, Qt::CaseInsensitive)) return a;
    }
    return {};
}

QString JoindreArguments(const QStringList& arguments) {
    return arguments.join(u' ');
}

}  // namespace zel
