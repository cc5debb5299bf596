/*
 * Grants administrator rights to effective user 0 or to a member of the sudo, wheel or admin
 * group. Each name is resolved to a group number, which is then looked for among the effective and
 * supplementary groups; any failed lookup counts as no match.
 */
#include "services/Administrateur.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace zel {

namespace {

bool DansLesGroupes(gid_t groupe) {
    if (getegid() == groupe) return true;
    // The first call only counts the supplementary groups; a count of zero or an error means no
    // membership.
    const int n = getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groupes(static_cast<size_t>(n));
    const int lus = getgroups(n, groupes.data());
    for (int i = 0; i < lus; ++i) {
        if (groupes[static_cast<size_t>(i)] == groupe) return true;
    }
    return false;
}

std::optional<gid_t> NumeroGroupe(const char* nom) {
    long taille = sysconf(_SC_GETGR_R_SIZE_MAX);
    if (taille <= 0) taille = 16384;
    std::vector<char> tampon(static_cast<size_t>(taille));
    for (;;) {
        group g{};
        group* trouve = nullptr;
        const int r = getgrnam_r(nom, &g, tampon.data(), tampon.size(), &trouve);
        // ERANGE means the buffer was too small: it is doubled and the lookup retried until it
        // reaches 1 << 22 bytes, after which the error ends the search.
        if (r == ERANGE && tampon.size() < (1u << 22)) {
            tampon.resize(tampon.size() * 2);
            continue;
        }
        if (r != 0 || trouve == nullptr) return std::nullopt;
        return trouve->gr_gid;
    }
}

}  // namespace

bool EstAdministrateur() {
    if (geteuid() == 0) return true;
    for (const char* nom : {"sudo", "wheel", "admin"}) {
        const std::optional<gid_t> groupe = NumeroGroupe(nom);
        if (groupe && DansLesGroupes(*groupe)) return true;
    }
    return false;
}

}  // namespace zel
