# cmake -DROOT=<checkout> -DLIST=<file> -DOUT=<file.cpp> -P pack_build.cmake
#
# Writes the definition of engine::packBuild(): a digest of the files that LIST names, by their
# paths below ROOT and their contents, so that every build folder of one checkout agrees on it.
# OUT keeps its time stamp while the digest stays the same.
file(READ ${LIST} files)
list(SORT files)
set(all "")
foreach(file IN LISTS files)
    file(SHA256 ${file} hash)
    file(RELATIVE_PATH name ${ROOT} ${file})
    string(APPEND all "${name} ${hash}\n")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING ${digest} 0 16 digest)
file(CONFIGURE OUTPUT ${OUT} CONTENT "// Made by engine/pack_build.cmake.
#include \"engine/pack.h\"

std::string_view engine::packBuild() {
    return \"${digest}\";
}
")
