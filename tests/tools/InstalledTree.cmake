# Installs the whole build into a scratch prefix and runs an installed program there: it must
# find its shared library and the installed maps without the build or source tree.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/out)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
set(ENV{QT_QPA_PLATFORM} offscreen)
unset(ENV{LD_LIBRARY_PATH})
run(${WORK_DIR}/prefix/bin/mutuara-tool generate-map --seed 7 --out ${WORK_DIR}/out
    --spec ${WORK_DIR}/prefix/share/mutuara/MapSpecs.txt)
run(${WORK_DIR}/prefix/bin/mutuara-tool map-check ${WORK_DIR}/prefix/share/mutuara/USmap.txt)
if(NOT EXISTS ${WORK_DIR}/out/Random.txt OR NOT EXISTS ${WORK_DIR}/out/Random.bmp)
  message(FATAL_ERROR "the installed generator wrote no map")
endif()
message("installed tree: ok")
