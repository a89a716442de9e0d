#!/usr/bin/env bash
# Installs what is missing, builds Borvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target borvane -j"$(nproc)"
exec ./build/borvane
