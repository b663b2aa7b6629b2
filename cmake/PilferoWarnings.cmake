# Every target of ours builds with the same warnings; third-party headers come in as system
# includes. The development, sanitizer and CI builds make them errors (their presets turn
# PILFERO_WARNINGS_AS_ERRORS on); a build from source with the compiler's defaults only reports them,
# so a newer compiler's false positive cannot stop it.
option(PILFERO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(pilfero_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Wimplicit-fallthrough)
  if(PILFERO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Declares an engine or game library with a public include folder and a namespaced alias.
function(pilfero_library name alias)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(${alias} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                     PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  pilfero_target_warnings(${name})
endfunction()

# Declares a GoogleTest executable registered with CTest, labelled by module.
function(pilfero_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  pilfero_target_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABEL}"
                       ENVIRONMENT "PILFERO_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
