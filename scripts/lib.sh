# Shared by the scripts: installs what a fresh Debian machine lacks.
# Sourced, not run.

# What building and running the suite needs (Qt Test comes with qt6-base-dev,
# so the tests need nothing more). A script that needs more names it to
# ensure_packages: the benchmarks their library, the fuzzers clang.
SORAVEL_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)

soravel_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

ensure_packages() {
  local missing=() pkg
  for pkg in "${SORAVEL_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installation de : ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [--target TARGET]... [cmake options...]
# Without --target, builds everything (every test and tool); with it, only
# the named targets and what they depend on.
configure_and_build() {
  local dir="$1"; shift
  local targets=()
  while [ "${1:-}" = "--target" ]; do
    targets+=(--target "$2"); shift 2
  done
  cmake -S "$(soravel_root)" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
