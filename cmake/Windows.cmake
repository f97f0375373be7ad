# The Windows DLLs, built by `make windows` in a tree configured with cmake/mingw-x64.cmake or
# cmake/mingw-x86.cmake: lyrebridge64.dll / lyrebridge32.dll, left in dist/windows-x64/ and
# dist/windows-x86/, plus the simulated FMOD as fmod.dll and fmodstudio.dll for a smoke run
# under wine.

# The WebRTC DLL that a Java program ships beside the bridge: a mingw-w64 g++ build of
# webrtc-audio-processing (webrtc::Resampler links by its g++ names), named as libtool names it.
set(LYRE_WEBRTC_DLL libwebrtc_audio_processing-1.dll)
if(LYRE_BITS EQUAL 64)
  set(LYRE_DIST_DIR ${CMAKE_SOURCE_DIR}/dist/windows-x64)
else()
  set(LYRE_DIST_DIR ${CMAKE_SOURCE_DIR}/dist/windows-x86)
endif()
set(LYRE_IMPORTS_DIR ${CMAKE_BINARY_DIR}/imports)

# The bridge imports FMOD and WebRTC through import libraries made from its own objects at
# link time (scripts/windows-link.sh), so they follow whatever calls the sources make.
set_target_properties(lyrebridge PROPERTIES
  PREFIX ""
  CXX_LINKER_LAUNCHER
    "${CMAKE_SOURCE_DIR}/scripts/windows-link.sh;${LYRE_MINGW_TOOL_PREFIX};${LYRE_IMPORTS_DIR};${LYRE_WEBRTC_DLL}")
# The export check takes the natives that the host library implements as the ones due, and with
# LYRE_REQUIRE_ALL_NATIVES (the default) also fails while any native of fmod.quillonJNI is
# missing.
option(LYRE_REQUIRE_ALL_NATIVES "Fail the export check while any native is unimplemented" ON)
add_custom_command(TARGET lyrebridge POST_BUILD
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-exports-pe.sh ${LYRE_MINGW_TOOL_PREFIX}objdump
          $<TARGET_FILE:lyrebridge> ${JNI_HEADER_DIR}/fmod_quillonJNI.h ${LYRE_BITS}
          ${LYRE_HOST_BUILD}/lib/liblyrebridge64.so ${LYRE_WEBRTC_DLL}
          $<$<BOOL:${LYRE_REQUIRE_ALL_NATIVES}>:--require-all>
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LYRE_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:lyrebridge> ${LYRE_DIST_DIR}/
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows-webrtc-placeholder.sh ${CMAKE_CXX_COMPILER}
          ${LYRE_IMPORTS_DIR}/webrtc.def ${CMAKE_SOURCE_DIR}/tests/windows/webrtc_placeholder.cpp
          $<TARGET_FILE_DIR:lyrebridge>/${LYRE_WEBRTC_DLL}
  VERBATIM)

# The simulated FMOD under the vendor's DLL names, exporting plain C names on i386 as the
# vendor's DLLs do (and the @N forms, which fmodstudio.dll itself imports from fmod.dll).
# Their own symbols are exported automatically; those of the static runtimes must not be.
set_target_properties(fmod fmodstudio PROPERTIES PREFIX "")
foreach(sim fmod fmodstudio)
  target_link_options(${sim} PRIVATE -Wl,--exclude-libs,libpthread.a:libgcc_eh.a)
  if(LYRE_BITS EQUAL 32)
    target_link_options(${sim} PRIVATE -Wl,--add-stdcall-alias)
  endif()
endforeach()
set_target_properties(fmodsim PROPERTIES EXCLUDE_FROM_ALL ON)  # the Java control stays on Linux

# Smoke run: a loader program resolves every export of the bridge by name and calls a few
# natives with a minimal JNIEnv of its own, the bridge and the simulated FMOD side by side.
add_executable(smoke_loader ${CMAKE_SOURCE_DIR}/tests/windows/smoke_loader.cpp)
target_link_libraries(smoke_loader PRIVATE jni_headers platform)
add_dependencies(smoke_loader lyrebridge fmod fmodstudio)

# 64-bit wine is Debian's; 32-bit wine is the one scripts/install-deps.sh unpacks (a 32-bit
# program under wine64 alone prints nothing and exits 0, hence the check on the output).
set(LYRE_DEPS_DIR /opt/lyrebridge CACHE PATH "Where scripts/install-deps.sh unpacks packages")
if(LYRE_BITS EQUAL 64)
  find_program(LYRE_WINE wine REQUIRED)
  set(LYRE_WINE_ARCH win64)
else()
  find_program(LYRE_WINE wine PATHS ${LYRE_DEPS_DIR}/windows/bin NO_DEFAULT_PATH REQUIRED)
  set(LYRE_WINE_ARCH win32)
endif()
enable_testing()
add_test(NAME windows.smoke
  COMMAND ${LYRE_WINE} $<TARGET_FILE_NAME:smoke_loader> $<TARGET_FILE_NAME:lyrebridge>
  WORKING_DIRECTORY $<TARGET_FILE_DIR:smoke_loader>)
# Wine patches a stub for an import it cannot resolve instead of failing the load, and says so
# only as a module warning; the loader prints its last line only when every step passed.
set_tests_properties(windows.smoke PROPERTIES
  ENVIRONMENT "WINEARCH=${LYRE_WINE_ARCH};WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all,warn+module;WINEDLLOVERRIDES=mscoree,mshtml="
  PASS_REGULAR_EXPRESSION "smoke: ok"
  FAIL_REGULAR_EXPRESSION "No implementation for|smoke: FAILED")

# The export and import check itself, against DLLs made wrong on purpose.
add_test(NAME windows.check_exports
  COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/check_exports_test.sh ${LYRE_MINGW_TOOL_PREFIX}
          ${LYRE_BITS})
