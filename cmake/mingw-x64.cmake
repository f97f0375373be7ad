# Windows x86-64 (lyrebridge64.dll) with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LYRE_MINGW x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
