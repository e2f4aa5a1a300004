#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quor_install_missing

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ -x build/ui/quor ]; then
  exec build/ui/quor "$@"
fi
echo "The game window is coming in a later version. Meanwhile, here is a simulated"
echo "series: the computer plays all four seats through the real game flow."
echo
exec build/tools/quor-cli simulate --deals 4 "$@"
