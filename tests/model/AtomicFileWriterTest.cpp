// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file: through a temporary file renamed over the old one; where the
// folder takes no new file, nothing is written and the old file stays whole.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include "model/AtomicFileWriter.h"

namespace pentara {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

ino_t Inode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

TEST(AtomicFileWriter, ReplacesTheOldFileWholeThroughATemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("song.tvm");
  WriteBytes(path, QByteArray(1000, 'o'));
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  const ino_t oldInode = Inode(path);
  // A reader that has the old file open keeps reading the old bytes whole: the new
  // ones went into another file, which took the old one's name.
  QFile reader(path);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

  const QByteArray fresh = "1*2*0*24*15*2\r\n";
  const Status written = WriteFileAtomically(path, fresh);
  ASSERT_TRUE(written.ok()) << written.reason().toStdString();
  EXPECT_EQ(ReadAll(path), fresh);
  EXPECT_EQ(reader.readAll(), QByteArray(1000, 'o'));
  EXPECT_NE(Inode(path), oldInode);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the old file's mode is kept";
  EXPECT_EQ(Entries(dir.path()), QStringList{"song.tvm"}) << "no temporary file left";

  // A new file, an empty one, and a file written through a symbolic link (the
  // link stays a link, its target gets the bytes).
  const QString fresh2 = dir.filePath("new.mid");
  ASSERT_TRUE(WriteFileAtomically(fresh2, "MThd").ok());
  EXPECT_EQ(ReadAll(fresh2), "MThd");
  ASSERT_TRUE(WriteFileAtomically(fresh2, QByteArray()).ok());
  EXPECT_EQ(QFileInfo(fresh2).size(), 0);
  const QString link = dir.filePath("link.tvm");
  ASSERT_TRUE(QFile::link(path, link));
  ASSERT_TRUE(WriteFileAtomically(link, "through the link").ok());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadAll(path), "through the link");
  EXPECT_EQ(Entries(dir.path()), (QStringList{"link.tvm", "new.mid", "song.tvm"}));
}

TEST(AtomicFileWriter, FailuresGiveTheSystemsReasonAndLeaveNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  struct Case {
    QString path;
    int code;
  };
  const Case cases[] = {
      {dir.filePath("missing/song.tvm"), ENOENT},
      {dir.filePath("folder"), EISDIR},
      {QString(), ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const Status written = WriteFileAtomically(c.path, "bytes");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.code(), c.code);
    EXPECT_FALSE(written.reason().isEmpty());
  }
  EXPECT_EQ(WriteFileAtomically(dir.filePath("missing/song.tvm"), "x").reason(),
            QString::fromLocal8Bit(std::strerror(ENOENT)));
  EXPECT_EQ(Entries(dir.path()), QStringList{"folder"});
  EXPECT_TRUE(Entries(dir.filePath("folder")).isEmpty());
}

// Runs body as a user who is not root: in a child process that gives up root
// (to "nobody") when the tests run as root. The child's exit status is body's
// number of failed checks; 125 when root could not be given up.
constexpr int kCannotDropRoot = 125;
int RunAsUser(uid_t uid, gid_t gid, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
      ::_exit(kCannotDropRoot);
    if (::geteuid() == 0) ::_exit(kCannotDropRoot);
    ::_exit(body());
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AtomicFileWriter, AFolderThatTakesNoNewFileKeepsEveryOldFileWhole) {
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (uid == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "running as root and there is no user nobody to drop to";
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
  }
  QTemporaryDir dir;
  // The user may enter the folder and write the file in it, but not add a file.
  const QString folder = dir.filePath("scores");
  ASSERT_TRUE(QDir(dir.path()).mkdir("scores"));
  const QString song = QDir(folder).filePath("song.tvm");
  const QString locked = QDir(folder).filePath("locked.tvm");
  WriteBytes(song, QByteArray(500, 'o'));
  WriteBytes(locked, "old");
  const auto own = [&](const QString& path, mode_t mode) {
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), uid, gid) == 0 && ::chmod(native.constData(), mode) == 0;
  };
  ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
  ASSERT_TRUE(own(song, 0644));
  ASSERT_TRUE(own(locked, 0444));
  // The folder belongs to root when root runs the tests, else to the user: either
  // way 0555 refuses new files to the user.
  ASSERT_TRUE(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

  const QByteArray fresh = "1*2*0*24*15*2\r\n";
  const int failed = RunAsUser(uid, gid, [&] {
    int failures = 0;
    // Even the file the user may write is not opened for writing: a write cut
    // short there would destroy it. It stays as it was, and the reason is given.
    const Status saved = WriteFileAtomically(song, fresh);
    if (saved.ok() || saved.reason() != QString::fromLocal8Bit(std::strerror(EACCES))) {
      std::fprintf(stderr, "saving over song.tvm was not refused: %s\n", qPrintable(saved.reason()));
      ++failures;
    }
    if (ReadAll(song) != QByteArray(500, 'o')) ++failures;
    // A new file cannot be made there, and a file the user may not write stays
    // as it was; both say why.
    const Status created = WriteFileAtomically(QDir(folder).filePath("new.tvm"), fresh);
    if (created.ok() || created.reason() != QString::fromLocal8Bit(std::strerror(EACCES))) ++failures;
    const Status refused = WriteFileAtomically(locked, fresh);
    if (refused.ok() || refused.reason() != QString::fromLocal8Bit(std::strerror(EACCES))) ++failures;
    if (ReadAll(locked) != "old") ++failures;
    return failures;
  });
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  if (failed == kCannotDropRoot) GTEST_SKIP() << "running as root and root could not be given up (setuid refused)";
  EXPECT_EQ(failed, 0) << "checks failed as the user (details on standard error)";
  EXPECT_EQ(ReadAll(song), QByteArray(500, 'o'));
  EXPECT_EQ(ReadAll(locked), "old");
  EXPECT_EQ(Entries(folder), (QStringList{"locked.tvm", "song.tvm"})) << "no temporary file left";
}

TEST(AtomicFileWriter, AFileSizeLimitLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("song.tvm");
  const QByteArray old(10000, 'o');
  WriteBytes(path, old);
  // In a child, as `ulimit -f 8` does: writes past 8 KB fail with EFBIG.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Status written = WriteFileAtomically(path, QByteArray(20000, 'n'));
    ::_exit(!written.ok() && written.code() == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail with EFBIG";
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Entries(dir.path()), QStringList{"song.tvm"}) << "no temporary file left";
}

TEST(AtomicFileWriter, AFileSetIsReplacedWholeOrNotAtAll) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString a = dir.filePath("out.png"), b = dir.filePath("out-2.png");
  WriteBytes(a, "old 1");
  WriteBytes(b, "old 2");
  // The last file cannot be made (its folder is missing): neither old file changes.
  const Status failed = WriteFilesAtomically({{a, "new 1"}, {b, "new 2"}, {dir.filePath("missing/out-3.png"), "3"}});
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.code(), ENOENT);
  EXPECT_EQ(ReadAll(a), "old 1");
  EXPECT_EQ(ReadAll(b), "old 2");
  EXPECT_EQ(Entries(dir.path()), (QStringList{"out-2.png", "out.png"})) << "no temporary file left";
  ASSERT_TRUE(WriteFilesAtomically({{a, "new 1"}, {b, "new 2"}}).ok());
  EXPECT_EQ(ReadAll(a), "new 1");
  EXPECT_EQ(ReadAll(b), "new 2");
}

}  // namespace
}  // namespace pentara
