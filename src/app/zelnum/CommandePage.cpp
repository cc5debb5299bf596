// zelnum page: draws a chart page of the first method for a person file, as a PNG picture with
// the geometry of a screen of that width, or as an A4 PDF with the geometry of paper, through
// the same drawing routines as the main window.
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "Commande.h"
#include "LecturePersonne.h"
#include "SortiePdf.h"
#include "pages/CyclesEtAnnees.h"
#include "pages/EtudeAnnee.h"
#include "pages/EtudeNaissance.h"
#include "pages/EtudeUnion.h"
#include "pages/MoisJours.h"
#include "pages/Page.h"
#include "persons/FichiersPersonne.h"
#include "services/Dialogues.h"
#include "services/FichierEntier.h"
#include "surface/SurfacePeintre.h"

namespace zel::cli {
namespace {

// Executer checks the page name against Genres, then reads the options and refuses bad
// combinations: union needs --seconde and only union takes it, exactly one of --png and --pdf,
// --largeur only with --png, and --de/--a only on multi-year pages. It then reads the person
// files, settles the year range through PlageDemandee, checks the output path and fills one
// ParametresPage. The page is drawn either onto an image encoded to PNG in memory and written
// whole by EcrireSortie, or onto a PDF printer that writes a temporary file, which FichierEnCours
// installs once PdfComplet accepts it. Argument errors return status 2 and read or write failures
// return 1.
const QString Usage =
    u"Usage : zelnum page naissance|annee|mois|cycles|annees|union --personne FICHIER.num\n"
    u"                 [--seconde FICHIER.num] [--de ANNEE --a ANNEE]\n"
    u"                 (--png IMAGE.png [--largeur PIXELS] | --pdf FICHIER.pdf)\n"
    u"\n"
    u"Dessine une page de la première méthode pour la personne du fichier :\n"
    u"  naissance          l'étude de la naissance (« Etude générale » pour une société)\n"
    u"  annee              l'étude de l'année (l'année de prévision enregistrée dans le\n"
    u"                     fichier)\n"
    u"  mois               les mois et les jours : le mois et l'année d'étude de la personne\n"
    u"  cycles             les cycles de lettres (« Cycles annuels » pour une société)\n"
    u"  annees             l'étude année par année\n"
    u"  union              le graphique union ou association de la personne et de la\n"
    u"                     seconde personne (--seconde), avec l'année d'étude de la seconde\n"
    u"\n"
    u"  --personne FICHIER fichier de personne (.num) à lire\n"
    u"  --seconde FICHIER  fichier de la seconde personne, pour la page union seulement\n"
    u"  --de ANNEE         première année montrée par cycles et annees ;\n"
    u"  --a ANNEE          dernière année ; sans elles, les années gardées dans le fichier\n"
    u"                     de la personne (la première ne précède pas la naissance)\n"
    u"  --png IMAGE        image PNG de la page telle que l'écran la montre\n"
    u"  --largeur PIXELS   largeur de l'image, de 320 à 8000 pixels (par défaut 1280) ;\n"
    u"                     elle choisit la taille des textes comme à l'écran\n"
    u"  --pdf FICHIER      page A4 en PDF, telle que l'imprimante la reçoit (avec la zone\n"
    u"                     « Commentaires : »)\n"
    u"\n"
    u"Le fichier de sortie est écrit en entier ou pas du tout. La date du jour figure dans\n"
    u"l'en-tête.\n"
    u"\n"
    u"Statut : 0 page écrite, 1 fichier illisible ou impossible à écrire, 2 arguments\n"
    u"incorrects.\n"_qs;

const QStringList OptionsConnues = {u"--personne"_qs, u"--seconde"_qs, u"--png"_qs, u"--largeur"_qs,
                                    u"--pdf"_qs,      u"--de"_qs,      u"--a"_qs};

// Puts the command name "page" in front of the reason; Executer returns the resulting status as
// the exit status for argument errors.
int MauvaisArguments(const QString& raison) {
    return cli::MauvaisArguments(u"page"_qs, raison);
}

// Only reports the failure; each caller returns 1 itself.
void Echec(const QString& raison) {
    EcrireErreur(u"zelnum page : "_qs + raison + u"\n"_qs);
}

// What the page would show in a message box goes to standard error.
class DialoguesConsole : public Dialogues {
  public:
    void message(const QString& texte, const QString&, Icone) override { Echec(texte); }
    // Every question is shown on standard error and answered Annuler, so a drawing step that asks
    // something never goes ahead as if the answer were yes.
    Reponse question(const QString& texte, const QString&, Boutons, Icone) override {
        Echec(texte);
        return Reponse::Annuler;
    }
    // File dialogs and text entry give nothing, because no user is there to pick a file or type
    // text.
    std::optional<QString> ouvrirFichier(const OptionsFichier&) override { return std::nullopt; }
    std::optional<QString> enregistrerFichier(const OptionsFichier&) override {
        return std::nullopt;
    }
    std::optional<QString> saisirTexte(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// The picture is as high as a screen of that width is, in the usual 4 by 3 proportion.
int HauteurImage(int largeur) {
    // Integer division truncates: a width of 1280 gives 960, and 321 gives 963 / 4 = 240.
    return largeur * 3 / 4;
}

// The page kinds the command draws, by their name on the command line.
struct GenreConnu {
    GenrePage genre;
    // Draws the page and returns false when the drawing fails; Executer then exits with status 1.
    std::function<bool(Page&)> dessiner;
    bool plageAnnees = false;  // a multi-year page, drawn over a range of years
};
// std::map keeps its keys sorted, so the names are listed as annee, annees, cycles, mois,
// naissance, union. cycles and annees share DessinerCyclesLettres and differ only by its boolean
// argument.
const std::map<QString, GenreConnu> Genres = {
    {u"naissance"_qs, {GenrePage::Naissance, DessinerEtudeNaissance}},
    {u"annee"_qs, {GenrePage::Annee, DessinerEtudeAnnee}},
    {u"mois"_qs, {GenrePage::MoisJours, DessinerMoisJours}},
    {u"union"_qs, {GenrePage::Union, DessinerUnion}},
    {u"cycles"_qs,
     {GenrePage::CyclesLettres, [](Page& page) { return DessinerCyclesLettres(page, false); },
      true}},
    {u"annees"_qs,
     {GenrePage::AnneeParAnnee, [](Page& page) { return DessinerCyclesLettres(page, true); },
      true}},
};

// Lists the names in the map's key order, used in the messages for a missing or unknown page.
QString NomsDesGenres() {
    QStringList noms;
    for (const auto& [nom, genre] : Genres) noms << nom;
    return noms.join(u", "_qs);
}

// The range of a multi-year page: the years given on the command line, else those the person
// keeps, checked as the range dialog checks them and stored into the person for the page.
// The exit status 2 when they are refused, already reported.
std::optional<int> PlageDemandee(const QString& genre, const Options& options, Person& personne) {
    // Chooses which pair of the person's kept years is read here and written at the end: the
    // year-by-year pair for annees, the cycles pair for cycles.
    const bool parAnnee = genre == u"annees"_qs;
    const PlageAnnees gardee = PlageDeLaPersonne(personne, parAnnee);
    std::array<int, 2> plage = {gardee.debut, gardee.fin};
    const std::array<QString, 2> noms = {u"--de"_qs, u"--a"_qs};
    bool donnee = false;
    // --de and --a are taken one by one, so giving only one of them keeps the person's stored
    // value for the other.
    for (size_t i = 0; i < 2; ++i) {
        const auto o = options.find(noms[i]);
        if (o == options.end()) continue;
        donnee = true;
        bool ok = false;
        // The bounds are those of int16_t because the years are stored in int16_t fields; "40000"
        // or "12a" is refused before anything is stored.
        const int annee = o->second.trimmed().toInt(&ok);
        if (!ok || annee < std::numeric_limits<int16_t>::min() ||
            annee > std::numeric_limits<int16_t>::max()) {
            return MauvaisArguments(u"année « "_qs + o->second + u" » invalide pour "_qs + noms[i] +
                                    u" : un nombre entier de -32768 à 32767."_qs);
        }
        plage[i] = annee;
    }
    // Checks the start and end together against the birth year. When neither year was given on the
    // command line, the message adds the years stored in the file and how to override them.
    if (const auto refus = VerifierPassage(QString::number(plage[0]), QString::number(plage[1]),
                                           personne.AnneeNaissance)) {
        return MauvaisArguments(refus->message +
                                (donnee ? u"."_qs
                                        : u" (années gardées dans le fichier de la personne : "_qs +
                                              QString::number(plage[0]) + u" à "_qs +
                                              QString::number(plage[1]) +
                                              u") ; indiquez-les avec --de ANNEE --a ANNEE."_qs));
    }
    // References into the person: the years are written only after every check has passed, and the
    // page reads the range from the person.
    int16_t& debut = parAnnee ? personne.AnDebutAnnees : personne.AnDebutCycles;
    int16_t& fin = parAnnee ? personne.AnFinAnnees : personne.AnFinCycles;
    debut = static_cast<int16_t>(plage[0]);
    fin = static_cast<int16_t>(plage[1]);
    return std::nullopt;
}

int EcrireSortie(const QString& sortie, const QByteArray& octets) {
    // EcrireFichierEntier returns an empty reason on success, and the text to report otherwise.
    const QString raison = EcrireFichierEntier(sortie, octets, SortieDemandee);
    if (!raison.isEmpty()) {
        Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs + raison);
        return 1;
    }
    return 0;
}

int Executer(const QStringList& arguments) {
    // The page name must come first; anything starting with "--" in that place is taken as a
    // missing page name.
    if (arguments.isEmpty() || arguments[0].startsWith(u"--"_qs)) {
        return MauvaisArguments(u"indiquez la page à dessiner : "_qs + NomsDesGenres() + u'.');
    }
    const QString& genre = arguments[0];
    const auto connu = Genres.find(genre);
    if (connu == Genres.end()) {
        return MauvaisArguments(u"page inconnue « "_qs + genre + u" » : attendu "_qs +
                                NomsDesGenres() + u'.');
    }
    // Only the arguments after the page name are parsed as options.
    const std::optional<Options> lues = LireOptions(u"page"_qs, arguments.mid(1), OptionsConnues);
    if (!lues) return 2;
    Options options = *lues;
    const auto donnee = [&options](const QString& o) { return options.count(o) > 0; };
    if (!donnee(u"--personne"_qs)) {
        return MauvaisArguments(u"le fichier de la personne (--personne FICHIER.num) manque."_qs);
    }
    if (connu->second.genre == GenrePage::Union && !donnee(u"--seconde"_qs)) {
        return MauvaisArguments(
            u"la page union compare deux personnes : indiquez le fichier de la seconde "
            u"(--seconde FICHIER.num)."_qs);
    }
    if (connu->second.genre != GenrePage::Union && donnee(u"--seconde"_qs)) {
        return MauvaisArguments(u"--seconde ne s'emploie qu'avec la page union."_qs);
    }
    // Equal results mean that both outputs were given or neither was.
    if (donnee(u"--png"_qs) == donnee(u"--pdf"_qs)) {
        return MauvaisArguments(
            u"indiquez une sortie et une seule : --png IMAGE.png ou "
            u"--pdf FICHIER.pdf."_qs);
    }
    const bool png = donnee(u"--png"_qs);
    // The default width of 1280 gives a 1280 by 960 picture.
    int largeur = 1280;
    if (donnee(u"--largeur"_qs)) {
        if (!png) return MauvaisArguments(u"--largeur ne s'emploie qu'avec --png."_qs);
        bool ok = false;
        largeur = options[u"--largeur"_qs].trimmed().toInt(&ok);
        if (!ok || largeur < 320 || largeur > 8000) {
            return MauvaisArguments(u"largeur « "_qs + options[u"--largeur"_qs] +
                                    u" » invalide : un nombre entier de pixels de 320 à 8000."_qs);
        }
    }
    if (!connu->second.plageAnnees && (donnee(u"--de"_qs) || donnee(u"--a"_qs))) {
        return MauvaisArguments(u"--de et --a ne s'emploient qu'avec cycles ou annees."_qs);
    }
    const QString sortie = png ? options[u"--png"_qs] : options[u"--pdf"_qs];
    // A name made only of blanks is refused as an argument error before any file is read.
    if (sortie.trimmed().isEmpty()) return MauvaisArguments(u"le fichier de sortie est vide."_qs);

    // On a read failure LirePersonne returns nothing and the command ends with status 1 without
    // another message here.
    const std::optional<Person> lue = LirePersonne(u"page"_qs, options[u"--personne"_qs]);
    if (!lue) return 1;
    Person personne = *lue;
    // Starts as an empty Person, so pages other than union get a default second person; the check
    // below fails only when reading --seconde failed.
    std::optional<Person> seconde = Person();
    if (donnee(u"--seconde"_qs)) seconde = LirePersonne(u"page"_qs, options[u"--seconde"_qs]);
    if (!seconde) return 1;
    // The range is settled after both files are read, and it is written into this copy of the
    // person, which is the copy the page receives.
    if (connu->second.plageAnnees) {
        if (const auto statut = PlageDemandee(genre, options, personne)) return *statut;
    }
    // Only the folder is checked here; the output file itself may not exist yet.
    if (!QFileInfo(sortie).absoluteDir().exists()) {
        Echec(u"le dossier de « "_qs + sortie + u" » n'existe pas."_qs);
        return 1;
    }
    // A pipe or a device named as the output is refused before anything is drawn.
    if (const QString raison = RaisonPasFichierOrdinaire(sortie); !raison.isEmpty()) {
        Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs + raison);
        return 1;
    }

    DialoguesConsole dialogues;
    ParametresPage parametres;
    parametres.genre = connu->second.genre;
    parametres.personne = personne;
    parametres.seconde = *seconde;
    parametres.aujourdhui = QDate::currentDate();
    parametres.dialogues = &dialogues;

    if (png) {
        // The surface is at 96 dots per inch, which together with the width sets the text sizes as
        // on a screen.
        SurfaceImage surface(QSize(largeur, HauteurImage(largeur)), 96);
        parametres.sortie = Support::Ecran;
        Page page(surface, parametres);
        const bool dessinee = connu->second.dessiner(page);
        // Image() also ends the painting: the picture must not go away while painted on.
        const QImage& image = surface.Image();
        if (!dessinee) return 1;
        // The PNG is encoded in memory first, so a failed encoding leaves nothing on disk and
        // EcrireSortie writes the whole file in one go.
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        if (!image.save(&tampon, "PNG")) {
            Echec(u"l'image de la page n'a pas pu être encodée en PNG."_qs);
            return 1;
        }
        return EcrireSortie(sortie, octets);
    }

    // The printer writes its file as it goes: it writes into an unnamed file beside the PDF,
    // which takes the old one's place only once complete (nothing is left when interrupted).
    FichierEnCours fichier(sortie, SortieDemandee);
    if (!fichier.erreur().isEmpty()) {
        Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs + fichier.erreur());
        return 1;
    }
    // The printer writes to the temporary path of FichierEnCours, never directly to the requested
    // output.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier.chemin());
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    // completeBaseName keeps every dot except the last one: "etude.v2.pdf" gives "etude.v2".
    imprimante.setDocName(QFileInfo(sortie).completeBaseName());
    bool prete = true;
    {
        SurfaceImprimante surface(imprimante);
        prete = surface.EstPrete();
        bool signale = false;
        parametres.sortie = Support::Papier;
        // Returns the failure text only on the first call made while the printer is not ready;
        // later calls return an empty string, so the failure is reported once.
        parametres.erreurCible = [&]() -> QString {
            if (prete || signale) return {};
            signale = true;
            return u"l'imprimante PDF n'a pas pu être ouverte."_qs;
        };
        Page page(surface, parametres);
        if (!connu->second.dessiner(page)) return 1;
    }
    // A printer that was not ready gives status 1 even when the drawing routine reported success.
    if (!prete) {
        Echec(u"le PDF de la page n'a pas pu être produit."_qs);
        return 1;
    }
    // The PDF is checked for completeness before it replaces anything. The reason is worked out
    // from the folder of the target path.
    if (!PdfComplet(fichier.chemin())) {
        Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs +
              RaisonPdfIncomplet(QFileInfo(fichier.cible()).absolutePath()));
        return 1;
    }
    // Installer puts the finished temporary file in place of the output; its error text explains a
    // refusal.
    if (!fichier.Installer()) {
        Echec(u"impossible d'écrire « "_qs + sortie + u" » : "_qs + fichier.erreur());
        return 1;
    }
    return 0;
}

const EnregistrementCommande page({
    u"page"_qs,
    u"Dessine une page de la première méthode en PNG ou en PDF."_qs,
    Usage,
    Executer,
    true,
});

}  // namespace
}  // namespace zel::cli
