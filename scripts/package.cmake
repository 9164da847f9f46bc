# The Debian package of the game: `cpack -G DEB` in the build folder makes
# zephyrand_<version>_<arch>.deb from what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zephyrand)
set(CPACK_PACKAGE_VERSION ${ZEPHYRAND_RELEASE})
set(CPACK_PACKAGE_VENDOR Quenmarrow)
set(CPACK_PACKAGE_CONTACT "Quenmarrow <zephyrand@quenmarrow.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing game: type against the clock, earn coins, collect aliens")
set(CPACK_PACKAGE_DESCRIPTION "Pick a difficulty and type the random letter strings shown for 90 seconds:
every string dealt earns coins. Spend them on aliens, or on tapping power in
the coin shop, where clicking the Earth earns more coins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quenmarrow.example/zephyrand")
# The libraries the program and its sound module link, Qt 6 Widgets and Svg
# and the sound server's client, with the X11 and SVG pieces they
# bring, come from dpkg-shlibdeps.
# The fonts the screens are laid out for are loaded only as the game runs;
# themed mouse pointers too, when the library for them is there, and the
# Wayland plugin, for a player who chooses Wayland itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxcursor1, qt6-translations-l10n, qt6-wayland")

# Every Debian package carries its copyright file, in the machine-readable
# format, and its changelog, compressed as Debian's policy asks; installed
# without a package they go to share/doc/zephyrand as well.
set(zephyrand_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zephyrand)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog changelog
    COMMAND gzip -9nf changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${zephyrand_doc_dir})

# Stripped, the program and its sound module lose the compiler's note
# (.comment) too, as Debian's own packaging tools strip them.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(file ${ZEPHYRAND_PROGRAM_DIR}/$<TARGET_FILE_NAME:zephyrand>
                     ${ZEPHYRAND_MODULE_DIR}/$<TARGET_FILE_NAME:zephyrand_sound>)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

include(CPack)
