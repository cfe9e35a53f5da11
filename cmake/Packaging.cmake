# Install layout and the Debian package.
#
# The exam program looks for Help.CHM and site/ in its own folder, so the real binary lives in a
# private folder (lib/quorvane) beside links to them, and bin/ holds a link to it; the link is
# resolved to the real path when the program asks for its folder. Help.CHM, site/ and the sample
# data are the same on every architecture and lie in the share folder; the program copies the
# sample data from there onto a drive that has no bank yet.
include(GNUInstallDirs)

set(QV_INSTALL_PROGRAM_DIR lib/quorvane)
set(QV_INSTALL_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quorvane)
set(QV_INSTALL_DATA_DIR ${QV_INSTALL_SHARE_DIR}/cwmx)
# Relative, so the same binary finds its data under any prefix (/usr, or a `cmake --install`
# tree).
file(RELATIVE_PATH QV_SHARE_DATA_RELATIVE /${QV_INSTALL_PROGRAM_DIR} /${QV_INSTALL_DATA_DIR})

# bin/quorvane -> ../lib/quorvane/quorvane; install() copies a link as a link.
set(qv_link_dir ${CMAKE_BINARY_DIR}/packaging/bin)
file(MAKE_DIRECTORY ${qv_link_dir})
file(RELATIVE_PATH qv_link_target /${CMAKE_INSTALL_BINDIR} /${QV_INSTALL_PROGRAM_DIR}/quorvane)
file(CREATE_LINK ${qv_link_target} ${qv_link_dir}/quorvane SYMBOLIC)
install(FILES ${qv_link_dir}/quorvane DESTINATION ${CMAKE_INSTALL_BINDIR})

# lib/quorvane/Help.CHM -> ../../share/quorvane/Help.CHM, and the same for site.
set(qv_program_links ${CMAKE_BINARY_DIR}/packaging/program)
file(MAKE_DIRECTORY ${qv_program_links})
file(RELATIVE_PATH qv_share_from_program /${QV_INSTALL_PROGRAM_DIR} /${QV_INSTALL_SHARE_DIR})
foreach(shared Help.CHM site)
  file(CREATE_LINK ${qv_share_from_program}/${shared} ${qv_program_links}/${shared} SYMBOLIC)
  install(FILES ${qv_program_links}/${shared} DESTINATION ${QV_INSTALL_PROGRAM_DIR})
endforeach()

set(qv_packaging_source ${CMAKE_CURRENT_LIST_DIR}/../packaging)
install(FILES ${qv_packaging_source}/quorvane.desktop ${qv_packaging_source}/quorvane-check.desktop
  ${qv_packaging_source}/quorvane-record.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${qv_packaging_source}/quorvane.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${qv_packaging_source}/quorvane.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.quorvane.Quorvane.metainfo.xml)

# /usr/share/doc/quorvane: the statement of copyright, the changelog, the README and the
# description of the bank format that teachers write banks in.
set(qv_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
set(qv_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${qv_changelog}
  COMMAND gzip -9n -c ${qv_packaging_source}/changelog > ${qv_changelog}
  DEPENDS ${qv_packaging_source}/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${qv_changelog})
install(FILES ${qv_packaging_source}/copyright ${qv_changelog} DESTINATION ${qv_doc_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../README.md DESTINATION ${qv_doc_dir})
install(FILES ${qv_packaging_source}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quorvane)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../data/bank/README.md DESTINATION ${qv_doc_dir}
  RENAME bank-format.md)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(QV_PACKAGE_MAINTAINER "Quorvane developers <developers@quorvane.example>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${QV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "rehearsal of the computer-based Visual Basic level-2 examination")
# Each line of the long description within 80 columns, as the package's control file holds it.
set(CPACK_PACKAGE_DESCRIPTION
  "Quorvane lets a student rehearse the computer-based paper of the level-2\n\
Visual Basic examination: login, the timed paper with its exam bar, hand-in,\n\
grading and the answers and analysis window. It ships a sample question bank;\n\
quorvane-admin builds and checks question banks and grades student folders.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Not found by shlibdeps: the X11 platform plugin Qt loads at run time, the database engine the
# programs load when they first open a bank, Qt's own Chinese texts, the faces that stand in for
# 宋体 and 黑体, and xdg-open for the help file and web pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsqlcipher0, qt6-translations-l10n, \
fonts-arphic-uming, fonts-wqy-microhei, xdg-utils")
# The IDE the student writes the answers in is a 32-bit program run through wine: wine32 is
# Multi-Arch: foreign, so wine32:i386 satisfies it (with the i386 architecture enabled); wine
# runs the IDE under zh_CN.UTF-8, which locales generates. The help file opens in xchm, which a
# default installation should bring.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, wine32, locales, xchm")
include(CPack)
