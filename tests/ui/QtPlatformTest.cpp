// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform: filters and texts as Qt wants them, pictures, the yield, and
// the file dialogs as the user gets them.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "qtplatform/QtPlatform.h"

namespace pentara {
namespace {

TEST(QtPlatform, FiltersAndLineBreaksTakeQtForms) {
  const std::pair<const char*, const char*> filters[] = {
      {"Music File (*.tvm)|*.tvm", "Music File (*.tvm)"},
      {"Music File (*.mid)|*.mid", "Music File (*.mid)"},
      {"Testo|*.txt;*.log", "Testo (*.txt *.log)"},
      {"Music File (*.tvm)|*.tvm|Tutti|*.*", "Music File (*.tvm);;Tutti (*.*)"},
  };
  for (const auto& [vb, qt] : filters) EXPECT_EQ(QtNameFilter(QString::fromLatin1(vb)), qt) << vb;
  EXPECT_EQ(PlainLineBreaks("a\n\r\n\rb\n\rc\r\nd\re"), "a\n\nb\nc\nd\ne");
}

TEST(QtPlatform, LoadsPicturesAsRgbOrSaysWhichFileFailed) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.bmp");
  QImage picture(5, 7, QImage::Format_Indexed8);
  picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  picture.fill(1);
  ASSERT_TRUE(picture.save(good, "BMP"));
  const QString garbage = dir.filePath("garbage.bmp");
  QFile f(garbage);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  f.close();

  const QImage loaded = LoadPictureFile(good).value();
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded.size(), QSize(5, 7));
  EXPECT_EQ(loaded.pixel(2, 3), qRgb(255, 255, 255));
  for (const QString& bad : {dir.filePath("missing.gif"), garbage, dir.path()}) {
    const Result<QImage> failed = LoadPictureFile(bad);
    const QString error = failed.reason();
    EXPECT_TRUE(!failed.ok()) << bad.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(bad))) << error.toStdString();
  }
}

TEST(QtPlatform, YieldRunsWhatIsPendingAndTheWaitRunsNothing) {
  QtPlatform platform;
  QObject receiver;
  int runs = 0;
  QMetaObject::invokeMethod(
      &receiver, [&] { ++runs; }, Qt::QueuedConnection);
  platform.WaitMs(5);
  EXPECT_EQ(runs, 0);
  platform.YieldToEvents();
  EXPECT_EQ(runs, 1);
  // A handler run by the yield may yield again, nested.
  QMetaObject::invokeMethod(
      &receiver,
      [&] {
        QMetaObject::invokeMethod(
            &receiver, [&] { runs += 10; }, Qt::QueuedConnection);
        platform.YieldToEvents();
      },
      Qt::QueuedConnection);
  platform.YieldToEvents();
  EXPECT_EQ(runs, 11);
}

TEST(QtPlatform, NoticeShowsItsDetailAsInformativeText) {
  QtPlatform platform;
  struct Seen {
    QString text, informative;
    bool found = false;
  } seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    seen = {box->text(), box->informativeText(), true};
    box->accept();
  });
  platform.ShowNotice("Couldn't open midi out, rc = 2", "Reason: no driver.\nWhat to do: start one.");
  ASSERT_TRUE(seen.found) << "no message box";
  EXPECT_EQ(seen.text, "Couldn't open midi out, rc = 2");
  EXPECT_EQ(seen.informative, "Reason: no driver.\nWhat to do: start one.");
}

// Runs inspect on the file dialog once it is open, then accepts it with the
// given name typed in (or cancels it when the name is empty).
void OnFileDialog(std::function<void(QFileDialog*)> inspect, QString typed) {
  QTimer::singleShot(0, [inspect, typed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no file dialog";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    inspect(dialog);
    if (typed.isEmpty()) {
      dialog->reject();
      return;
    }
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(QtPlatform, SaveDialogKeepsTheNameAsTypedAndDoesNotAskBeforeReplacing) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("song"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  QtPlatform platform;
  const FileDialogRequest request{"Music File (*.tvm)|*.tvm", dir.path(), QString()};

  OnFileDialog(
      [&](QFileDialog* d) {
        EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(d->defaultSuffix().isEmpty());
        EXPECT_EQ(d->nameFilters(), QStringList{"Music File (*.tvm)"});
        EXPECT_EQ(QDir(d->directory()), QDir(dir.path()));
      },
      "song");
  const std::optional<QString> chosen = platform.ChooseSaveFile(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir::cleanPath(*chosen), QDir::cleanPath(dir.filePath("song")));

  OnFileDialog([](QFileDialog*) {}, QString());
  EXPECT_FALSE(platform.ChooseSaveFile(request).has_value());
}

TEST(QtPlatform, OpenDialogStartsAtTheNameChosenLast) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("scores"));
  const QString last = QDir(dir.filePath("scores")).filePath("tune.tvm");
  QFile file(last);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QtPlatform platform;
  OnFileDialog(
      [&](QFileDialog* d) {
        EXPECT_EQ(QDir(d->directory()), QDir(dir.filePath("scores")));
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
      },
      "tune.tvm");
  const std::optional<QString> chosen = platform.ChooseOpenFile({"Music File (*.tvm)|*.tvm", dir.path(), last});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir::cleanPath(*chosen), QDir::cleanPath(last));
}

// Every kind of modal dialog runs the hook before it opens (the editor silences
// its sounding note there); the hook sees no dialog open yet.
TEST(QtPlatform, EveryModalDialogRunsTheHookFirst) {
  QtPlatform platform;
  QStringList calls;
  platform.beforeModal = [&] {
    calls << (QApplication::activeModalWidget() ? QStringLiteral("late") : QStringLiteral("before"));
  };
  const auto closeDialog = [] {
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
  };
  closeDialog();
  platform.AskYesNo(QStringLiteral("Pentara"), QStringLiteral("?"), true);
  closeDialog();
  platform.ShowNotice(QStringLiteral("!"));
  OnFileDialog([](QFileDialog*) {}, QString());
  platform.ChooseOpenFile({});
  OnFileDialog([](QFileDialog*) {}, QString());
  platform.ChooseSaveFile({});
  platform.SetUnattended(true);  // no dialog opens, the hook still runs
  platform.AskYesNo(QStringLiteral("Pentara"), QStringLiteral("?"), true);
  platform.ShowNotice(QStringLiteral("!"));
  EXPECT_EQ(calls, QStringList(6, QStringLiteral("before")));
}

}  // namespace
}  // namespace pentara

namespace pentara {
namespace {

int SchedulingClass() {
  int policy = SCHED_OTHER;
  sched_param param{};
  pthread_getschedparam(pthread_self(), &policy, &param);
  return policy;
}

// A playback's waits run in the real-time class where the system allows it;
// window events never do, and the class ends with the playback.
TEST(QtPlatform, TimingCriticalStretchesLeaveTheRealTimeClassForEveryYield) {
  RealTimeClass probe;
  if (!probe.Enter()) GTEST_SKIP() << "this user may not use the real-time class";
  probe.Leave();
  QtPlatform platform;
  platform.SetTimingCritical(true);
  EXPECT_EQ(SchedulingClass(), SCHED_FIFO);
  int duringYield = -1;
  QTimer::singleShot(0, [&] { duringYield = SchedulingClass(); });
  platform.YieldToEvents();
  EXPECT_EQ(duringYield, SCHED_OTHER);
  EXPECT_EQ(SchedulingClass(), SCHED_FIFO);
  platform.SetTimingCritical(false);
  EXPECT_EQ(SchedulingClass(), SCHED_OTHER);
}

}  // namespace
}  // namespace pentara
