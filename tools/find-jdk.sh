# Sourced by the tools: finds the JDK the way CMake's FindJava does, from JAVA_HOME when it holds
# a JDK, else from the javac on the PATH (its real path, through Debian's alternatives), and
# exports JAVA_HOME. Sets java (the launcher) and native_access (the launcher option that lets the
# library's classes load it without the JVM's restricted-method warning; they run on the class
# path, so it names ALL-UNNAMED).
if [ -z "${JAVA_HOME:-}" ] || [ ! -x "$JAVA_HOME/bin/javac" ]; then
  if ! javac_path=$(command -v javac); then
    echo "no JDK: set JAVA_HOME or put javac on the PATH" >&2
    exit 1
  fi
  JAVA_HOME=$(dirname "$(dirname "$(readlink -f "$javac_path")")")
fi
export JAVA_HOME
java=$JAVA_HOME/bin/java
native_access=--enable-native-access=ALL-UNNAMED
