#!/usr/bin/env bash
# Run by CTest: bash packages.sh <source dir>
# What each script asks apt-get for on a machine that has nothing: running the
# suite needs its build tools, Qt and the fonts, never the benchmarks' library;
# the benchmark runner asks for that library itself. dpkg-query, apt-get and
# sudo are stand-ins that record the request; cmake stops each script before
# anything is built.
set -euo pipefail
root="$1"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\necho "$*" >>"%s/requests"\n' "$stubs" >"$stubs/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
printf '#!/bin/sh\nexit 3\n' >"$stubs/cmake"
chmod +x "$stubs"/*
failed=0
# asked SCRIPT [ARGUMENT]...: the packages SCRIPT installs, one a line.
asked() {
  rm -f "$stubs/requests"
  PATH="$stubs:$PATH" bash "$root/scripts/$1" "${@:2}" >/dev/null 2>&1 || true
  grep -h '^install' "$stubs/requests" 2>/dev/null | tr ' ' '\n' | grep -v '^-' | grep -vx install || true
}
expect() { # SCRIPT PACKAGE yes|no [ARGUMENT]...
  if asked "$1" "${@:4}" | grep -qx "$2"; then got=yes; else got=no; fi
  if [ "$got" != "$3" ]; then
    echo "scripts/$1 ${*:4} installs $2: $got, expected $3" >&2
    failed=1
  fi
}
for pkg in qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core; do
  expect run "$pkg" yes
done
expect run libbenchmark-dev no
expect test libbenchmark-dev no
expect bench libbenchmark-dev yes
expect bench qt6-base-dev yes
# The Windows build: the cross compiler, the host's Qt tools and the
# installers' makers; Wine only when asked to look at the result or check it.
expect windows g++-mingw-w64-x86-64-posix yes
expect windows qt6-base-dev yes
expect windows nsis yes
expect windows wixl yes
expect windows wine no
expect windows wine64 yes --check
expect windows xvfb yes --screenshot a.png
[ "$failed" -eq 0 ] && echo "packages: every script asks for what it needs"
exit "$failed"
