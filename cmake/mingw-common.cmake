# Shared part of the mingw-w64 toolchain files: the caller sets LYRE_MINGW (the target triple).
# The -posix compilers, because the win32-thread variant has no std::mutex or std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${LYRE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LYRE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LYRE_MINGW}-windres)
set(LYRE_MINGW_TOOL_PREFIX ${LYRE_MINGW}-)

set(CMAKE_FIND_ROOT_PATH /usr/${LYRE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Never the host's .pc files: a Linux library must not reach a Windows link.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${LYRE_MINGW}/lib/pkgconfig)

# The C and C++ runtimes and winpthreads linked in: a DLL then needs only KERNEL32.dll,
# msvcrt.dll and the DLLs it imports by name.
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
