#pragma once
// The pictures of the course's cards and the logo of the second method.
#include <QImage>
#include <QList>
#include <QString>

#include "Dessin.h"

namespace zel::images {

constexpr int NombreFiches = 51;  // three cards for each of the 17 lessons

// One card picture: its title and how it is drawn.
struct FicheDessinee {
    QString titre;
    void (*dessiner)(Planche&);
};

// Card f of lesson n at index (n - 1) * 3 + f - 1. Lessons 1 to 8 (the numbers of the name
// and of the birth date) and 9 to 17 (the periods of life and the numbers of time).
QList<FicheDessinee> FichesNomsEtNaissance();
QList<FicheDessinee> FichesTemps();

// The picture of card `numero` (1..51), 1200 x 600.
QImage DessinerFiche(int numero);

// The emblem of the second method's printouts, 320 x 160, 24-bit.
QImage DessinerLogo();

// "FICHE 01.png" .. "FICHE nn.png".
QStringList NomsAttendus(int nombre);

// Writes "FICHE 01.png" .. "FICHE 51.png" into `dossierFiches` (created when missing) and
// the logo "CorLogo2.bmp" as `fichierLogo`. Returns the reasons of the failures, in French;
// empty when every file is written. A folder that holds any other file is refused.
QStringList EcrireImages(const QString& dossierFiches, const QString& fichierLogo);

}  // namespace zel::images
