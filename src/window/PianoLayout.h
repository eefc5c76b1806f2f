// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 36 piano keys of the main window: control name, position and colour, by
// key number (1 = F3 .. 36 = E6). White keys share their border line with the
// next one (24 px apart, 25 px wide); black keys lie in front of them.
#include <array>
#include <cstdint>

#include "model/MusicTables.h"

namespace pentara {

// Holds the on-screen keyboard as constant data and checks at compile time that it fits the music
// tables. Each table row gives what differs from key to key, while the top edge and the two sizes
// are shared constants that KeyWidth and KeyHeight choose by the black flag. An edit that breaks
// the numbering or the colours stops the build; positions and control names are not checked.
enum class KeyColor : uint8_t {
  Yellow,  // RGB 255, 255, 192
  Window,  // the system's window background colour
  White,   // RGB 255, 255, 255
  Frame,   // the system's window-frame colour (black keys)
};

// The vertical position is kKeyTop for both kinds of key, so only x is stored.
struct PianoKey {
  // One more than the row's index, so key k is PianoKeys[k - 1].
  int key;           // key number 1..36
  const char* name;  // control name
  int x;
  // True exactly when color is Frame; the compile-time check holds the two together.
  bool black;
  KeyColor color;
};

inline constexpr int kKeyTop = 392;
// One more than the 24 px step: key 1 covers columns 160 to 184 and key 3 starts at 184.
inline constexpr int kWhiteKeyWidth = 25;
inline constexpr int kWhiteKeyHeight = 97;
// Odd, so a black key centres on a shared border: key 2 covers 176 to 192, with its middle at 184.
inline constexpr int kBlackKeyWidth = 17;
inline constexpr int kBlackKeyHeight = 49;

// The control names do not follow the key order (key 32 is Picture1), so a key must not be worked
// out from its name.
inline constexpr std::array<PianoKey, 36> PianoKeys = {{
    {1, "Picture6", 160, false, KeyColor::Yellow},   {2, "Picture8", 176, true, KeyColor::Frame},
    {3, "Picture7", 184, false, KeyColor::Yellow},   {4, "Picture10", 200, true, KeyColor::Frame},
    {5, "Picture9", 208, false, KeyColor::Yellow},   {6, "Picture12", 224, true, KeyColor::Frame},
    {7, "Picture11", 232, false, KeyColor::Yellow},  {8, "Picture13", 256, false, KeyColor::Window},
    {9, "Picture15", 272, true, KeyColor::Frame},    {10, "Picture14", 280, false, KeyColor::Window},
    {11, "Picture17", 296, true, KeyColor::Frame},   {12, "Picture16", 304, false, KeyColor::Window},
    {13, "Picture18", 328, false, KeyColor::Window}, {14, "Picture20", 344, true, KeyColor::Frame},
    {15, "Picture19", 352, false, KeyColor::Window}, {16, "Picture22", 368, true, KeyColor::Frame},
    {17, "Picture21", 376, false, KeyColor::Window}, {18, "Picture24", 392, true, KeyColor::Frame},
    {19, "Picture23", 400, false, KeyColor::Window}, {20, "Picture25", 424, false, KeyColor::Yellow},
    {21, "Picture27", 440, true, KeyColor::Frame},   {22, "Picture26", 448, false, KeyColor::Yellow},
    {23, "Picture29", 464, true, KeyColor::Frame},   {24, "Picture28", 472, false, KeyColor::Yellow},
    {25, "Picture30", 496, false, KeyColor::Yellow}, {26, "Picture32", 512, true, KeyColor::Frame},
    {27, "Picture31", 520, false, KeyColor::Yellow}, {28, "Picture34", 536, true, KeyColor::Frame},
    {29, "Picture33", 544, false, KeyColor::Yellow}, {30, "Picture36", 560, true, KeyColor::Frame},
    {31, "Picture35", 568, false, KeyColor::Yellow}, {32, "Picture1", 592, false, KeyColor::Window},
    {33, "Picture3", 608, true, KeyColor::Frame},    {34, "Picture2", 616, false, KeyColor::White},
    {35, "Picture5", 632, true, KeyColor::Frame},    {36, "Picture4", 640, false, KeyColor::White},
}};

constexpr bool KeysAgreeWithTables() {
  for (size_t i = 0; i < PianoKeys.size(); ++i) {
    const PianoKey& k = PianoKeys[i];
    // Tested first, because it proves the key is within 1..36 before the next line uses it as an
    // index.
    if (k.key != static_cast<int>(i) + 1) return false;
    // BlackKeyFlags is indexed by key number, so row 0 is compared with entry 1.
    if (k.black != (BlackKeyFlags[static_cast<size_t>(k.key)] == 1)) return false;
    if (k.black != (k.color == KeyColor::Frame)) return false;
  }
  return true;
}
static_assert(KeysAgreeWithTables(), "key layout out of step with the music tables");

constexpr int KeyWidth(const PianoKey& k) { return k.black ? kBlackKeyWidth : kWhiteKeyWidth; }
constexpr int KeyHeight(const PianoKey& k) { return k.black ? kBlackKeyHeight : kWhiteKeyHeight; }

}  // namespace pentara
