/*
 * Lists the ALSA output ports and exports a score to a MIDI file or a page picture, all without a
 * window. Both exports take the same path: refuse an output that is the score itself, read the
 * score whole, build the bytes in memory, and only then hand them to the writer. The MIDI export
 * needs just an event store, while the page export drives a full Editor on a HeadlessPlatform with
 * a silent MIDI output. A step that fails ends the command with kExitFailure before the writer is
 * reached.
 */
#include "ui/HeadlessCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <cstdio>
#include <memory>

#include "model/AtomicFileWriter.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "render/PagePrinting.h"
#include "interchange/MidiFileExport.h"
#include "ui/BuiltinPictureLoader.h"
#include "ui/DataFolder.h"
#include "ui/Editor.h"
#include "ui/HeadlessPlatform.h"

namespace pentara {

namespace {

// Reads a score file as Open does, without drawing; refuses one that reads only
// in part, since nothing may be written from half a score.
Result<ScoreReadResult> ReadWholeScore(const QString& path) {
  Result<ScoreReadResult> read = ReadScoreFile(path);
  if (!read) {
    const QString name = QDir::toNativeSeparators(path);
    switch (read.code()) {
      case kScoreNotRegularFile:
        return Fail(QStringLiteral("cannot open \"%1\": %2").arg(name, read.reason()));
      case kScoreTooLarge:
        // The limit is shown in whole megabytes; the integer division drops any remainder.
        return Fail(QStringLiteral("cannot open \"%1\": the file is larger than %2 MB, too large for a "
                                   "score").arg(name).arg(kMaxScoreFileBytes / (1024 * 1024)));
      case kScoreNotText:
        return Fail(QStringLiteral("cannot open \"%1\": not a score file (UTF-16 text or NUL bytes)").arg(name));
      case kScoreCannotOpen:
        return Fail(QStringLiteral("cannot open \"%1\": %2").arg(name, read.reason()));
      default:
        return Fail(QStringLiteral("cannot read \"%1\": %2").arg(name, read.reason()));
    }
  }
  // A read that stopped part way still counts as a success for ReadScoreFile, so it is turned into
  // a failure here, naming the line where reading stopped.
  if (read.value().EndedEarly()) {
    return Fail(QStringLiteral("\"%1\" could be read only up to line %2; nothing was written.")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(read.value().stopLine));
  }
  return read;
}

// True when both names lead to one file: the same canonical path, or the same
// file through a hard link.
bool IsSameFile(const QString& a, const QString& b) {
  const QString canonicalA = QFileInfo(a).canonicalFilePath();
  // canonicalFilePath() is empty for a file that does not exist; without the test for empty, two
  // missing files would compare as the same one.
  if (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath()) return true;
  struct stat sa {}, sb {};
  // Hard links have different canonical paths but share device and inode. An output that does not
  // exist yet fails stat() and so counts as a different file.
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An export never replaces the score it is made from.
bool RefuseOutputOverScore(const Options& options) {
  if (!IsSameFile(options.score, options.output)) return false;
  PrintError(QStringLiteral("\"%1\" is the score being exported; give another output file. Nothing was written.")
                 .arg(QDir::toNativeSeparators(options.output)));
  return true;
}

int WriteOutput(const QString& path, const QByteArray& bytes) {
  const Status written = WriteFileAtomically(path, bytes);
  if (!written) {
    PrintError(QStringLiteral("cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), written.reason()));
    return kExitFailure;
  }
  return 0;
}

// Lets the page export build an Editor, which requires an opener, without touching a real port.
MidiPort::Opener SilentMidiOpener() {
  return [] { return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<SilentMidiOutput>())); };
}

}  // namespace

int ListPorts() {
  const Result<QStringList> ports = ListAlsaOutputPorts();
  if (!ports) {
    PrintError(ports.reason());
    return kExitFailure;
  }
  for (qsizetype i = 0; i < ports.value().size(); ++i) {
    // The number printed is the port's position in the list, from 0. The cast matches %lld, as the
    // width of qsizetype depends on the platform.
    std::printf("%lld: %s\n", static_cast<long long>(i), ports.value()[i].toLocal8Bit().constData());
  }
  return 0;
}

int ExportMidiFile(const Options& options) {
  // Checked first, so a wrong output name is reported before the score is read.
  if (RefuseOutputOverScore(options)) return kExitFailure;
  const Result<ScoreReadResult> read = ReadWholeScore(options.score);
  if (!read) {
    PrintError(read.reason());
    return kExitFailure;
  }
  auto store = std::make_unique<ScoreEventStore>();
  for (const ScoreFields& f : read.value().events) store->AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5]);
  return WriteOutput(options.output, BuildMidiFile(*store));
}

int ExportPageFile(const Options& options) {
  if (RefuseOutputOverScore(options)) return kExitFailure;
  const Result<ScoreReadResult> read = ReadWholeScore(options.score);
  if (!read) {
    PrintError(read.reason());
    return kExitFailure;
  }
  // Declared before the editor, which keeps a reference to it, so that it is destroyed after the
  // editor.
  HeadlessPlatform platform;
  QString lookedIn;
  const QString data = FindDataFolder(&lookedIn);
  if (data.isEmpty()) {
    PrintError(MissingDataFolderText(lookedIn));
    return kExitFailure;
  }
  const BuiltinPictures builtins = LoadBuiltinPictures();
  if (!BuiltinPicturesComplete(builtins)) {
    PrintError(BuiltinPicturesMissingText());
    return kExitFailure;
  }
  Editor editor(platform, SilentMidiOpener(), data, QCoreApplication::applicationDirPath(), builtins);
  if (!editor.StartEditor()) return kExitFailure;
  // Taken after start-up, so that only notices from loading the staff picture and drawing the
  // score count. ShowScore gives no result that is looked at here; a rise in this count is how a
  // failed drawing is noticed and a damaged page kept from being written.
  const int noticesBefore = platform.NoticeCount();
  if (!editor.LoadStaffPicture()) return kExitFailure;
  editor.ShowScore(read.value(), options.score);
  if (platform.NoticeCount() != noticesBefore) {
    // A glyph picture could not be loaded (the reason is printed above).
    PrintError(QStringLiteral("nothing was written to \"%1\".").arg(QDir::toNativeSeparators(options.output)));
    return kExitFailure;
  }
  return WriteOutput(options.output, PagePngBytes(editor.Page()));  // no marker: nothing played
}

}  // namespace pentara
