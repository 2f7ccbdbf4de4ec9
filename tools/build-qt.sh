# Sourced by the tools: build_qt <build dir> prints the Qt major version that folder is built on.
# The tools pass it to every JVM they start (ARVEL_QT), so that the loader takes that build and
# never an installed one of the other Qt.
build_qt() { sed -n 's/^ARVEL_QT_MAJOR:[A-Z]*=//p' "$1/CMakeCache.txt"; }
