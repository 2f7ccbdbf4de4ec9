#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the gallery need, when any is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5x11extras5-dev libx11-dev
  qtwebengine5-dev qtdeclarative5-dev   # the web view (QtWebEngine; Qt Quick draws its pages)
  libqt5webkit5-dev                     # the web view on QtWebKit, with ARVEL_WEB=webkit
  libpng-dev   # PNG decoding: tRNS colour keys at every depth, nothing left unwritten
  libqt5svg5 qt5-image-formats-plugins
  openjdk-17-jdk-headless junit5 libgtest-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core
  xclip trayer qttranslations5-l10n qt5-gtk-platformtheme qttools5-dev-tools
  locales   # localedef: the time-editor suite makes a German locale for a child JVM
  openjdk-17-jre openjfx   # the peer benchmark: Swing's X11 toolkit and OpenJFX beside the library
  dpkg-dev file lintian unzip   # Debian packages: cpack's dpkg-shlibdeps and file, their checks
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
