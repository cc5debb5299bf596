#pragma once
// Whether the user may administer this computer: the start code 15 of both programs refuses
// the others.

namespace zel {

// Administrator rights: effective user 0, or a member of "sudo", "wheel" or "admin". A test that
// fails counts as no rights.
bool EstAdministrateur();

}  // namespace zel
