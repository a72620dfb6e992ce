#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows build under Wine, here on Debian, in a fresh Wine prefix and a private Xvfb:
#   1. the Qt Test suites, cross-built in build-windows, run by ctest through Wine, offscreen;
#   2. the installer run silently (/S): the files in Program Files, the Start-menu entries (the
#      teacher's guide's and the one with a voice among them), the uninstall entry Windows lists in "Programs and
#      Features", the help naming the installed guide;
#   3. the installed program driven like a pupil (tests/smoke.sh, platform wine), and its
#      worksheet's sheets in Windows' own application data folder;
#   4. the uninstaller run silently: none of the installed files, entries or keys is left.
# Expects scripts/windows.sh to have run (it builds build-windows and dist/).
set -eu
cd "$(dirname "$0")/.."
repo="$(pwd)"
version="$(sed -n 's/^project(Brenvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
installer="$repo/dist/brenvik-$version-setup.exe"
stage="$repo/dist/brenvik-$version"
qt="$(./scripts/windows.sh --qt-path)"
[ -f "$installer" ] && [ -d build-windows ] || {
    echo "test-windows: build first with scripts/windows.sh" >&2
    exit 1
}

./scripts/setup.sh --tests
name="windows"
. tests/xsession.sh
# The pupil's Windows is Greek: Wine takes its locale from the environment's, which must exist
# on this machine for the window's caption to reach X in Greek.
if ! locale -a | grep -qx 'el_GR.utf8'; then
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO localedef -i el_GR -c -f UTF-8 el_GR.UTF-8
fi
require_tools wine wineserver Xvfb xdotool import convert
work="$(mktemp -d)"
WINEPREFIX="$work/prefix"
WINEDEBUG=-all
# No offer to install .NET or a browser engine into the fresh prefix.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
start_display
trap 'wineserver -k 2>/dev/null || true; stop_display; rm -rf "$work"' EXIT
./scripts/start-sound-server.sh || true

started="$(date +%s)"
wineboot --init >/dev/null 2>&1
wineserver -w
# Wine's dialog font has no Greek (Windows' own fonts have); in the test prefix it is DejaVu Sans,
# which the Linux build's fonts are too.
for font in "MS Shell Dlg" "MS Shell Dlg 2"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$font" /d "DejaVu Sans" /f >/dev/null 2>&1
done
wineserver -w
echo "windows: a fresh Wine prefix in $(($(date +%s) - started)) s"

# 1. The suites. Qt's and the compiler's libraries are found through WINEPATH. Wine hands no QT_
# variable of the Linux environment to a Windows program: Qt's offscreen platform is set in the
# prefix's own environment for as long as the suites run. A suite's report goes to a file, since
# Qt Test's own output does not reach a pipe under Wine.
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
environment='HKCU\Environment'
wine reg add "$environment" /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
# Offscreen, Qt reads its fonts from one folder: the DejaVu fonts the Linux package depends on.
wine reg add "$environment" /v QT_QPA_FONTDIR /d "$(winepath -w /usr/share/fonts/truetype/dejavu)" \
    /f >/dev/null 2>&1
wineserver -w
suites_passed=0
(cd build-windows && ctest -j "$(nproc)") || suites_passed=$?
if [ "$suites_passed" != 0 ]; then
    for report in build-windows/tests/*.report.txt; do
        grep -q '^FAIL!\|^QFATAL' "$report" || continue
        echo "== $report"
        grep -B 3 -A 4 '^FAIL!\|^QFATAL' "$report"
    done
    fail "suites failed under Wine"
fi
wine reg delete "$environment" /v QT_QPA_PLATFORM /f >/dev/null 2>&1
wine reg delete "$environment" /v QT_QPA_FONTDIR /f >/dev/null 2>&1
wineserver -w
unset WINEPATH

# 2. The silent install, as an IT teacher deploys it to a lab.
wine "$installer" /S
wineserver -w
programs="$WINEPREFIX/drive_c/Program Files/Brenvik"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ηλεκτρική αγωγιμότητα"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenvik'
installed="$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)"
echo "$installed" | while read -r file; do
    [ -f "$programs/$file" ] || fail "not installed: $file"
    cmp -s "$stage/$file" "$programs/$file" || fail "installed differently: $file"
done
[ -f "$programs/uninstall.exe" ] || fail "no uninstaller"
for entry in "Ηλεκτρική αγωγιμότητα" "Για τον διαδραστικό πίνακα" "Με φύλλο εργασίας" \
    "Ηλεκτρική αγωγιμότητα με φωνή" "Οδηγός για τον εκπαιδευτικό"; do
    [ -f "$menu/$entry.lnk" ] || fail "no Start-menu entry \"$entry\""
done
# The voice's entry starts the program speaking (its arguments, like its target, in single bytes
# or in UTF-16).
tr -d '\000' <"$menu/Ηλεκτρική αγωγιμότητα με φωνή.lnk" | grep -aq -- '--voice' ||
    fail "the Start-menu entry with a voice does not start the program with --voice"
# The guide's entry opens the installed page (a link keeps its target's path in single bytes or
# in UTF-16; without the zero bytes both read alike).
[ -f "$programs/guide/index.html" ] || fail "the teacher's guide is not installed"
tr -d '\000' <"$menu/Οδηγός για τον εκπαιδευτικό.lnk" | grep -aqi 'Brenvik\\guide\\index\.html' ||
    fail "the Start-menu entry of the guide does not open guide\\index.html"
# Exported, not queried: a query's answer comes in the console's code page, which has no Greek.
uninstall_entry() {
    rm -f "$work/entry.reg"
    wine reg export "$key" "$(winepath -w "$work/entry.reg")" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r'
}
entry="$(uninstall_entry)" || fail "no uninstall entry"
echo "$entry" | grep -q '^"DisplayName"="Ηλεκτρική αγωγιμότητα"$' ||
    fail "the uninstall entry does not carry the program's name: $entry"
echo "$entry" | grep -q '^"QuietUninstallString"=".*uninstall.exe\\" /S"$' ||
    fail "no silent uninstall in the entry: $entry"
echo "windows: installed $(echo "$installed" | wc -l) files, the Start-menu entries and the uninstall entry"

# The help and a refusal reach a pipe in UTF-8, whatever Windows' code page.
help="$(wine "$programs/brenvik.exe" --lang el --help | tr -d '\r')"
echo "$help" | grep -q '^Χρήση: brenvik' || fail "no Greek help in the pipe: $(echo "$help" | head -n 2)"
# The help's last line names the guide beside the program, as Windows writes its path.
guide_line="$(echo "$help" | tail -n 1)"
guide="${guide_line#Οδηγός για τον εκπαιδευτικό: }"
[ "$guide" != "$guide_line" ] && [ "$(winepath -u "$guide")" -ef "$programs/guide/index.html" ] ||
    fail "the help names the guide \"$guide_line\", not the installed $programs/guide/index.html"
status=0
wine "$programs/brenvik.exe" --lang xx 2>"$work/refusal.txt" >/dev/null || status=$?
refusal="$(tr -d '\r' <"$work/refusal.txt")"
# It names every language the program has: Greek and each translation.
languages="$( (echo el && ls translations/brenvik_*.ts | sed 's|.*/brenvik_||; s|\.ts$||') |
    sort | paste -sd ',' - | sed 's/,/, /g')"
[ "$status" = 2 ] && echo "$refusal" | grep -q "^brenvik: .*: $languages\.\$" ||
    fail "--lang xx: status $status, \"$refusal\", not naming $languages"

# 3. The installed program, as a pupil uses it.
tests/smoke.sh "$programs/brenvik.exe" "$repo/build-windows/smoke" wine
wineserver -w

# The worksheet's sheets go to Windows' own per-user application data folder, not to a folder of
# Linux's kind in the profile: a started sheet holds its lock there.
local_data="$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")"
profile="$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')")"
(cd "$programs" && LC_ALL=el_GR.UTF-8 exec wine "$programs/brenvik.exe" --worksheet) &
tries=60
until ls "$local_data/Brenvik/"sheet-*.json.lock >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "no sheet's lock in $local_data/Brenvik"
    sleep 0.5
done
[ ! -e "$profile/.local" ] || fail "a Linux-style folder in the Windows profile: $profile/.local"
wineserver -k
wineserver -w
printf 'windows: the worksheet keeps its sheets in %s\n' "$(winepath -w "$local_data/Brenvik")"

# 4. The silent removal. The uninstaller copies itself away and runs from there: wait for it.
wine "$programs/uninstall.exe" /S
wineserver -w
echo "$installed" | while read -r file; do
    [ ! -e "$programs/$file" ] || fail "left behind: $file"
done
[ ! -e "$programs" ] || fail "left behind: $(cd "$programs" && find . | head -n 5)"
[ ! -e "$menu" ] || fail "Start-menu entries left behind"
! uninstall_entry >/dev/null || fail "the uninstall entry is left behind"
echo "windows: passed; screenshots in build-windows/smoke"
