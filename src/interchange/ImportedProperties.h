// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an imported file says about its score besides the notes: header, metre,
// key, tempo. Kept with the events so that the score's own properties can be
// set from them.
#include <QString>

namespace pentara {

struct ImportedProperties {
  QString title;
  QString composer;
  QString instrument;     // the part's or the track's name
  int timeNumerator = 0;  // the first metre, 0 when the file gives none
  int timeDenominator = 0;
  int pickupSixteenths = 0;  // a first measure shorter than the metre, in sixteenths (rounded)
  int keyFifths = 0;         // the first key, -7..7
  bool hasKey = false;
  double quartersPerMinute = 0;  // the first tempo, 0 when the file gives none
};

}  // namespace pentara
