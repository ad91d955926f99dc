# Shared by the scripts: installs missing Debian packages and configures/builds a build tree.
# Sourced, not run.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

build_packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  nlohmann-json3-dev libstb-dev libtweeny-dev fonts-dejavu-core)
window_packages=(xvfb xauth imagemagick xdotool libgl1-mesa-dri)
# clang and its runtime libraries (libFuzzer, the sanitizers) for tests/fuzz/run.sh.
fuzz_packages=(clang libclang-rt-14-dev)

log() { printf '==> %s\n' "$*" >&2; }

# Installs the named packages that are missing, with apt-get (as root, or through sudo).
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

jobs() { nproc 2>/dev/null || echo 2; }

# configure_and_build DIR [CMAKE ARGS...] -- [TARGETS...]
configure_and_build() {
  local dir="$1"
  shift
  local cmake_args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    log "configuring $dir"
    cmake -S "$repo_root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
  fi
  log "building $dir ${targets[*]}"
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" -j "$(jobs)" --target "${targets[@]}"
  else
    cmake --build "$dir" -j "$(jobs)"
  fi
}
