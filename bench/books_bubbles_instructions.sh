#!/bin/sh
# Instructions per steady frame of the books and the bubbles, counted by callgrind (logic only, no
# drawing). Usage: bench/books_bubbles_instructions.sh [BUILD_DIR]
set -e
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bench="$build/bench/BooksBubblesBench"
cases="books bubbles"
for n in $("$bench" --benchmark_list_tests | sed -n 's|^Flocking/||p'); do cases="$cases flock-$n"; done
for c in $cases; do
    line=$(valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$c.out" "$bench" --frames "$c" 2>/dev/null)
    ir=$(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$out/$c.out")
    [ -n "$ir" ] || ir=$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$out/$c.out")
    echo "$line; $((ir / 100)) instructions per frame"
done
