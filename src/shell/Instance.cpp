#include "shell/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <memory>
#include <utility>

#include "services/RaisonsSysteme.h"

namespace zel {

namespace {

QString AvecSeparateur(QString dossier) {
    if (!dossier.endsWith(u'/')) dossier += u'/';
    return dossier;
}

// Opens a lock file for reading and writing, created private to the user when absent, never
// through a link (the file it names would be created or locked in its stead). The descriptor is
// not handed down to the programs this one starts (a PDF viewer, a word processor): they would
// otherwise keep the lock after the program ends. Never waits: a FIFO planted in its place opens
// at once and is refused by the caller.
int OuvrirFichierVerrou(const QString& chemin) {
    const int options = O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    int d;
    do {
        d = ::open(QFile::encodeName(chemin).constData(), options, S_IRUSR | S_IWUSR);
    } while (d < 0 && errno == EINTR);
    return d;
}

void Fermer(int& descripteur) {
    if (descripteur >= 0) ::close(descripteur);
    descripteur = -1;
}

// Takes the exclusive lock without waiting; the error number otherwise (EWOULDBLOCK: held).
int Verrouiller(int descripteur) {
    int r;
    do {
        r = ::flock(descripteur, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

void Terminer(Contexte& ctx, const QString& message) {
    ctx.dialogues.message(message);
    NettoyerEtQuitter(ctx);
}

// Ends a copy that never got the local folder for itself: its temporary files are the work of
// the copy that holds it, in use, and must outlive this copy's end.
void TerminerSansToucherAuDossierLocal(Contexte& ctx, const QString& message) {
    const QString local = std::exchange(ctx.dossiers.DossierLocal, QString());
    Terminer(ctx, message);
    ctx.dossiers.DossierLocal = local;
}

}  // namespace

GardeInstance::GardeInstance(int descripteur, QString chemin)
    : descripteur(descripteur), chemin(std::move(chemin)) {}

GardeInstance::GardeInstance(GardeInstance&& autre) noexcept
    : descripteur(std::exchange(autre.descripteur, -1)), chemin(std::move(autre.chemin)) {}

GardeInstance& GardeInstance::operator=(GardeInstance&& autre) noexcept {
    if (this != &autre) {
        Fermer(descripteur);
        descripteur = std::exchange(autre.descripteur, -1);
        chemin = std::move(autre.chemin);
    }
    return *this;
}

// Closing the file releases its lock; the file itself stays, so that a copy starting at this
// very moment never finds two different files under the same name.
GardeInstance::~GardeInstance() {
    Fermer(descripteur);
}

QString DossierGardes() {
    const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
    if (execution.startsWith('/')) {
        struct stat s {};
        if (::stat(execution.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == geteuid()) {
            return AvecSeparateur(QFile::decodeName(execution));
        }
    }
    return u"/tmp/"_qs;
}

QString CheminGarde(const QString& nom, const QString& dossier) {
    QString fichier = nom;
    fichier.replace(u'/', u'_');
    // The user's number in the name keeps users apart in a folder they share.
    return AvecSeparateur(dossier) + fichier + u'.' + QString::number(geteuid()) + u".verrou"_qs;
}

TentativeGarde TenterGardeInstance(const QString& nom, const QString& dossier) {
    TentativeGarde t;
    const QString chemin = CheminGarde(nom, dossier.isEmpty() ? DossierGardes() : dossier);
    int d = OuvrirFichierVerrou(chemin);
    if (d < 0) {
        const int e = errno;
        // O_NOFOLLOW answers ELOOP for a symbolic link in the file's place.
        t.erreur = e == ELOOP ? u"un lien symbolique a été mis à la place du fichier"_qs
                              : RaisonOuverture(chemin, true, e);
        t.erreur = u"« "_qs + chemin + u" » : "_qs + t.erreur;
        return t;
    }
    struct stat s {};
    QString refus;
    if (::fstat(d, &s) != 0) {
        refus = RaisonSysteme(errno);
    } else if (!S_ISREG(s.st_mode)) {
        refus = u"ce n'est pas un fichier ordinaire"_qs;
    } else if (s.st_uid != geteuid()) {
        // In a shared folder another user could have made the file first to lock us out or
        // to watch us: it is not ours, so it proves nothing.
        refus = u"le fichier appartient à un autre utilisateur"_qs;
    }
    if (!refus.isEmpty()) {
        Fermer(d);
        t.erreur = u"« "_qs + chemin + u" » : "_qs + refus;
        return t;
    }
    if (const int e = Verrouiller(d); e != 0) {
        Fermer(d);
        if (e == EWOULDBLOCK) {
            t.etat = EtatGarde::DejaPrise;
        } else {
            t.erreur = u"« "_qs + chemin + u" » : "_qs + RaisonSysteme(e);
        }
        return t;
    }
    // An older file of ours may carry wider rights: the guard tells others nothing.
    (void)::fchmod(d, S_IRUSR | S_IWUSR);
    t.etat = EtatGarde::Prise;
    t.garde.emplace(d, chemin);
    return t;
}

std::optional<GardeInstance> PrendreGardeInstance(const QString& nom) {
    return TenterGardeInstance(nom).garde;
}

SuiteDroits DecisionDroits(int16_t commandeNumerique, bool estAdmin) {
    if (commandeNumerique == CodeSansAdministrateur) return SuiteDroits::SansGarde;
    if (commandeNumerique == CodeAdministrateurExige && !estAdmin) {
        return SuiteDroits::RefuserInvite;
    }
    return SuiteDroits::GarderInstance;
}

bool VerifierInstance(Contexte& ctx, std::optional<GardeInstance>& garde) {
    return VerifierInstance(ctx, garde, NomGardeInstance, {});
}

bool VerifierInstance(Contexte& ctx, std::optional<GardeInstance>& garde, const QString& nom,
                      const QString& dossier) {
    garde.reset();
    // Whatever the start code, a copy already running ends this one: the guard is taken here
    // first, so that of two copies started together exactly one goes on.
    TentativeGarde t = TenterGardeInstance(nom, dossier);
    if (t.etat == EtatGarde::DejaPrise) {
        TerminerSansToucherAuDossierLocal(ctx, MessageDejaEnCours);
        return false;
    }
    if (t.etat == EtatGarde::Impossible) {
        // Without the guard the lock of the data files still keeps a second copy away from
        // them: say why, and go on.
        ctx.dialogues.message(
            u"Le programme ne peut pas vérifier qu'il fonctionne une seule fois :\n"_qs + t.erreur +
                u".\nIl continue ; le verrou de ses fichiers de données reste actif."_qs,
            {}, Icone::Attention);
    }
    const bool sansTest = ctx.CommandeNumerique == CodeSansAdministrateur;
    switch (DecisionDroits(ctx.CommandeNumerique, sansTest || EstAdministrateur())) {
        case SuiteDroits::RefuserInvite:
            t.garde.reset();
            Terminer(ctx, MessageCompteInvite);
            return false;
        case SuiteDroits::SansGarde:
            t.garde.reset();
            return true;
        case SuiteDroits::GarderInstance:
            garde = std::move(t.garde);
            return true;
    }
    return true;
}

bool VerrouillerDonnees(Contexte& ctx) {
    const QString& local = ctx.dossiers.DossierLocal;
    const QString chemin = local + NomFichierVerrou;
    QString raison;
    int d = -1;
    if (local.isEmpty() || !QDir::isAbsolutePath(local)) {
        // A relative name would land in whatever folder the program was started from.
        raison = u"le dossier local n'est pas défini"_qs;
    } else {
        d = OuvrirFichierVerrou(chemin);
        struct stat s {};
        if (d < 0) {
            const int e = errno;
            raison = u"le fichier « "_qs + chemin + u" » ne peut pas être ouvert : "_qs +
                     (e == ELOOP ? u"un lien symbolique a été mis à la place du fichier"_qs
                                 : RaisonOuverture(chemin, true, e));
        } else if (::fstat(d, &s) != 0 || !S_ISREG(s.st_mode)) {
            Fermer(d);
            raison = u"le fichier « "_qs + chemin + u" » n'est pas un fichier ordinaire"_qs;
        } else if (const int e = Verrouiller(d); e != 0) {
            Fermer(d);
            if (e != EWOULDBLOCK) {
                raison = u"le fichier « "_qs + chemin + u" » ne peut pas être verrouillé : "_qs +
                         RaisonSysteme(e);
            } else {
                TerminerSansToucherAuDossierLocal(ctx, MessageDonneesVerrouillees);
                return false;
            }
        }
    }
    if (d < 0) {
        // The usual words first, as a second copy would show them, then what really failed:
        // here no other copy may be running at all.
        TerminerSansToucherAuDossierLocal(
            ctx, MessageDonneesVerrouillees + u"\n("_qs + raison + u".)"_qs);
        return false;
    }
    auto verrou = std::make_shared<std::optional<GardeInstance>>(std::in_place, d, chemin);
    // Released by NettoyerEtQuitter, or when the context goes if the program ends otherwise.
    ctx.fermetureFichiers.push_back([verrou] { verrou->reset(); });
    return true;
}

}  // namespace zel
