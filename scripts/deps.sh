#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need, when
# any of them is missing. Sourced by play.sh and test.sh.
QUOR_PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxcb1-dev
  libgif-dev famfamfam-flag-png qt6-svg-dev kdegames-card-data-kf5 fonts-dejavu fonts-liberation2 fonts-comic-neue fonts-wqy-microhei
  qt6-multimedia-dev libfluidsynth-dev fluid-soundfont-gm libespeak-ng-dev
  clang-14 libclang-rt-14-dev
  libcpp-httplib-dev libsodium-dev libqt6sql6-sqlite libqt6sql6-psql postgresql
  desktop-file-utils appstream dpkg-dev
)

quor_install_missing() {
  local missing=()
  for p in "${QUOR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
