// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Constant tables that turn a key number (1..36, F3..E6) into pitch, MIDI note,
// vertical placement, sharp flag and glyph file, and a duration index (0..4,
// sixteenth..whole) into glyph, rest placement and sounding time.
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>

namespace pentara {

constexpr int kKeyCount = 36;
constexpr int kDurationCount = 5;
constexpr int16_t MidiBaseNote = 52;

// Stem-up glyphs for keys 1..18 (index = duration), stem-down for keys 19..36
// (index = duration + 5): from the middle line (B4) up the stem goes down. Index 10 exists and stays empty.
inline constexpr std::array<const char*, 11> NoteGlyphFiles = {"Nota-d-01.bmp",
                                                               "Nota-d-02.bmp",
                                                               "Nota-d-03.bmp",
                                                               "Nota-d-04.bmp",
                                                               "Nota-d-05.bmp",
                                                               "Nota-c-01.bmp",
                                                               "Nota-c-02.bmp",
                                                               "Nota-c-03.bmp",
                                                               "Nota-c-04.bmp",
                                                               "Nota-c-05.bmp",
                                                               ""};

// Rest glyphs by duration index; the files are numbered the other way round.
inline constexpr std::array<const char*, 6> RestGlyphFiles = {"Pausa-05.bmp", "Pausa-04.bmp", "Pausa-03.bmp",
                                                              "Pausa-02.bmp", "Pausa-01.bmp", ""};

inline constexpr const char* StaffPictureFile = "Rigo-01.gif";
inline constexpr const char* DataFolderName = "Disegno-Note";

// Sounding time by duration slot (duration index + 1); slot 0 stays 0.
inline constexpr std::array<int16_t, 6> DurationMs = {0, 80, 160, 320, 640, 1280};

// Top of each rest glyph below the band top, by duration index.
inline constexpr std::array<int16_t, 6> RestOffset = {9, 6, 7, 5, 2, 0};

// Per-key tables, indices 0..40; 0 and 37..40 stay 0.
// 1 for the keys drawn as the white key below with a sharp.
inline constexpr std::array<int16_t, 41> BlackKeyFlags = {0,                    // 0
                                                          0, 1, 0, 1, 0, 1, 0,  // F3 F#3 G3 G#3 A3 A#3 B3
                                                          0, 1, 0, 1, 0,        // C4 C#4 D4 D#4 E4
                                                          0, 1, 0, 1, 0, 1, 0,  // F4 .. B4
                                                          0, 1, 0, 1, 0,        // C5 .. E5
                                                          0, 1, 0, 1, 0, 1, 0,  // F5 .. B5
                                                          0, 1, 0, 1, 0,        // C6 .. E6
                                                          0, 0, 0, 0};

// Top of the note glyph below the band top. A stem-up glyph has its head in rows
// 18..23, a stem-down glyph in rows 0..5, and the head's middle row sits on the
// line or space of its pitch (band top + 27 - 3 x steps above E4): stem up
// 6 - 3 x steps (F3 .. A#4), stem down 24 - 3 x steps (B4 .. E6).
inline constexpr std::array<int16_t, 41> KeyOffset = {0,  24, 24, 21, 21,  18,  18,  15,  12,  12, 9, 9, 6, 3,
                                                      3,  0,  0,  -3, -3,  12,  9,   9,   6,   6,  3, 0, 0, -3,
                                                      -3, -6, -6, -9, -12, -12, -15, -15, -18, 0,  0, 0, 0};

// Top of the sharp below the note glyph top: six rows above the head's middle row.
inline constexpr std::array<int16_t, 41> SharpOffset = {0,  15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,
                                                        15, 15, 15, 15, 15, -3, -3, -3, -3, -3, -3, -3, -3, -3,
                                                        -3, -3, -3, -3, -3, -3, -3, -3, -3, 0,  0,  0,  0};

// Tooltips of the note selectors, by duration index.
inline constexpr std::array<const char*, 5> DurationNames = {"Semicroma", "Croma", "Semiminima", "Minima", "Semibreve"};

// Names of the white keys shown under the keyboard.
// Marked for translation (context Form1): the English names sit at the same places.
inline constexpr const char* KeyboardLabelText = QT_TRANSLATE_NOOP(
    "Form1",
    " Fa    Sol    La    Si     Do   Re    Mi    Fa   Sol    La    Si     Do   Re    Mi    Fa    Sol   La    Si     Do "
    "  Re    Mi  ");

constexpr bool IsValidKey(int key) { return key >= 1 && key <= kKeyCount; }
// A key an event may hold: a piano key, or 0 for a rest.
constexpr bool IsValidEventKey(int key) { return key == 0 || IsValidKey(key); }
constexpr bool IsBlackKey(int key) { return IsValidKey(key) && BlackKeyFlags[static_cast<std::size_t>(key)] == 1; }
// Keys 19..36 (B4 and up) are drawn with the stem down, from the second half of NoteGlyphFiles.
constexpr int kFirstStemDownKey = 19;
constexpr int kStemDownGlyphBase = 5;
constexpr bool IsStemDownGlyph(int noteGlyph) { return noteGlyph >= kStemDownGlyphBase; }
constexpr bool IsValidDuration(int d) { return d >= 0 && d < kDurationCount; }
constexpr int MidiNoteForKey(int key) { return key + MidiBaseNote; }
// Glyph index into NoteGlyphFiles for a note of this key and duration index.
constexpr int NoteGlyphIndex(int key, int duration) {
  return key >= kFirstStemDownKey ? duration + kStemDownGlyphBase : duration;
}
// Milliseconds a note or rest of this duration index lasts.
constexpr int DurationMsFor(int duration) { return DurationMs[duration + 1]; }

}  // namespace pentara
