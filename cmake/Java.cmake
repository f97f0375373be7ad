# Java: the JDK that compiles the Java side, the JNI headers, and the jar with the classes
# that declare the natives (javac -h writes the headers every native source includes).
#
# Windows builds compile no Java: they take the headers from the host build (LYRE_HOST_BUILD),
# so every target is built against the same javac -h output.
if(CMAKE_CROSSCOMPILING AND WIN32)
  if(NOT EXISTS "${LYRE_HOST_BUILD}/jni/fmod_quillonJNI.h")
    message(FATAL_ERROR "LYRE_HOST_BUILD must name a built host (Linux) build tree")
  endif()
  load_cache(${LYRE_HOST_BUILD} READ_WITH_PREFIX HOST_ LYRE_JNI_INCLUDE)
  set(JNI_HEADER_DIR ${LYRE_HOST_BUILD}/jni)
  add_library(jni_headers INTERFACE)
  target_include_directories(jni_headers INTERFACE ${JNI_HEADER_DIR} ${HOST_LYRE_JNI_INCLUDE}
                                                   ${CMAKE_SOURCE_DIR}/platform/win32)
  return()
endif()

find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

get_filename_component(LYRE_JAVAC_REAL ${Java_JAVAC_EXECUTABLE} REALPATH)
get_filename_component(LYRE_JDK_HOME ${LYRE_JAVAC_REAL} DIRECTORY)
get_filename_component(LYRE_JDK_HOME ${LYRE_JDK_HOME} DIRECTORY)
find_path(LYRE_JNI_INCLUDE jni.h PATHS ${LYRE_JDK_HOME}/include NO_DEFAULT_PATH REQUIRED)

# jni.h alone, for code that defines no natives (the fuzz build compiles no Java).
add_library(jni_include INTERFACE)
target_include_directories(jni_include INTERFACE ${LYRE_JNI_INCLUDE} ${LYRE_JNI_INCLUDE}/linux)
if(LYRE_FUZZ)
  return()
endif()

set(JNI_HEADER_DIR ${CMAKE_BINARY_DIR}/jni)
# The product's classes (package fmod) and the simulated engine's control (package fmodsim) go
# into separate jars: a program that ships the bridge never carries the simulator.
file(GLOB_RECURSE LYRE_JAVA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/java/src/fmod/*.java)
add_jar(lyrebridge_java
  SOURCES ${LYRE_JAVA_SOURCES}
  OUTPUT_NAME lyrebridge
  OUTPUT_DIR ${CMAKE_BINARY_DIR}/java
  GENERATE_NATIVE_HEADERS lyrebridge_java_headers DESTINATION ${JNI_HEADER_DIR})

file(GLOB_RECURSE LYRE_SIM_JAVA_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/java/src/fmodsim/*.java)
add_jar(lyrebridge_fmodsim_java
  SOURCES ${LYRE_SIM_JAVA_SOURCES}
  INCLUDE_JARS lyrebridge_java
  OUTPUT_NAME lyrebridge-fmodsim
  OUTPUT_DIR ${CMAKE_BINARY_DIR}/java
  GENERATE_NATIVE_HEADERS lyrebridge_fmodsim_headers DESTINATION ${CMAKE_BINARY_DIR}/jni-fmodsim)

add_library(jni_headers INTERFACE)
target_link_libraries(jni_headers INTERFACE lyrebridge_java_headers lyrebridge_fmodsim_headers
                                            jni_include)
