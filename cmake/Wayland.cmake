# The Wayland client library, and the glue of Wayland protocols made from
# their descriptions (Debian's wayland-protocols) by wayland-scanner, where
# the build machine has them (libwayland-dev, wayland-protocols).
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(WAYLAND_CLIENT IMPORTED_TARGET GLOBAL wayland-client)
    pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
    pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)
endif()
if(WAYLAND_CLIENT_FOUND AND WAYLAND_SCANNER AND EXISTS "${WAYLAND_PROTOCOLS_DIR}")
    set(WAYLAND_GLUE_FOUND TRUE)
else()
    set(WAYLAND_GLUE_FOUND FALSE)
endif()

# Builds into TARGET the client glue of each protocol named by its path under
# the protocols' folder, without ".xml" (stable/xdg-shell/xdg-shell), and
# links it with the Wayland client library. Its headers are
# NAME-client-protocol.h.
function(add_wayland_protocols target)
    set(glue ${CMAKE_CURRENT_BINARY_DIR}/wayland-${target})
    file(MAKE_DIRECTORY ${glue})
    foreach(protocol IN LISTS ARGN)
        get_filename_component(name ${protocol} NAME)
        set(xml ${WAYLAND_PROTOCOLS_DIR}/${protocol}.xml)
        add_custom_command(
            OUTPUT ${glue}/${name}-client-protocol.h ${glue}/${name}-protocol.c
            COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${glue}/${name}-client-protocol.h
            COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${glue}/${name}-protocol.c
            DEPENDS ${xml}
            VERBATIM)
        target_sources(${target} PRIVATE ${glue}/${name}-client-protocol.h
                       ${glue}/${name}-protocol.c)
    endforeach()
    target_include_directories(${target} PRIVATE ${glue})
    target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()
