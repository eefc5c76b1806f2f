// SPDX-License-Identifier: GPL-3.0-or-later
// The repeats and endings of a MusicXML file's barlines on the imported events
// (the public suite's partwise files are read in tests/external).
#include <gtest/gtest.h>

#include <string>

#include "interchange/MusicXmlImport.h"

namespace pentara {
namespace {

// Nests the part inside the measure, the timewise order. The content goes in as it stands, so it
// has to be finished markup.
QByteArray Measure(int number, const char* content) {
  return QByteArray("<measure number=\"") + QByteArray::number(number) + "\"><part id=\"P1\">" + content +
         "</part></measure>";
}

// Its duration of 1 is a quarter only because measure 0 sets the divisions to 1.
constexpr const char* kQuarter = "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration></note>";

TEST(MusicXmlForm, TimewiseBarlinesPutTheFormOnTheEvents) {
  const QByteArray two = QByteArray(kQuarter) + kQuarter;
  QByteArray xml =
      "<?xml version=\"1.0\"?><score-timewise><part-list><score-part id=\"P1\"><part-name>M</part-name>"
      "</score-part></part-list>";
  // One quarter in 2/4 makes this a pickup, checked below as 1/4.
  xml += Measure(0,
                 "<attributes><divisions>1</divisions><time><beats>2</beats><beat-type>4</beat-type></time>"
                 "</attributes><note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration></note>");
  xml += Measure(1, ("<barline location=\"left\"><repeat direction=\"forward\"/></barline>" + two).constData());
  // "1, 2" is the first ending, "3" the last one; an ending with no stop runs on.
  xml += Measure(2, ("<barline location=\"left\"><ending number=\"1, 2\" type=\"start\"/></barline>" + two +
                     "<barline location=\"right\"><ending number=\"1, 2\" type=\"stop\"/>"
                     "<repeat direction=\"backward\" times=\"3\"/></barline>")
                        .constData());
  xml += Measure(3, ("<barline location=\"left\"><ending number=\"3\" type=\"start\"/></barline>" + two).constData());
  // A half lasting the measure gives one event, still under the ending that measure 3 opened.
  xml += Measure(4, "<note><pitch><step>C</step><octave>4</octave></pitch><duration>2</duration></note>");
  xml += "</score-timewise>";

  const Result<ImportedScore> r = ImportMusicXml(xml);
  ASSERT_TRUE(r) << r.reason().toStdString();
  // One character per event, the ending or "-", with "|" before a repeat's first event and ":"
  // after its last. Measure by measure the expected string is "-", "|--", "11:", "22", "2". The
  // digit is the ending's place in order, not its printed number: "1, 2" gives 1 and "3" gives 2.
  std::string form;
  for (const ScoreFields& f : r.value().events) {
    if (f.extras.repeatStart) form += '|';
    form += f.extras.ending ? static_cast<char>('0' + f.extras.ending) : '-';
    if (f.extras.repeatEnd) form += ':';
  }
  EXPECT_EQ(form, "-|--11:222");
  EXPECT_EQ(r.value().properties.pickup, Fraction(1, 4));
}

}  // namespace
}  // namespace pentara
