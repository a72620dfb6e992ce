#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program writes no files and talks to nobody but the display and the sound server.
#
# Runs the built program in its own Xvfb under strace and uses it as a pupil would: the menu, a
# circuit and a copper strip, the strip seated, the switch flipped (the click sound plays), the
# circuit thrown into the bin, the bench cleaned, the window closed. Then every file opened for
# writing, every directory or link made or removed, every connection, bind and program started
# is checked against the short list below. Exits 77 (skipped) when a tool is missing.
#
# What the libraries underneath may do, and why it is allowed:
#   - the X display socket: the window itself;
#   - the PulseAudio socket (and libpulse's own files: its cookie and runtime link under
#     ~/.config/pulse, its runtime folder, shared memory in /dev/shm): the click sound, which
#     libcanberra plays through the desktop's sound server;
#   - the D-Bus session bus: Qt's accessibility bridge asks it for the screen reader's bus; the
#     test names a bus address that nobody serves, as libdbus would otherwise start a bus itself;
#   - nscd's socket: the C library asking the name-service cache who the user is;
#   - Qt's runtime folder (made if missing), fontconfig's caches (rewritten when stale), thread
#     names under /proc, /dev/null.
set -eu

program="$(realpath "$1")"
out="$(realpath -m "${2:-strace}")"
mkdir -p "$out"

name=program_strace
. "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdotool strace python3
start_display
session_bus="$out/no-session-bus"
DBUS_SESSION_BUS_ADDRESS="unix:path=$session_bus"
export DBUS_SESSION_BUS_ADDRESS
# LeakSanitizer cannot work under ptrace; leaks are the sanitizer suites' business.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS

trace="$out/trace"
rm -f "$trace"
syscalls="open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat"
syscalls="$syscalls,link,linkat,symlink,symlinkat,truncate,socket,connect,bind,listen,sendto,execve"
# The click sound lies beside the program, where its bare name finds it.
(cd "$(dirname "$program")" && exec strace -f -qq -s 4096 -e trace="$syscalls" -e signal=none \
    -o "$trace" "$program") &
program_pid=$!

find_window

menu_pick 1                                          # a circuit at (1, 1)
menu_pick 4                                          # a copper strip over it
right_drag 40 5 200 15                               # seated in the contacts
point $((36 + 321)) 86 && xdotool click 1           # the switch: the click plays
right_drag 40 100 490 283                            # the circuit, by its battery, into the bin
point 18 18 && xdotool click 1                       # clean

# Close the window as a window manager would: WM_DELETE_WINDOW (there is no manager here).
python3 - "$window" <<'EOF' || fail "could not ask the window to close"
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
event = XEvent()
event.message.type = 33  # ClientMessage
event.message.window = int(sys.argv[1])
event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.message.format = 32
event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, event.message.window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF

ends_cleanly

# ---- What the trace shows ----------------------------------------------------------------------

runtime_dir="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
home="${HOME:-/nonexistent}"
cache="${XDG_CACHE_HOME:-$home/.cache}"
allowed_writes="^(/dev/null|/dev/shm/.*|/proc/(self|[0-9]+)/task/[0-9]+/comm"
allowed_writes="$allowed_writes|$runtime_dir|$runtime_dir/pulse(/.*)?|/tmp/pulse-[^/]+(/.*)?"
allowed_writes="$allowed_writes|$home/\.config|$home/\.config/pulse(/.*)?"
allowed_writes="$allowed_writes|$cache|$cache/fontconfig(/.*)?|/var/cache/fontconfig(/.*)?)$"

# Every path that a call for writing names (opened for writing, made, removed, renamed, linked).
writes="$out/writes"
{
    grep -E ' (open|openat|openat2)\(' "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND' || true
    grep -E ' (creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate)\(' "$trace" || true
} | grep -oE '"[^"]*"' | tr -d '"' | sort | uniq -c >"$writes"
echo "program_strace: paths written, made or removed (count, path):"
sed 's/^/    /' "$writes"
forbidden="$(awk '{ $1 = ""; sub(/^ /, ""); print }' "$writes" | grep -vE "$allowed_writes" || true)"
[ -z "$forbidden" ] || fail "wrote outside the allowed places: $(echo "$forbidden" | tr '\n' ' ')"

# Every connection: only local sockets of the display, the sound server, the session bus and nscd.
pulse_server="${PULSE_SERVER:-}"
allowed_peers="^(@?/tmp/\.X11-unix/X$display_number|.*/pulse(-[^/]+)?/native${pulse_server:+|${pulse_server#unix:}}"
allowed_peers="$allowed_peers|$session_bus|/var/run/nscd/socket|/run/nscd/socket)$"
connects="$out/connects"
grep -E ' connect\(' "$trace" >"$connects" || true
echo "program_strace: connections:"
sed 's/^/    /' "$connects"
if grep -vE 'sa_family=AF_UNIX' "$connects" | grep -q .; then
    fail "a connection that is not a local socket: $(grep -vE 'sa_family=AF_UNIX' "$connects" | head -n 3)"
fi
peers="$(grep -oE 'sun_path=@?"[^"]*"' "$connects" | sed -E 's/sun_path=(@?)"([^"]*)"/\1\2/' | sort -u)"
forbidden="$(echo "$peers" | grep -vE "$allowed_peers" || true)"
[ -z "$forbidden" ] || fail "connected to: $(echo "$forbidden" | tr '\n' ' ')"

# Nothing listens, nothing sends to an address of its own choosing, nothing else is started.
if grep -E ' (bind|listen)\(' "$trace"; then
    fail "the program opened a socket for others to reach"
fi
if grep -E ' sendto\([^,]*, .*, \{sa_family=' "$trace"; then
    fail "the program sent to an address without connecting"
fi
started="$(grep -E ' execve\(' "$trace" | grep -oE 'execve\("[^"]*"' | sed 's/execve("//; s/"$//' |
    sort -u | grep -vxF "$program" || true)"
[ -z "$started" ] || fail "the program started other programs: $(echo "$started" | tr '\n' ' ')"

# The run did what it was meant to: the click sound was read for playing.
grep -qE 'open(at)?\(.*/Click\.wav", O_RDONLY' "$trace" || fail "the switch was never flipped"

echo "program_strace: passed; the trace is in $trace"
