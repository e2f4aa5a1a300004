#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quor_install_missing

echo "Configuring the build..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the game needs: the window, its pictures, sounds and companion
# modules, the companion and the local online service (the tests and
# benchmarks are ./test.sh's).
echo "Building the game (the first time paints the pictures and speaks the card names: a few minutes)..."
cmake --build build -j "$(nproc)" --target quor quor-cli quor-service

# The game folder the window will use: --data-dir, else the program's folder
# when it is writable, else the per-user folder.
quor_game_folder() {
  local prev=""
  for arg in "$@"; do
    if [ "$prev" = "--data-dir" ]; then echo "$arg"; return; fi
    case "$arg" in --data-dir=*) echo "${arg#--data-dir=}"; return ;; esac
    prev="$arg"
  done
  if [ -w build/ui ]; then echo "build/ui"; else echo "${XDG_DATA_HOME:-$HOME/.local/share}/quor/game"; fi
}

# The companion modules go one folder above the game folder, as an installer puts them.
modules_to="$(dirname "$(quor_game_folder "$@")")"
mkdir -p "$modules_to"
for module in build/modules/*.dll; do
  [ -e "$module" ] && cp -u "$module" "$modules_to/"
done
echo "Starting Quor."
exec build/ui/quor "$@"
