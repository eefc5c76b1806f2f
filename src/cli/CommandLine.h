// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: which mode the program runs in and with which MIDI output.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Result.h"
#include "sound/MidiFallbackChoice.h"
#include "sound/MidiInputChoice.h"
#include "sound/MidiOutput.h"

namespace pentara {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options {
  enum class Mode {
    Window,
    ExportPage,
    ExportMidi,
    ExportMusicXml,
    ExportLilyPond,
    ExportAbc,
    ExportPdf,
    ExportAudio,
    ListPorts,
    Help,
    Version
  };
  Mode mode = Mode::Window;
  MidiOutputChoice midi;
  QString score;        // Window (optional) and the exports: a score file or a MIDI file
  QString output;       // the exports
  int zoomPercent = 0;  // Window: --zoom for this session, 0 when not given
  int page = 0;         // ExportPage: the one page to write (from 1); 0 writes every page
  QString language;     // --lang: "it" or "en" for this session, empty when not given
  int abcTune = 0;      // an ABC file: the X: number of the tune to take; 0 the first (the window asks)
  int midiTrack = 0;    // the exports of a MIDI file: the track the melody is taken from (from 1); 0 the proposed one
  // Window: --midi-in for this session; the choice kept in the settings when not given.
  std::optional<MidiInputChoice> midiIn;
  // Window: --midi-out-fallback for this session; the choice kept in the settings when not given.
  std::optional<MidiFallbackChoice> midiFallback;
};

// Parses the arguments without an application object, so that the kind of
// application (with or without a display) can be chosen afterwards. A wrong
// command line fails with the text to print and the exit status as its code.
Result<Options> ParseOptions(QCommandLineParser& parser, const QStringList& arguments);

// The sentence that names every command that needs no display, in the order of
// the option table: "The commands --list-midi-ports, … and --export-pdf work without one."
QString CommandsWithoutDisplayText();

// "pentara: TEXT" on standard error.
void PrintError(const QString& text);
QString MissingDataFolderText(const QString& lookedIn);
QString BuiltinPicturesMissingText();
void SetApplicationNames();

}  // namespace pentara
