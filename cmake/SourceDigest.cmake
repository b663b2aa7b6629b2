# Writes a header holding a 64-bit digest of source files and a text (the compiler and its flags),
# so code can tell whether something cached on disk was made by this very build of them.
#
#   cmake -DOUT=Digest.hpp -DNAME=kDigest -DSOURCES="a.cpp;b.hpp" -DTEXT="GNU 12 -O3" -P SourceDigest.cmake
#
# The header is rewritten only when the digest changes, so its users rebuild only then.
set(parts "${TEXT}")
foreach(source IN LISTS SOURCES)
  file(SHA256 "${source}" hash)
  get_filename_component(leaf "${source}" NAME)
  string(APPEND parts ";${leaf}=${hash}")
endforeach()
string(SHA256 digest "${parts}")
string(SUBSTRING "${digest}" 0 16 digest)
set(text "// Made by cmake/SourceDigest.cmake; do not edit.\n#pragma once\n#include <cstdint>\n\n")
string(APPEND text "inline constexpr std::uint64_t ${NAME} = 0x${digest}ull;\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
