// SPDX-License-Identifier: GPL-3.0-or-later
// The form of the public MusicXML test suite's repeat and pickup files (MIT
// licence, see its LICENSE and README): the repeats, endings and pickup they
// write import onto the events, play in the order the file describes, and come
// back the same through Pentara's own MusicXML export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "interchange/MusicXmlImport.h"
#include "interchange/MusicXmlWriter.h"
#include "model/NoteValue.h"
#include "model/PlayOrder.h"
#include "model/ScoreEventStore.h"

namespace pentara {
namespace {

QString SuiteFolder() { return QStringLiteral(PENTARA_TESTSUITES_DIR "/musicxml/xmlFiles"); }

// The form as text: "|" before an event with a start-repeat, ":" after one with
// an end-repeat, the ending number (or "-") for every event.
std::string Form(const std::vector<ScoreFields>& events) {
  std::string s;
  for (const ScoreFields& f : events) {
    if (f.extras.repeatStart) s += '|';
    s += f.extras.ending ? static_cast<char>('0' + f.extras.ending) : '-';
    if (f.extras.repeatEnd) s += ':';
  }
  return s;
}

// What sounds, in the order the form plays it: each note's key and length,
// rests that follow one another as one; none at the end.
std::vector<std::pair<int, Fraction>> Sounding(const std::vector<ScoreFields>& events) {
  std::vector<std::pair<int, Fraction>> out;
  for (int i : PlayOrder(EventSequence(events))) {
    const ScoreFields& e = events[static_cast<size_t>(i)];
    const Fraction length = BarTimeLength(e[1], e.extras);
    if (e[0] == 0 && !out.empty() && out.back().first == 0)
      out.back().second += length;
    else
      out.emplace_back(e[0], length);
  }
  // The export fills the last bar with rests.
  if (!out.empty() && out.back().first == 0) out.pop_back();
  return out;
}

// The marks of the form, each counted: "|", ":", and the runs of "1" and "2".
std::string Marks(const std::string& form) {
  std::string marks;
  for (size_t i = 0; i < form.size(); ++i)
    if (form[i] == '|' || form[i] == ':' || ((form[i] == '1' || form[i] == '2') && (i == 0 || form[i - 1] != form[i])))
      marks += form[i];
  return marks;
}

// The imported score written out by Pentara and read back.
Result<ImportedScore> RoundTrip(const ImportedScore& imported) {
  ScoreEventStore store;
  store.Properties = imported.properties;
  for (const ScoreFields& f : imported.events)
    if (!store.AppendFields(f)) return Fail(QStringLiteral("full"));
  return ImportMusicXml(WriteMusicXml(store, QStringLiteral("suite.tvm")));
}

class MusicXmlFormSuite : public testing::Test {
 protected:
  void SetUp() override {
    if (!QDir(SuiteFolder()).exists()) GTEST_SKIP() << "no copy of the suite at " << SuiteFolder().toStdString();
  }
  static Result<ImportedScore> Import(const char* name) {
    QFile f(SuiteFolder() + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("missing"));
    return ImportMusicXml(f.readAll());
  }
};

TEST_F(MusicXmlFormSuite, RepeatsEndingsAndPickupSurviveTheRoundTrip) {
  const struct {
    const char* file;
    const char* form;    // of the imported events
    int soundingEvents;  // in the order the form plays them
  } cases[] = {
      // "A simple, repeated measure": a bar's rest repeated, then another.
      {"45a-SimpleRepeat.xml", "-:-", 3},
      // "A simple repeat with two alternative endings": a bar's rest, the first
      // ending (a bar ending in a repeat), the second ending, a last bar.
      {"45b-RepeatWithAlternatives.xml", "-1:2-", 5},
      // A repeat from measure 2 to 3 (played twice, not the five times the file asks).
      {"45c-RepeatMultipleTimes.xml", nullptr, 0},
      // A pickup, with bars split by implicit measures: no form at all.
      {"46d-PickupMeasure-ImplicitMeasures.xml", nullptr, 0},
  };
  for (const auto& c : cases) {
    const Result<ImportedScore> imported = Import(c.file);
    ASSERT_TRUE(imported) << c.file << ": " << imported.reason().toStdString();
    const std::vector<ScoreFields>& events = imported.value().events;
    if (c.form) {
      EXPECT_EQ(Form(events), c.form) << c.file;
      EXPECT_EQ(PlayOrder(EventSequence(events)).size(), static_cast<size_t>(c.soundingEvents)) << c.file;
    }
    const Result<ImportedScore> back = RoundTrip(imported.value());
    ASSERT_TRUE(back) << c.file << ": " << back.reason().toStdString();
    EXPECT_EQ(Marks(Form(back.value().events)), Marks(Form(events))) << c.file;
    EXPECT_EQ(back.value().properties.pickup, imported.value().properties.pickup) << c.file;
    EXPECT_EQ(Sounding(back.value().events), Sounding(events)) << c.file;
  }
}

TEST_F(MusicXmlFormSuite, ARepeatFromTheMiddlePlaysItsSectionTwice) {
  const Result<ImportedScore> imported = Import("45c-RepeatMultipleTimes.xml");
  ASSERT_TRUE(imported);
  const std::vector<ScoreFields>& events = imported.value().events;
  const std::string form = Form(events);
  // A start before the second measure and ends after the third and the seventh.
  ASSERT_EQ(std::count(form.begin(), form.end(), '|'), 1) << form;
  ASSERT_EQ(std::count(form.begin(), form.end(), ':'), 2) << form;
  const std::vector<int> order = PlayOrder(EventSequence(events));
  EXPECT_GT(order.size(), events.size());
  EXPECT_EQ(imported.value().properties.pickup, Fraction(0));
  EXPECT_EQ(Import("46d-PickupMeasure-ImplicitMeasures.xml").value().properties.pickup, Fraction(3, 8));
}

}  // namespace
}  // namespace pentara
