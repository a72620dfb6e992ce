; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in Greek: a per-machine install into Program Files, Start-menu entries
; (the program, its start entries and the teacher's guide), an uninstaller in "Programs and
; Features" that removes every file it installed, and silent install and removal with /S. Made
; by windows/stage.sh, which defines VERSION, STAGE (the staged files), LISTS (the generated
; install.nsh, remove.nsh, shortcuts.nsh, unshortcuts.nsh) and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Ηλεκτρική αγωγιμότητα"
!define GUIDE_LINK "$SMPROGRAMS\${PRODUCT}\Οδηγός για τον εκπαιδευτικό.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenvik"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Brenvik"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1032 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1032 "FileDescription" "${PRODUCT}: εγκατάσταση"
VIAddVersionKey /LANG=1032 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1032 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1032 "LegalCopyright" "2026 The Brenvik developers, GPL-3.0-or-later"

!include "MUI2.nsh"
!define MUI_ICON "${STAGE}/../brenvik.ico"
!define MUI_UNICON "${STAGE}/../brenvik.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/licenses/COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Greek"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    !include "${LISTS}/install.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    ; The program and each start entry of its desktop file: the whiteboard, the worksheet, the
    ; voice.
    !include "${LISTS}/shortcuts.nsh"
    ; The teacher's guide opens in the computer's browser.
    CreateShortcut "${GUIDE_LINK}" "$INSTDIR\guide\index.html"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Brenvik developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brenvik.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    !include "${LISTS}/unshortcuts.nsh"
    Delete "${GUIDE_LINK}"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    !include "${LISTS}/remove.nsh"
    Delete "$INSTDIR\uninstall.exe"
    ; Only if empty: whatever else a teacher put there stays.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
