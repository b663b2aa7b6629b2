# Runs the game binary as a user would and checks what it says.
#   -DPILFERO=<binary> -DBUILD_DIR=<build tree> -DVERSION=<x.y.z> -DWORK=<scratch folder> -DMODE=<mode>
# Modes:
#   version         --version prints the name and the version
#   installed       `cmake --install` into a folder; the installed binary, started from another
#                   working folder without --assets, finds share/pilfero/assets beside its bin/;
#                   the build tree's binary finds the sources' assets the same way
#   profile         --profile N measures N frames once the game is playable and prints its figures;
#                   the run ends in the same state as one of as many frames without the profile
#   window-profile  the same in a window (SDL's offscreen driver), with draw calls and triangles
#   crowd-profile   the heaviest stage's profile script on a crowd of residents (CrowdAssets.cmake):
#                   the traps are placed, the stage runs its warm-up and the frames are measured
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/cwd)

# Runs `binary ARGN` from an empty working folder; sets output, code and the logged hash.
function(run name binary)
  file(MAKE_DIRECTORY ${WORK}/${name}-data)
  execute_process(COMMAND ${binary} --data-dir ${WORK}/${name}-data ${ARGN}
                  WORKING_DIRECTORY ${WORK}/cwd RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCH "state hash (0x[0-9a-f]+)" found "${err}")
  set(hash ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(code ${code} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_ok name)
  if(NOT code EQUAL 0)
    string(REGEX MATCHALL "[^\n]*(error|warning)[^\n]*" problems "${err}")
    string(REPLACE ";" "\n" problems "${problems}")
    message(FATAL_ERROR "${name}: exit code ${code}\n${problems}\n${out}")
  endif()
endfunction()

function(expect_in text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no '${pattern}' in:\n${text}")
  endif()
endfunction()

if(MODE STREQUAL "version")
  execute_process(COMMAND ${PILFERO} --version RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0 OR NOT out STREQUAL "pilfero ${VERSION}\n")
    message(FATAL_ERROR "--version: exit code ${code}, printed '${out}'")
  endif()
elseif(MODE STREQUAL "installed")
  set(prefix ${WORK}/root/usr)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${err}")
  endif()
  foreach(file bin/pilfero share/pilfero/assets/levels/Level01.json share/applications/pilfero.desktop
               share/icons/hicolor/scalable/apps/pilfero.svg)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "the install has no ${file}")
    endif()
  endforeach()
  run(installed ${prefix}/bin/pilfero --headless --frames 300 --seed 1)
  expect_ok(installed)
  expect_in("${err}" "assets ${prefix}/share/pilfero/assets," "the installed binary's assets")
  expect_in("${err}" "level_start levelIndex = 0," "the installed game's first level")
  run(build-tree ${PILFERO} --headless --frames 300 --seed 1)
  expect_ok(build-tree)
  get_filename_component(bindir ${PILFERO} DIRECTORY)
  expect_in("${err}" "assets ${bindir}/assets," "the build tree's assets")
  if(NOT hash STREQUAL "")
    set(build_hash ${hash})
  endif()
  run(installed-again ${prefix}/bin/pilfero --headless --frames 300 --seed 1)
  if(NOT hash STREQUAL build_hash)
    message(FATAL_ERROR "the installed game ended with ${hash}, the build tree's with ${build_hash}")
  endif()
elseif(MODE STREQUAL "profile" OR MODE STREQUAL "window-profile")
  set(headless --headless)
  if(MODE STREQUAL "window-profile")
    set(headless)
  endif()
  run(profiled ${PILFERO} ${headless} --seed 7 --profile 60)
  expect_ok(profiled)
  foreach(line "profile: 60 of 60 frames from frame [0-9]+"
               "simulation per frame: median [0-9.]+ ms, p99 [0-9.]+ ms, max [0-9.]+ ms"
               # A sanitizer's build keeps the sanitizer's allocator and counts nothing.
               "heap allocations per frame: (median [0-9]+, p99 [0-9]+, max [0-9]+; [0-9]+ in all|not counted in this build)"
               "peak RSS: [1-9][0-9.]* MB" "start to first screen: [0-9.]+ ms"
               "start to first playable frame: [0-9.]+ ms")
    expect_in("${out}" "${line}" "the profile")
  endforeach()
  if(MODE STREQUAL "window-profile")
    expect_in("${out}" "draw calls per frame: median [1-9][0-9]*" "the window's draw calls")
    expect_in("${out}" "triangles per frame: median [1-9][0-9]*" "the window's triangles")
  else()
    string(REGEX MATCH "from frame ([0-9]+)" found "${out}")
    math(EXPR frames "${CMAKE_MATCH_1} + 60")
    set(profiled_hash ${hash})
    run(plain ${PILFERO} --headless --seed 7 --frames ${frames})
    expect_ok(plain)
    if(profiled_hash STREQUAL "" OR NOT profiled_hash STREQUAL hash)
      message(FATAL_ERROR "the profiled run ended with '${profiled_hash}', the same ${frames} frames "
                          "unprofiled with '${hash}'")
    endif()
  endif()
elseif(MODE STREQUAL "crowd-profile")
  set(game_world ${SOURCE_DIR}/bench/game_world)
  execute_process(COMMAND ${CMAKE_COMMAND} -DASSETS=${SOURCE_DIR}/assets -DRESIDENTS=4 -DOUT=${WORK}/assets
                          -P ${game_world}/CrowdAssets.cmake RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "CrowdAssets.cmake failed: ${err}")
  endif()
  run(crowd ${PILFERO} --headless --assets ${WORK}/assets --script ${game_world}/heaviest-stage.play
      --profile 30)
  expect_ok(crowd)
  expect_in("${out}" "profile: 30 of 30 frames from frame [0-9]+" "the crowd's profile")
  string(REGEX MATCH "from frame ([0-9]+)" found "${out}")
  if(CMAKE_MATCH_1 LESS 600)
    message(FATAL_ERROR "the profile began at frame ${CMAKE_MATCH_1}, before the script's warm-up ended")
  endif()
  expect_in("${err}" "level_start levelIndex = 5," "the heaviest stage")
  # The ads network refuses to start without a key in every run; any other error is the crowd's.
  string(REGEX REPLACE "[^\n]*no SDK key is set[^\n]*" "" others "${err}")
  if(others MATCHES "\\[error\\]")
    message(FATAL_ERROR "the crowd's run logged errors:\n${others}")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
