#pragma once
// The practitioner who hands the report to the client: printed on its cover and in the right
// corner of its bands, kept in the program's settings.
#include <QString>
#include <QStringList>

class QSettings;

namespace zel {

struct Praticien {
    QString nom;
    QStringList adresse;  // the address lines, top to bottom
    QString telephone;
    QString courriel;
    QString logo;  // a picture file; empty: none

    bool Vide() const;
    // What the cover prints under the name: the address, "Tél. : …", the e-mail; without
    // blank lines.
    QStringList Coordonnees() const;
    bool operator==(const Praticien&) const = default;
};

Praticien LirePraticien(const QSettings& reglages);
void EcrirePraticien(QSettings& reglages, const Praticien& praticien);

// The workbench's own settings ("zelvor-numerologie/ZelNum31" in the user's configuration
// folder), which the command-line tool reads too; `fichier`, when given, is an INI file used
// instead. The second returns false, with the reason in *raison when given, when the settings
// could not be written.
Praticien PraticienEnregistre(const QString& fichier = {});
bool EnregistrerPraticien(const Praticien& praticien, const QString& fichier = {},
                          QString* raison = nullptr);

}  // namespace zel
