# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the measuring scripts (sourced by bash): an Xvfb of their own on a free display.

# start_xvfb FOLDER [Xvfb option...]: starts a 1280 x 1024 Xvfb, which picks a free display itself
# and writes its number into FOLDER once it accepts connections. Sets xvfb (its process, for the
# caller to stop and wait for) and display (":N"); exits when the server does not start. Never
# resets: by default it would whenever its last client leaves (one measured program ending), and
# refuse the next one that connects meanwhile.
start_xvfb() {
    local folder=$1
    shift
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        sleep 0.1
    done
    if [[ ! -s $folder/display ]]; then
        echo "Xvfb did not start:" >&2
        cat "$folder/xvfb.log" >&2
        exit 1
    fi
    display=":$(head -n 1 "$folder/display")"
}
