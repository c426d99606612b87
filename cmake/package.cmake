# make package: a Debian package on Linux (its library dependencies found by
# dpkg-shlibdeps; the fonts, Qt's translations and Qt SVG, whose image plugin
# draws the help's pictures, named here, as nothing links them); on Windows
# the ZIP and the setup program of cmake/windows-package.cmake. Included from the top CMakeLists.txt
# after every installed target is defined.

# The package's maintainer, in its Maintainer field.
# Debian wants a name and a mail address there. The project has no mail
# address, so the default says so with a domain under .invalid, which
# RFC 2606 reserves for names that can never exist; whoever builds the
# package for a lab sets their own.
set(LAB14_PACKAGE_MAINTAINER "lab14 developers <developers@lab14.invalid>"
    CACHE STRING "Maintainer named in the packages: Name <address>")
# The Debian revision: the package's own version after the program's,
# 1.0.0-1. A new revision repackages the same program; each version has its
# entry on top of packaging/changelog.Debian.
set(LAB14_DEBIAN_REVISION 1)
set(lab14_debian_version ${PROJECT_VERSION}-${LAB14_DEBIAN_REVISION})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian lab14_changelog_top LIMIT_COUNT 1)
if(NOT lab14_changelog_top MATCHES "^lab14 \\(${lab14_debian_version}\\) ")
    message(FATAL_ERROR "packaging/changelog.Debian has no entry on top for ${lab14_debian_version}: ${lab14_changelog_top}")
endif()

if(UNIX AND NOT APPLE)
    # What Debian keeps beside every package in /usr/share/doc/lab14: the
    # machine-readable copyright, which points to the GPL text in
    # /usr/share/common-licenses, and the Debian changelog, compressed with
    # gzip -9n (no name, no time stamp: the same bytes on every build).
    find_program(LAB14_GZIP gzip REQUIRED)
    set(lab14_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
    add_custom_command(OUTPUT ${lab14_changelog}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian ${lab14_changelog}
        COMMAND ${LAB14_GZIP} -9nf ${lab14_changelog}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian
        COMMENT "Compressing the Debian changelog"
        VERBATIM)
    add_custom_target(lab14_changelog ALL DEPENDS ${lab14_changelog}.gz)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${lab14_changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME lab14)
set(CPACK_PACKAGE_VENDOR "lab14 developers")
set(CPACK_PACKAGE_CONTACT "${LAB14_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching program: screening characteristics of cable sheaths")
set(CPACK_PACKAGE_DESCRIPTION
    "Laboratory exercise No. 14 of a course on communication cables, the study
of the screening characteristics of the sheaths and screens of cables, with
the test bench simulated from built-in tables: the screening factor of nine
cable types at five frequencies, and the voltage on the sheath for five
generator voltages. The interface is in Russian.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
elseif(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
else()
    set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LAB14_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, qt6-translations-l10n, libqt6svg6")
include(CPack)
