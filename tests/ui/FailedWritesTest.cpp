// SPDX-License-Identifier: GPL-3.0-or-later
// Every write of the editor under a file-size limit (as `ulimit -f`): Save, the
// exports and the recovery copy each fail with the system's reason, report no
// success, and leave the old file byte for byte as it was, with no temporary
// file beside it. Each write runs in a child process, where the limit holds.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "app/Autosave.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

constexpr rlim_t kLimit = 1024;

class FailedWrites : public EditorFileTest {
 protected:
  // Runs `write` in a child under the limit; true when the child found that the
  // write reported its failure with the reason of the limit.
  static bool FailsUnderTheLimit(const std::function<bool()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
      const rlimit limit{kLimit, kLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::_exit(write() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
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
    const bool failed = FailsUnderTheLimit([&] {
      (editor.get()->*c.command)();
      // Nothing reported as done: the score stays modified after a failed Save.
      return SaidTheReason() && editor->Store().Modified == -1;
    });
    EXPECT_TRUE(failed) << "no failure with the reason of the limit";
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
  const bool failed = FailsUnderTheLimit([&] {
    const Status written = autosave.WriteNow();
    return !written && written.reason().contains(QString::fromLocal8Bit(std::strerror(EFBIG)));
  });
  EXPECT_TRUE(failed);
  EXPECT_EQ(Read(autosave.RecoveryPath()), kept);
  EXPECT_EQ(QDir(Path("data")).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList{});
}

}  // namespace
}  // namespace pentara::testing
