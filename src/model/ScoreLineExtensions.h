// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two extensions of the score file line format, written so that a reader
// that knows only the six numbers still reads every event:
// - an event's extras follow its sixth number after one more "*", as
//   "name=value" pairs joined by ";" (`2*2*0*9*0*2*dot=1;tie=1`);
// - the score-wide properties are one line after the last event, beginning with
//   "#pentara " and holding no "*" (`#pentara metre=3/4;key=-1;title=Fr%C3%A8re`),
//   where such a reader stops, every event read.
// Texts are percent-encoded (every byte but A-Z a-z 0-9 - . _ ~), so no "*",
// ";", CR or LF of a title or lyric can break a line.
#include <string>
#include <string_view>

#include "model/EventExtras.h"
#include "model/ScoreProperties.h"

namespace pentara {

inline constexpr std::string_view kPropertiesLinePrefix = "#pentara ";

std::string PercentEncode(std::string_view text);
// Malformed escapes are kept as they stand.
std::string PercentDecode(std::string_view text);

// "" for default extras; names the writer does not know are skipped when read,
// and so are values out of range.
std::string ExtrasText(const EventExtras& extras);
EventExtras ParseExtrasText(std::string_view text);

// The whole properties line without its line end; "" for default properties.
std::string PropertiesLine(const ScoreProperties& properties);
bool IsPropertiesLine(std::string_view line);
ScoreProperties ParsePropertiesLine(std::string_view line);

}  // namespace pentara
