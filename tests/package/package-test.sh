#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root
# (never onto this machine), checks what it declares and ships, and starts the
# installed programs: quor-cli --version, the window's
# --version, and a short run of the window with a scratch home that ends by SIGTERM.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/quor-package.XXXXXX)
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/out/quor_*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# Dependencies come from the linked libraries, plus the plugins named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6network6 libqt6multimedia6 libqt6sql6 libfluidsynth libsodium libc6 libqt6sql6-sqlite; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
for f in bin/quor bin/quor-cli bin/quor-service share/applications/org.quor.Quor.desktop \
    share/metainfo/org.quor.Quor.metainfo.xml share/icons/hicolor/scalable/apps/org.quor.Quor.svg \
    share/icons/hicolor/48x48/apps/org.quor.Quor.png share/man/man6/quor.6.gz share/man/man6/quor-cli.6.gz \
    share/man/man1/quor-service.1.gz share/quor/JexCards06A.dll share/quor/JexBackG03.dll \
    share/quor/JexCVoice3.dll share/quor/help/Quor-Eng.html share/quor/help/Quor-Rus.html; do
    [ -s "$usr/$f" ] || fail "the package lacks $f"
done
desktop-file-validate "$usr/share/applications/org.quor.Quor.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$usr/share/metainfo/org.quor.Quor.metainfo.xml" >/dev/null ||
    fail "metainfo invalid"
for page in man6/quor.6.gz man6/quor-cli.6.gz man1/quor-service.1.gz; do
    zcat "$usr/share/man/$page" | grep -q '^\.SH NAME' || fail "$page is not a manual page"
done

export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

[ "$("$usr/bin/quor-cli" --version)" = "quor-cli 5.7f" ] || fail "quor-cli --version"
"$usr/bin/quor" --version | grep -q "Quor 5.7f" || fail "quor --version"

game="$XDG_DATA_HOME/quor/game"
# Starts the installed window, waits for its first screen, then ends it as the
# session would. It must close cleanly (status 0) and stop the service it started.
run_window() {
    local before
    before=$(ls "$usr/bin" | tr '\n' ' ')
    "$usr/bin/quor" >"$scratch/window.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 1 300); do
        [ -f "$game/Quor.clb" ] && break
        kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/window.log" >&2; fail "the window ended early"; }
        sleep 0.1
    done
    [ -f "$game/Quor.clb" ] || fail "no game folder at $game"
    sleep 3
    local children
    children=$(pgrep -P "$game_pid" || true)
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || { cat "$scratch/window.log" >&2; fail "the window ended with status $status"; }
    for child in $children; do
        kill -0 "$child" 2>/dev/null && fail "process $child started by the window still runs"
    done
    [ "$(ls "$usr/bin" | tr '\n' ' ')" = "$before" ] || fail "the window wrote into bin/"
}

run_window
[ -f "$game/Quor.ini" ] || fail "the settings were not saved at the close"
echo "package test: passed"
