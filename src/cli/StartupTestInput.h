// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input for tests of the real program that need the editor busy at a known
// moment (a note sounding, a playback running) without a display server to click
// on: read from the environment once the event loop runs.
//   PENTARA_TEST_ENTER_KEY=K[,K...]  enters these keys as whole notes
//   PENTARA_TEST_PLAY=1              then starts a playback ("Ascolta")
namespace pentara {

class Editor;

// Schedules the input, if any is asked for, to run once the event loop starts.
void ScheduleStartupTestInput(Editor& editor);

}  // namespace pentara
