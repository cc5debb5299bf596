/*
 * Reads and writes the practitioner's details under one settings group. Each field is trimmed and
 * blank address lines are dropped both on reading and on writing, so blank entries never reach the
 * cover or the band. The settings come from an INI file when a path is given, else from the
 * program's per-user settings; saving syncs them and reports a failure with the file's name.
 */
#include "Praticien.h"

#include <QSettings>

namespace zel {
namespace {

const QString Groupe = u"Praticien/"_qs;

// Keeps the non-blank lines, each trimmed, in their order.
QStringList SansLignesVides(const QStringList& lignes) {
    QStringList r;
    for (const QString& l : lignes) {
        if (!l.trimmed().isEmpty()) r << l.trimmed();
    }
    return r;
}

}  // namespace

// True only when every printed field is blank; spaces alone count as empty.
bool Praticien::Vide() const {
    return nom.trimmed().isEmpty() && Coordonnees().isEmpty() && logo.trimmed().isEmpty();
}

QStringList Praticien::Coordonnees() const {
    QStringList r = SansLignesVides(adresse);
    // The phone goes after the address lines, and the e-mail comes last.
    if (!telephone.trimmed().isEmpty()) r << u"Tél.\u00a0: "_qs + telephone.trimmed();
    if (!courriel.trimmed().isEmpty()) r << courriel.trimmed();
    return r;
}

Praticien LirePraticien(const QSettings& reglages) {
    Praticien p;
    p.nom = reglages.value(Groupe + u"nom"_qs).toString();
    p.adresse = SansLignesVides(reglages.value(Groupe + u"adresse"_qs).toStringList());
    p.telephone = reglages.value(Groupe + u"telephone"_qs).toString();
    p.courriel = reglages.value(Groupe + u"courriel"_qs).toString();
    p.logo = reglages.value(Groupe + u"logo"_qs).toString();
    return p;
}

void EcrirePraticien(QSettings& reglages, const Praticien& p) {
    reglages.setValue(Groupe + u"nom"_qs, p.nom.trimmed());
    reglages.setValue(Groupe + u"adresse"_qs, SansLignesVides(p.adresse));
    reglages.setValue(Groupe + u"telephone"_qs, p.telephone.trimmed());
    reglages.setValue(Groupe + u"courriel"_qs, p.courriel.trimmed());
    reglages.setValue(Groupe + u"logo"_qs, p.logo.trimmed());
}

namespace {
QSettings ReglagesProgramme(const QString& fichier) {
    // An empty path means the program's own settings, not an INI file.
    if (!fichier.isEmpty()) return QSettings(fichier, QSettings::IniFormat);
    return QSettings(u"zelvor-numerologie"_qs, u"ZelNum31"_qs);
}
}  // namespace

Praticien PraticienEnregistre(const QString& fichier) {
    return LirePraticien(ReglagesProgramme(fichier));
}

bool EnregistrerPraticien(const Praticien& praticien, const QString& fichier, QString* raison) {
    QSettings reglages = ReglagesProgramme(fichier);
    EcrirePraticien(reglages, praticien);
    reglages.sync();
    // sync has written the changes out, so status tells whether the writing failed.
    if (reglages.status() == QSettings::NoError) return true;
    if (raison) {
        *raison = u"les réglages «\u00a0"_qs + reglages.fileName() +
                  u"\u00a0» n’ont pas pu être écrits"_qs;
    }
    return false;
}

}  // namespace zel
