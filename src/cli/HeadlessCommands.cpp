// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessCommands.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "app/Editor.h"
#include "cli/HeadlessPlatform.h"
#include "cli/MidiPortListing.h"
#include "cli/StartupAssets.h"
#include "interchange/AbcWriter.h"
#include "interchange/AudioRender.h"
#include "interchange/LilyPondWriter.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"
#include "interchange/MusicXmlWriter.h"
#include "interchange/ScoreOrMidiFile.h"
#include "model/AtomicFileWriter.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "render/PagePdf.h"
#include "render/PagePrinting.h"
#include "sound/SoundfontChoice.h"

namespace pentara {

namespace {

// Reads a score file or imports a MIDI file as Open does, without drawing;
// refuses a score that reads only in part, since nothing may be written from
// half a score. What an import changed is printed, and the export goes on.
Result<ScoreReadResult> ReadWholeScore(const QString& path, int midiTrack, int abcTune) {
  const QString native = QDir::toNativeSeparators(path);
  MidiImportChoice choice;
  choice.track = midiTrack;
  Result<OpenedScore> read = ReadScoreOrMidiFile(path, choice, {abcTune, {}});
  if (!read) {
    const QString& name = native;
    switch (read.code()) {
      case kScoreNotRegularFile:
        return Fail(QCoreApplication::translate("HeadlessCommands", "cannot open \"%1\": %2").arg(name, read.reason()));
      case kScoreTooLarge:
        return Fail(QCoreApplication::translate("HeadlessCommands",
                                                "cannot open \"%1\": the file is larger than %2 MB, too large for a "
                                                "score")
                        .arg(name)
                        .arg(kMaxScoreFileBytes / (1024 * 1024)));
      case kScoreNotText:
        return Fail(QCoreApplication::translate("HeadlessCommands",
                                                "cannot open \"%1\": not a score file (UTF-16 text or NUL bytes)")
                        .arg(name));
      case kScoreCannotOpen:
      case kMidiCannotOpen:
        return Fail(QCoreApplication::translate("HeadlessCommands", "cannot open \"%1\": %2").arg(name, read.reason()));
      case kAbcNoSuchTune:  // the reason is the numbers there are
        return Fail(
            QCoreApplication::translate(
                "HeadlessCommands", "cannot import \"%1\": it holds no tune X:%2 (--abc-tune); its tunes are X: %3.")
                .arg(name)
                .arg(abcTune)
                .arg(read.reason()));
      case kAbcRefused:
      case kMidiRefused:  // the import's own reason
        return Fail(
            QCoreApplication::translate("HeadlessCommands", "cannot import \"%1\": %2").arg(name, read.reason()));
      default:
        return Fail(QCoreApplication::translate("HeadlessCommands", "cannot read \"%1\": %2").arg(name, read.reason()));
    }
  }
  const OpenedScore& opened = read.value();
  if (opened.read.EndedEarly()) {
    return Fail(
        QCoreApplication::translate("HeadlessCommands", "\"%1\" could be read only up to line %2; nothing was written.")
            .arg(native)
            .arg(opened.read.stopLine));
  }
  // What a MIDI or MusicXML import took and changed, a line each (an ABC
  // tune has its own lines below).
  if (opened.fromMidi && !opened.fromAbc) {
    for (const QString& line : ImportSummaryLines(opened.report))
      PrintError(QStringLiteral("\"%1\": %2").arg(native, line));
  }
  // What an ABC tune had that the score does not hold.
  if (opened.fromAbc) {
    for (const QString& line : AbcImportSummaryLines(opened.abcNotice))
      PrintError(QCoreApplication::translate("HeadlessCommands", "\"%1\", tune X:%2: %3")
                     .arg(native)
                     .arg(opened.abcTuneNumber)
                     .arg(line));
  }
  return read.take().read;
}

std::unique_ptr<ScoreEventStore> StoreOf(const ScoreReadResult& read) {
  auto store = std::make_unique<ScoreEventStore>();
  // A score that was read holds no more events than the store does.
  for (const ScoreFields& f : read.events) {
    if (!store->AppendFields(f)) break;
  }
  store->Properties = read.properties;
  return store;
}

// True when both names lead to one file: the same canonical path, or the same
// file through a hard link.
bool IsSameFile(const QString& a, const QString& b) {
  const QString canonicalA = QFileInfo(a).canonicalFilePath();
  if (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath()) return true;
  struct stat sa {
  }, sb{};
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An export never replaces the score it is made from.
bool RefuseFileOverScore(const QString& score, const QString& output) {
  if (!IsSameFile(score, output)) return false;
  PrintError(
      QCoreApplication::translate("HeadlessCommands",
                                  "\"%1\" is the score being exported; give another output file. Nothing was written.")
          .arg(QDir::toNativeSeparators(output)));
  return true;
}

bool RefuseOutputOverScore(const Options& options) { return RefuseFileOverScore(options.score, options.output); }

int WriteOutput(const QString& path, const QByteArray& bytes) {
  const Status written = WriteFileAtomically(path, bytes);
  if (!written) {
    PrintError(QCoreApplication::translate("HeadlessCommands", "cannot write \"%1\": %2")
                   .arg(QDir::toNativeSeparators(path), written.reason()));
    return kExitFailure;
  }
  return 0;
}

MidiPort::Opener SilentMidiOpener() {
  return [] { return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<SilentMidiOutput>())); };
}

}  // namespace

int ListPorts() {
  const Result<QStringList> outputs = ListAlsaOutputPorts();
  if (!outputs) PrintError(outputs.reason());
  // The inputs are listed even without the outputs: a JACK keyboard needs no sequencer.
  for (const QString& line : MidiPortListing(outputs ? outputs.value() : QStringList(), ListMidiInPorts()))
    std::printf("%s\n", line.toLocal8Bit().constData());
  return outputs ? 0 : kExitFailure;
}

int ExportMidiFile(const Options& options) {
  if (RefuseOutputOverScore(options)) return kExitFailure;
  const Result<ScoreReadResult> read = ReadWholeScore(options.score, options.midiTrack, options.abcTune);
  if (!read) {
    PrintError(read.reason());
    return kExitFailure;
  }
  return WriteOutput(options.output, BuildMidiFile(*StoreOf(read.value())));
}

int ExportAudioCommand(const Options& options) {
  if (RefuseOutputOverScore(options)) return kExitFailure;
  const Result<ScoreReadResult> read = ReadWholeScore(options.score, options.midiTrack, options.abcTune);
  if (!read) {
    PrintError(read.reason());
    return kExitFailure;
  }
  const Status written =
      ExportScoreAudio(options.output, *StoreOf(read.value()), ChooseSoundfont(options.midi.soundfont));
  if (!written) {
    PrintError(written.reason());
    return kExitFailure;
  }
  return 0;
}

int ExportNotationFile(const Options& options) {
  if (RefuseOutputOverScore(options)) return kExitFailure;
  const Result<ScoreReadResult> read = ReadWholeScore(options.score, options.midiTrack, options.abcTune);
  if (!read) {
    PrintError(read.reason());
    return kExitFailure;
  }
  const std::unique_ptr<ScoreEventStore> store = StoreOf(read.value());
  // The work title is the score's (or the MIDI file's) name without its extension.
  const QString title = QFileInfo(options.score).completeBaseName();
  const QByteArray bytes = options.mode == Options::Mode::ExportAbc        ? WriteAbc(*store, title)
                           : options.mode == Options::Mode::ExportMusicXml ? WriteMusicXml(*store, title)
                                                                           : WriteLilyPond(*store, title);
  return WriteOutput(options.output, bytes);
}

namespace {

// The score drawn on the pages of an editor, as Open draws it; fails after the
// reason was printed.
Result<std::unique_ptr<Editor>> DrawWholeScore(const Options& options, HeadlessPlatform& platform) {
  const Failure printed = Fail(QStringLiteral("the reason was printed"));
  if (RefuseOutputOverScore(options)) return printed;
  const Result<ScoreReadResult> read = ReadWholeScore(options.score, options.midiTrack, options.abcTune);
  if (!read) {
    PrintError(read.reason());
    return printed;
  }
  const Result<StartupAssets> assets = LoadStartupAssets();
  if (!assets) {
    PrintError(assets.reason());
    return printed;
  }
  auto editor = std::make_unique<Editor>(platform, SilentMidiOpener(), assets.value().dataFolder,
                                         QCoreApplication::applicationDirPath(), assets.value().builtins);
  if (!editor->StartEditor() || !editor->LoadStaffPicture()) return printed;
  const std::vector<ScoreFields>& events = read.value().events;
  if (editor->ShowEvents(events, read.value().properties, QStringLiteral("apertura"), options.score, true) <
      static_cast<int>(events.size())) {
    // A glyph picture could not be loaded (the reason is printed above).
    PrintError(QCoreApplication::translate("HeadlessCommands", "nothing was written to \"%1\".")
                   .arg(QDir::toNativeSeparators(options.output)));
    return printed;
  }
  return editor;
}

// OUT.png for page 1, OUT-N.png for page N.
QString PageFileName(const QString& output, int page) {
  if (page == 1) return output;
  const QFileInfo info(output);
  const QString suffix = info.suffix();
  const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
  const QString name = suffix.isEmpty() ? QStringLiteral("%1-%2").arg(base).arg(page)
                                        : QStringLiteral("%1-%2.%3").arg(base).arg(page).arg(suffix);
  return info.path() == QStringLiteral(".") && !output.startsWith(QStringLiteral("./"))
             ? name
             : QDir(info.path()).filePath(name);
}

// Removes the pages OUT-N.png above `count` that an earlier, longer export left:
// only files of that name that are PNG pictures, never anything else.
void RemoveStalePages(const QString& output, int count) {
  static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
  for (int p = count + 1;; ++p) {
    QFile stale(PageFileName(output, p));
    if (!stale.open(QIODevice::ReadOnly)) return;
    const bool isPng = stale.read(8) == kPngSignature;
    stale.close();
    if (!isPng || !stale.remove()) return;
  }
}

}  // namespace

int ExportPageFile(const Options& options) {
  HeadlessPlatform platform;
  Result<std::unique_ptr<Editor>> drawn = DrawWholeScore(options, platform);
  if (!drawn) return kExitFailure;
  const std::unique_ptr<Editor> editor = drawn.take();
  const StaffPage& page = editor->Page();
  if (options.page > page.PageCount()) {
    PrintError(QCoreApplication::translate("HeadlessCommands",
                                           "\"%1\" has %2 page(s); there is no page %3. Nothing was written.")
                   .arg(QDir::toNativeSeparators(options.score))
                   .arg(page.PageCount())
                   .arg(options.page));
    return kExitFailure;
  }
  // No marker on any page: nothing was played.
  if (options.page > 0) return WriteOutput(options.output, PagePngBytes(page, options.page));
  // The files of the later pages (OUT-N.png) must not replace the score either.
  for (int p = 2; p <= page.PageCount(); ++p) {
    if (RefuseFileOverScore(options.score, PageFileName(options.output, p))) return kExitFailure;
  }
  // Every page or none: all are written before any replaces an old one.
  std::vector<std::pair<QString, QByteArray>> files;
  for (int p = 1; p <= page.PageCount(); ++p)
    files.emplace_back(PageFileName(options.output, p), PagePngBytes(page, p));
  const Status written = WriteFilesAtomically(files);
  if (!written) {
    PrintError(
        QCoreApplication::translate("HeadlessCommands", "cannot write the pages of \"%1\": %2. No page was replaced.")
            .arg(QDir::toNativeSeparators(options.output), written.reason()));
    return kExitFailure;
  }
  RemoveStalePages(options.output, page.PageCount());
  return 0;
}

int ExportPdfFile(const Options& options) {
  HeadlessPlatform platform;
  Result<std::unique_ptr<Editor>> drawn = DrawWholeScore(options, platform);
  if (!drawn) return kExitFailure;
  const std::unique_ptr<Editor> editor = drawn.take();
  const PdfInfo info{QFileInfo(options.score).fileName(), QString::fromLatin1(Editor::kCaption)};
  const Result<QByteArray> bytes = PagesPdfBytes(editor->Page(), info);
  if (!bytes) {
    PrintError(QCoreApplication::translate("HeadlessCommands", "cannot make \"%1\": %2")
                   .arg(QDir::toNativeSeparators(options.output), bytes.reason()));
    return kExitFailure;
  }
  return WriteOutput(options.output, bytes.value());
}

}  // namespace pentara
