#!/bin/sh
# Configures and builds the project in the given folder (default: build), Release by default.
set -eu
cd "$(dirname "$0")/.."
folder="${1:-build}"
if [ "$#" -gt 0 ]; then shift; fi
cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
cmake --build "$folder"
