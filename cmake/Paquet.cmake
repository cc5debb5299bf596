# The Debian package users install: `cpack -G DEB` in the build folder (scripts/paquet.sh does
# it) lays out what `cmake --install` installs under /usr and declares what the programs need
# from Debian. The libraries come from the programs themselves (dpkg-shlibdeps); the rest is
# what they use without linking it: the metric-compatible fonts the pages are measured with,
# the desktop's opener for the manuals, and a word processor for the interpretation documents.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvor-numerologie)
set(CPACK_PACKAGE_VENDOR "Zelvor")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "atelier de numérologie (deux méthodes, cours, interprétations)")
# One text: the lines of the long description (the summary above is its first line).
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Atelier de numérologie pour les numérologues francophones.\n"
       "ZelNum31 transforme les noms et la date de naissance d'une personne, ou la raison\n"
       "sociale et la date de création d'une société, en nombres de numérologie selon deux\n"
       "méthodes ; il dessine et imprime les pages d'étude, assemble les documents\n"
       "d'interprétation, enseigne la méthode en dix-sept leçons et garde les personnes dans\n"
       "de petits fichiers .num. Trousse31 est sa trousse d'entretien, zelnum son outil en\n"
       "ligne de commande.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelvor Numérologie <paquets@zelvor.fr>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ZEL_HOTE_MISE_A_JOUR}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer | abiword, librsvg2-bin")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "evince | okular | atril")
# The desktop learns the person-file type, the menu entries and the icon when the package comes
# and goes; the user's files are never touched.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/debian/postinst
    ${CMAKE_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
