#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the repository's .clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not installed: format check skipped"; exit 77; }
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine Classes app tests bench tools fuzz -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files
