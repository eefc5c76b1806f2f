// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MidiPortListing.h"

#include "sound/MidiInPortMenu.h"

namespace pentara {

QStringList MidiPortListing(const QStringList& outputs, const MidiInPorts& inputs) {
  QStringList lines;
  for (qsizetype i = 0; i < outputs.size(); ++i) lines << QStringLiteral("%1: %2").arg(i).arg(outputs[i]);
  // A blank line between the outputs and the headings of the inputs.
  if (!lines.isEmpty()) lines << QString();
  lines << MidiInPortListing(inputs);
  return lines;
}

}  // namespace pentara
