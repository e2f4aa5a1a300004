#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quor_install_missing

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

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

if [ -x build/ui/quor ]; then
  # The companion modules go one folder above the game folder, as an installer puts them.
  modules_to="$(dirname "$(quor_game_folder "$@")")"
  mkdir -p "$modules_to"
  for module in build/modules/*.dll; do
    [ -e "$module" ] && cp -u "$module" "$modules_to/"
  done
  exec build/ui/quor "$@"
fi
echo "The game window is coming in a later version. Meanwhile, here is a simulated"
echo "series: the computer plays all four seats through the real game flow."
echo
exec build/tools/quor-cli simulate --deals 4 "$@"
