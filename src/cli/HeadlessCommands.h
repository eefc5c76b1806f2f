// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that run without a window. Each returns the exit status and
// reports its errors on standard error. Each reads a score file or imports a
// MIDI file as the window's Open does.
#include "cli/CommandLine.h"

namespace pentara {

int ListPorts();
int ExportMidiFile(const Options& options);
// Page 1 to the output file and page N to OUT-N.png, or only options.page.
int ExportPageFile(const Options& options);
// --export-musicxml, --export-lilypond and --export-abc, by options.mode.
int ExportNotationFile(const Options& options);
int ExportPdfFile(const Options& options);
// --export-audio: the score as the editor plays it, rendered by the built-in synthesizer.
int ExportAudioCommand(const Options& options);

}  // namespace pentara
