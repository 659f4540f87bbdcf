# Debian's libogg and libvorbis, compiled from Debian's own sources for a target that Debian has no
# packages for. They are fetched once for each build folder.
set(debian ${PROJECT_BINARY_DIR}/debian-source)
file(GLOB ogg_root ${debian}/libogg-*/src)
file(GLOB vorbis_root ${debian}/libvorbis-*/lib)
if(NOT ogg_root OR NOT vorbis_root)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/fetch-debian-source ${debian} libogg libvorbis
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Debian's sources of libogg and libvorbis could not be fetched")
    endif()
    file(GLOB ogg_root ${debian}/libogg-*/src)
    file(GLOB vorbis_root ${debian}/libvorbis-*/lib)
endif()
cmake_path(GET ogg_root PARENT_PATH ogg_root)
cmake_path(GET vorbis_root PARENT_PATH vorbis_root)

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
