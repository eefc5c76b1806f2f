// SPDX-License-Identifier: GPL-3.0-or-later
// Every write of the editor under a file-size limit (as `ulimit -f`): Save, the
// exports and the recovery copy each fail with the system's reason, report no
// success, and leave the old file byte for byte as it was, with no temporary
// file beside it. The limit is this process's soft one, for one write at a time.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "app/Autosave.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

constexpr rlim_t kLimit = 1024;

// While it lives, writes past kLimit bytes fail with EFBIG, as under `ulimit -f`.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    const rlimit limit{kLimit, old_.rlim_max};
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
  bool ok_ = false;
};

class FailedWrites : public EditorFileTest {
 protected:
  bool SaidTheReason() const {
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    return platform.notices.size() == 1 && platform.notices[0].contains(reason);
  }
  QStringList Temporaries() const {
    return QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
  }
};

TEST_F(FailedWrites, EveryWriteOfTheEditorKeepsTheOldFileWhole) {
  // Enough notes that every file of them is larger than the limit.
  for (int i = 0; i < 600; ++i) editor->PressKey(8 + i % 20);
  struct Case {
    const char* file;
    void (Editor::*command)();
  };
  const Case cases[] = {
      {"song.tvm", &Editor::SaveCommand},         {"song.mid", &Editor::ExportMidi},
      {"song.musicxml", &Editor::ExportMusicXml}, {"song.ly", &Editor::ExportLilyPond},
      {"song.pdf", &Editor::ExportPdf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = Path(c.file);
    const QByteArray old = QByteArray("old ") + c.file;
    Write(path, old);
    platform = FakePlatform{};
    platform.saveFiles = {path};
    platform.answers = {true};  // replace the existing file
    {
      const FileSizeLimit limit;
      ASSERT_TRUE(limit.Ok());
      (editor.get()->*c.command)();
    }
    EXPECT_TRUE(SaidTheReason()) << platform.notices.join('|').toStdString();
    // Nothing reported as done: the score stays modified after a failed Save.
    EXPECT_EQ(editor->Store().Modified, -1);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Temporaries(), QStringList{});
  }
}

TEST_F(FailedWrites, TheRecoveryCopyKeepsItsLastWholeVersion) {
  Autosave autosave(*editor, platform, Path("data"));
  editor->PressKey(8);
  ASSERT_TRUE(autosave.WriteNow());
  const QByteArray kept = Read(autosave.RecoveryPath());
  for (int i = 0; i < 600; ++i) editor->PressKey(8 + i % 20);
  Status written;
  {
    const FileSizeLimit limit;
    ASSERT_TRUE(limit.Ok());
    written = autosave.WriteNow();
  }
  EXPECT_FALSE(written.ok());
  EXPECT_TRUE(written.reason().contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
      << written.reason().toStdString();
  EXPECT_EQ(Read(autosave.RecoveryPath()), kept);
  EXPECT_EQ(QDir(Path("data")).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList{});
}

}  // namespace
}  // namespace pentara::testing
