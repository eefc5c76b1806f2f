#include "ui/HeadlessCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <memory>

#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "render/PagePrinting.h"
#include "sound/MidiFileExport.h"
#include "ui/BuiltinPictureLoader.h"
#include "ui/DataFolder.h"
#include "ui/Editor.h"
#include "ui/HeadlessPlatform.h"

namespace pentara {

namespace {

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

MidiPort::Opener SilentMidiOpener() {
  return [] {
    MidiOpenResult result;
    result.output = std::make_unique<SilentMidiOutput>();
    return result;
  };
}

}  // namespace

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
    PrintError(BuiltinPicturesMissingText());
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

}  // namespace pentara
