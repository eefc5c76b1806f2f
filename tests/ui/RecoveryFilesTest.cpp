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
    QFile f(files.OwnPath());
    if (!f.open(QIODevice::WriteOnly)) ::_exit(1);
    f.write(score);
    f.close();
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

}  // namespace
}  // namespace pentara
