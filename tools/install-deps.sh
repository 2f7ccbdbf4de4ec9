#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the gallery need, when any is missing.
set -euo pipefail
# ARVEL_QT (5, the default, or 6) chooses the Qt whose packages come in.
qt=${ARVEL_QT:-5}
case $qt in
  # the web view: QtWebEngine (Qt Quick draws its pages); QtWebKit too on Qt 5, for ARVEL_WEB=webkit
  5) qt_packages=(qtbase5-dev qtbase5-dev-tools libqt5x11extras5-dev qtwebengine5-dev qtdeclarative5-dev libqt5webkit5-dev
                  libqt5svg5 qt5-image-formats-plugins qttranslations5-l10n qt5-gtk-platformtheme qtwayland5) ;;
  6) qt_packages=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins qt6-wayland
                  qt6-translations-l10n qt6-gtk-platformtheme qt6-qpa-plugins libqt6opengl6-dev libglib2.0-dev
                  qt6-webengine-dev qt6-declarative-dev) ;;
  *) echo "ARVEL_QT must be 5 or 6, not $qt" >&2; exit 2 ;;
esac
packages=(
  cmake ninja-build g++ pkg-config libx11-dev
  libpng-dev   # PNG decoding: tRNS colour keys at every depth, nothing left unwritten
  "${qt_packages[@]}"
  openjdk-17-jdk-headless junit5 libgtest-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core
  xclip trayer
  valgrind   # the desktop suite: no native code uses freed memory up to a themed process's end
  qttools5-dev-tools   # lrelease: the translation suite's .qm files load in either Qt
  weston   # a headless Wayland compositor for the Wayland runs
  locales   # localedef: the time-editor suite makes a German locale for a child JVM
  openjdk-17-jre openjfx   # the peer benchmark: Swing's X11 toolkit and OpenJFX beside the library
  dpkg-dev file lintian unzip   # Debian packages: cpack's dpkg-shlibdeps and file, their checks
  universal-ctags   # the ctest tags: every native tagged by its Java name with .ctags.d/
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
