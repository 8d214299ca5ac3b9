#!/bin/sh
# Instructions of the busiest measured frame of a mini-game: bench/callgrind_frames.sh candle|altar
set -e
game=${1:-candle}
dir=$(mktemp -d)
cd "$dir"
valgrind --tool=callgrind --callgrind-out-file="$dir/cg.out" "$OLDPWD/build/bench/MiniGameBench" --callgrind-frames "$game" >/dev/null 2>&1
max=0
count=0
# The first dump still holds the start-up; the frames follow.
for f in "$dir"/cg.out.*; do
    [ "$f" = "$dir/cg.out.1" ] && continue
    n=$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$f")
    [ -n "$n" ] || continue
    count=$((count + 1))
    [ "$n" -gt "$max" ] && max=$n
done
echo "$game: $count frames, busiest frame $max instructions"
rm -rf "$dir"
