#pragma once
// The commands that run without a window. Each returns the exit status and
// reports its errors on standard error.
#include "ui/CommandLine.h"

namespace pentara {

int ListPorts();
int ExportMidiFile(const Options& options);
// Page 1 to the output file and page N to OUT-N.png, or only options.page.
int ExportPageFile(const Options& options);
int ExportPdfFile(const Options& options);

}  // namespace pentara
