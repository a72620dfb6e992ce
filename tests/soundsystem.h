// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's own sound, as the sound suites find it: on Linux a PulseAudio server (the tests
// start one with a null sink), on Windows its sound API with an output device; in a browser page,
// the browser's, which the suites do not reach.

namespace soundsystem {

/// Whether a sound played now is really played, to its end.
bool Reachable();

/// Whether a suite can take the sound away from itself for a while (NoSoundDevice): on Linux by
/// pointing the sound libraries at nothing; on Windows and in a page it cannot.
bool CanBeTakenAway();

/// Why a case that needs the system's sound was skipped.
constexpr char NotReachable[] =
    "No sound server or device is reachable (on Linux scripts/start-sound-server.sh starts one)";
/// Why a case that takes the sound away was skipped.
constexpr char CannotBeTakenAway[] = "the system's sound cannot be taken away from one program here";

} // namespace soundsystem
