#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a speech service of the test's own, in a runtime folder of its own, so
# that the program's voice reaches it and nothing else: speech-dispatcher with one output module,
# which writes each text it is asked to say to a log (time, language, text) and then says it
# with espeak-ng into the sound server's null sink, as long as a pupil would hear it.
#   speech_service.sh MODE COMMAND...
# MODE is
#   running  the service, its log in $BRENVIK_SPEECH_LOG and its process in $BRENVIK_SPEECH_PID
#            (a test may kill it);
#   absent   no service, and none can be started;
#   mute     a service that takes the connection and never answers.
# Exits 77 (skipped) when speech-dispatcher, espeak-ng or the sound server's player is missing.
set -eu

mode="$1"
shift
here="$(cd "$(dirname "$0")" && pwd)"

for tool in speech-dispatcher espeak-ng paplay python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "speech_service: $tool is missing"; exit 77; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "speech_service: speech-dispatcher's generic module is missing"; exit 77; }

folder="$(mktemp -d "${TMPDIR:-/tmp}/brenvik-speech.XXXXXX")"
service_pid=""
cleanup() {
    [ -z "$service_pid" ] || kill "$service_pid" 2>/dev/null || true
    # The daemon forks its modules; they go with its process group.
    pkill -f "$folder" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT INT TERM

# The sound server the other tests play into; espeak-ng's sound goes to its null sink.
"$here/../scripts/start-sound-server.sh" >/dev/null 2>&1 || true
server="$(timeout 3 pactl info 2>/dev/null | sed -n 's/^Server String: //p')"
[ -n "$server" ] || { echo "speech_service: no sound server to speak into"; exit 77; }
case "$server" in
    /*) server="unix:$server" ;;
esac

mkdir -p "$folder/run" "$folder/config/modules"
chmod 700 "$folder/run"
log="$folder/said.log"
: >"$log"
cat >"$folder/config/speechd.conf" <<CONF
LogLevel 3
LogDir "$folder"
AudioOutputMethod "pulse"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
CONF
# The log line first, then the speaking: a text cut short has still been asked for.
cat >"$folder/config/modules/logger.conf" <<CONF
Debug 0
GenericExecuteSynth "printf '%s\\\\t%s\\\\t%s\\\\n' \"\$(date +%s.%N)\" \'\$LANGUAGE\' \'\$DATA\' >> $log; printf %s \'\$DATA\' | espeak-ng -v \$VOICE --stdin --stdout | paplay /dev/stdin"
GenericCmdDependency "espeak-ng"
CONF
# The program's languages with espeak-ng's voices; Georgian is left out, so that a language
# without a voice can be tried.
for language in el en sq uk ar fa; do
    printf 'GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n' \
        "$language" "$language" "$language" "$language" >>"$folder/config/modules/logger.conf"
done

XDG_RUNTIME_DIR="$folder/run"
PULSE_SERVER="$server"
# Never the desktop's own service, started by the client library when ours is not there.
SPEECHD_CMD=/bin/false
BRENVIK_SPEECH_LOG="$log"
BRENVIK_SPEECH_MODE="$mode"
export XDG_RUNTIME_DIR PULSE_SERVER SPEECHD_CMD BRENVIK_SPEECH_LOG BRENVIK_SPEECH_MODE
unset SPEECHD_ADDRESS

socket="$folder/run/speech-dispatcher/speechd.sock"
case "$mode" in
    running)
        speech-dispatcher -s -t 0 -C "$folder/config" -l 3 -L "$folder" \
            -c unix_socket -S "$socket" >"$folder/daemon.out" 2>&1 &
        service_pid=$!
        tries=0
        while [ ! -S "$socket" ]; do
            tries=$((tries + 1))
            [ "$tries" -lt 100 ] || { cat "$folder/daemon.out" "$folder"/*.log; echo "speech_service: the service did not start"; exit 1; }
            sleep 0.05
        done
        BRENVIK_SPEECH_PID=$service_pid
        export BRENVIK_SPEECH_PID
        ;;
    absent) ;;
    mute)
        mkdir -p "$(dirname "$socket")"
        python3 -c '
import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)  # read nothing, answer nothing
' "$socket" &
        service_pid=$!
        while [ ! -S "$socket" ]; do sleep 0.05; done
        ;;
    *) echo "speech_service: unknown mode $mode"; exit 2 ;;
esac

status=0
"$@" || status=$?
exit "$status"
