// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ScoreBuilder.h"
#include "interchange/LilyPondWriter.h"

namespace pentara {
namespace {

TEST(LilyPondWriter, AbsolutePitches) {
  const std::pair<int, const char*> cases[] = {
      {1, "f"},    {2, "fis"},  {7, "b"},    {8, "c'"},     {9, "cis'"},  {12, "e'"},     {14, "fis'"}, {19, "b'"},
      {20, "c''"}, {24, "e''"}, {25, "f''"}, {30, "ais''"}, {32, "c'''"}, {35, "dis'''"}, {36, "e'''"},
  };
  for (const auto& [key, pitch] : cases)
    EXPECT_EQ(LilyPondPitch(SpellKey(key, UnspelledAlter(key))), QLatin1String(pitch)) << key;
}

TEST(LilyPondWriter, FileLayout) {
  ScoreEventStore store;
  // Quarter F#4, quarter rest, whole C4 across the barline, dotted rest to fill.
  test_scores::Fill(store, {{14, 2}, {0, 2}, {8, 4}, {36, 0}});
  const QString ly = QString::fromUtf8(WriteLilyPond(store, QStringLiteral("my \"song\"\\.tvm")));
  EXPECT_TRUE(ly.startsWith(QLatin1String("\\version \"2.24.0\"\n")));
  EXPECT_TRUE(ly.contains(QLatin1String("title = \"my \\\"song\\\"\\\\.tvm\"")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\clef treble")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\time 4/4")));
  EXPECT_TRUE(ly.contains(QLatin1String("  fis'4 r4 c'2~ |\n  c'2 e'''16 r16 r4. |\n")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\layout { }")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\midi { \\tempo 8 = 375 }")));
}

TEST(LilyPondWriter, DottedPiecesAndEmptyScore) {
  ScoreEventStore store;
  test_scores::Fill(store, {{0, 0}, {20, 4}});
  const QString ly = QString::fromUtf8(WriteLilyPond(store, QString()));
  EXPECT_TRUE(ly.contains(QLatin1String("  r16 c''8.~ c''2.~ |\n  c''16 ")));
  EXPECT_FALSE(ly.contains(QLatin1String("title")));
  store.ClearEvents();
  EXPECT_TRUE(QString::fromUtf8(WriteLilyPond(store, QString())).contains(QLatin1String("  r1 |\n")));
}

}  // namespace
}  // namespace pentara
