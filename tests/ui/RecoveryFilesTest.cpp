// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "app/RecoveryFiles.h"

namespace pentara {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// An editor that claims its file, writes it and dies without cleaning up.
QString KilledEditor(const QString& folder, const QByteArray& score) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    RecoveryFiles files(folder);
    if (!files.Claim().ok()) ::_exit(1);
    if (!score.isEmpty()) {  // an empty score: it died before its first write
      QFile f(files.OwnPath());
      if (!f.open(QIODevice::WriteOnly)) ::_exit(1);
      f.write(score);
      f.close();
    }
    const QByteArray path = files.OwnPath().toUtf8();
    (void)!::write(pipeFds[1], path.constData(), static_cast<size_t>(path.size()));
    ::_exit(0);  // no destructor runs: the lock file stays, its process gone
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return n > 0 ? QString::fromUtf8(buffer, static_cast<int>(n)) : QString();
}

TEST(RecoveryFiles, EachEditorHasItsOwnAndOnlyTheGoneAreOffered) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RecoveryFiles running(dir.path());
  ASSERT_TRUE(running.Claim().ok());
  Write(running.OwnPath(), "8*2*0*12*15*2\r\n");

  const QString older = KilledEditor(dir.path(), "10*2*0*9*15*2\r\n");
  ASSERT_FALSE(older.isEmpty());
  QThread::msleep(20);  // distinct modification times
  const QString newer = KilledEditor(dir.path(), "12*2*0*6*15*2\r\n");
  ASSERT_FALSE(newer.isEmpty());
  EXPECT_NE(older, newer);

  RecoveryFiles starting(dir.path());
  ASSERT_TRUE(starting.Claim().ok());
  EXPECT_NE(starting.OwnPath(), running.OwnPath());
  const std::vector<RecoveryFiles::Orphan> orphans = starting.TakeOrphans();
  ASSERT_EQ(orphans.size(), 2u) << "the running editor's file is not offered";
  EXPECT_EQ(orphans[0].path, newer) << "newest first";
  EXPECT_EQ(orphans[1].path, older);

  // A third editor starting meanwhile sees none of them: they are taken.
  RecoveryFiles third(dir.path());
  ASSERT_TRUE(third.Claim().ok());
  EXPECT_TRUE(third.TakeOrphans().empty());

  // Only a taken orphan is removed; the running editor's file never.
  starting.Remove(older);
  starting.Remove(running.OwnPath());
  EXPECT_FALSE(QFile::exists(older));
  EXPECT_TRUE(QFile::exists(running.OwnPath()));
  starting.ReleaseOrphans();
  const std::vector<RecoveryFiles::Orphan> left = third.TakeOrphans();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].path, newer);
}

// Lock files never pile up: an editor that ends gives its lock up, and a lock
// left by one that died before its first write is cleared by the next start.
TEST(RecoveryFiles, NoLockFileOutlivesItsEditor) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto lockFiles = [&] { return QDir(dir.path()).entryList({QStringLiteral("*.lock")}, QDir::Files); };

  RecoveryFiles running(dir.path());
  ASSERT_TRUE(running.Claim().ok());  // no file of its own yet, only the lock
  const QString died = KilledEditor(dir.path(), QByteArray());
  ASSERT_FALSE(died.isEmpty());
  const QString kept = KilledEditor(dir.path(), "10*2*0*9*15*2\r\n");
  ASSERT_EQ(lockFiles().size(), 3);

  {
    RecoveryFiles starting(dir.path());
    ASSERT_TRUE(starting.Claim().ok());
    const std::vector<RecoveryFiles::Orphan> orphans = starting.TakeOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].path, kept);
    EXPECT_FALSE(QFile::exists(died + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(running.OwnPath() + QStringLiteral(".lock"))) << "its editor still runs";
    starting.ReleaseAll();
    EXPECT_FALSE(QFile::exists(starting.OwnPath() + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(kept)) << "a released orphan stays for a later start";
  }
  running.ReleaseAll();
  EXPECT_EQ(lockFiles(), QStringList{}) << "the kept orphan's lock went with its release";
}

}  // namespace
}  // namespace pentara
