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

void PrintError(const QString& text) {
  const QByteArray bytes = PlainLineBreaks(text).toLocal8Bit();
  std::fprintf(stderr, "pentara: %s\n", bytes.constData());
}

QString MissingDataFolderText(const QString& lookedIn) {
  return QStringLiteral("La cartella dei dati \"%1\" non è stata trovata.\nCercata in:\n%2")
      .arg(QString::fromLatin1(DataFolderName), lookedIn);
}

Result<Options> ParseOptions(QCommandLineParser& parser, const QStringList& arguments) {
  Options parsed;
  Options* const options = &parsed;
  const auto usage = [](const QString& text) { return Fail(text, kExitUsage); };
  parser.setApplicationDescription(
      QStringLiteral("Editor di melodie a una voce su pentagramma.\n"
                     "Senza opzioni apre la finestra dell'editor; con SCORE.tvm la apre con quella partitura.\n"
                     "Al posto di SCORE.tvm si può dare un file MIDI (.mid, .midi), che viene importato."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption midiOut(
      QStringLiteral("midi-out"),
      QStringLiteral("MIDI output: synth (built-in synthesizer, the default), alsa:N (ALSA port "
                     "number N), alsa:NAME (first ALSA port whose name contains NAME) or "
                     "log:FILE (writes each message to FILE)."),
      QStringLiteral("OUTPUT"));
  const QCommandLineOption soundfont(QStringLiteral("soundfont"),
                                     QStringLiteral("Soundfont of the built-in synthesizer."), QStringLiteral("FILE"));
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
  const QCommandLineOption exportPdf(
      QStringLiteral("export-pdf"),
      QStringLiteral("pentara --export-pdf SCORE.tvm OUT.pdf: writes every page of the score into a PDF "
                     "file, one A4 page each, without a window."));
  const QCommandLineOption onePage(
      QStringLiteral("page"),
      QStringLiteral("With --export-page: writes only page N to OUT.png. Without it page 1 goes to "
                     "OUT.png and page N to OUT-N.png."),
      QStringLiteral("N"));
  const QCommandLineOption zoom(QStringLiteral("zoom"),
                                QStringLiteral("Zoom of the window for this session, 100 to 400 in steps of 25; turns "
                                               "\"Adatta alla finestra\" off."),
                                QStringLiteral("PERCENT"));
  const QCommandLineOption exportMusicXml(
      QStringLiteral("export-musicxml"),
      QStringLiteral("pentara --export-musicxml SCORE.tvm OUT.musicxml: writes the score as a MusicXML "
                     "file, without a window."));
  const QCommandLineOption exportLilyPond(
      QStringLiteral("export-lilypond"),
      QStringLiteral("pentara --export-lilypond SCORE.tvm OUT.ly: writes the score as a LilyPond file, "
                     "without a window."));
  parser.addOptions(
      {midiOut, soundfont, listPorts, exportPage, exportMidi, exportMusicXml, exportLilyPond, exportPdf, onePage});
  parser.addOption(zoom);
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("Language of the interface for this session: it (Italian) or en "
                                               "(English)."),
                                QStringLiteral("LANG"));
  parser.addOption(lang);
  parser.addPositionalArgument(QStringLiteral("SCORE.tvm"),
                               QStringLiteral("Score file to open, or MIDI file to import."),
                               QStringLiteral("[SCORE.tvm]"));

  if (!parser.parse(arguments)) return usage(parser.errorText() + QStringLiteral("\nTry 'pentara --help'."));
  if (parser.isSet(help)) {
    options->mode = Options::Mode::Help;
    return parsed;
  }
  if (parser.isSet(version)) {
    options->mode = Options::Mode::Version;
    return parsed;
  }
  if (parser.isSet(soundfont)) options->midi.soundfont = parser.value(soundfont);
  if (parser.isSet(midiOut)) {
    const Result<MidiOutputChoice> choice = ParseMidiOutChoice(parser.value(midiOut), options->midi);
    if (!choice) return usage(QStringLiteral("--midi-out %1: %2").arg(parser.value(midiOut), choice.reason()));
    options->midi = choice.value();
  }
  if (parser.isSet(zoom)) {
    bool ok = false;
    const int percent = parser.value(zoom).toInt(&ok);
    if (!ok || !ZoomModel::IsStep(percent)) {
      return usage(QStringLiteral("--zoom %1: the zoom is a percent from %2 to %3 in steps of %4.")
                       .arg(parser.value(zoom))
                       .arg(ZoomModel::kMinPercent)
                       .arg(ZoomModel::kMaxPercent)
                       .arg(ZoomModel::kStep));
    }
    options->zoomPercent = percent;
  }
  if (parser.isSet(lang)) {
    const QString code = parser.value(lang);
    if (code != QLatin1String("it") && code != QLatin1String("en")) {
      return usage(QStringLiteral("--lang %1: the language is it or en.").arg(code));
    }
    options->language = code;
  }
  const int commands = int(parser.isSet(listPorts)) + int(parser.isSet(exportPage)) + int(parser.isSet(exportMidi)) +
                       int(parser.isSet(exportMusicXml)) + int(parser.isSet(exportLilyPond)) +
                       int(parser.isSet(exportPdf));
  if (commands > 1) {
    return usage(
        QStringLiteral("--list-midi-ports, --export-page, --export-midi, --export-musicxml, "
                       "--export-lilypond and --export-pdf exclude each other."));
  }
  if (parser.isSet(onePage)) {
    if (!parser.isSet(exportPage)) return usage(QStringLiteral("--page goes with --export-page."));
    bool number = false;
    options->page = parser.value(onePage).toInt(&number);
    if (!number || options->page < 1) {
      return usage(QStringLiteral("--page %1: a page number from 1 is expected.").arg(parser.value(onePage)));
    }
  }
  const QStringList files = parser.positionalArguments();
  if (parser.isSet(listPorts)) {
    options->mode = Options::Mode::ListPorts;
    if (!files.isEmpty()) {
      return usage(QStringLiteral("--list-midi-ports takes no file."));
    }
    return parsed;
  }
  if (parser.isSet(exportPage) || parser.isSet(exportMidi) || parser.isSet(exportPdf)) {
    const bool page = parser.isSet(exportPage);
    const bool pdf = parser.isSet(exportPdf);
    options->mode = page ? Options::Mode::ExportPage : pdf ? Options::Mode::ExportPdf : Options::Mode::ExportMidi;
    if (files.size() != 2) {
      return usage(page  ? QStringLiteral("usage: pentara --export-page [--page N] SCORE.tvm OUT.png")
                   : pdf ? QStringLiteral("usage: pentara --export-pdf SCORE.tvm OUT.pdf")
                         : QStringLiteral("usage: pentara --export-midi SCORE.tvm OUT.mid"));
    }
    options->score = files[0];
    options->output = files[1];
    return parsed;
  }
  if (parser.isSet(exportMusicXml) || parser.isSet(exportLilyPond)) {
    const bool musicXml = parser.isSet(exportMusicXml);
    options->mode = musicXml ? Options::Mode::ExportMusicXml : Options::Mode::ExportLilyPond;
    if (files.size() != 2) {
      return usage(musicXml ? QStringLiteral("usage: pentara --export-musicxml SCORE.tvm OUT.musicxml")
                            : QStringLiteral("usage: pentara --export-lilypond SCORE.tvm OUT.ly"));
    }
    options->score = files[0];
    options->output = files[1];
    return parsed;
  }
  if (files.size() > 1) {
    return usage(QStringLiteral("only one score file can be opened.\nTry 'pentara --help'."));
  }
  if (!files.isEmpty()) options->score = files[0];
  return parsed;
}

QString BuiltinPicturesMissingText() {
  return QStringLiteral("Le immagini interne del programma sono incomplete: il programma va ricompilato.");
}

void SetApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("pentara"));
  QCoreApplication::setApplicationVersion(QStringLiteral(PENTARA_VERSION));
  // Ties the window to the installed menu entry (its icon and name on Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pentara.Pentara"));
}

}  // namespace pentara
