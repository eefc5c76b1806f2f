// pentara: the editor window, and the commands that run without one.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "render/PagePrinting.h"
#include "sound/MidiFileExport.h"
#include "sound/MidiOutput.h"
#include "ui/BuiltinPictureLoader.h"
#include "ui/DataFolder.h"
#include "ui/Editor.h"
#include "ui/HeadlessPlatform.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"

namespace pentara {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const QString kBuiltinPicturesMissing =
    QStringLiteral("Le immagini interne del programma sono incomplete: il programma va ricompilato.");

void PrintError(const QString& text) {
  const QByteArray bytes = PlainLineBreaks(text).toLocal8Bit();
  std::fprintf(stderr, "pentara: %s\n", bytes.constData());
}

QString MissingDataFolderText(const QString& lookedIn) {
  return QStringLiteral("La cartella dei dati \"%1\" non e' stata trovata.\nCercata in:\n%2")
      .arg(QString::fromLatin1(DataFolderName), lookedIn);
}

// Everything the command line asks for.
struct Options {
  enum class Mode { Window, ExportPage, ExportMidi, ListPorts, Help, Version };
  Mode mode = Mode::Window;
  MidiOutputChoice midi;
  QString score;   // Window (optional), ExportPage, ExportMidi
  QString output;  // ExportPage, ExportMidi
};

// Parses the arguments without an application object, so that the kind of
// application (with or without a display) can be chosen afterwards. Returns an
// exit status when the command line is wrong.
std::optional<int> ParseOptions(QCommandLineParser& parser, const QStringList& arguments, Options* options) {
  parser.setApplicationDescription(QStringLiteral(
      "Editor di melodie a una voce su pentagramma.\n"
      "Senza opzioni apre la finestra dell'editor; con SCORE.tvm la apre con quella partitura."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption midiOut(
      QStringLiteral("midi-out"),
      QStringLiteral("MIDI output: synth (built-in synthesizer, the default), alsa:N (ALSA port "
                     "number N), alsa:NAME (first ALSA port whose name contains NAME) or "
                     "log:FILE (writes each message to FILE)."),
      QStringLiteral("OUTPUT"));
  const QCommandLineOption soundfont(QStringLiteral("soundfont"),
                                     QStringLiteral("Soundfont of the built-in synthesizer."),
                                     QStringLiteral("FILE"));
  const QCommandLineOption listPorts(QStringLiteral("list-midi-ports"),
                                     QStringLiteral("Lists the ALSA MIDI output ports and exits."));
  const QCommandLineOption exportPage(
      QStringLiteral("export-page"),
      QStringLiteral("pentara --export-page SCORE.tvm OUT.png: writes the page of the score as a PNG "
                     "picture, without a window."));
  const QCommandLineOption exportMidi(
      QStringLiteral("export-midi"),
      QStringLiteral("pentara --export-midi SCORE.tvm OUT.mid: writes the score as a Standard MIDI "
                     "File, without a window."));
  parser.addOptions({midiOut, soundfont, listPorts, exportPage, exportMidi});
  parser.addPositionalArgument(QStringLiteral("SCORE.tvm"), QStringLiteral("Score file to open."),
                               QStringLiteral("[SCORE.tvm]"));

  if (!parser.parse(arguments)) {
    PrintError(parser.errorText() + QStringLiteral("\nTry 'pentara --help'."));
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    options->mode = Options::Mode::Help;
    return std::nullopt;
  }
  if (parser.isSet(version)) {
    options->mode = Options::Mode::Version;
    return std::nullopt;
  }
  if (parser.isSet(soundfont)) options->midi.soundfont = parser.value(soundfont);
  if (parser.isSet(midiOut)) {
    QString error;
    if (!ParseMidiOutChoice(parser.value(midiOut), &options->midi, &error)) {
      PrintError(QStringLiteral("--midi-out %1: %2").arg(parser.value(midiOut), error));
      return kExitUsage;
    }
  }
  const int commands = int(parser.isSet(listPorts)) + int(parser.isSet(exportPage)) + int(parser.isSet(exportMidi));
  if (commands > 1) {
    PrintError(QStringLiteral("--list-midi-ports, --export-page and --export-midi exclude each other."));
    return kExitUsage;
  }
  const QStringList files = parser.positionalArguments();
  if (parser.isSet(listPorts)) {
    options->mode = Options::Mode::ListPorts;
    if (!files.isEmpty()) {
      PrintError(QStringLiteral("--list-midi-ports takes no file."));
      return kExitUsage;
    }
    return std::nullopt;
  }
  if (parser.isSet(exportPage) || parser.isSet(exportMidi)) {
    const bool page = parser.isSet(exportPage);
    options->mode = page ? Options::Mode::ExportPage : Options::Mode::ExportMidi;
    if (files.size() != 2) {
      PrintError(page ? QStringLiteral("usage: pentara --export-page SCORE.tvm OUT.png")
                      : QStringLiteral("usage: pentara --export-midi SCORE.tvm OUT.mid"));
      return kExitUsage;
    }
    options->score = files[0];
    options->output = files[1];
    return std::nullopt;
  }
  if (files.size() > 1) {
    PrintError(QStringLiteral("only one score file can be opened.\nTry 'pentara --help'."));
    return kExitUsage;
  }
  if (!files.isEmpty()) options->score = files[0];
  return std::nullopt;
}

void SetApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("pentara"));
  QCoreApplication::setApplicationVersion(QStringLiteral(PENTARA_VERSION));
}

int ListPorts() {
  QStringList ports;
  QString error;
  if (!ListAlsaOutputPorts(&ports, &error)) {
    PrintError(error);
    return kExitFailure;
  }
  for (qsizetype i = 0; i < ports.size(); ++i) {
    std::printf("%lld: %s\n", static_cast<long long>(i), ports[i].toLocal8Bit().constData());
  }
  return 0;
}

// Reads a score file as Open does, without drawing; false with the reason.
bool ReadScoreFile(const QString& path, ScoreEventStore* store, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *error = QStringLiteral("cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  const ScoreReadResult result =
      ReadScoreText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  if (result.EndedEarly()) {
    *error = QStringLiteral("\"%1\" could be read only up to line %2; nothing was written.")
                 .arg(QDir::toNativeSeparators(path))
                 .arg(result.stopLine);
    return false;
  }
  for (const ScoreFields& f : result.events) store->AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5]);
  return true;
}

int ExportMidiFile(const Options& options) {
  auto store = std::make_unique<ScoreEventStore>();
  QString error;
  if (!ReadScoreFile(options.score, store.get(), &error)) {
    PrintError(error);
    return kExitFailure;
  }
  const QByteArray bytes = BuildMidiFile(*store);
  QSaveFile out(options.output);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    PrintError(QStringLiteral("cannot write \"%1\": %2")
                   .arg(QDir::toNativeSeparators(options.output), out.errorString()));
    out.cancelWriting();
    return kExitFailure;
  }
  return 0;
}

MidiPort::Opener SilentMidiOpener() {
  return [] {
    MidiOpenResult result;
    result.output = std::make_unique<SilentMidiOutput>();
    return result;
  };
}

int ExportPageFile(const Options& options) {
  HeadlessPlatform platform;
  QString lookedIn;
  const QString data = FindDataFolder(&lookedIn);
  if (data.isEmpty()) {
    PrintError(MissingDataFolderText(lookedIn));
    return kExitFailure;
  }
  const BuiltinPictures builtins = LoadBuiltinPictures();
  if (!BuiltinPicturesComplete(builtins)) {
    PrintError(kBuiltinPicturesMissing);
    return kExitFailure;
  }
  Editor editor(platform, SilentMidiOpener(), data, QCoreApplication::applicationDirPath(), builtins);
  if (!editor.StartEditor()) return kExitFailure;
  const int noticesBefore = platform.NoticeCount();
  QString error;
  if (!editor.OpenScoreFile(options.score, &error)) {
    PrintError(error);
    return kExitFailure;
  }
  if (platform.NoticeCount() != noticesBefore) {
    // The score was read only in part (the reason is printed above).
    PrintError(QStringLiteral("nothing was written to \"%1\".").arg(QDir::toNativeSeparators(options.output)));
    return kExitFailure;
  }
  if (!ExportPagePng(editor.Page(), options.output, &error)) {
    PrintError(QStringLiteral("cannot write \"%1\": %2").arg(QDir::toNativeSeparators(options.output), error));
    return kExitFailure;
  }
  return 0;
}

// Test and benchmark hooks, driven by the environment: once the page has been
// painted the first time, PENTARA_LAYOUT_FILE receives the screen position of the
// window's client area, and PENTARA_EXIT_AFTER_SHOWN=1 prints the start-up time
// and ends the program.
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget* page, QWidget* client, std::chrono::steady_clock::time_point started)
      : page_(page), client_(client), started_(started) {
    page_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == page_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs once the paint that is starting now has finished.
      QTimer::singleShot(0, this, [this] { Painted(); });
    }
    return false;
  }

 private:
  void Painted() {
    const QByteArray layoutFile = qgetenv("PENTARA_LAYOUT_FILE");
    if (!layoutFile.isEmpty()) {
      const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
      QSaveFile out(QString::fromLocal8Bit(layoutFile));
      if (out.open(QIODevice::WriteOnly)) {
        out.write(QStringLiteral("%1 %2\n").arg(origin.x()).arg(origin.y()).toLatin1());
        out.commit();
      }
    }
    if (qEnvironmentVariableIntValue("PENTARA_EXIT_AFTER_SHOWN") == 1) {
      const auto now = std::chrono::steady_clock::now();
      const double ms = std::chrono::duration<double, std::milli>(now - started_).count();
      const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
      std::printf("shown-after-ms %.1f\nshown-at-steady-ns %lld\n", ms, ns);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    }
  }

  QWidget* page_;
  QWidget* client_;
  std::chrono::steady_clock::time_point started_;
  bool seen_ = false;
};

int RunWindow(int argc, char** argv, const Options& options, std::chrono::steady_clock::time_point started) {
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
    PrintError(MissingDataFolderText(lookedIn));
    platform.ShowNotice(MissingDataFolderText(lookedIn));
    return kExitFailure;
  }
  const BuiltinPictures builtins = LoadBuiltinPictures();
  if (!BuiltinPicturesComplete(builtins)) {
    PrintError(kBuiltinPicturesMissing);
    platform.ShowNotice(kBuiltinPicturesMissing);
    return kExitFailure;
  }
  const MidiOutputChoice choice = options.midi;
  Editor editor(platform, [choice] { return OpenMidiOutput(choice); }, data,
                QCoreApplication::applicationDirPath(), builtins);
  Form1 window(editor, platform, builtins);
  platform.SetDialogParent(&window);
  if (!editor.StartEditor()) return kExitFailure;
  window.RefreshFromEditor();
  if (!options.score.isEmpty()) {
    QString error;
    if (!editor.OpenScoreFile(options.score, &error)) platform.ShowNotice(error);
  }
  FirstPaintWatcher watcher(window.findChild<QWidget*>(QStringLiteral("Pic1")), window.centralWidget(), started);
  window.showMaximized();
  const int status = app.exec();
  editor.Midi().CloseMidiPort();
  return status;
}

}  // namespace
}  // namespace pentara

int main(int argc, char** argv) {
  using namespace pentara;
  const auto started = std::chrono::steady_clock::now();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  Options options;
  if (const std::optional<int> status = ParseOptions(parser, arguments, &options)) return *status;

  switch (options.mode) {
    case Options::Mode::Help:
    case Options::Mode::Version: {
      QCoreApplication app(argc, argv);
      SetApplicationNames();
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
    case Options::Mode::ExportPage: {
      // No window: the offscreen platform needs no display.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      QGuiApplication app(argc, argv);
      SetApplicationNames();
      return ExportPageFile(options);
    }
    case Options::Mode::Window:
      break;
  }
  return RunWindow(argc, argv, options, started);
}
