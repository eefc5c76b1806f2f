#pragma once
// The commands that run without a window. Each returns the exit status and
// reports its errors on standard error.
#include "ui/CommandLine.h"

namespace pentara {

int ListPorts();
int ExportMidiFile(const Options& options);
int ExportPageFile(const Options& options);

}  // namespace pentara
