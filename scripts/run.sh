#!/usr/bin/env bash
# Installs what is missing, builds the game and launches it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target huoyan
exec ./build/huoyan "$@"
