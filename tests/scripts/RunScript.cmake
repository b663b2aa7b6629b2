# Runs the game binary on a play script, each run on a fresh data folder, and checks the result.
#   -DPILFERO=<binary> -DASSETS=<folder> -DSCRIPT=<file.play> -DWORK=<scratch folder> -DMODE=<mode>
# Modes:
#   play    one headless run must pass (exit 0) and log its state hash
#   twice   two headless runs with the script's seed end with the same hash; a run with another
#           seed draws other levels and ends with another
#   analytics  one headless run must pass, then every analytics service's file in its data folder must
#           hold a level_start, the level_complete and the next level_start, in that order
#   replay  a window run (SDL's offscreen driver) is recorded; replaying the recording headless and
#           in a window reaches the hash the recorded run ended with
cmake_minimum_required(VERSION 3.25)

function(run_game out_hash name)
  set(data ${WORK}/${name})
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  execute_process(COMMAND ${PILFERO} --assets ${ASSETS} --data-dir ${data} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX MATCH "state hash (0x[0-9a-f]+)" found "${output}")
  set(hash ${CMAKE_MATCH_1})
  if(NOT code EQUAL 0 OR hash STREQUAL "")
    string(REGEX MATCHALL "[^\n]*(error|warning)[^\n]*" problems "${output}")
    string(REPLACE ";" "\n" problems "${problems}")
    message(FATAL_ERROR "${name}: exit code ${code}, hash '${hash}'\n${problems}")
  endif()
  message(STATUS "${name}: state hash ${hash}")
  set(${out_hash} ${hash} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "play")
  run_game(hash run --headless --script ${SCRIPT})
elseif(MODE STREQUAL "analytics")
  run_game(hash run --headless --script ${SCRIPT})
  foreach(service metrics attribution social engine)
    set(log ${WORK}/run/analytics_${service}.jsonl)
    if(NOT EXISTS ${log})
      message(FATAL_ERROR "the ${service} analytics service wrote no ${log}")
    endif()
    file(READ ${log} events)
    if(NOT events MATCHES "\"level_start\".*\"level_complete\".*\"level_start\"")
      message(FATAL_ERROR "${log} lacks level_start, level_complete, level_start in order:\n${events}")
    endif()
  endforeach()
elseif(MODE STREQUAL "twice")
  run_game(first first --headless --script ${SCRIPT})
  run_game(second second --headless --script ${SCRIPT})
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same script and seed ended with two hashes: ${first} and ${second}")
  endif()
  run_game(other other --headless --script ${SCRIPT} --seed 3)
  if(other STREQUAL first)
    message(FATAL_ERROR "another seed ended with the same hash ${first}")
  endif()
elseif(MODE STREQUAL "replay")
  set(recording ${WORK}/recorded.play)
  # Under the leak checker the window runs would report what the GL driver allocates for its own
  # set-up and never frees (from a library unloaded before the report); the headless run is checked.
  set(leaks "$ENV{LSAN_OPTIONS}")
  set(ENV{LSAN_OPTIONS} "${leaks}:detect_leaks=0")
  run_game(recorded window --script ${SCRIPT} --record ${recording})
  run_game(window replay-window --replay ${recording})
  set(ENV{LSAN_OPTIONS} "${leaks}")
  run_game(headless replay-headless --headless --replay ${recording})
  if(NOT recorded STREQUAL headless OR NOT recorded STREQUAL window)
    message(FATAL_ERROR "the recorded run ended with ${recorded}, its replays with ${headless} (headless) "
                        "and ${window} (window)")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
