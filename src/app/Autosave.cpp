// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Autosave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

#include "app/Editor.h"
#include "app/ScoreDocument.h"
#include "edit/EventDescription.h"
#include "model/AtomicFileWriter.h"
#include "model/Flags.h"
#include "model/ScoreFile.h"
#include "platform/Platform.h"

namespace pentara {

namespace {

// Limit on the events, rests included, that the recovery question describes before it ends the
// list with "…".
constexpr int kNotesNamed = 3;

}  // namespace

// Both timers are single-shot and lead to Tick, so whichever runs out first does the write. The
// claim is tried here, but a failure is only kept in claimed_: WriteIfChanged tries again when
// there is something to write.
Autosave::Autosave(Editor& editor, Platform& platform, QString folder)
    : editor_(editor), platform_(platform), files_(std::move(folder)) {
  claimed_ = files_.Claim();
  delay_.setSingleShot(true);
  bound_.setSingleShot(true);
  QObject::connect(&delay_, &QTimer::timeout, [this] { Tick(); });
  QObject::connect(&bound_, &QTimer::timeout, [this] { Tick(); });
  platform_.beforeEnd = [this] { EndSession(); };
}

Autosave::~Autosave() {
  // The hook captures this, so it is cleared before the object goes; the platform is held by
  // reference and could otherwise call into a destroyed object.
  platform_.beforeEnd = nullptr;
  EndSession();
}

// Reached from the platform's hook and again from the destructor, so it can run twice. The timers
// stop first, so that no pending Tick writes once the files are released.
void Autosave::EndSession() {
  delay_.stop();
  bound_.stop();
  files_.ReleaseAll();
}

QString Autosave::DefaultRecoveryFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// Takes only a positive whole number: "250" gives 250, while an unset variable, "abc", "0" or "-5"
// gives kDefaultIntervalMs.
int Autosave::IntervalFromEnvironment() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("PENTARA_AUTOSAVE_MS", &ok);
  return ok && ms > 0 ? ms : kDefaultIntervalMs;
}

// Only the first call counts; a later one would connect the signals twice, so it returns and its
// bound is ignored.
void Autosave::Start(int upperBoundMs) {
  if (started_) return;
  started_ = true;
  bound_.setInterval(upperBoundMs);
  // A bound below kJournalDelayMs shortens the delay too, so the delay is never the longer of the
  // two.
  delay_.setInterval(std::min(kJournalDelayMs, upperBoundMs));
  ScoreDocument& document = editor_.Document();
  // With delay_ as context, the connections end when that member is destroyed, even if the
  // document lives on.
  QObject::connect(&document, &ScoreDocument::EventsChanged, &delay_, [this] { Changed(); });
  QObject::connect(&document, &ScoreDocument::PropertiesChanged, &delay_, [this] { Changed(); });
  QObject::connect(&document, &ScoreDocument::StateChanged, &delay_, [this] { Changed(); });
}

void Autosave::Changed() {
  // Each change restarts the short delay; the bound runs from the first change
  // not yet written, so a steady stream of edits is still written in time.
  delay_.start();
  // For example, with a 1 s delay and a 10 s bound, edits every 0.5 s keep pushing the delay back,
  // yet the write comes 10 s after the first.
  if (!bound_.isActive()) bound_.start();
}

// Brings the recovery file in line with the store: removes it when nothing is unsaved, leaves it
// when the text is the same, and otherwise replaces it. Success therefore doesn't always mean that
// a write took place.
Status Autosave::WriteIfChanged() {
  const ScoreEventStore& store = editor_.Store();
  // An empty score has nothing worth offering back.
  if (!IsOn(store.Modified) || store.EventCount() == 0) {
    Discard();
    return {};
  }
  if (!claimed_) claimed_ = files_.Claim();  // the folder may be there now
  if (!claimed_) return claimed_;
  const QByteArray text = WriteScoreText(store);
  // haveFile_ must hold as well, since after Discard there is no file for written_ to describe.
  if (haveFile_ && text == written_) return {};
  const QString& path = files_.OwnPath();
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return Fail(QCoreApplication::translate("Autosave", "cannot create the folder %1").arg(folder));
  const Status written = WriteFileAtomically(path, text);
  // written_ and haveFile_ change only after a successful write, so the same text is tried again
  // after a failure.
  if (!written) return written;
  written_ = text;
  haveFile_ = true;
  return {};
}

// ticking_ turns away a second Tick that arrives while this one is still busy, as could happen if
// the notice below processes events.
void Autosave::Tick() {
  if (ticking_) return;
  ticking_ = true;
  // One write covers all changes so far, so the timer that did not fire is stopped too.
  delay_.stop();
  bound_.stop();
  const Status written = WriteIfChanged();
  // Only the first failure is reported; later ones stay silent, though each Tick still tries to
  // write.
  if (!written && !reported_) {
    reported_ = true;
    const QString where = QDir::toNativeSeparators(files_.OwnPath());
    std::fprintf(stderr, "pentara: cannot write the recovery file %s: %s\n", where.toLocal8Bit().constData(),
                 written.reason().toLocal8Bit().constData());
    std::fflush(stderr);
    platform_.ShowNotice(
        QCoreApplication::translate("Autosave",
                                    "Impossibile scrivere il file di recupero \"%1\": %2. Il lavoro può "
                                    "continuare, ma salva la partitura per non perderla.")
            .arg(where, written.reason()));
  }
  ticking_ = false;
}

// Unlike Tick, it shows no notice: the caller gets the Status and must deal with a failure.
Status Autosave::WriteNow() { return WriteIfChanged(); }

void Autosave::Discard() {
  delay_.stop();
  bound_.stop();
  // Removes only a file this object has written, as haveFile_ records.
  if (haveFile_) QFile::remove(files_.OwnPath());
  haveFile_ = false;
  written_.clear();
}

QString Autosave::Question(const QString& path, const QDateTime& when) const {
  QStringList notes;
  const Result<ScoreReadResult> read = ReadScoreFile(path);
  if (read) {
    for (const ScoreFields& event : read.value().events) {
      // Checked before adding, so three events are listed in full, while a fourth adds just "…".
      if (notes.size() == kNotesNamed) {
        notes << QStringLiteral("…");
        break;
      }
      notes << DescribeEvent(event[0], event[1], event.extras);
    }
  }
  // The date and time in the interface language's own form: the translation
  // names its locale, as Qt's catalogues name their layout direction.
  const QLocale locale(QCoreApplication::translate(
      "Autosave", "it_IT", "the locale (language_COUNTRY) whose form of date and time the recovery question uses"));
  const QString time = locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                       locale.toString(when.time(), QLocale::ShortFormat);
  // Covers both a file without events and one that could not be read.
  if (notes.isEmpty())
    return QCoreApplication::translate("Autosave",
                                       "È stata trovata una partitura non salvata del %1. Vuoi ripristinarla?")
        .arg(time);
  return QCoreApplication::translate("Autosave",
                                     "È stata trovata una partitura non salvata del %1 («%2»). Vuoi ripristinarla?")
      .arg(time, notes.join(QStringLiteral(", ")));
}

// Asks about the orphans one at a time until one is restored. A refusal deletes that file; a yes
// ends the loop, so the remaining ones are neither asked about nor removed here. Returns true only
// if a score was loaded.
bool Autosave::OfferRecovery() {
  for (const RecoveryFiles::Orphan& orphan : files_.TakeOrphans()) {
    if (!platform_.AskYesNo(QString::fromLatin1(Editor::kCaption), Question(orphan.path, orphan.modified), true)) {
      files_.Remove(orphan.path);
      continue;
    }
    const Result<ScoreReadResult> read = ReadScoreFile(orphan.path);
    if (!read) {
      platform_.ShowNotice(QCoreApplication::translate("Autosave", "Impossibile leggere il file di recupero \"%1\": %2")
                               .arg(QDir::toNativeSeparators(orphan.path), read.reason()));
      continue;  // kept for a later start
    }
    // Without the staff picture no score can be shown, so the loop ends with this orphan still on
    // disk.
    if (!editor_.LoadStaffPicture()) break;
    editor_.ShowScore(read.value(), orphan.path, /*asSaved=*/false);
    // Unnamed and unsaved: Save asks for a name, closing asks to save.
    editor_.Store().Modified = kFlagOn;
    // The copy moves into this editor's own file; the old one goes only once
    // that holds it.
    if (WriteIfChanged()) files_.Remove(orphan.path);
    files_.ReleaseOrphans();
    return true;
  }
  files_.ReleaseOrphans();
  return false;
}

}  // namespace pentara
