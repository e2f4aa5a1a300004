#!/usr/bin/env bash
# Starts quor-service on a free loopback port over a fresh store and runs the
# load generator at 8, 64 and 256 clients. The store is SQLite, or the
# PostgreSQL database in QUOR_TEST_DB (run under tests/server/with-postgresql.sh).
# usage: bench/service/service-load.sh BUILD_DIR [SECONDS [CLIENTS [LOAD OPTIONS...]]]
# (CLIENTS: one count, or "8 64 256" by default; LOAD OPTIONS e.g. --by-kind)
set -euo pipefail
build="$1"
seconds="${2:-20}"
counts="${3:-8 64 256}"
shift $(( $# < 3 ? $# : 3 ))
data=$(mktemp -d /tmp/quor-load.XXXXXX)
db="${QUOR_TEST_DB:-sqlite:$data/quor.db}"
"$build/server/quor-service" --port 0 --game-port-base 0 --data "$data" --db "$db" --rate-limit 0 --quiet \
  >"$data/out" 2>"$data/err" &
service=$!
trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 50); do
  grep -q listening "$data/out" 2>/dev/null && break
  sleep 0.1
done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$data/out")
echo "store: ${db%%:*}"
for clients in $counts; do
  "$build/bench/quor-service-load" --port "$port" --clients "$clients" --seconds "$seconds" "$@" || true
done
