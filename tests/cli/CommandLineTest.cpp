// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read from its option table: each command's files and usage
// line, the commands that exclude each other, and the no-display message.
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "cli/CommandLine.h"
#include "cli/MidiPortListing.h"

namespace pentara::testing {
namespace {

// Runs argument lists through ParseOptions and checks the options or the refusal that comes back
// as a Result: its exit code and its message. One table of commands drives the tests of file
// counts, of commands that clash and of the no-display text, so a command added there is checked
// in all three. The later tests cover single settings, the listing of MIDI ports and the fallback
// output. A Result is asserted to hold a value before its fields are compared in the table loops.
Result<Options> Parse(QStringList args) {
  QCommandLineParser parser;
  // QCommandLineParser takes the first argument for the program's name and would otherwise swallow
  // the first option.
  args.prepend(QStringLiteral("pentara"));
  return ParseOptions(parser, args);
}

struct CommandCase {
  const char* option;
  Options::Mode mode;
  // The exact number of files the command takes; one more must be refused.
  int files;
  // Compared as a whole with the refusal's message, so a change of wording there has to be made
  // here too.
  const char* usage;
};

const CommandCase kCommands[] = {
    {"--list-midi-ports", Options::Mode::ListPorts, 0, "--list-midi-ports takes no file."},
    {"--export-page", Options::Mode::ExportPage, 2, "usage: pentara --export-page [--page N] SCORE.tvm OUT.png"},
    {"--export-midi", Options::Mode::ExportMidi, 2, "usage: pentara --export-midi SCORE.tvm OUT.mid"},
    {"--export-musicxml", Options::Mode::ExportMusicXml, 2, "usage: pentara --export-musicxml SCORE.tvm OUT.musicxml"},
    {"--export-lilypond", Options::Mode::ExportLilyPond, 2, "usage: pentara --export-lilypond SCORE.tvm OUT.ly"},
    {"--export-abc", Options::Mode::ExportAbc, 2, "usage: pentara --export-abc SCORE.tvm OUT.abc"},
    {"--export-pdf", Options::Mode::ExportPdf, 2, "usage: pentara --export-pdf SCORE.tvm OUT.pdf"},
    {"--export-audio", Options::Mode::ExportAudio, 2,
     "usage: pentara --export-audio SCORE.tvm OUT.wav|OUT.flac|OUT.ogg"},
};

TEST(CommandLine, EachCommandTakesItsFilesOrShowsItsUsage) {
  for (const CommandCase& c : kCommands) {
    QStringList args{QString::fromLatin1(c.option)};
    // Names the files file0 and file1, so that the checks below also show the score coming before
    // the output.
    for (int i = 0; i < c.files; ++i) args << QStringLiteral("file%1").arg(i);
    const Result<Options> parsed = Parse(args);
    ASSERT_TRUE(parsed) << c.option << ": " << parsed.reason().toStdString();
    EXPECT_EQ(parsed.value().mode, c.mode) << c.option;
    if (c.files == 2) {
      EXPECT_EQ(parsed.value().score, "file0");
      EXPECT_EQ(parsed.value().output, "file1");
    }
    // The operator appends to args itself, giving one file too many: one for the port listing,
    // three for an export.
    const Result<Options> wrong = Parse(args << QStringLiteral("extra"));
    ASSERT_FALSE(wrong) << c.option;
    EXPECT_EQ(wrong.code(), kExitUsage) << c.option;
    EXPECT_EQ(wrong.reason(), QString::fromLatin1(c.usage)) << c.option;
  }
}

TEST(CommandLine, TwoCommandsExcludeEachOther) {
  // Two files would satisfy either command alone, so the clash is the only thing to refuse.
  const Result<Options> both = Parse({"--export-midi", "--export-pdf", "a.tvm", "b"});
  ASSERT_FALSE(both);
  EXPECT_EQ(both.code(), kExitUsage);
  EXPECT_TRUE(both.reason().endsWith(" exclude each other.")) << both.reason().toStdString();
  // The message names every command of the table, not just the two that were given.
  for (const CommandCase& c : kCommands) EXPECT_TRUE(both.reason().contains(QLatin1String(c.option))) << c.option;
}

TEST(CommandLine, TheNoDisplayMessageNamesEveryCommandThatNeedsNoDisplay) {
  const QString text = CommandsWithoutDisplayText();
  for (const CommandCase& c : kCommands) EXPECT_TRUE(text.contains(QLatin1String(c.option))) << c.option;
  // The help lists no other command: every option there is a command above, a
  // setting of the window or of an export, or help and version.
  QCommandLineParser parser;
  // Parsing an empty command line is enough to register the options in the parser, whose help text
  // is read below.
  ASSERT_TRUE(ParseOptions(parser, {"pentara"}));
  // Options that are no command of their own. One added to the help must be entered here, or named
  // in the no-display text, for the test to pass.
  const QStringList settings = {"--midi-out", "--soundfont", "--page",    "--midi-track",
                                "--abc-tune", "--zoom",      "--lang",    "--help",
                                "--help-all", "--version",   "--midi-in", "--midi-out-fallback"};
  // Matches the longest run of small letters and hyphens, so --help-all is found whole and needs
  // its own entry beside --help.
  const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
  for (const QRegularExpressionMatch& m : option.globalMatch(parser.helpText())) {
    if (settings.contains(m.captured())) continue;
    EXPECT_TRUE(text.contains(m.captured())) << m.captured().toStdString();
  }
}

TEST(CommandLine, SettingsAreChecked) {
  EXPECT_EQ(Parse({"--lang", "en"}).value().language, "en");
  // A language not given stays empty rather than becoming a default one.
  EXPECT_EQ(Parse({}).value().language, "");
  const Result<Options> wrongLanguage = Parse({"--lang", "fr"});
  ASSERT_FALSE(wrongLanguage);
  EXPECT_EQ(wrongLanguage.code(), kExitUsage);
  const Result<Options> page = Parse({"--export-page", "--page", "3", "a.tvm", "b.png"});
  ASSERT_TRUE(page);
  EXPECT_EQ(page.value().page, 3);
  EXPECT_EQ(Parse({"--abc-tune", "7", "tunes.abc"}).value().abcTune, 7);
  EXPECT_EQ(Parse({"--export-abc", "--abc-tune", "2", "a.abc", "b.abc"}).value().abcTune, 2);
  // Refused here: tune and page numbers below 1, a number written as a word, --page without
  // --export-page, an output or input of unknown kind, two files for the window, and a JACK input
  // without a name.
  for (const QStringList& bad :
       {QStringList{"--abc-tune", "0", "a.abc"}, QStringList{"--abc-tune", "due", "a.abc"},
        QStringList{"--page", "2", "a.tvm"}, QStringList{"--export-page", "--page", "0", "a", "b"},
        QStringList{"--midi-out", "nowhere:1"}, QStringList{"a.tvm", "b.tvm"}, QStringList{"--midi-in", "usb"},
        QStringList{"--midi-in", "jack:"}}) {
    const Result<Options> refused = Parse(bad);
    ASSERT_FALSE(refused) << bad.join(' ').toStdString();
    EXPECT_EQ(refused.code(), kExitUsage) << bad.join(' ').toStdString();
  }
  const Result<Options> window = Parse({"--soundfont", "x.sf2", "song.tvm"});
  ASSERT_TRUE(window);
  EXPECT_EQ(window.value().mode, Options::Mode::Window);
  EXPECT_EQ(window.value().score, "song.tvm");
  EXPECT_EQ(window.value().midi.soundfont, "x.sf2");
  EXPECT_FALSE(window.value().midiIn);  // the kept choice
  const Result<Options> keys = Parse({"--midi-in", "jack:keys"});
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys.value().midiIn, (MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "keys"}));
  // An explicit none is a value, the default choice, and so differs from the option left out,
  // which is checked as empty above.
  EXPECT_EQ(Parse({"--midi-in", "none"}).value().midiIn, MidiInputChoice{});
}

// --list-midi-ports: the output lines first as they always were, then each
// input API under its heading with the numbers --midi-in alsa:N counts.
TEST(CommandLine, ThePortListingKeepsTheOutputLinesFirstThenListsTheInputs) {
  MidiInPorts inputs;
  // The position in this list is the number shown before each port, and counting starts again at 0
  // after the outputs.
  inputs.alsa = QStringList{"Midi Through:Midi Through Port-0 14:0", "USB Keys:USB Keys MIDI 1 20:0"};
  inputs.jackMissing = "no JACK server";
  // The first argument holds the outputs. They are numbered with a colon and set off from the
  // inputs by an empty line.
  const QStringList lines = MidiPortListing(
      QStringList{"Midi Through:Midi Through Port-0 14:0", "FLUID Synth:Synth input port 128:0"}, inputs);
  EXPECT_EQ(lines,
            (QStringList{"0: Midi Through:Midi Through Port-0 14:0", "1: FLUID Synth:Synth input port 128:0", "",
                         "ALSA sequencer ports a keyboard can play from (--midi-in alsa:N or alsa:NAME):",
                         "  0  Midi Through:Midi Through Port-0 14:0", "  1  USB Keys:USB Keys MIDI 1 20:0",
                         "JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):", "  none: no JACK server",
                         "Other programs can connect to \"Pentara:ingresso\" on either."}));
  // Without the outputs (no sequencer: the reason goes to standard error) the inputs come first.
  inputs = MidiInPorts{{}, {"system:midi_capture_1"}, "no ALSA sequencer", {}};
  const QStringList alone = MidiPortListing({}, inputs);
  // Each API has its heading and one line, either a port or the reason there is none, and the
  // closing line makes five. The empty line goes away together with the outputs.
  ASSERT_EQ(alone.size(), 5);
  EXPECT_TRUE(alone[0].startsWith("ALSA sequencer ports"));
  EXPECT_EQ(alone[1], "  none: no ALSA sequencer");
  // JACK ports are chosen by name, so they are listed without a number.
  EXPECT_EQ(alone[3], "  system:midi_capture_1");
}

TEST(CommandLine, TheFallbackOutputIsReadForTheSession) {
  EXPECT_FALSE(Parse({}).value().midiFallback);  // the kept choice
  struct Case {
    const char* text;
    // True when the text asks for no fallback; the kind, index and name of such a row are not
    // compared.
    bool none;
    MidiOutputChoice::Kind kind;
    int portIndex;
    const char* name;
  };
  // Digits after alsa: are read as a port index, other text as a port name. Spaces inside a name
  // or a path are kept.
  const Case good[] = {
      {"none", true, MidiOutputChoice::Kind::BuiltinSynth, 0, ""},
      {"alsa:2", false, MidiOutputChoice::Kind::AlsaIndex, 2, ""},
      {"alsa:FLUID Synth", false, MidiOutputChoice::Kind::AlsaName, 0, "FLUID Synth"},
      {"log:/tmp/out put.log", false, MidiOutputChoice::Kind::Log, 0, "/tmp/out put.log"},
  };
  for (const Case& c : good) {
    const Result<Options> parsed = Parse({"--midi-out-fallback", c.text, "song.tvm"});
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.reason().toStdString();
    ASSERT_TRUE(parsed.value().midiFallback) << c.text;
    // Two levels of absence: midiFallback is empty when the option was not given, while the choice
    // inside it is empty when the user asked for none.
    const MidiFallbackChoice& choice = *parsed.value().midiFallback;
    EXPECT_EQ(parsed.value().midi.kind, MidiOutputChoice::Kind::BuiltinSynth) << c.text;  // the synth stays first
    EXPECT_EQ(MidiFallbackText(choice), QString::fromUtf8(c.text));                       // as the settings keep it
    // An assertion, because the comparisons below reach into the choice and need it to hold
    // something.
    ASSERT_EQ(!choice, c.none) << c.text;
    if (c.none) continue;
    EXPECT_EQ(choice->kind, c.kind) << c.text;
    EXPECT_EQ(choice->portIndex, c.portIndex) << c.text;
    EXPECT_EQ(choice->name, QString::fromUtf8(c.name)) << c.text;
  }
  // Among these, alsa: and log: lack the name or path after the colon, a blank does not count as a
  // port name, and jack:, which --midi-in accepts, is no fallback output.
  for (const char* bad : {"synth", "alsa:", "alsa: ", "log:", "jack:keys", "", "usb"}) {
    const Result<Options> refused = Parse({"--midi-out-fallback", bad});
    ASSERT_FALSE(refused) << bad;
    EXPECT_EQ(refused.code(), kExitUsage) << bad;
    // The message opens with the option's name, which tells the user which of several arguments
    // was refused.
    EXPECT_TRUE(refused.reason().startsWith("--midi-out-fallback ")) << refused.reason().toStdString();
  }
}

}  // namespace
}  // namespace pentara::testing
