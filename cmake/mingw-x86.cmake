# Windows i386 (lyrebridge32.dll) with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(LYRE_MINGW i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

# SSE float arithmetic, so results match the 64-bit build (x87 keeps 80-bit intermediates).
# JNIEXPORT empty: the natives are exported through a .def generated from the objects, which
# gives the `_Java_...@N` names a 32-bit Windows JVM looks up first (see cmake/Windows.cmake).
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -DJNIEXPORT=")
