# The Wine prefix of the Windows tests.
#   cmake -DACTION=make -DWINE=<wine64> -DWINESERVER=<wineserver> -DPREFIX=<folder> -P wine_prefix.cmake
#     makes PREFIX unless it is already complete; the marker file is written only once wineboot
#     and every process it started have finished, so an interrupted first run is redone.
#   cmake -DACTION=stop -DWINESERVER=<wineserver> -P wine_prefix.cmake
#     ends the prefix's Wine server and whatever still runs in it (nothing is left running after
#     the tests); no server running is fine.
if(ACTION STREQUAL "stop")
  execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${WINESERVER} -w)
  return()
endif()

set(marker ${PREFIX}/.rangedrill-ready)
if(EXISTS ${marker})
  return()
endif()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE rc)
execute_process(COMMAND ${WINESERVER} -w)
if(NOT rc EQUAL 0 OR NOT EXISTS ${PREFIX}/system.reg)
  message(FATAL_ERROR "wineboot could not make the Wine prefix ${PREFIX} (exit ${rc})")
endif()
file(WRITE ${marker} "")
