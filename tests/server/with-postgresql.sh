#!/usr/bin/env bash
# Runs the service's test program against a throwaway PostgreSQL cluster: a
# temporary folder, a free loopback port, started here and stopped on exit.
set -euo pipefail
test_program="$1"
shift

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pg_bin" ] || [ ! -x "$pg_bin/initdb" ]; then
  echo "PostgreSQL server binaries are missing (Debian package postgresql)" >&2
  exit 1
fi

dir=$(mktemp -d /tmp/quor-pg.XXXXXX)
as_owner() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  # The server refuses to run as root.
  chown postgres: "$dir"
  as_owner() { runuser -u postgres -- "$@"; }
fi

cleanup() {
  as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

as_owner "$pg_bin/initdb" -D "$dir/data" -U quor -A trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }

# A port is free when the server starts on it; another try takes another port.
# The store grows from empty within seconds here; analysing every second keeps
# the planner's figures as current as a long-running host's.
started=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  port=$((20000 + RANDOM % 30000))
  if as_owner "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
       -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=on -c max_connections=200 -c autovacuum_naptime=1s" start \
       >/dev/null 2>&1; then
    started=1
    break
  fi
done
if [ -z "$started" ]; then
  cat "$dir/server.log" >&2 || true
  exit 1
fi

as_owner "$pg_bin/createdb" -h 127.0.0.1 -p "$port" -U quor quor_test
QUOR_TEST_DB="postgresql://quor:quor@127.0.0.1:$port/quor_test" "$test_program" "$@"
