#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. With --sanitize the build uses
# AddressSanitizer and UndefinedBehaviorSanitizer (folder build-asan).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Our own code builds warning-free: a warning fails the build.
dir=build type=RelWithDebInfo flags=(-DHUOYAN_WERROR=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir=build-asan type=Debug flags=(-DHUOYAN_WERROR=ON -DHUOYAN_SANITIZE=ON)
fi
jobs=$(nproc)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$jobs"
# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j"$jobs"
