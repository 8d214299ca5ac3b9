#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run. Sourced by the other scripts.
WENLO_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  nlohmann-json3-dev libcli11-dev libsimdjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  librsvg2-bin fonts-dejavu-core fonts-quicksand python3
  valgrind
)

# Extra packages a script needs beyond the usual ones may be given as arguments.
wenlo_install_deps() {
  local missing=()
  for p in "${WENLO_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run this again." >&2
      return 1
    fi
  fi
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# Configures build/ for the build type; WENLO_CMAKE_ARGS (e.g. -DWENLO_WERROR=ON) is passed on.
wenlo_configure() {
  local type="${1:-Release}"
  local gen=()
  local extra=()
  command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
  read -r -a extra <<< "${WENLO_CMAKE_ARGS:-}"
  if [ -f build/CMakeCache.txt ] && { ! grep -q "CMAKE_BUILD_TYPE:STRING=$type" build/CMakeCache.txt || [ ${#extra[@]} -gt 0 ]; }; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE="$type" "${extra[@]}" >/dev/null
  fi
  [ -f build/CMakeCache.txt ] || cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE="$type" "${extra[@]}"
}
