// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "model/MusicTables.h"
#include "qtplatform/QtPlatform.h"
#include "window/ZoomModel.h"

namespace pentara {

// Turns the program's arguments into an Options value, or into a failure that carries a text and
// the usage exit code. One table describes the options: ParseOptions registers its rows with the
// Qt parser, looks for at most one command among them, has ParseSettings read the values and then
// checks the number of files. The mode has to be set before the settings are read, because one of
// them is tied to a single command. The remaining functions supply messages, print errors to
// stderr in the local encoding and set the application's names.
void PrintError(const QString& text) {
  const QByteArray bytes = PlainLineBreaks(text).toLocal8Bit();
  std::fprintf(stderr, "pentara: %s\n", bytes.constData());
}

// Both values go into a single arg call, which fills the places in one pass, so a percent sign
// followed by a digit in a searched path is not taken for another place.
QString MissingDataFolderText(const QString& lookedIn) {
  return QCoreApplication::translate("CommandLine", "La cartella dei dati \"%1\" non è stata trovata.\nCercata in:\n%2")
      .arg(QString::fromLatin1(DataFolderName), lookedIn);
}

namespace {

// One option of the command line. A command (mode other than Window) takes the
// files its usage line names; a setting (mode Window) takes its value.
struct OptionRow {
  // Written without the dashes, as QCommandLineOption expects it; Dashed adds them for messages.
  const char* name;
  Options::Mode mode;
  const char* valueName;  // nullptr for a switch
  const char* help;
  const char* usage;  // a command's usage line, shown when its files are wrong; nullptr for a setting
  // An exact count, read only for commands. ParseOptions fills score and output when it is 2, so a
  // command with another number of files needs its own handling there.
  int files;          // how many files the command takes
};

// The order of the rows is the order in which the options are registered and the commands are
// named in messages. QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup
// happens in ParseOptions. A new setting also needs a branch in ParseSettings under the same name,
// otherwise it is accepted on the command line and its value is never read.
constexpr OptionRow kOptionTable[] = {
    {"midi-out", Options::Mode::Window, "OUTPUT",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "MIDI output: synth (built-in synthesizer, the default), alsa:N (ALSA port number N), alsa:NAME (first ALSA "
         "port whose name contains NAME) or log:FILE (writes each message to FILE)."),
     nullptr, 0},
    {"midi-out-fallback", Options::Mode::Window, "OUTPUT",
     QT_TRANSLATE_NOOP("CommandLine",
                       "MIDI output that playback goes to when the built-in synthesizer cannot start, for this "
                       "session: alsa:N, alsa:NAME, log:FILE or none. Without it, the one chosen in \"Modifica > "
                       "Uscita MIDI...\"."),
     nullptr, 0},
    {"midi-in", Options::Mode::Window, "INPUT",
     QT_TRANSLATE_NOOP("CommandLine",
                       "MIDI input for playing notes in, for this session: alsa:N (ALSA port number N), alsa:NAME "
                       "(first ALSA port whose name contains NAME), jack:NAME (first JACK MIDI port whose name "
                       "contains NAME) or none. Other programs can always connect to \"Pentara:ingresso\"."),
     nullptr, 0},
    {"soundfont", Options::Mode::Window, "FILE",
     QT_TRANSLATE_NOOP("CommandLine", "Soundfont of the built-in synthesizer."), nullptr, 0},
    {"list-midi-ports", Options::Mode::ListPorts, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Lists the ALSA MIDI output ports (numbered as --midi-out alsa:N counts them), then the "
                       "ALSA and JACK input ports (as --midi-in alsa:N counts them), and exits."),
     QT_TRANSLATE_NOOP("CommandLine", "--list-midi-ports takes no file."), 0},
    {"export-page", Options::Mode::ExportPage, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "pentara --export-page SCORE.tvm OUT.png: writes the page of the score as a PNG picture, without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-page [--page N] SCORE.tvm OUT.png"), 2},
    {"export-midi", Options::Mode::ExportMidi, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "pentara --export-midi SCORE.tvm OUT.mid: writes the score as a Standard MIDI File, without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-midi SCORE.tvm OUT.mid"), 2},
    {"export-musicxml", Options::Mode::ExportMusicXml, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "pentara --export-musicxml SCORE.tvm OUT.musicxml: writes the score as a MusicXML file, without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-musicxml SCORE.tvm OUT.musicxml"), 2},
    {"export-lilypond", Options::Mode::ExportLilyPond, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "pentara --export-lilypond SCORE.tvm OUT.ly: writes the score as a LilyPond file, without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-lilypond SCORE.tvm OUT.ly"), 2},
    {"export-abc", Options::Mode::ExportAbc, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "pentara --export-abc SCORE.tvm OUT.abc: writes the score as one ABC tune, without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-abc SCORE.tvm OUT.abc"), 2},
    {"export-audio", Options::Mode::ExportAudio, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "pentara --export-audio SCORE.tvm OUT.wav: renders the score with the built-in synthesizer into a WAV, FLAC "
         "or Ogg Vorbis file (by OUT's extension), without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-audio SCORE.tvm OUT.wav|OUT.flac|OUT.ogg"), 2},
    {"export-pdf", Options::Mode::ExportPdf, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "pentara --export-pdf SCORE.tvm OUT.pdf: writes every page of the score into a PDF file, one A4 page each, "
         "without a window."),
     QT_TRANSLATE_NOOP("CommandLine", "usage: pentara --export-pdf SCORE.tvm OUT.pdf"), 2},
    {"page", Options::Mode::Window, "N",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "With --export-page: writes only page N to OUT.png. Without it page 1 goes to OUT.png and page N to "
         "OUT-N.png."),
     nullptr, 0},
    {"midi-track", Options::Mode::Window, "N",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "With an export of a MIDI file: takes the melody from track N (from 1) instead of the track proposed."),
     nullptr, 0},
    {"abc-tune", Options::Mode::Window, "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "With an ABC file of several tunes: takes the tune of X: number N instead of the first (or of "
                       "asking in the window)."),
     nullptr, 0},
    {"zoom", Options::Mode::Window, "PERCENT",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Zoom of the window for this session, 100 to 400 in steps of 25; turns \"Adatta alla finestra\" off."),
     nullptr, 0},
    {"lang", Options::Mode::Window, "LANG",
     QT_TRANSLATE_NOOP("CommandLine", "Language of the interface for this session: it (Italian) or en (English)."),
     nullptr, 0},
};

// Qt's Italian texts lack these two lines of the help; the program's own
// translation supplies them.
[[maybe_unused]] constexpr const char* kQtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.")};

// The mode decides, not the number of files: --list-midi-ports takes none and is a command all the
// same.
bool IsCommand(const OptionRow& row) { return row.mode != Options::Mode::Window; }

QString Dashed(const OptionRow& row) { return QStringLiteral("--") + QLatin1String(row.name); }

// "--a, --b and --c", the commands in the table's order.
QString CommandNames() {
  QStringList names;
  for (const OptionRow& row : kOptionTable) {
    if (IsCommand(row)) names << Dashed(row);
  }
  // The last name comes off the list so that "and" precedes it instead of a comma. This counts on
  // at least two commands in the table: a single one would leave nothing before the "and", and
  // with none there would be nothing to take.
  const QString last = names.takeLast();
  return names.join(QStringLiteral(", ")) + QCoreApplication::translate("CommandLine", " and ") + last;
}

// The whole text has to be a decimal number that fits an int, so "12x", "1.5" and an empty value
// fail. Zero and negative numbers pass, which leaves the range to the callers; they also word
// their own messages instead of using the text in this failure.
Result<int> ParseNumber(const QString& text) {
  bool ok = false;
  const int number = text.toInt(&ok);
  if (!ok) return Fail(text);
  return number;
}

// The settings' values into options; a wrong one fails with its usage text.
Status ParseSettings(const QCommandLineParser& parser, Options& options) {
  const auto usage = [](const QString& text) { return Fail(text, kExitUsage); };
  const QString soundfont = QStringLiteral("soundfont");
  const QString midiOut = QStringLiteral("midi-out");
  const QString zoom = QStringLiteral("zoom");
  const QString page = QStringLiteral("page");
  // Read before --midi-out, because ParseMidiOutChoice is given options.midi and its result
  // replaces the whole of it. In the other order the choice would be parsed without the soundfont
  // named on the command line.
  if (parser.isSet(soundfont)) options.midi.soundfont = parser.value(soundfont);
  if (const QString lang = QStringLiteral("lang"); parser.isSet(lang)) {
    const QString code = parser.value(lang);
    // The comparison is exact, so "EN" and "en_US" are refused as well.
    if (code != QLatin1String("it") && code != QLatin1String("en")) {
      return usage(QCoreApplication::translate("CommandLine", "--lang %1: the language is it or en.").arg(code));
    }
    options.language = code;
  }
  if (parser.isSet(midiOut)) {
    const Result<MidiOutputChoice> choice = ParseMidiOutChoice(parser.value(midiOut), options.midi);
    if (!choice)
      return usage(
          QCoreApplication::translate("CommandLine", "--midi-out %1: %2").arg(parser.value(midiOut), choice.reason()));
    // Assigned only after the check; an option that is not given leaves the default of Options in
    // place, here and in the other branches.
    options.midi = choice.value();
  }
  if (const QString fallback = QStringLiteral("midi-out-fallback"); parser.isSet(fallback)) {
    const Result<MidiFallbackChoice> choice = ParseMidiFallbackChoice(parser.value(fallback));
    if (!choice)
      return usage(QCoreApplication::translate("CommandLine", "--midi-out-fallback %1: %2")
                       .arg(parser.value(fallback), choice.reason()));
    options.midiFallback = choice.value();
  }
  if (const QString midiIn = QStringLiteral("midi-in"); parser.isSet(midiIn)) {
    const Result<MidiInputChoice> choice = ParseMidiInChoice(parser.value(midiIn));
    if (!choice)
      return usage(
          QCoreApplication::translate("CommandLine", "--midi-in %1: %2").arg(parser.value(midiIn), choice.reason()));
    options.midiIn = choice.value();
  }
  if (parser.isSet(zoom)) {
    const Result<int> percent = ParseNumber(parser.value(zoom));
    // The parse is tested first because value() may be read only from a result that succeeded. The
    // limits in the message come from ZoomModel and follow its constants, while the help text in
    // the table has the figures written out and must be changed by hand.
    if (!percent || !ZoomModel::IsStep(percent.value())) {
      return usage(
          QCoreApplication::translate("CommandLine", "--zoom %1: the zoom is a percent from %2 to %3 in steps of %4.")
              .arg(parser.value(zoom))
              .arg(ZoomModel::kMinPercent)
              .arg(ZoomModel::kMaxPercent)
              .arg(ZoomModel::kStep));
    }
    options.zoomPercent = percent.value();
  }
  const QString midiTrack = QStringLiteral("midi-track");
  if (parser.isSet(midiTrack)) {
    const Result<int> number = ParseNumber(parser.value(midiTrack));
    // Only the lower limit can be checked here, since no file has been read yet: 0 and -1 fail,
    // while 99 passes whatever the file holds.
    if (!number || number.value() < 1) {
      return usage(QCoreApplication::translate("CommandLine", "--midi-track %1: a track number from 1 is expected.")
                       .arg(parser.value(midiTrack)));
    }
    options.midiTrack = number.value();
  }
  if (const QString abcTune = QStringLiteral("abc-tune"); parser.isSet(abcTune)) {
    const Result<int> number = ParseNumber(parser.value(abcTune));
    // The number is matched to a tune's X: field, so it is not a position in the file.
    if (!number || number.value() < 1) {
      return usage(QCoreApplication::translate("CommandLine", "--abc-tune %1: a tune number (X:) from 1 is expected.")
                       .arg(parser.value(abcTune)));
    }
    options.abcTune = number.value();
  }
  if (parser.isSet(page)) {
    // Checked ahead of the number, so "--page x" without --export-page is answered with the
    // missing command and not with the bad number. It relies on ParseOptions having set the mode
    // already.
    if (options.mode != Options::Mode::ExportPage)
      return usage(QCoreApplication::translate("CommandLine", "--page goes with --export-page."));
    const Result<int> number = ParseNumber(parser.value(page));
    if (!number || number.value() < 1) {
      return usage(QCoreApplication::translate("CommandLine", "--page %1: a page number from 1 is expected.")
                       .arg(parser.value(page)));
    }
    options.page = number.value();
  }
  return {};
}

}  // namespace

// The list comes from the table, so every command added there is also announced as working without
// a display.
QString CommandsWithoutDisplayText() {
  return QCoreApplication::translate("CommandLine", "The commands %1 work without one.").arg(CommandNames());
}

// The parser is filled in place and stays with the caller, which can still use it to print the
// help. The checks run in a fixed order and the first failure ends them: syntax, a second command,
// the settings, then the files.
Result<Options> ParseOptions(QCommandLineParser& parser, const QStringList& arguments) {
  const auto usage = [](const QString& text) { return Fail(text, kExitUsage); };
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Editor di melodie a una voce su pentagramma.\n"
      "Senza opzioni apre la finestra dell'editor; con SCORE.tvm la apre con quella "
      "partitura.\n"
      "Al posto di SCORE.tvm si può dare un file MIDI (.mid, .midi), che viene importato."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // The help texts are translated at this point, before --lang is read, so they come out in the
  // language whose translator is installed when the function is called.
  for (const OptionRow& row : kOptionTable) {
    const QString name = QLatin1String(row.name);
    const QString text = QCoreApplication::translate("CommandLine", row.help);
    // A value name makes the option consume the word after it. The commands have none and are
    // plain switches, so in "--export-page a.tvm b.png" both names end up among the positional
    // arguments, where they are counted below.
    parser.addOption(row.valueName ? QCommandLineOption(name, text, QLatin1String(row.valueName))
                                   : QCommandLineOption(name, text));
  }
  parser.addPositionalArgument(
      QStringLiteral("SCORE.tvm"),
      QCoreApplication::translate("CommandLine", "Score file to open, or MIDI file to import."),
      QStringLiteral("[SCORE.tvm]"));

  // Unlike process(), parse() neither prints nor exits; it returns false on an unknown option or a
  // missing value, and the caller decides what to do with the failure.
  if (!parser.parse(arguments))
    return usage(parser.errorText() + QCoreApplication::translate("CommandLine", "\nTry 'pentara --help'."));
  Options options;
  // Help and version return before anything else is checked, so "--help --zoom 7" still shows the
  // help. With both given, help wins.
  if (parser.isSet(help) || parser.isSet(version)) {
    options.mode = parser.isSet(help) ? Options::Mode::Help : Options::Mode::Version;
    return options;
  }
  const OptionRow* command = nullptr;
  // The loop runs through the whole table to catch a second command. The same command given twice
  // is no conflict, since isSet only tells whether it occurred.
  for (const OptionRow& row : kOptionTable) {
    if (!IsCommand(row) || !parser.isSet(QLatin1String(row.name))) continue;
    if (command) return usage(CommandNames() + QCoreApplication::translate("CommandLine", " exclude each other."));
    command = &row;
  }
  // This must come before ParseSettings, which compares the mode for --page. Without a command the
  // mode keeps its default.
  if (command) options.mode = command->mode;
  if (const Status settings = ParseSettings(parser, options); !settings) return settings.failure();

  const QStringList files = parser.positionalArguments();
  if (command) {
    // Too few and too many files fail alike, with the command's own usage line. That line is null
    // only for settings, which never get here.
    if (files.size() != command->files) return usage(QCoreApplication::translate("CommandLine", command->usage));
    // A command without files, such as --list-midi-ports, leaves score and output as they were.
    if (command->files == 2) {
      options.score = files[0];
      options.output = files[1];
    }
    return options;
  }
  // Without a command the window opens, with one score or with none.
  if (files.size() > 1) {
    return usage(
        QCoreApplication::translate("CommandLine", "only one score file can be opened.\nTry 'pentara --help'."));
  }
  if (!files.isEmpty()) options.score = files[0];
  return options;
}

QString BuiltinPicturesMissingText() {
  return QCoreApplication::translate("CommandLine",
                                     "Le immagini interne del programma sono incomplete: il programma va ricompilato.");
}

// The name and version set here are the ones Qt's parser prints for --version, so this has to run
// before that. PENTARA_VERSION must be defined as a string literal for QStringLiteral to accept
// it, and the desktop name has to match the installed desktop file without its ".desktop" ending.
void SetApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("pentara"));
  QCoreApplication::setApplicationVersion(QStringLiteral(PENTARA_VERSION));
  // Ties the window to the installed menu entry (its icon and name on Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pentara.Pentara"));
}

}  // namespace pentara
