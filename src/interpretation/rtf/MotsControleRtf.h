#pragma once
// The control words the reader understands, each with its kind and what it does. A word that
// is not in the table is ignored; a group opened by an unknown word after \* is skipped whole.
#include <QByteArrayView>
#include <cstdint>

namespace zel::rtf {

enum class Genre : uint8_t {
    Drapeau,      // acts alone: \par, \pard, \plain, \qc ...
    Bascule,      // on without parameter or with a non-zero one, off with 0: \b, \i ...
    Valeur,       // takes its parameter (or the default of the table): \fs24, \cf2 ...
    Destination,  // gives its group a meaning of its own: \fonttbl, \pict, \info ...
    Caractere,    // stands for one character: \emdash, \lquote ...
};

enum class Action : uint8_t {
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    Uc,
    Unicode,
    // destinations
    TableFontes,
    TableCouleurs,
    Image,
    ImageTransparente,
    Ignorer,
    // font table and colour table
    Fonte,
    JeuCaracteres,
    FamilleRomaine,
    FamilleSuisse,
    FamilleModerne,
    FamilleAutre,
    Rouge,
    Vert,
    Bleu,
    // characters
    Plain,
    Taille,
    Gras,
    Italique,
    Souligne,
    SouligneAucun,
    Barre,
    CouleurTexte,
    CouleurFond,
    Cache,
    Exposant,
    Indice,
    SansPosition,
    // paragraphs
    Pard,
    Gauche,
    Centre,
    Droite,
    Justifie,
    RetraitGauche,
    RetraitDroit,
    RetraitPremiereLigne,
    EspaceAvant,
    EspaceApres,
    Interligne,
    InterligneMultiple,
    SautPageAvant,
    GarderAvecSuivant,
    Tabulation,
    TabulationCentree,
    TabulationDroite,
    TabulationDecimale,
    // breaks and special characters
    Paragraphe,
    Ligne,
    Tab,
    Page,
    Cellule,
    Rangee,
    CaractereUnicode,
    // pictures
    Png,
    Jpeg,
    Dib,
    AutreImage,
    LargeurImage,
    HauteurImage,
    LargeurVoulue,
    HauteurVoulue,
    EchelleX,
    EchelleY,
};

struct MotControle {
    const char* nom;
    Genre genre;
    Action action;
    int32_t valeur;  // default parameter, underline style or Unicode character
};

// nullptr when the word is unknown.
const MotControle* ChercherMot(QByteArrayView nom);

}  // namespace zel::rtf
