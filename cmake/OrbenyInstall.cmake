# orbeny_install_program(TARGET [DESKTOP]): `cmake --install` puts the program
# TARGET into bin/. With DESKTOP it is a program the desktop starts from its
# menu, named there org.orbeny.TARGET: its entry packaging/applications/
# org.orbeny.TARGET.desktop goes into share/applications, and its icon
# packaging/icons/org.orbeny.TARGET.svg into the hicolor theme, as drawn and
# as PNGs drawn from it here at each of ORBENY_ICON_SIZES. Those up to 128
# pixels are built into the program (resources :/orbeny/desktop/
# org.orbeny.TARGET/SIZE.png), whose start-up (InitApplication) gives them to
# its windows and tells the desktop the entry they belong to; the X window
# system takes every size a window has at its start, and a desktop finds
# larger ones in the theme. Call it where TARGET is made.
# Manual pages and the suite's AppStream data are packaging/'s own.
include(GNUInstallDirs)

# Every directory an install makes can be read by all, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ORBENY_DESKTOP_DOMAIN org.orbeny)
set(ORBENY_ICON_SIZES 16 24 32 48 64 128 256)

function(orbeny_install_program target)
    cmake_parse_arguments(P "DESKTOP" "" "" ${ARGN})
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT P_DESKTOP)
        return()
    endif()
    set(id ${ORBENY_DESKTOP_DOMAIN}.${target})
    set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/${id}.svg)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/applications/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    set(pngs "")
    set(drawn "")
    set(built_in "")
    foreach(size ${ORBENY_ICON_SIZES})
        set(theme_dir icons/hicolor/${size}x${size}/apps)
        set(png ${CMAKE_BINARY_DIR}/${theme_dir}/${id}.png)
        list(APPEND pngs ${png})
        list(APPEND drawn ${size} ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/${theme_dir})
        if(size LESS_EQUAL 128)
            list(APPEND built_in ${png})
            set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS ${size}.png)
        endif()
    endforeach()
    add_custom_command(OUTPUT ${pngs}
        COMMAND orbeny_iconrender ${svg} ${drawn}
        DEPENDS orbeny_iconrender ${svg}
        COMMENT "Drawing ${target}'s icon"
        VERBATIM)
    qt_add_resources(${target} ${target}_desktop PREFIX /orbeny/desktop/${id} FILES ${built_in})
endfunction()
