#!/bin/sh
# Renders every picture once, as the build does, and names the ones that fail.
cd "$(dirname "$0")/.." || exit 1
out=$(mktemp -d)
bad=0
for f in $(find . -name '*.svg' | sort); do
  rsvg-convert --zoom=2 "$f" -o "$out/p.png" 2>"$out/err" || { echo "BAD $f: $(cat "$out/err")"; bad=1; }
  [ -s "$out/err" ] && echo "WARN $f: $(cat "$out/err")"
done
rm -rf "$out"
exit $bad
