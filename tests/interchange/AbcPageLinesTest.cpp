// SPDX-License-Identifier: GPL-3.0-or-later
// The ABC body has one line per staff of the page: each line holds exactly the
// events the page draws on one staff, and the lines stay valid ABC for the
// outside readers where ties, slurs, triplets and grace notes cross a line end.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "interchange/AbcReader.h"
#include "interchange/AbcWriter.h"
#include "model/EventSequence.h"
#include "model/ScoreFile.h"
#include "render/LyricRoom.h"
#include "render/RenderTestRig.h"
#include "render/ScoreDrawing.h"
#include "render/StaffLines.h"

namespace pentara {
namespace {

using testing::PageRig;

// The staff of every event as the page draws it: a new one wherever the band changes.
std::vector<int> PageStaves(const ScoreProperties& properties, const std::vector<ScoreFields>& events) {
  PageRig rig;
  rig.store.Properties = properties;
  GlyphCache cache(&testing::LoadDataPicture);
  EXPECT_EQ(DrawScoreEvents(rig.page, rig.store, rig.entry, rig.glyphs, events, cache),
            static_cast<int>(events.size()));
  std::vector<int> staves;
  for (int i = 1; i <= rig.store.EventCount(); ++i) {
    const int top = rig.store[i].EventLineTop;
    staves.push_back(i == 1 ? 0 : staves.back() + (top != rig.store[i - 1].EventLineTop ? 1 : 0));
  }
  return staves;
}

// The ABC line of every event: its staff, except that a group of grace notes
// the end of a staff divides stays whole on the line of its first note (ABC
// readers take no group across a line end).
std::vector<int> AbcLines(std::vector<int> staves, const std::vector<ScoreFields>& events) {
  for (size_t k = 1; k < events.size(); ++k)
    if (events[k].extras.grace && events[k - 1].extras.grace) staves[k] = staves[k - 1];
  return staves;
}

// The music lines of the body (after K:, lyrics left out).
std::vector<std::string> BodyLines(const std::string& abc) {
  std::vector<std::string> lines;
  bool body = false;
  size_t from = 0;
  while (from < abc.size()) {
    const size_t end = abc.find('\n', from);
    const std::string line = abc.substr(from, end - from);
    from = end == std::string::npos ? abc.size() : end + 1;
    if (body && line.rfind("w:", 0) != 0) lines.push_back(line);
    if (line.rfind("K:", 0) == 0) body = true;
  }
  return lines;
}

// The notes and rests of one body line (grace notes included): every event is
// one letter outside chord symbols and decorations.
int EventsOnLine(const std::string& line) {
  int count = 0;
  char closing = 0;
  for (const char c : line) {
    if (closing != 0) {
      if (c == closing) closing = 0;
      continue;
    }
    if (c == '"' || c == '!') {
      closing = c;
    } else if ((c >= 'A' && c <= 'G') || (c >= 'a' && c <= 'g') || c == 'z') {
      ++count;
    }
  }
  return count;
}

// Where a program is installed, it reads the file with no error.
void ExpectReadBy(const QString& program, const QStringList& arguments, const std::string& what) {
  if (QStandardPaths::findExecutable(program).isEmpty()) return;
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, arguments);
  ASSERT_TRUE(p.waitForFinished(60000)) << what;
  const QString output = QString::fromLocal8Bit(p.readAll());
  EXPECT_EQ(p.exitCode(), 0) << what << ": " << program.toStdString() << "\n" << output.toStdString();
  EXPECT_FALSE(output.contains(QStringLiteral("error"), Qt::CaseInsensitive))
      << what << ": " << program.toStdString() << "\n"
      << output.toStdString();
}

ScoreFields Note(int key, int duration, void (*mark)(EventExtras&) = nullptr) {
  ScoreFields f = NoteFields(key, duration);
  if (mark) mark(f.extras);
  return f;
}

struct Case {
  const char* what;
  ScoreProperties properties;
  std::vector<ScoreFields> events;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  {
    Case c{"no metre", NewScoreProperties(), {}};
    c.properties.metre = {};
    for (int i = 0; i < 70; ++i) c.events.push_back(i % 9 == 4 ? RestFields(2) : Note(8 + i % 12, i % 3 + 1));
    cases.push_back(c);
  }
  {
    Case c{"4/4 with a pickup, sharps and a title", NewScoreProperties(), {}};
    c.properties.title = "Levare";
    c.properties.keyFifths = 3;
    c.properties.pickup = Fraction(1, 4);
    for (int i = 0; i < 90; ++i) c.events.push_back(Note(1 + (i * 7) % 30, i == 0 ? 2 : 1));
    cases.push_back(c);
  }
  {
    // Whole notes tied bar to bar, so that ties cross the staff ends; a slur
    // and a triplet run across them too.
    Case c{"long notes tied across the wraps", NewScoreProperties(), {}};
    c.properties.keyFifths = -2;
    for (int i = 0; i < 60; ++i) {
      ScoreFields f = Note(12 + (i / 3) % 5, 4);
      f.extras.tieToNext = i % 3 != 2;
      f.extras.slurStart = i % 7 == 0;
      f.extras.slurEnd = i % 7 == 5;
      c.events.push_back(f);
    }
    for (int i = 0; i < 60; ++i) c.events.push_back(Note(15 + i % 4, 1, [](EventExtras& x) { x.tuplet = 3; }));
    cases.push_back(c);
  }
  {
    // Wide syllables take room on the staff; chord symbols only room above it.
    Case c{"lyrics and chord symbols", NewScoreProperties(), {}};
    c.properties.metre = {3, 4};
    for (int i = 0; i < 60; ++i) {
      ScoreFields f = Note(10 + i % 6, 2);
      if (i % 2 == 0) f.extras.lyric = i % 4 == 0 ? "straordinaria" : "la";
      if (i % 5 == 0) f.extras.chord = "Am7";
      c.events.push_back(f);
    }
    cases.push_back(c);
  }
  {
    // Grace notes and repeat signs at the ends of staves, endings across them.
    Case c{"repeats, endings and grace notes", NewScoreProperties(), {}};
    c.properties.metre = {2, 4};
    for (int i = 0; i < 120; ++i) {
      ScoreFields f = Note(14 + (i * 5) % 9, 1);
      f.extras.grace = i % 6 == 2 || i % 6 == 3;
      f.extras.repeatStart = i % 24 == 10;
      f.extras.repeatEnd = i % 24 == 19;
      f.extras.ending = static_cast<int8_t>(i % 24 >= 14 && i % 24 <= 19 ? 1 : i % 24 >= 20 ? 2 : 0);
      c.events.push_back(f);
    }
    cases.push_back(c);
  }
  return cases;
}

TEST(AbcPageLines, EveryBodyLineHoldsTheEventsOfOneStaffOfThePage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : Cases()) {
    const std::vector<int> page = PageStaves(c.properties, c.events);
    ASSERT_EQ(page.size(), c.events.size()) << c.what;
    EXPECT_GE(page.back(), 2) << c.what << ": the case wraps more than once";
    // The layout function the export asks gives the page's staves.
    LyricRoom lyrics;
    EXPECT_EQ(StaffOfEvents(EventSequence(c.events), c.properties, &lyrics), page) << c.what;

    const std::string abc = WriteAbc(c.events, c.properties).toStdString();
    const std::vector<std::string> lines = BodyLines(abc);
    ASSERT_EQ(static_cast<int>(lines.size()), page.back() + 1) << c.what << "\n" << abc;
    const std::vector<int> expected = AbcLines(page, c.events);
    for (size_t line = 0; line < lines.size(); ++line) {
      const auto onStaff = std::count(expected.begin(), expected.end(), static_cast<int>(line));
      EXPECT_EQ(EventsOnLine(lines[line]), onStaff) << c.what << ": line " << line + 1 << "\n" << abc;
    }
    // It reads back as the score, and the outside readers take it.
    const Result<ImportedAbc> back = ImportAbc(QByteArray::fromStdString(abc));
    ASSERT_TRUE(back) << c.what << ": " << back.reason().toStdString() << "\n" << abc;
    EXPECT_EQ(back.value().events, c.events) << c.what << "\n" << abc;
    const QString file = dir.filePath(QStringLiteral("tune.abc"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(abc));
    out.close();
    ExpectReadBy(QStringLiteral("abc2midi"), {file, QStringLiteral("-o"), dir.filePath(QStringLiteral("tune.mid"))},
                 c.what);
    ExpectReadBy(QStringLiteral("abcm2ps"), {QStringLiteral("-O"), dir.filePath(QStringLiteral("tune.ps")), file},
                 c.what);
  }
}

// Scores of random events and marks: the layout function and the page agree on
// every event's staff.
TEST(AbcPageLines, TheLayoutFunctionGivesThePagesStavesForRandomScores) {
  uint32_t seed = 4242;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  constexpr Metre kMetres[] = {{0, 4}, {2, 4}, {3, 4}, {4, 4}, {6, 8}};
  for (int score = 0; score < 25; ++score) {
    ScoreProperties p = NewScoreProperties();
    p.metre = kMetres[next(5)];
    p.keyFifths = static_cast<int>(next(15)) - 7;
    if (next(2) == 0) p.title = "T";
    std::vector<ScoreFields> e;
    const int count = 20 + static_cast<int>(next(200));
    for (int i = 0; i < count; ++i) {
      const bool rest = next(6) == 0;
      ScoreFields f = rest ? RestFields(static_cast<int>(next(5)))
                           : Note(1 + static_cast<int>(next(36)), static_cast<int>(next(5)));
      EventExtras& x = f.extras;
      x.grace = !rest && next(10) == 0;
      if (!x.grace) {
        x.dots = next(5) == 0 ? 1 : 0;
        x.repeatStart = next(12) == 0;
        x.repeatEnd = next(12) == 0;
        x.ending = static_cast<int8_t>(next(8) == 0 ? 1 + static_cast<int>(next(2)) : 0);
        if (!rest && next(4) == 0) x.lyric = next(2) ? "la" : "lunghissima";
        if (next(6) == 0) x.chord = "G7";
        if (next(6) == 0) x.dynamic = Dynamic::kMF;
      }
      e.push_back(f);
    }
    LyricRoom lyrics;
    EXPECT_EQ(StaffOfEvents(EventSequence(e), p, &lyrics), PageStaves(p, e)) << "random score " << score;
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace pentara
