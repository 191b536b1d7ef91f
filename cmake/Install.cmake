# Installing Tovelin like any Linux desktop program: the two programs, the launcher entry,
# the icon, the AppStream metadata, manual pages and the Debian package built by CPack.
# Included at the end of the root CMakeLists.txt, after the two program targets exist.

include(GNUInstallDirs)

# The application id names the launcher entry, the icon and the metadata alike, and is what
# the app gives the desktop (QGuiApplication::setDesktopFileName) so that the task bar
# finds its entry and icon.
set(TOVELIN_APP_ID app.tovelin.Tovelin)
# The date of the release named by project(VERSION); change both together.
set(TOVELIN_RELEASE_DATE 2026-12-17)

set(tovelin_data ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(tovelin_icon_sizes 16 22 24 32 48 64 128 256 512)
# The shortest side of the smallest screen the window fits on, with a desktop panel, in
# logical pixels: 1280 by 720 (1920 by 1080 at 150 %, 2560 by 1440 at 200 %).
set(TOVELIN_DISPLAY_LENGTH 720)

# The window icon comes from a resource inside the program, so the window and the task bar
# show it also when the program runs from the build folder or the icon theme lacks it.
set(tovelin_icon_pngs)
foreach(size IN LISTS tovelin_icon_sizes)
  list(APPEND tovelin_icon_pngs
       ${tovelin_data}/icons/hicolor/${size}x${size}/apps/${TOVELIN_APP_ID}.png)
endforeach()
qt_add_resources(tovelin tovelin_app_icon
    PREFIX /icons
    BASE ${tovelin_data}/icons/hicolor
    FILES ${tovelin_icon_pngs})

# Directories created by an install get the usual permissions whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tovelin tovelin-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window's translations, where the installed program reads them (beside bin/, so a
# relocated tree finds its own) and where the metadata's <translation> tells AppStream to
# count the languages.
install(FILES ${tovelin_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovelin/translations
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${tovelin_data}/${TOVELIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The type of an event shared as a file, so that a double-click on one opens Tovelin.
install(FILES ${tovelin_data}/${TOVELIN_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TOVELIN_APP_ID}.xml)
install(DIRECTORY ${tovelin_data}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

configure_file(${tovelin_data}/${TOVELIN_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${TOVELIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TOVELIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the Debian changelog are compressed the way Debian wants them: gzip at
# maximum compression without a time stamp, so that the package builds reproducibly.
find_program(TOVELIN_GZIP gzip REQUIRED)
set(tovelin_doc ${CMAKE_CURRENT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${tovelin_doc})
set(tovelin_compressed)
foreach(page tovelin.1 tovelin-cli.1)
  configure_file(${tovelin_data}/man/${page} ${tovelin_doc}/${page} @ONLY)
  list(APPEND tovelin_compressed ${page})
endforeach()
execute_process(COMMAND date -u -R -d "${TOVELIN_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TOVELIN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${tovelin_data}/changelog.in ${tovelin_doc}/changelog @ONLY)
list(APPEND tovelin_compressed changelog)
foreach(name IN LISTS tovelin_compressed)
  execute_process(COMMAND ${TOVELIN_GZIP} -9 -n -f -k ${name}
                  WORKING_DIRECTORY ${tovelin_doc} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${tovelin_doc}/tovelin.1.gz ${tovelin_doc}/tovelin-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${tovelin_doc}/changelog.gz ${tovelin_data}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tovelin)
install(FILES ${tovelin_data}/tovelin.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tovelin)

# The Debian package. Its dependencies are what dpkg-shlibdeps finds for the two programs,
# plus the fonts that the printouts measure and draw their text with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovelin)
set(CPACK_PACKAGE_VENDOR "The Tovelin developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tovelin developers <${TOVELIN_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-urw-base35)
# Names in Chinese, Japanese, Korean and emoji print with these (emoji in
# PDFs from Symbola, whose outlines a PDF can carry); the Wayland
# platform plugin lets the window run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-color-emoji, fonts-symbola, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "seating planner for weddings and dinners
Tovelin plans who sits where at an event: a guest list with households,
meals, replies and dietary needs, tables and venue items on a floor plan,
keep-apart and sit-together rules, and an automatic seating of everyone.
It imports guest lists from CSV files and prints seating charts, lists,
place cards, table cards, a catering list and a list of replies.
.
The package holds the desktop app tovelin and its command-line companion
tovelin-cli, which reads, checks, seats and exports the same plans file.")
# There is no web site, so the package names no Homepage (nor does the metadata a link):
# nothing that is shipped points nowhere. With SOURCE_DATE_EPOCH set (dev/package takes it
# from the last commit) CPack stamps every member with that time, so two builds of one
# commit give the same .deb.
include(CPack)

# The install checks run the real tools (cmake --install, cpack, the freedesktop
# validators, lintian, Xvfb) on the built programs. cmake --install and cpack both write the
# install manifest into the build folder, hence the shared lock.
if(TOVELIN_BUILD_TESTS)
  set(tovelin_install_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/install)
  add_test(NAME install.installed_tree
           COMMAND ${tovelin_install_tests}/installed_tree_test.sh
                   ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${TOVELIN_APP_ID}
                   ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME install.version
           COMMAND ${tovelin_install_tests}/version_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  add_test(NAME install.man_pages
           COMMAND ${tovelin_install_tests}/man_pages_test.sh ${CMAKE_BINARY_DIR})
  add_test(NAME install.icons_rendered
           COMMAND ${tovelin_install_tests}/icons_rendered_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME install.package
           COMMAND ${tovelin_install_tests}/package_test.sh
                   ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${TOVELIN_APP_ID})
  add_test(NAME install.launcher
           COMMAND ${tovelin_install_tests}/launcher_test.sh ${CMAKE_BINARY_DIR} ${TOVELIN_APP_ID})
  # Clones the last commit twice and packages each without the compiler cache: slow, but
  # it touches nothing here.
  add_test(NAME install.reproducible
           COMMAND ${tovelin_install_tests}/reproducible_test.sh ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(install.installed_tree install.version install.package install.launcher
                       PROPERTIES RESOURCE_LOCK tovelin_install_manifest)
  set_tests_properties(install.installed_tree install.version install.icons_rendered
                       install.package install.launcher install.reproducible install.man_pages
                       PROPERTIES LABELS install)
  set_tests_properties(install.reproducible PROPERTIES TIMEOUT 3600 COST 2000)
  # The package check is the slowest (cpack, lintian): start it first so that it overlaps
  # with the other programs' tests instead of finishing the run alone.
  set_tests_properties(install.package PROPERTIES COST 1000)
endif()
