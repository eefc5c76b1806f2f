// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlForm.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "model/NoteValue.h"

namespace pentara {

namespace {

// 1 for an ending whose numbers begin with 1, 2 for any later one, 0 for none.
int EndingNumber(QStringView number) {
  // "1, 2" gives 1 and "3" gives 2; an empty or unreadable number gives 0, as if no ending began.
  const QString first = number.toString().split(QLatin1Char(',')).value(0).trimmed();
  bool ok = false;
  const int n = first.toInt(&ok);
  if (!ok || n < 1) return 0;
  return n == 1 ? 1 : 2;
}

// Walks the XML once. Each Read method is entered at the start of its element and returns at its
// end, so that the caller's loop goes on with the next sibling. Read() uses up the reader and
// moves the measures out, so an object serves for one call.
class FormReader {
 public:
  explicit FormReader(const QByteArray& xml) : xml_(xml) {}

  std::vector<MeasureForm> Read() {
    if (!xml_.readNextStartElement()) return {};
    // A timewise score has the parts inside each measure; otherwise the measures are inside each
    // part.
    const bool timewise = xml_.name() == QLatin1String("score-timewise");
    bool sawPart = false;
    QString partId;  // of a timewise file, the part its first measure names first
    while (xml_.readNextStartElement()) {
      if (!timewise && xml_.name() == QLatin1String("part") && !sawPart) {
        sawPart = true;
        while (xml_.readNextStartElement()) {
          if (xml_.name() == QLatin1String("measure"))
            ReadMeasure();
          else
            xml_.skipCurrentElement();
        }
      } else if (timewise && xml_.name() == QLatin1String("measure")) {
        bool read = false;
        while (xml_.readNextStartElement()) {
          const QString id = xml_.attributes().value(QLatin1String("id")).toString();
          if (partId.isNull() && xml_.name() == QLatin1String("part")) partId = id;
          // At most one form per measure, so that the index stays in step with the measures.
          if (xml_.name() == QLatin1String("part") && !read && id == partId) {
            ReadMeasure();
            read = true;
          } else {
            xml_.skipCurrentElement();
          }
        }
      } else {
        xml_.skipCurrentElement();
      }
    }
    // An error anywhere gives no form at all, rather than the measures before it.
    if (xml_.hasError()) return {};
    return std::move(measures_);
  }

 private:
  void ReadMeasure() {
    MeasureForm m;
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("barline"))
        ReadBarline(m);
      else
        xml_.skipCurrentElement();
    }
    measures_.push_back(m);
  }

  void ReadBarline(MeasureForm& m) {
    while (xml_.readNextStartElement()) {
      const QXmlStreamAttributes a = xml_.attributes();
      if (xml_.name() == QLatin1String("repeat")) {
        const QStringView direction = a.value(QLatin1String("direction"));
        if (direction == QLatin1String("forward")) m.repeatStart = true;
        if (direction == QLatin1String("backward")) m.repeatEnd = true;
      } else if (xml_.name() == QLatin1String("ending")) {
        const QStringView type = a.value(QLatin1String("type"));
        if (type == QLatin1String("start")) m.endingStart = EndingNumber(a.value(QLatin1String("number")));
        if (type == QLatin1String("stop") || type == QLatin1String("discontinue")) m.endingStop = true;
      }
      // Moves to the end of the child. Without it, the next readNextStartElement() would meet that
      // end, return false and leave the rest of the barline unread.
      xml_.skipCurrentElement();
    }
  }

  QXmlStreamReader xml_;
  std::vector<MeasureForm> measures_;
};

Fraction ToFraction(const WholeFraction& f) { return Fraction(f.num, f.den); }

}  // namespace

std::vector<MeasureForm> ReadMusicXmlForm(const QByteArray& xml) { return FormReader(xml).Read(); }

void PlaceMusicXmlForm(const std::vector<MeasureForm>& form, const MusicXmlMelody& melody, ImportedScore& score) {
  std::vector<ScoreFields>& events = score.events;
  if (events.empty()) return;
  std::vector<Fraction> onsets;
  Fraction now;
  for (const ScoreFields& e : events) {
    onsets.push_back(now);
    // Onsets are sums of the lengths before them, in whole notes: three quarters begin at 0, 1/4
    // and 1/2.
    now += BarTimeLength(e[1], e.extras);
  }
  // The two lists come from separate readings of the file, so only measures present in both are
  // used.
  const size_t measures = std::min(form.size(), melody.measureStarts.size());
  const auto startOf = [&melody](size_t k) { return ToFraction(melody.measureStarts[k]); };
  const auto endOf = [&](size_t k) {
    return k + 1 < melody.measureStarts.size() ? startOf(k + 1) : ToFraction(melody.end);
  };
  int ending = 0;  // of the measures being read
  size_t first = 0;
  for (size_t k = 0; k < measures; ++k) {
    const MeasureForm& m = form[k];
    // Set before the events are marked and cleared after, so that the first and last measures of
    // an ending both belong to it. A start in measure 3 and a stop in measure 4 mark the events of
    // both.
    if (m.endingStart) ending = m.endingStart;
    // The events of the measure: first..last, last exclusive. Measures follow
    // one another, so the search goes on from where the last one ended.
    while (first < events.size() && onsets[first] < startOf(k)) ++first;
    // An event belongs to the measure it starts in, even when it sounds past the barline. The
    // range is empty when nothing starts in the measure, as under a long rest.
    size_t last = first;
    while (last < events.size() && onsets[last] < endOf(k)) ++last;
    // In a measure without onsets, this is the next event that starts after it.
    if (m.repeatStart && first < events.size()) events[first].extras.repeatStart = true;
    for (size_t i = first; i < last; ++i) events[i].extras.ending = static_cast<int8_t>(ending);
    // Likewise, an empty range puts the end on the event before the measure; last is 0 only when
    // there is none.
    if (m.repeatEnd && last > 0) events[last - 1].extras.repeatEnd = true;
    if (m.endingStop) ending = 0;
  }
}

}  // namespace pentara
