# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Installs those of packages.txt that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
    return
  fi
  local missing sudo=()
  mapfile -t missing < <(
    sed -E '/^(#|$)/d' "$root/packages.txt" |
      grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  )
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() (
  cd "$root" || exit
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" || exit
  cmake --build --preset "$1" --parallel "$jobs" --target "${2:-all}"
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
  cd "$root" || exit
  ctest --preset "$1" --parallel "$jobs" --no-tests=error "${@:2}"
)
