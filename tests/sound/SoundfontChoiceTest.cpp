// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "sound/SoundfontChoice.h"

namespace pentara {
namespace {

// The folder of a machine: what is at the preferred place decides, the fallback
// is never looked at, and --soundfont wins over both.
TEST(SoundfontChoiceTest, PrefersAnInstalledFileAndYieldsToTheRequestedOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString good = dir.filePath("FluidR3_GM.sf2");
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Four bytes are enough for the file to count as installed.
  file.write("RIFF");
  file.close();
  // A folder with a soundfont's name: existing is not enough, it has to be a file.
  const QString folder = dir.filePath("folder.sf2");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString dangling = dir.filePath("dangling.sf2");
  // The target is never created, so the link itself is there but leads nowhere.
  ASSERT_TRUE(QFile::link(dir.filePath("gone.sf2"), dangling));
  // Not even its folder exists, yet the cases expect this path back unchanged.
  const QString fallback = dir.filePath("missing-too/TimGM6mb.sf2");

  struct {
    const char* what;
    QString requested, preferred, expected;
  } const cases[] = {
      {"installed", "", good, good},
      {"not installed", "", dir.filePath("absent.sf2"), fallback},
      {"a folder", "", folder, fallback},
      {"a dangling link", "", dangling, fallback},
      {"no preferred place", "", "", fallback},
      {"requested beats installed", "/my/own.sf2", good, "/my/own.sf2"},
      {"requested, even missing", dir.filePath("nope.sf2"), dir.filePath("absent.sf2"), dir.filePath("nope.sf2")},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseSoundfont(c.requested, {c.preferred, fallback}), c.expected) << c.what;
}

// The result depends on the machine, so the test looks at the disk itself and expects the matching
// path. It passes with or without the package, but each run exercises only one of the two
// branches.
TEST(SoundfontChoiceTest, OnThisMachineFluidR3OnlyWhenItsPackageIsThere) {
  const QString chosen = ChooseSoundfont({});
  if (QFile::exists(kFluidR3Soundfont))
    EXPECT_EQ(chosen, kFluidR3Soundfont);
  else
    EXPECT_EQ(chosen, PENTARA_SOUNDFONT);
}

}  // namespace
}  // namespace pentara
