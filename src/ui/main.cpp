// pentara: the editor window, and the commands that run without one.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>

#include "sound/MidiOutput.h"
#include "ui/BuiltinPictureLoader.h"
#include "ui/CommandLine.h"
#include "ui/DataFolder.h"
#include "ui/Editor.h"
#include "ui/FirstPaintWatcher.h"
#include "ui/HeadlessCommands.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"

namespace pentara {
namespace {

// Runs the editor window until it is closed and returns the exit status of the event loop, or
// kExitFailure when start-up fails.
int RunWindow(int argc, char** argv, const Options& options, std::chrono::steady_clock::time_point started) {
  // Tested before QApplication is built, because Qt aborts the process when it finds no display.
  // Setting QT_QPA_PLATFORM, for example to offscreen, skips the test.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    PrintError(QStringLiteral("no display to open the window on (DISPLAY is not set). The commands "
                              "--export-page and --export-midi work without one."));
    return kExitFailure;
  }
  QApplication app(argc, argv);
  SetApplicationNames();
  QGuiApplication::setApplicationDisplayName(QString::fromLatin1(Editor::kCaption));
  QtPlatform platform;
  platform.SetUnattended(qEnvironmentVariableIntValue("PENTARA_EXIT_AFTER_SHOWN") == 1);

  QString lookedIn;
  const QString data = FindDataFolder(&lookedIn);
  if (data.isEmpty()) {
    // Reported twice: on standard error for a start from a terminal, and in a dialog for a start
    // from the desktop.
    PrintError(MissingDataFolderText(lookedIn));
    platform.ShowNotice(MissingDataFolderText(lookedIn));
    return kExitFailure;
  }
  const BuiltinPictures builtins = LoadBuiltinPictures();
  if (!BuiltinPicturesComplete(builtins)) {
    PrintError(BuiltinPicturesMissingText());
    platform.ShowNotice(BuiltinPicturesMissingText());
    return kExitFailure;
  }
  const MidiOutputChoice choice = options.midi;
  // The opener holds its own copy of the choice, so it does not depend on how long the options
  // live.
  Editor editor(platform, [choice] { return OpenMidiOutput(choice); }, data,
                QCoreApplication::applicationDirPath(), builtins);
  Form1 window(editor, platform, builtins);
  // Set before StartEditor, which may already show a message.
  platform.SetDialogParent(&window);
  if (!editor.StartEditor()) return kExitFailure;
  window.RefreshFromEditor();
  if (!options.score.isEmpty()) {
    // A score that cannot be opened is only reported; the window still opens, with the score as it
    // was.
    const Status opened = editor.OpenScoreFile(options.score);
    if (!opened) platform.ShowNotice(opened.reason());
  }
  FirstPaintWatcher watcher(window.findChild<QWidget*>(QStringLiteral("Pic1")), window.centralWidget(), started);
  window.showMaximized();
  const int status = app.exec();
  // Closed here while the editor and the application object still exist.
  editor.Midi().CloseMidiPort();
  return status;
}

}  // namespace
}  // namespace pentara

int main(int argc, char** argv) {
  using namespace pentara;
  // Taken before any other work, so that the time given to FirstPaintWatcher includes parsing and
  // start-up.
  const auto started = std::chrono::steady_clock::now();
  // Collected by hand because no application object exists yet: the mode parsed from them decides
  // which kind is built.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  const Result<Options> parsed = ParseOptions(parser, arguments);
  if (!parsed) {
    PrintError(parsed.reason());
    // The error code of a failed parse serves as the exit status.
    return parsed.code();
  }
  const Options& options = parsed.value();

  switch (options.mode) {
    case Options::Mode::Help:
    case Options::Mode::Version: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
      // showHelp() and showVersion() both end the process, so control never runs on into the next
      // case.
      if (options.mode == Options::Mode::Help) parser.showHelp(0);
      parser.showVersion();
    }
    case Options::Mode::ListPorts:
      return ListPorts();
    case Options::Mode::ExportMidi: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
      return ExportMidiFile(options);
    }
    case Options::Mode::ExportPage:
    case Options::Mode::ExportPdf: {
      // No window: the offscreen platform needs no display.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      // Qt reads QT_QPA_PLATFORM while this object is constructed, so the variable has to be set
      // before it.
      QGuiApplication app(argc, argv);
      SetApplicationNames();
      return options.mode == Options::Mode::ExportPdf ? ExportPdfFile(options) : ExportPageFile(options);
    }
    case Options::Mode::Window:
      break;
  }
  return RunWindow(argc, argv, options, started);
}
