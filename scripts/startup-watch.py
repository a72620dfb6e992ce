#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts one program on $DISPLAY and prints: mapped_ms first_frame_ms vmrss_kib
# (scripts/measure-startup.sh runs it and takes the medians).
import ctypes
import os
import select
import subprocess
import sys
import time

from ctypes import POINTER, byref, c_int, c_long, c_ulong, c_void_p

CREATE_NOTIFY, MAP_NOTIFY = 16, 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3

x11 = ctypes.CDLL("libX11.so.6")
damage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
x11.XSync.argtypes = [c_void_p, c_int]
x11.XFlush.argtypes = [c_void_p]
x11.XPending.argtypes = [c_void_p]
x11.XNextEvent.argtypes = [c_void_p, c_void_p]
x11.XConnectionNumber.argtypes = [c_void_p]
damage.XDamageQueryExtension.argtypes = [c_void_p, POINTER(c_int), POINTER(c_int)]
damage.XDamageQueryVersion.argtypes = [c_void_p, POINTER(c_int), POINTER(c_int)]
damage.XDamageCreate.restype = c_ulong
damage.XDamageCreate.argtypes = [c_void_p, c_ulong, c_int]

# A window that is gone or input-only refuses a damage object; that is no reason to stop.
ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, error: 0)
x11.XSetErrorHandler(ignore_errors)

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open display")
event_base, error_base = c_int(), c_int()
if not damage.XDamageQueryExtension(display, byref(event_base), byref(error_base)):
    sys.exit("the X server has no DAMAGE extension")
major, minor = c_int(1), c_int(1)
damage.XDamageQueryVersion(display, byref(major), byref(minor))
damage_notify = event_base.value
x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
x11.XSync(display, 0)

program = sys.argv[1]
environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
# A Windows program is started by Wine (BRENVIK_LAUNCHER=wine), which becomes that program.
launcher = os.environ.get("BRENVIK_LAUNCHER", "").split()
start = time.monotonic()
# Any further arguments are the program's options.
child = subprocess.Popen([*launcher, program, *sys.argv[2:]], cwd=os.path.dirname(program) or ".",
                         env=environment,
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)

event = (c_long * 24)()
mapped = {}
mapped_ms = frame_ms = None
deadline = start + 30
connection = x11.XConnectionNumber(display)
while frame_ms is None:
    if child.poll() is not None:
        sys.exit(f"{program} ended with {child.returncode} before showing a window")
    if not x11.XPending(display):
        if time.monotonic() > deadline:
            child.kill()
            sys.exit(f"{program} showed no window within 30 s")
        select.select([connection], [], [], 0.05)
        continue
    x11.XNextEvent(display, event)
    now = time.monotonic()
    kind = ctypes.c_int.from_buffer(event).value & 0x7f
    if kind == CREATE_NOTIFY:
        # Watched from birth, so the first drawing cannot slip past.
        damage.XDamageCreate(display, event[5], DAMAGE_REPORT_NON_EMPTY)
        x11.XFlush(display)
    elif kind == MAP_NOTIFY:
        mapped[event[5]] = now
    elif kind == damage_notify and event[4] in mapped:
        mapped_ms = (mapped[event[4]] - start) * 1000
        frame_ms = (now - start) * 1000


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


quiet, last = 0, cpu_ticks(child.pid)
idle_deadline = time.monotonic() + 10
while quiet < 3 and time.monotonic() < idle_deadline:
    time.sleep(0.1)
    ticks = cpu_ticks(child.pid)
    quiet = quiet + 1 if ticks == last else 0
    last = ticks
with open(f"/proc/{child.pid}/status") as status:
    rss = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))

child.terminate()
try:
    child.wait(timeout=5)
except subprocess.TimeoutExpired:
    child.kill()
    child.wait()
print(f"{mapped_ms:.1f} {frame_ms:.1f} {rss}")
