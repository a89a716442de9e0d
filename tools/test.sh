#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the normal build, the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the unit tests and two whole runs of the
# program under ThreadSanitizer, and the fuzz targets for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" -LE desktop)
# Each desktop test runs its own X server with software GL, and their
# timings are those of a person typing: two at a time keep them from
# starving one another on a small machine.
(cd build && ctest --output-on-failure -j2 -L desktop)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBORVANE_SANITIZE=ON >/dev/null
cmake --build build-sanitize --target unit_tests -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs" -L unit)

# The routine, the window and the end of the process meet on three threads:
# a race between them fails here. The program runs once typed at to its end,
# once losing its X server at the question and once with its window
# destroyed while a pause holds the run.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORVANE_TSAN=ON >/dev/null
cmake --build build-tsan --target unit_tests borvane send_delete_window send_keys dialog_probe destroy_window -j"$jobs"
# The sanitizers read an option's value in single or double quotes, without
# escapes: the path goes in the kind of quote it does not hold, or, holding
# both, is copied to where it holds neither.
suppressions=$PWD/tests/desktop/tsan_suppressions.txt
case $suppressions in
  *\'*\"* | *\"*\'*)
    tsan_dir=$(mktemp -d /tmp/borvane-tsan.XXXXXX)
    trap 'rm -rf "$tsan_dir"' EXIT
    cp "$suppressions" "$tsan_dir/"
    suppressions="'$tsan_dir/tsan_suppressions.txt'" ;;
  *\'*) suppressions="\"$suppressions\"" ;;
  *) suppressions="'$suppressions'" ;;
esac
export TSAN_OPTIONS="halt_on_error=1 suppressions=$suppressions ${TSAN_OPTIONS:-}"
(cd build-tsan && ctest --output-on-failure -j"$jobs" -L unit)
(cd build-tsan && ctest --output-on-failure -j2 -R '^desktop_(answer_and_close|display_lost|window_destroyed_while_paused)$')

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DBORVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzzers -j"$jobs"
(cd build-fuzz && ctest --output-on-failure -j"$jobs" -L fuzz)
