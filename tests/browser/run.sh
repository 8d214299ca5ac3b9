#!/usr/bin/env bash
# The browser tests: builds build-web/, installs puppeteer-core beside it and runs the tests in
# Debian's chromium against a desktop screenshot of the same start. Skips (exit 0, with a line
# saying why) where this machine cannot run them.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
if ! wenlo_install_deps emscripten libstb-dev chromium; then
  echo "Skipping the browser tests: emscripten or chromium cannot be installed here"
  exit 0
fi
# Debian's node and npm, unless the machine already has its own.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  wenlo_install_deps nodejs npm || true
fi
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "Skipping the browser tests: they need node and npm"
  exit 0
fi
scripts/web --build-only >/dev/null
dir=build-web/browser-test
mkdir -p "$dir"
cp tests/browser/package.json tests/browser/browser_test.mjs "$dir/"
if [ ! -d "$dir/node_modules/puppeteer-core" ] && ! (cd "$dir" && npm install --no-audit --no-fund --silent); then
  echo "Skipping the browser tests: puppeteer-core cannot be installed from the npm registry"
  exit 0
fi
now=2026-03-01T09:00:00Z
frames=30
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/wenlo --data-dir "$data" --now "$now" --frames "$frames" \
  --screenshot "$data/desktop.png" >/dev/null
node "$dir/browser_test.mjs" build-web "$data/desktop.png" "$frames" "$now"
