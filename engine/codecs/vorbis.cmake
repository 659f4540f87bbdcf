# Debian's libogg and libvorbis, compiled from Debian's own sources: for a target that Debian has no
# packages for, and under the sanitizers in the checked build. The versions are those of the
# machine's libogg-dev and libvorbis-dev, so that every host decodes with the same code. They are
# fetched once for each build folder, or read from VINKA_DEBIAN_SOURCES, a folder that holds them
# already unpacked (as libogg-1.3.5/ and so on).
set(VINKA_DEBIAN_SOURCES "$ENV{VINKA_DEBIAN_SOURCES}"
    CACHE PATH "A folder of Debian's unpacked sources of libogg and libvorbis, for a build offline")

set(wanted)
foreach(package ogg vorbis)
    execute_process(COMMAND dpkg-query -W -f=\${source:Version} lib${package}-dev
                    OUTPUT_VARIABLE version RESULT_VARIABLE failed)
    if(failed OR NOT version)
        message(FATAL_ERROR "lib${package}-dev is not installed: its version is the one to compile")
    endif()
    # The folder is named for the upstream version: no epoch, no Debian revision.
    string(REGEX REPLACE "^[0-9]+:|-[^-]*$" "" upstream "${version}")
    set(${package}_version ${version})
    set(${package}_folder lib${package}-${upstream})
    list(APPEND wanted lib${package}=${version})
endforeach()

if(VINKA_DEBIAN_SOURCES)
    set(debian "${VINKA_DEBIAN_SOURCES}")
    # Each package's changelog opens with the version its sources are of.
    foreach(package ogg vorbis)
        set(changelog "${debian}/${${package}_folder}/debian/changelog")
        set(at -1)
        if(EXISTS "${changelog}")
            file(STRINGS "${changelog}" first LIMIT_COUNT 1)
            string(FIND "${first}" "lib${package} (${${package}_version})" at)
        endif()
        if(NOT at EQUAL 0)
            message(FATAL_ERROR "${debian} does not hold Debian's sources of lib${package} "
                                "${${package}_version} unpacked, as ${${package}_folder}/")
        endif()
    endforeach()
else()
    set(debian "${PROJECT_BINARY_DIR}/debian-source")
    set(stamp "")
    if(EXISTS "${debian}/fetched")
        file(READ "${debian}/fetched" stamp)
        string(STRIP "${stamp}" stamp)
    endif()
    list(JOIN wanted " " wanted_line)
    if(NOT stamp STREQUAL wanted_line)
        message(STATUS "Fetching Debian's sources: ${wanted_line}")
        execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/fetch-debian-source" "${debian}" ${wanted}
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Debian's sources of libogg and libvorbis could not be fetched; "
                                "VINKA_DEBIAN_SOURCES may name a folder that holds them")
        endif()
    endif()
endif()
set(ogg_root "${debian}/${ogg_folder}")
set(vorbis_root "${debian}/${vorbis_folder}")

# What libogg's configure would find on any target with <stdint.h>.
set(INCLUDE_INTTYPES_H 0)
set(INCLUDE_STDINT_H 1)
set(INCLUDE_SYS_TYPES_H 0)
foreach(bits 16 32 64)
    set(SIZE${bits} int${bits}_t)
    set(USIZE${bits} uint${bits}_t)
endforeach()
configure_file(${ogg_root}/include/ogg/config_types.h.in
               ${PROJECT_BINARY_DIR}/include/vorbis/ogg/config_types.h @ONLY)

# libvorbis's own list of its decoder's and analyser's sources; what the mixer does not call is not
# linked.
set(sources ${ogg_root}/src/bitwise.c ${ogg_root}/src/framing.c ${vorbis_root}/lib/vorbisfile.c)
foreach(file mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0
             res0 mapping0 registry codebook sharedbook lookup bitrate)
    list(APPEND sources ${vorbis_root}/lib/${file}.c)
endforeach()
add_library(vorbis STATIC ${sources})
target_include_directories(vorbis SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/include/vorbis
                           ${ogg_root}/include ${vorbis_root}/include)
target_include_directories(vorbis PRIVATE ${vorbis_root}/lib)
target_compile_options(vorbis PRIVATE -O2 -w)
if(VINKA_CHECKED)
    # libogg shifts bytes into an int's sign bit on reading bits; the compilers the build uses take
    # it as intended. The sanitizers check all the rest.
    target_compile_options(vorbis PRIVATE -fno-sanitize=shift)
    # clang also takes libogg's adding nothing to a buffer not yet made, in its search for a page,
    # for a fault.
    if(CMAKE_C_COMPILER_ID STREQUAL Clang)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/vorbis-unchecked.txt
             CONTENT "[pointer-overflow]\nfun:ogg_sync_pageseek\n")
        target_compile_options(vorbis PRIVATE
                               -fsanitize-ignorelist=${PROJECT_BINARY_DIR}/vorbis-unchecked.txt)
    endif()
endif()
