// SPDX-License-Identifier: GPL-3.0-or-later
// pentara: the editor window, and the commands that run without one.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>

#include "app/Autosave.h"
#include "app/Editor.h"
#include "cli/ArgumentNames.h"
#include "cli/CommandLine.h"
#include "cli/ExportSignals.h"
#include "cli/HeadlessCommands.h"
#include "cli/SessionLanguage.h"
#include "cli/StartupAssets.h"
#include "cli/StartupTestInput.h"
#include "qtplatform/QtPlatform.h"
#include "qtplatform/SignalHandling.h"
#include "sound/MidiOutput.h"
#include "sound/SynthFallback.h"
#include "window/AbcTuneDialog.h"
#include "window/FirstPaintWatcher.h"
#include "window/MainWindow.h"
#include "window/MidiFallbackSettings.h"
#include "window/MidiInputMenu.h"
#include "window/MidiInputSettings.h"
#include "window/MidiKeyboardController.h"
#include "window/MidiOutputMenu.h"
#include "window/ZoomSettings.h"
#include "window/ZoomedLayout.h"

namespace pentara {
namespace {

int RunWindow(int argc, char** argv, const Options& options, std::chrono::steady_clock::time_point started) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    QCoreApplication app(argc, argv);  // for the message's language
    SetApplicationNames();
    const SessionLanguage language(options.language);
    PrintError(QCoreApplication::translate("CommandLine", "no display to open the window on (DISPLAY is not set). ") +
               CommandsWithoutDisplayText());
    return kExitFailure;
  }
  QApplication app(argc, argv);
  SetApplicationNames();
  // The interface language: --lang for this session, else "Info > Lingua", else
  // the system's. Qt's own dialogs and buttons and the system's reasons follow it.
  const SessionLanguage language(options.language);
  QGuiApplication::setApplicationDisplayName(QString::fromLatin1(Editor::kCaption));
  QtPlatform platform;
  platform.SetUnattended(qEnvironmentVariableIntValue("PENTARA_EXIT_AFTER_SHOWN") == 1);

  const Result<StartupAssets> assets = LoadStartupAssets();
  if (!assets) {
    PrintError(assets.reason());
    platform.ShowNotice(assets.reason());
    return kExitFailure;
  }
  const QString& data = assets.value().dataFolder;
  const BuiltinPictures& builtins = assets.value().builtins;
  const MidiOutputChoice choice = options.midi;
  // The built-in synthesizer falls back on the output of --midi-out-fallback, else
  // on the one kept in the settings; --midi-out sends everything to its output.
  SynthFallback fallback(choice, options.midiFallback.value_or(LoadMidiFallbackChoice()));
  MidiPort::Opener opener = [choice] { return OpenMidiOutput(choice); };
  if (choice.kind == MidiOutputChoice::Kind::BuiltinSynth) opener = fallback.PortOpener();
  Editor editor(platform, std::move(opener), data, QCoreApplication::applicationDirPath(), builtins);
  editor.soundfont = choice.soundfont;
  Form1 window(editor, platform, builtins);
  platform.SetDialogParent(&window);
  // An unattended run takes the first tune of an ABC file, as it answers questions No.
  if (qEnvironmentVariableIntValue("PENTARA_EXIT_AFTER_SHOWN") != 1)
    editor.chooseAbcTune = [&window](const std::vector<AbcTuneEntry>& tunes) { return AskAbcTune(&window, tunes); };
  Autosave autosave(editor, platform, Autosave::DefaultRecoveryFolder());
  editor.onScoreSettled = [&autosave] { autosave.Discard(); };
  // A signal ends the program from wherever it is, a playback or a dialog
  // included: the player stops and every sounding note is silenced, the unsaved
  // score is kept in the recovery file, and the status is the conventional 128 +
  // the number.
  const TerminationSignals terminationSignals([&](int signo) {
    editor.StopPlayback();
    editor.Midi().SilenceSoundingNotes();
    const Status kept = autosave.WriteNow();
    if (!kept)
      PrintError(
          QCoreApplication::translate("CommandLine", "the unsaved score could not be kept: %1").arg(kept.reason()));
    editor.Midi().CloseMidiPort();
    platform.EndProgram(128 + signo);
  });
  if (!editor.StartEditor()) return kExitFailure;
  window.RefreshFromEditor();
  // --zoom holds for this session only; a choice made in the menu is kept.
  if (options.zoomPercent > 0) {
    window.Zoom().Start({options.zoomPercent, false}, SaveZoomChoice);
  } else {
    window.Zoom().Start(LoadZoomChoice(), SaveZoomChoice);
  }
  MidiKeyboardController keyboard(window, editor, platform);
  AddMidiInputMenuItem(window, keyboard);
  AddMidiOutputMenuItem(window, editor, fallback);
  const bool recovered = autosave.OfferRecovery();
  if (!options.score.isEmpty() && recovered) {
    PrintError(QCoreApplication::translate("CommandLine", "the recovered score was opened instead of \"%1\".")
                   .arg(options.score));
  } else if (!options.score.isEmpty()) {
    const Status opened = editor.OpenScoreFile(options.score, options.abcTune);
    // Closing the list of an ABC file's tunes starts with an empty score, and says nothing.
    if (!opened && opened.code() != kDialogCancelled) platform.ShowNotice(opened.reason());
  }
  // --midi-in holds for this session only; a choice made in the menu is kept.
  // (Before the watcher: the start-up is measured to the first paint, without it.)
  keyboard.OpenWhenShown(options.midiIn.value_or(LoadMidiInputChoice()));
  FirstPaintWatcher watcher(window.findChild<QWidget*>(QStringLiteral("Pic1")),
                            window.findChild<QWidget*>(QStringLiteral("client")), started);
  window.showMaximized();
  autosave.Start(Autosave::IntervalFromEnvironment());
  ScheduleStartupTestInput(editor);
  const int status = app.exec();
  editor.StopPlayback();
  editor.Midi().CloseMidiPort();
  return status;
}

}  // namespace
}  // namespace pentara

int main(int argc, char** argv) {
  using namespace pentara;
  const auto started = std::chrono::steady_clock::now();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << ArgumentText(argv[i]);
  IgnoreFileSizeSignal();

  QCommandLineParser parser;
  const Result<Options> parsed = ParseOptions(parser, arguments);
  if (!parsed || parsed.value().mode == Options::Mode::Help || parsed.value().mode == Options::Mode::Version) {
    // The help and the command line's mistakes in the interface language: read
    // again once the language is installed.
    QCoreApplication app(argc, argv);
    SetApplicationNames();
    const SessionLanguage language(LanguageArgument(arguments));
    QCommandLineParser translated;
    const Result<Options> again = ParseOptions(translated, arguments);
    if (!again) {
      PrintError(again.reason());
      return again.code();
    }
    if (again.value().mode == Options::Mode::Help) translated.showHelp(0);
    translated.showVersion();
  }
  const Options& options = parsed.value();
  // Without a window, a signal ends the program between two file writes.
  if (options.mode != Options::Mode::Window) EndOnSignalsBetweenWrites();

  switch (options.mode) {
    case Options::Mode::Help:
    case Options::Mode::Version:
      return 0;  // shown above
    case Options::Mode::ListPorts: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
      const SessionLanguage language(options.language);
      return ListPorts();
    }
    case Options::Mode::ExportMidi: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
      const SessionLanguage language(options.language);
      return ExportMidiFile(options);
    }
    case Options::Mode::ExportAudio: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
      const SessionLanguage language(options.language);
      return ExportAudioCommand(options);
    }
    case Options::Mode::ExportMusicXml:
    case Options::Mode::ExportLilyPond: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
      const SessionLanguage language(options.language);
      return ExportNotationFile(options);
    }
    case Options::Mode::ExportAbc: {
      // The lines of the tune follow the page's staves, and a syllable's width
      // on the page needs the page font: the offscreen platform, no display.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      QGuiApplication app(argc, argv);
      SetApplicationNames();
      const SessionLanguage language(options.language);
      return ExportNotationFile(options);
    }
    case Options::Mode::ExportPage:
    case Options::Mode::ExportPdf: {
      // No window: the offscreen platform needs no display.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      QGuiApplication app(argc, argv);
      SetApplicationNames();
      const SessionLanguage language(options.language);
      return options.mode == Options::Mode::ExportPdf ? ExportPdfFile(options) : ExportPageFile(options);
    }
    case Options::Mode::Window:
      break;
  }
  return RunWindow(argc, argv, options, started);
}
