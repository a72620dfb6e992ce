#!/bin/sh
# Configures and builds the project in the given folder (default: build), Release by default.
set -eu
cd "$(dirname "$0")/.."
folder="${1:-build}"
shift 2>/dev/null || true
cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
cmake --build "$folder"
