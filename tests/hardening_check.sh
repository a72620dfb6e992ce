#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built program with Debian's hardening-check: PIE, stack protector, fortified
# functions, full RELRO, immediate binding and stack clash protection; and that its code is built
# for control-flow protection.
set -eu
program="$1"
if ! command -v hardening-check >/dev/null 2>&1; then
    echo "hardening-check is missing; scripts/setup.sh --tests installs devscripts" >&2
    exit 1
fi
hardening-check --nocfprotection "$program"

# Debian 12's C start-up files (crt1.o, crti.o) carry no control-flow property note, so the
# linker marks no program on this system, however built, and hardening-check's own check cannot
# pass. The program's code is built with -fcf-protection all the same: its entry point begins
# with the branch-target instruction that the option puts there.
if ! objdump -d --no-show-raw-insn --disassemble=main "$program" | grep -A1 "<main>:" |
    grep -q endbr64; then
    echo "Control-flow protection: no, main does not begin with endbr64" >&2
    exit 1
fi
echo " Control-flow protection (-fcf-protection): yes, main begins with endbr64"
