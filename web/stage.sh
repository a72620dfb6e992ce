#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts together what goes on a web server, from the WebAssembly build folder and the Qt built for
# it: dist/web/ with the page, its loader, the program's .js and .wasm, a gzip and a brotli copy
# of each (served in their place by the settings beside them), the web server's settings and the
# licences. Prints the folder last.
#   web/stage.sh BUILD-FOLDER QT-FOLDER
set -eu
cd "$(dirname "$0")/.."
build="$1"
qt="$2"
stage="$(pwd)/dist/web"
rm -rf "$stage"
mkdir -p "$stage/licenses"

cp web/index.html web/brenvik-loader.js "$build/app/brenvik.js" "$build/app/brenvik.wasm" \
    "$stage/"
cp assets/icons/program-64.png "$stage/brenvik-icon.png"
cp web/nginx-brenvik.conf web/htaccess "$stage/"
mv "$stage/htaccess" "$stage/.htaccess"
for file in brenvik.wasm brenvik.js; do
    gzip -9 -n -c "$stage/$file" >"$stage/$file.gz"
    brotli -q 11 -c "$stage/$file" >"$stage/$file.br"
done
cp COPYING "$stage/licenses/COPYING"
cp "$qt"/licenses/* "$stage/licenses/"
echo "$stage"
