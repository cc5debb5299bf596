#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: once in build/, once more in
# build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer; then checks the formatting.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

bash scripts/construire.sh -DZEL_TESTS=ON
ctest --test-dir build --output-on-failure -j2

bash scripts/construire.sh -DZEL_TESTS=ON -DZEL_SANITIZE=ON --dossier build-asan
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j2

bash scripts/formater.sh --verifier
