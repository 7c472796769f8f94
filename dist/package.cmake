# The Debian package: cpack -G DEB in the build folder makes quintara_VERSION_ARCH.deb, installed
# with apt install ./quintara_*.deb. It always installs under /usr, as Debian's own games do;
# the files that name a path are written while cpack installs, so they say /usr too.

set(CPACK_PACKAGE_NAME quintara)
set(CPACK_PACKAGE_VENDOR "The Quintara developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of poker hands in a five by five grid")
# A bracket string, so the text stands as written (a quoted list would lose its semicolons).
# Debian's checker wants every line of it within 80 columns, the space cpack puts first included.
set(CPACK_PACKAGE_DESCRIPTION [=[Every player fills a private five by five grid with the same 26 cards,
all at the same time and against a 120-second clock, and one card must
replace a card already placed. Rows and columns then score as poker
hands. Play alone against the computer player Klot, or host a table for
up to six players and three spectators over the network.

The package also holds quintara-lobby, which finds the tables on the
local network, and quintara-host, which runs a table without a window,
with a systemd unit that runs it as a service
(quintara-host@7772.service).]=])
set(CPACK_PACKAGE_CONTACT "The Quintara developers <games@quintara.org>" CACHE STRING
    "Maintainer named in the package")

# What Debian wants in every package's doc folder: the licences, as they are, and the history,
# compressed, which is written while building from the releases the metainfo lists.
set(quintara_docdir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)

file(READ ${QUINTARA_METAINFO} releases)
string(REGEX MATCHALL "<release [^>]*date=\"[0-9][0-9][0-9][0-9]" releases "${releases}")
list(TRANSFORM releases REPLACE ".*(....)$" "\\1")
list(SORT releases COMPARE NATURAL)
list(GET releases 0 first_year)
list(GET releases -1 last_year)
set(QUINTARA_COPYRIGHT_YEARS ${first_year})
if(NOT last_year STREQUAL first_year)
    string(APPEND QUINTARA_COPYRIGHT_YEARS "-${last_year}")
endif()
configure_file(copyright.in ${debian_dir}/copyright @ONLY)

set(changelog ${debian_dir}/changelog)
add_custom_command(OUTPUT ${changelog}.gz
    BYPRODUCTS ${changelog}
    COMMAND ${CMAKE_COMMAND} -DMETAINFO=${QUINTARA_METAINFO} -DOUTPUT=${changelog}
            -DPACKAGE=${CPACK_PACKAGE_NAME} "-DMAINTAINER=${CPACK_PACKAGE_CONTACT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/debian-changelog.cmake
    DEPENDS ${QUINTARA_METAINFO} ${CMAKE_CURRENT_SOURCE_DIR}/debian-changelog.cmake
    COMMENT "Writing the Debian changelog"
    VERBATIM)
add_custom_target(quintara_debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${debian_dir}/copyright ${changelog}.gz DESTINATION ${quintara_docdir})
# Where Debian's checker is wrong about this package: dist/lintian-overrides, each override with
# its reason on the line above (dist/check-package insists), installed where lintian looks.
# Looked for while installing, so that no file leaves no empty folder behind.
install(CODE "
    if(EXISTS [[${CMAKE_CURRENT_SOURCE_DIR}/lintian-overrides]])
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\"
             TYPE FILE RENAME ${CPACK_PACKAGE_NAME}
             FILES [[${CMAKE_CURRENT_SOURCE_DIR}/lintian-overrides]])
    endif()
")
# The changelog as dpkg reads it, with this version on top.
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
add_test(NAME dist_changelog COMMAND dpkg-parsechangelog -l ${changelog} -S Version)
set_tests_properties(dist_changelog PROPERTIES PASS_REGULAR_EXPRESSION "^${version_pattern}\n$"
                                               FAIL_REGULAR_EXPRESSION "warning|error")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUINTARA_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries come from the programs themselves; what they load at run time is named here: a
# font for every label (a minimal system has none), Qt SQL's SQLite driver for the record of
# rounds, and Wayland's platform plugin where it helps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6sql6-sqlite")
# Qt's translations of its standard buttons, and a font with the Japanese characters (Latin,
# Polish and the other European letters are in DejaVu).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/prerm
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
