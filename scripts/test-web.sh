#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the page built by scripts/web.sh: serves dist/web/ and the suites built for the browser
# from Debian's nginx on 127.0.0.1 with the settings the page ships with, then drives them in
# Debian's headless Chromium through puppeteer-core (tests/web/): the experiment with the mouse
# and a finger, the drawing on a screen of twice the pixels, the worksheet through a reload and
# a closed browser and its PDF (read back with pdftotext), the compressed copies the server
# sends, and the Qt Test suites that run in a page. Installs what is missing (root or sudo).
#   --measure [RUNS]   measures the page's start beside a bare Qt window instead (the README's
#                      figures), on two of the machine's cores as a school computer has
set -eu
cd "$(dirname "$0")/.."
repo="$(pwd)"
stage="$repo/dist/web"
suites="$repo/build-web/web-suites"
[ -f "$stage/index.html" ] && [ -f "$suites/suites.txt" ] ||
    { echo "test-web.sh: build the page first: scripts/web.sh" >&2; exit 2; }

. ./scripts/qt-elsewhere.sh
npm=""
command -v npm >/dev/null 2>&1 || npm=npm
# shellcheck disable=SC2086
install_missing chromium nginx libnginx-mod-http-brotli-static poppler-utils nodejs python3 $npm
# puppeteer-core and pngjs at the versions the lock file names, from the npm registry; no
# browser is downloaded, the tests use Debian's.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

# A server of the test's own, as a school's would be set up with the page's settings.
run="$(mktemp -d)"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
for folder in body proxy fastcgi uwsgi scgi; do mkdir -p "$run/$folder"; done
cat >"$run/nginx.conf" <<CONF
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
worker_processes 1;
pid $run/nginx.pid;
error_log $run/error.log;
events {}
http {
    access_log $run/access.log;
    client_body_temp_path $run/body;
    proxy_temp_path $run/proxy;
    fastcgi_temp_path $run/fastcgi;
    uwsgi_temp_path $run/uwsgi;
    scgi_temp_path $run/scgi;
    server {
        listen 127.0.0.1:$port;
        location /agogimotita/ { alias $stage/; include $stage/nginx-brenvik.conf; }
        location /suites/ { alias $suites/; include $stage/nginx-brenvik.conf; }
    }
}
CONF
/usr/sbin/nginx -p "$run" -c "$run/nginx.conf"
stop() {
    [ -f "$run/nginx.pid" ] && kill "$(cat "$run/nginx.pid")" 2>/dev/null || true
    rm -rf "$run"
}
trap stop EXIT INT TERM

export BRENVIK_WEB_URL="http://127.0.0.1:$port/agogimotita/"
export BRENVIK_WEB_SUITES="$suites"
export BRENVIK_WEB_SUITES_URL="http://127.0.0.1:$port/suites/"
export BRENVIK_WEB_STAGE="$stage"
export BRENVIK_CHROMIUM="${BRENVIK_CHROMIUM:-$(command -v chromium)}"
if [ "${1:-}" = "--measure" ]; then
    # The yardstick goes out compressed as the page does.
    for file in brenvik_bare_window.wasm brenvik_bare_window.js; do
        gzip -9 -n -c "$suites/$file" >"$suites/$file.gz"
        brotli -q 11 -f -c "$suites/$file" >"$suites/$file.br"
    done
    taskset -c 0,1 node tests/web/measure-start.js "${2:-5}"
    exit 0
fi
# One browser at a time: each test starts its own, and a lab machine has two cores.
node --test --test-concurrency=1 tests/web/
