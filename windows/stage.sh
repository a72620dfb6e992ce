#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts together what goes to a Windows computer, from the Windows build folder and the Qt built
# for Windows: dist/brenvik-<version>/ with the program, the Qt and compiler libraries it loads,
# Qt's plugins and translations, the teacher's guide, the licences and the list of Qt's files.
# Then makes, beside it, the installer (makensis) and the zip to run from a USB stick. Prints the
# dist folder last.
#   windows/stage.sh BUILD-FOLDER QT-FOLDER
set -eu
cd "$(dirname "$0")/.."
build="$1"
qt="$2"
version="$(sed -n 's/^project(Brenvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
dist="$(pwd)/dist"
stage="$dist/brenvik-$version"
gcc_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/plugins/imageformats" \
    "$stage/translations" "$stage/licenses"

cp "$build/app/brenvik.exe" "$build/app/libbrenvik_print.dll" assets/Click.wav "$stage/"
# The teacher's guide beside the program, where its help says it is.
mkdir -p "$stage/guide"
cp docs/guide/index.html docs/guide/*.png "$stage/guide/"
cp "$build/app/brenvik.ico" "$dist/"
for module in Core Gui Widgets PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt"/plugins/styles/*.dll "$stage/plugins/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$stage/plugins/imageformats/"
if [ -d "$qt/plugins/printsupport" ]; then
    mkdir -p "$stage/plugins/printsupport"
    cp "$qt"/plugins/printsupport/*.dll "$stage/plugins/printsupport/"
fi
cp "$gcc_runtime/libgcc_s_seh-1.dll" "$gcc_runtime/libstdc++-6.dll" \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.dll "$stage"/*.exe "$stage"/plugins/*/*.dll
# Qt's own dialog texts, for each language the program has.
for ts in translations/brenvik_*.ts; do
    code="${ts#translations/brenvik_}"
    code="${code%.ts}"
    qm="/usr/share/qt6/translations/qtbase_$code.qm"
    [ ! -f "$qm" ] || cp "$qm" "$stage/translations/"
done
# Qt looks for its plugins and translations beside the program.
printf '[Paths]\r\nPrefix=.\r\n' >"$stage/qt.conf"

# Licences in Windows' line ends, so Notepad shows them whole.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
crlf COPYING "$stage/licenses/COPYING.txt"
for licence in "$qt"/licenses/*; do
    base="$(basename "$licence" .txt)"
    case "$base" in
        LicenseRef-Qt-Commercial) continue ;; # the build is under the LGPL, not Qt's commercial terms
        Qt-*) ;;
        *) base="Qt-$base" ;;
    esac
    crlf "$licence" "$stage/licenses/$base.txt"
done
qt_version="$(cat "$qt/.complete")"
(
    sed "s/@QT_VERSION@/$qt_version/g" windows/Qt-notice.txt
    echo
    cd "$stage"
    find . -name 'Qt6*.dll' -o -path './plugins/*' -name '*.dll' -o -name 'qtbase_*.qm' |
        sed 's|^\./||' | sort
) | sed 's/$/\r/' >"$stage/licenses/Qt-notice.txt"

# The installer's lists, made from what was staged: what it installs is what it removes.
windows/installer-files.sh "$stage" data/io.github.brenvik.brenvik.desktop "$dist"
rm -f "$dist/brenvik-$version-setup.exe" "$dist/brenvik-$version-windows.zip"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DLISTS="$dist" \
    -DOUTFILE="$dist/brenvik-$version-setup.exe" windows/installer.nsi
(cd "$dist" && zip -qr "brenvik-$version-windows.zip" "brenvik-$version")
rm -f "$dist"/*.nsh "$dist/brenvik.ico"
echo "$dist"
