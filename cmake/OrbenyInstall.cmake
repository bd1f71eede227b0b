# orbeny_install_program(TARGET [DESKTOP [ENTRY NAME]]): `cmake --install`
# puts the program TARGET into bin/ and its manual page packaging/man/TARGET.1
# into man1/. With DESKTOP it is a program the desktop starts from its menu,
# whose entry is named org.orbeny.NAME there (NAME is TARGET unless given):
# its entry packaging/applications/org.orbeny.NAME.desktop goes into
# share/applications, its AppStream data packaging/metainfo/org.orbeny.NAME.metainfo.xml
# into share/metainfo, and its icon packaging/icons/org.orbeny.NAME.svg into
# the hicolor theme, as drawn and as PNGs drawn from it here at each of
# ORBENY_ICON_SIZES. Those up to 128 pixels are built into the program
# (resources :/orbeny/desktop/org.orbeny.NAME/SIZE.png) for its windows
# (InitApplication); the X window system takes every size a window has at its
# start, and a desktop finds larger ones in the theme. Call it where TARGET is
# made. The global property ORBENY_PROGRAMS names every program so installed
# (TARGET, or TARGET:org.orbeny.NAME): the install test checks what is
# installed against it.
include(GNUInstallDirs)

# Every directory an install makes can be read by all, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ORBENY_DESKTOP_DOMAIN org.orbeny)
set(ORBENY_ICON_SIZES 16 24 32 48 64 128 256)

# orbeny_install_compressed(SOURCE DESTINATION): installs the file gzipped, as
# Debian's tools compress manual pages and changelogs (no name or time in the
# gzip header).
function(orbeny_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    set(gz ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
        COMMAND gzip -9n --stdout ${source} > ${gz}
        DEPENDS ${source})
    add_custom_target(compressed_${name} ALL DEPENDS ${gz})
    install(FILES ${gz} DESTINATION ${destination})
endfunction()

# orbeny_install_manual(PAGE): the manual page PAGE (NAME.SECTION), whose
# heading must name the version being built.
function(orbeny_install_manual page)
    file(STRINGS ${page} heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "\"${PROJECT_NAME} ${PROJECT_VERSION}\"")
        message(FATAL_ERROR "${page} is headed \"${heading}\", not for ${PROJECT_NAME} ${PROJECT_VERSION}")
    endif()
    string(REGEX MATCH "[0-9]+$" section ${page})
    orbeny_install_compressed(${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# The newest release in an AppStream file is the version being built: it
# keeps its history by hand.
function(orbeny_check_release metainfo)
    file(READ ${metainfo} text)
    string(REGEX MATCH "<release version=\"([^\"]+)\"" release "${text}")
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${metainfo}'s newest release is ${CMAKE_MATCH_1}, "
                            "the project is ${PROJECT_VERSION}: add a release for it")
    endif()
endfunction()

function(orbeny_install_program target)
    cmake_parse_arguments(P "DESKTOP" "ENTRY" "" ${ARGN})
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    orbeny_install_manual(${PROJECT_SOURCE_DIR}/packaging/man/${target}.1)
    if(NOT P_DESKTOP)
        set_property(GLOBAL APPEND PROPERTY ORBENY_PROGRAMS ${target})
        return()
    endif()
    if(NOT P_ENTRY)
        set(P_ENTRY ${target})
    endif()
    set(id ${ORBENY_DESKTOP_DOMAIN}.${P_ENTRY})
    set_property(GLOBAL APPEND PROPERTY ORBENY_PROGRAMS ${target}:${id})
    set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/${id}.svg)
    set(metainfo ${PROJECT_SOURCE_DIR}/packaging/metainfo/${id}.metainfo.xml)
    orbeny_check_release(${metainfo})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/applications/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
    string(MAKE_C_IDENTIFIER ${target}_desktop resources)
    qt_add_resources(${target} ${resources} PREFIX /orbeny/desktop/${id} FILES ${built_in})
endfunction()
