#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built once from this checkout by scripts/package.sh and checked as a
# school's lab would meet it: lintian, the desktop entry and the AppStream data validated, the
# program hardened, no development package among its dependencies; then the package unpacked
# into a temporary root, where the menu entry speaks each language of the program, man shows the
# Greek manual page by default and the English one in English, the teacher's guide is where the
# help says, the icon is found by name in the hicolor theme and the program,
# started by its menu entry's Exec line under a private Xvfb, shows its window and reads the
# click sound installed beside it.
#
#   package_check.sh <theme_icon helper> <output folder>
set -eu

theme_icon="$(realpath "$1")"
out="$(realpath -m "$2")"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

name=package
. "$(dirname "$0")/xsession.sh"
require_tools dpkg-buildpackage lintian desktop-file-validate appstreamcli hardening-check \
    Xvfb xdotool xprop strace man

"$source_dir/scripts/package.sh" "$out/package" >"$out.log" 2>&1 || {
    cat "$out.log" >&2
    fail "the package did not build"
}
deb="$(ls "$out"/package/brenvik_*.deb)"
echo "package: built $deb"

# ---- lintian: no errors, no warnings (infos are shown, not counted) ---------------------------
lintian --fail-on error,warning --info --display-info "$deb" "$out"/package/*.changes \
    >"$out/lintian" 2>&1 || { cat "$out/lintian" >&2; fail "lintian"; }
echo "package: lintian passed$( [ -s "$out/lintian" ] && printf '; it said:\n' && sed 's/^/    /' "$out/lintian")"

# ---- dependencies: only what dh_shlibdeps found, no development package ----------------------
depends="$(dpkg-deb -f "$deb" Depends)"
echo "package: Depends: $depends"
echo "$depends" | tr ',' '\n' | grep -E -- '-dev( |$)' && fail "a development package among the dependencies"
echo "$depends" | grep -q 'libqt6widgets6' || fail "no Qt dependency: dh_shlibdeps did not run"
# The sound library is opened at the first sound, where dh_shlibdeps cannot see it.
echo "$depends" | grep -q 'libcanberra0' || fail "no dependency on libcanberra0, which plays the click"
# Qt's text-to-speech comes with the speech module (found there by dh_shlibdeps); the speech
# service and its voices are what a school's computer needs to hear it.
echo "$depends" | grep -q 'libqt6texttospeech6' || fail "no dependency on Qt's text-to-speech"
# Each by its whole name: espeak-ng is also the end of speech-dispatcher-espeak-ng.
recommended="$(dpkg-deb -f "$deb" Recommends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')"
for package in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng; do
    echo "$recommended" | grep -qx "$package" || fail "$package is not recommended"
done

root="$out/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/brenvik"
# The speech module where the program looks for it, relative to itself.
[ -n "$(find "$root/usr/lib" -path '*/brenvik/libbrenvik_voice.so')" ] ||
    fail "the speech module is not in the package"
app_id="io.github.brenvik.brenvik"
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
group_key() { # key $2 of group $1 of the desktop entry
    sed -n "/^\[$1\]/,/^\[/p" "$desktop" | sed -n "s/^$2=//p"
}
entry() { # key of the desktop entry's main group
    group_key "Desktop Entry" "$1"
}

# ---- validators -------------------------------------------------------------------------------
desktop-file-validate "$desktop" >"$out/desktop-file-validate" 2>&1 || {
    cat "$out/desktop-file-validate" >&2
    fail "desktop-file-validate"
}
if grep -E ': (error|warning):' "$out/desktop-file-validate"; then fail "desktop-file-validate"; fi
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# Control-flow protection is left out: Debian 12's C runtime start files carry no IBT/SHSTK
# marks, so no program linked there shows them, not even a one-line one built with
# -fcf-protection. Everything else hardening-check knows is required.
hardening-check --nocfprotection "$program" || fail "the program is not hardened"

# ---- the menu entry in each language of the program -------------------------------------------
# Every text the entry and its actions show in Greek is there in each translation, and
# translated: a copy of the Greek is a language forgotten.
groups="$(printf 'Desktop Entry\n'; entry Actions | tr ';' '\n' | sed '/^$/d; s/^/Desktop Action /')"
while IFS= read -r group; do
    for key in Name GenericName Comment Keywords; do
        greek="$(group_key "$group" "$key")"
        [ -n "$greek" ] || continue
        for lang in en sq uk ar fa ka; do
            text="$(group_key "$group" "$key\\[$lang\\]")"
            [ -n "$text" ] || fail "[$group] has no ${key}[$lang]"
            [ "$text" != "$greek" ] || fail "[$group] ${key}[$lang] is the Greek text"
        done
    done
done <<EOF
$groups
EOF
echo "package: the menu entry and its actions in en, sq, uk, ar, fa and ka"

# ---- manual pages: Greek by default, English under an English locale --------------------------
# As a reader's man finds them: through MANPATH (man -M would skip the language folders), the
# locale given with -L, since a bare machine has only the C locales. Each case: the locale (-
# for none), a heading of the other language's page that must not show, the page's headings.
for page in man1 en/man1; do
    [ -f "$root/usr/share/man/$page/brenvik.1.gz" ] || fail "no manual page $page/brenvik.1.gz"
done
while read -r locale foreign headings; do
    shown="$(set --; [ "$locale" = - ] || set -- -L "$locale"
             MANPATH="$root/usr/share/man" MANWIDTH=80 man "$@" brenvik 2>&1)" ||
        fail "man brenvik in locale $locale: $shown"
    for heading in $headings; do
        echo "$shown" | grep -qx "$heading" ||
            fail "man brenvik in locale $locale: no heading $heading in: $(echo "$shown" | head -n 5)"
    done
    if echo "$shown" | grep -qx "$foreign"; then
        fail "man brenvik in locale $locale shows $foreign: the other language's page"
    fi
    # The start option that picks the language, in the synopsis and among the options.
    if ! echo "$shown" | grep -q '\[--lang ' || ! echo "$shown" | grep -qE '^ +--lang [^ ]'; then
        fail "man brenvik in locale $locale does not tell of --lang"
    fi
done <<'EOF'
-     NAME  ΟΝΟΜΑ ΣΥΝΟΨΗ ΠΕΡΙΓΡΑΦΗ ΕΠΙΛΟΓΕΣ
el_GR NAME  ΟΝΟΜΑ ΣΥΝΟΨΗ ΠΕΡΙΓΡΑΦΗ ΕΠΙΛΟΓΕΣ
sq_AL NAME  ΟΝΟΜΑ ΣΥΝΟΨΗ ΠΕΡΙΓΡΑΦΗ ΕΠΙΛΟΓΕΣ
en    ΟΝΟΜΑ NAME SYNOPSIS DESCRIPTION OPTIONS
en_GB ΟΝΟΜΑ NAME SYNOPSIS DESCRIPTION OPTIONS
EOF
echo "package: man brenvik shows the Greek page by default, the English one in English"

# ---- the installed program answers and finds its icon by name ---------------------------------
version="$(dpkg-deb -f "$deb" Version)"
[ "$(env -u DISPLAY "$program" --version)" = "brenvik $version" ] ||
    fail "--version: $(env -u DISPLAY "$program" --version 2>&1)"

# ---- the teacher's guide: where the help says, whole, its page and pictures not compressed -----
guide_line="$(env -u DISPLAY "$program" --lang el --help | tail -n 1)"
guide="${guide_line#Οδηγός για τον εκπαιδευτικό: }"
[ "$guide" != "$guide_line" ] || fail "the help does not end naming the teacher's guide: $guide_line"
[ -f "$root$guide" ] || fail "the help names the guide $guide, which the package does not hold: $(
    cd "$root" && find . -path '*guide*' | head -n 5)"
guide_folder="$(dirname "$root$guide")"
compressed="$(find "$guide_folder" -name '*.gz')"
[ -z "$compressed" ] || fail "the guide's files are compressed, a browser shows them so: $compressed"
pictures="$(grep -o '<img src="[^"]*"' "$root$guide" | sed 's/^<img src="//; s/"$//')"
[ -n "$pictures" ] || fail "the guide shows no picture"
for picture in $pictures; do
    [ -f "$guide_folder/$picture" ] || fail "the guide's picture $picture is not in the package"
done
echo "package: the teacher's guide at $guide, with $(echo "$pictures" | wc -l) pictures"

icon="$(entry Icon)"
sizes="$(XDG_DATA_DIRS="$root/usr/share:/usr/share" "$theme_icon" "$icon" | sort -n | tr '\n' ' ')"
[ "$sizes" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ] ||
    fail "icon $icon in the hicolor theme: sizes '$sizes'"
echo "package: icon $icon found in the hicolor theme at $sizes"

# ---- started by its menu entry in a private X server, from an unrelated folder ---------------
start_display
work="$out/work"
rm -rf "$work"
mkdir -p "$work"
exec_line="$(entry Exec)"
trace="$out/trace"
# The Exec line as a desktop would run it: split into words, the command found on the PATH.
# shellcheck disable=SC2086
(cd "$work" && PATH="$root/usr/bin:$PATH" exec strace -f -qq -e trace=open,openat -e signal=none \
    -o "$trace" $exec_line) &
program_pid=$!
find_window
wm_class="$(xprop -id "$window" WM_CLASS)"
echo "package: $wm_class"
echo "$wm_class" | grep -q "\"$(entry StartupWMClass)\"\$" || fail "WM_CLASS does not match StartupWMClass"

menu_pick 1                                                        # a circuit at (1, 1)
xdotool mousemove --window "$window" $((36 + 321)) 86 click 1      # its switch: the click
sleep 2
grep -qE "open(at)?\(.*\"$root/usr/share/brenvik/Click\.wav\", O_RDONLY" "$trace" ||
    fail "the click sound installed beside the program was not read: $(grep -E 'Click\.wav' "$trace" | head -n 3)"
echo "package: the click sound was read from $root/usr/share/brenvik"
# strace outlives a signal of its own; the program, found by its window, ends it.
kill "$(xdotool getwindowpid "$window")" 2>/dev/null || true
timeout 30 sh -c "while kill -0 $program_pid 2>/dev/null; do sleep 0.2; done" ||
    fail "the program did not end"
wait "$program_pid" 2>/dev/null || true
program_pid=""

# ---- each desktop action (the whiteboard's, the worksheet's, the voice's) starts the program too
for action in whiteboard worksheet voice; do
    action_exec="$(sed -n "/^\\[Desktop Action $action\\]/,/^\\[/p" "$desktop" | sed -n 's/^Exec=//p')"
    [ -n "$action_exec" ] || fail "no $action action"
    grep -q "^Actions=.*\b$action;" "$desktop" || fail "the $action action is not listed in Actions"
    # A private home, so the worksheet's state and PDFs land there.
    # shellcheck disable=SC2086
    (cd "$work" && HOME="$work/home" XDG_STATE_HOME="$work/home/state" \
        PATH="$root/usr/bin:$PATH" exec $action_exec) &
    program_pid=$!
    find_window
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
done
echo "package: passed"
