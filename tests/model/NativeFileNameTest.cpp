// SPDX-License-Identifier: GPL-3.0-or-later
// File names that are not valid UTF-8 survive the program byte for byte: decoded
// to a QString, written through the file writer, listed in their folder.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "model/AtomicFileWriter.h"
#include "model/NativeFileName.h"

namespace pentara {
namespace {

// The names in a folder as the system lists them.
std::set<QByteArray> ListedBytes(const QString& folder) {
  std::set<QByteArray> names;
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.insert(name);
  }
  ::closedir(dir);
  return names;
}

TEST(NativeFileName, EveryNameComesBackAsItsBytes) {
  const QByteArray names[] = {
      "song.tvm",
      "caf\xc3\xa9.mid",        // UTF-8: decoded as usual
      "caf\xe9.mid",            // Latin-1
      "\xff\xfe",               // no valid byte at all
      "a\xc3.mid",              // a sequence cut short
      "\xed\xa0\x80.mid",       // an encoded surrogate, invalid in UTF-8
      "\xc0\xaf.mid",           // an overlong "/"
      "dir\xe9/\xe8t\xe9.png",  // in the folder part too
  };
  for (const QByteArray& bytes : names) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    const QString name = FileNameFromNative(bytes);
    EXPECT_EQ(NativeFileName(name), bytes);
    EXPECT_EQ(HoldsKeptBytes(name), QFile::encodeName(QFile::decodeName(bytes)) != bytes);
  }
  EXPECT_EQ(FileNameFromNative("caf\xc3\xa9.mid"), QString::fromUtf8("café.mid"));
  EXPECT_FALSE(FileNameFromNative("caf\xe9.mid").contains(QChar(0xFFFD)));
}

TEST(NativeFileName, TheWriterMakesAndReplacesExactlyThatName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xe9.mid";
  const QString name = FileNameFromNative(bytes);
  for (const QByteArray& content : {QByteArray("first"), QByteArray("second")}) {
    const Status written = WriteFileAtomically(name, content);
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();
    EXPECT_EQ(ListedBytes(dir.path()), std::set<QByteArray>{"caf\xe9.mid"});
  }
  // Through /proc/self/fd, as an argument naming an existing file arrives, the
  // write replaces the file itself under its own name.
  const int fd = ::open(bytes.constData(), O_PATH | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(WriteFileAtomically(QStringLiteral("/proc/self/fd/%1").arg(fd), "third").ok());
  ::close(fd);
  EXPECT_EQ(ListedBytes(dir.path()), std::set<QByteArray>{"caf\xe9.mid"});
  std::FILE* raw = std::fopen(bytes.constData(), "rb");
  ASSERT_NE(raw, nullptr);
  char read[16] = {};
  EXPECT_EQ(std::fread(read, 1, sizeof read, raw), 5u);
  std::fclose(raw);
  EXPECT_EQ(QByteArray(read), "third");
  ::unlink(bytes.constData());  // a name QTemporaryDir could not remove
}

}  // namespace
}  // namespace pentara
