// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands without a window end on SIGTERM, SIGINT, SIGHUP and SIGQUIT as by
// default, but never while a file is half written: the signals are taken by a
// thread of their own, which ends the program between two writes, so that no
// temporary file is left beside the output.

namespace pentara {

// Run at the start of main, before any other thread exists: every thread made
// afterwards keeps the signals blocked, and the one thread that waits for them
// ends the program by the signal, once no write is under way. A signal the
// program was started with ignored (nohup) stays ignored.
void EndOnSignalsBetweenWrites();

}  // namespace pentara
