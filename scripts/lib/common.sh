# Shared by the scripts: installs missing Debian packages, configures/builds a build tree and times
# the steps of a script. Sourced, not run.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

build_packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev
  libbenchmark-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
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

# Parallel jobs: the cores this process may use (taskset is respected), or STICKERBOOK_JOBS.
jobs() { echo "${STICKERBOOK_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# configure_and_build DIR [CMAKE ARGS...] -- [TARGETS...]
# A tree is configured once, when it has no cache; later runs only build (Ninja re-runs the
# configure step itself when a CMakeLists.txt changed). A tree left by an older script with
# another generator is built afresh. Failures are returned explicitly: `stage` runs this where
# `set -e` does not apply.
configure_and_build() {
  local dir="$1"
  shift
  local cmake_args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    log "$dir was made with another generator: building it afresh"
    rm -rf "$dir"
  fi
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    log "configuring $dir"
    cmake -S "$repo_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" \
      >/dev/null || return
  fi
  log "building $dir ${targets[*]}"
  cmake --build "$dir" -j "$(jobs)" ${targets[@]+--target "${targets[@]}"}
}

# quietly COMMAND...: runs it with its output set aside, shown only when it fails.
quietly() {
  local out status=0
  out="$(mktemp)"
  "$@" >"$out" 2>&1 || status=$?
  [ $status -ne 0 ] && cat "$out" >&2
  rm -f "$out"
  return $status
}

# stage NAME COMMAND...: runs one step of a script and says how long it took; stage_summary lists
# every step's time. Adding a step to a script is one more `stage` line. COMMAND runs in this
# shell (so it may set variables) but outside `set -e`: a function given here returns its own
# failures.
stage_lines=()
stage() {
  local name="$1" start=$SECONDS status=0
  shift
  log "$name"
  "$@" || status=$?
  local line
  line="$(printf '%-22s %5d s' "$name" $((SECONDS - start)))"
  [ $status -ne 0 ] && line+="  FAILED (exit $status)"
  stage_lines+=("$line")
  log "$line"
  return $status
}
stage_summary() {
  [ ${#stage_lines[@]} -eq 0 ] && return 0
  printf '\nstage                   time\n' >&2
  printf '%s\n' "${stage_lines[@]}" >&2
}
