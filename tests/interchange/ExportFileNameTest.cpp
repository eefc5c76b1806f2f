// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "interchange/ExportFileName.h"

namespace pentara {
namespace {

// Checks the two steps that give an export its file name, using tables of a name, an extension and
// the expected result. SuggestExportFileName swaps the extension of an existing name, and
// ExportFileNameForSave adds one where it is lacking. Both leave an empty name empty.
struct NameCase {
  const char* name;
  const char* extension;
  const char* expected;
};

// Only the last extension of the file name is replaced, so song.v2.tvm becomes song.v2.mid. A name
// without one stays as it is, even when a folder has a dot.
TEST(ExportFileName, SuggestionReplacesTheFileNamesExtension) {
  const NameCase cases[] = {
      {"/home/j.smith/song.tvm", ".mid", "/home/j.smith/song.mid"},
      {"/scores/song.tvm", ".mid", "/scores/song.mid"},
      {"/scores/song.v2.tvm", ".mid", "/scores/song.v2.mid"},
      {"/scores/song", ".mid", "/scores/song"},
      {"/my.scores/song", ".mid", "/my.scores/song"},
      {"song.TVM", ".mid", "song.mid"},
      {"", ".mid", ""},
      {"/scores/song.tvm", ".musicxml", "/scores/song.musicxml"},
      {"/my.scores/song.v2.tvm", ".ly", "/my.scores/song.v2.ly"},
      {"/scores/song.mid", ".tvm", "/scores/song.tvm"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(SuggestExportFileName(QString::fromUtf8(c.name), QString::fromLatin1(c.extension)),
              QString::fromUtf8(c.expected))
        << c.name << " " << c.extension;
  }
}

// The comparison includes the dot and the case: songmid and Song.MID both get .mid added.
TEST(ExportFileName, ExtensionAppendedUnlessTheNameEndsInIt) {
  const NameCase cases[] = {
      {"song", ".mid", "song.mid"},
      {"song.mid", ".mid", "song.mid"},
      {"Song.MID", ".mid", "Song.MID.mid"},
      {"midnight", ".mid", "midnight.mid"},
      {"/x/midi/song", ".mid", "/x/midi/song.mid"},
      {"/x/a.mid/song", ".mid", "/x/a.mid/song.mid"},
      {"songmid", ".mid", "songmid.mid"},
      {"", ".mid", ""},
      {"song.musicxml", ".musicxml", "song.musicxml"},
      {"song.xml", ".musicxml", "song.xml.musicxml"},
      {"song.ly", ".ly", "song.ly"},
      {"/x/holy", ".ly", "/x/holy.ly"},
      {"/x/song.ly.tvm", ".ly", "/x/song.ly.tvm.ly"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(ExportFileNameForSave(QString::fromUtf8(c.name), QString::fromLatin1(c.extension)),
              QString::fromUtf8(c.expected))
        << c.name << " " << c.extension;
  }
}

}  // namespace
}  // namespace pentara
