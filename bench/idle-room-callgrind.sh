#!/bin/bash
# Instructions of one idle room frame's logic, counted by callgrind over the bench's measured
# frames only (instrumentation starts after the room has settled).
#
#   bench/idle-room-callgrind.sh [BUILD_DIR] [extra IdleRoomBench arguments...]
set -euo pipefail
build=${1:-build}
shift || true
frames=300
out=$(mktemp -d)
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/cg.%p" \
    "$build/bench/IdleRoomBench" --frames "$frames" "$@" > "$out/stdout" 2> "$out/stderr"
cat "$out/stdout"
# The dump the bench asks for holds exactly the measured frames.
dump=$(grep -l 'idle room frames' "$out"/cg.*)
total=$(grep -h '^summary:' $dump | awk '{print $2}')
echo "callgrind: $((total / frames)) instructions per idle room frame (goal 150000)"
[ -n "${KEEP:-}" ] && echo "profiles kept in $out" || rm -rf "$out"
