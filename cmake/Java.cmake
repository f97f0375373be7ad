# Java: the JDK that compiles the Java side, the JNI headers, and the jar with the classes
# that declare the natives (javac -h writes the headers every native source includes).
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

get_filename_component(LYRE_JAVAC_REAL ${Java_JAVAC_EXECUTABLE} REALPATH)
get_filename_component(LYRE_JDK_HOME ${LYRE_JAVAC_REAL} DIRECTORY)
get_filename_component(LYRE_JDK_HOME ${LYRE_JDK_HOME} DIRECTORY)
find_path(LYRE_JNI_INCLUDE jni.h PATHS ${LYRE_JDK_HOME}/include NO_DEFAULT_PATH REQUIRED)

set(JNI_HEADER_DIR ${CMAKE_BINARY_DIR}/jni)
file(GLOB_RECURSE LYRE_JAVA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/java/src/*.java)
add_jar(lyrebridge_java
  SOURCES ${LYRE_JAVA_SOURCES}
  OUTPUT_NAME lyrebridge
  OUTPUT_DIR ${CMAKE_BINARY_DIR}/java
  GENERATE_NATIVE_HEADERS lyrebridge_java_headers DESTINATION ${JNI_HEADER_DIR})

add_library(jni_headers INTERFACE)
target_link_libraries(jni_headers INTERFACE lyrebridge_java_headers)
target_include_directories(jni_headers INTERFACE ${LYRE_JNI_INCLUDE})
if(WIN32)
  target_include_directories(jni_headers INTERFACE ${CMAKE_SOURCE_DIR}/platform/win32)
else()
  target_include_directories(jni_headers INTERFACE ${LYRE_JNI_INCLUDE}/linux)
endif()
