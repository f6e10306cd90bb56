cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from the build tree with cpack and checks what it holds and needs:
# every installed part present, nothing of the developers' tools or the build machine in it.
# -DBINARY_DIR=<build tree> -DCPACK=<cpack> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BINARY_DIR}/CPackConfig.cmake -B ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB debs ${OUT}/mutuara_*_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one mutuara_VERSION_ARCH.deb in ${OUT}, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb -c ${debs} RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed: ${err}")
endif()
# "drwxr-xr-x root/root 0 date time ./usr/bin/" -> "/usr/bin/"
string(REGEX REPLACE "[^\n]* \\./" "/" paths "${listing}")
string(REGEX REPLACE " -> [^\n]*" "" paths "${paths}")
string(STRIP "${paths}" paths)
string(REPLACE "\n" ";" paths "${paths}")

set(required
  /usr/bin/mutuara
  /usr/bin/mutuara-tool
  /usr/lib/libtessellon.so
  /usr/lib/libtessellon.so.1
  /usr/include/tessellon/Tessellon.h
  /usr/include/tessellon/HexGeometry.h
  /usr/lib/cmake/Tessellon/TessellonConfig.cmake
  /usr/lib/cmake/Tessellon/TessellonConfigVersion.cmake
  /usr/lib/cmake/Tessellon/TessellonTargets.cmake
  /usr/share/mutuara/Maps.txt
  /usr/share/mutuara/MapSpecs.txt
  /usr/share/mutuara/USmap.txt
  /usr/share/mutuara/USmap.bmp
  /usr/share/mutuara/Mask1.bmp
  /usr/share/applications/org.mutuara.Mutuara.desktop
  /usr/share/metainfo/org.mutuara.Mutuara.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/org.mutuara.Mutuara.svg
  /usr/share/man/man6/mutuara.6.gz
  /usr/share/man/man1/mutuara-tool.1.gz)
foreach(path IN LISTS required)
  if(NOT path IN_LIST paths)
    message(FATAL_ERROR "${path} is missing from the package:\n${listing}")
  endif()
endforeach()
foreach(path IN LISTS paths)
  if(path MATCHES "tessellon-demo|designer|/usr/local|/home/|/work/|/tmp/|\\.a$|test")
    message(FATAL_ERROR "${path} does not belong in the package")
  endif()
  if(NOT path MATCHES "^/usr/(bin|lib|include|share)(/|$)" AND NOT path STREQUAL "/" AND NOT path STREQUAL "/usr/")
    message(FATAL_ERROR "${path} is outside the package's folders")
  endif()
endforeach()

# The Qt libraries from the linker's needs, and the plugins Qt loads to open a window at all.
execute_process(COMMAND dpkg-deb -f ${debs} Package Depends OUTPUT_VARIABLE fields)
foreach(dep "Package: mutuara" libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins libc6)
  string(FIND "${fields}" "${dep}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package does not name ${dep}:\n${fields}")
  endif()
endforeach()
message(STATUS "${debs}: ${count} package, fields:\n${fields}")
