# FindJNI misses JDK 17 unless JAVA_HOME comes from the real path of javac.
if(NOT DEFINED ENV{JAVA_HOME} OR NOT EXISTS "$ENV{JAVA_HOME}/include/jni.h")
  find_program(ARVEL_JAVAC javac REQUIRED)
  file(REAL_PATH "${ARVEL_JAVAC}" ARVEL_JAVAC_REAL)
  get_filename_component(ARVEL_JDK_BIN "${ARVEL_JAVAC_REAL}" DIRECTORY)
  get_filename_component(ARVEL_JDK "${ARVEL_JDK_BIN}" DIRECTORY)
  set(ENV{JAVA_HOME} "${ARVEL_JDK}")
endif()
set(JAVA_HOME "$ENV{JAVA_HOME}")
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)   # no AWT: the headless JDK has none
include(UseJava)
set(ARVEL_JAVA "${JAVA_HOME}/bin/java")
# Parameter names in the class files: IDEs show them, and the test sweep tells handles by them.
list(APPEND CMAKE_JAVA_COMPILE_FLAGS -parameters)
