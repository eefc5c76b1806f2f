// SPDX-License-Identifier: GPL-3.0-or-later
// The mark changes on a passage: each puts its mark on, the same change again
// takes it off, and a change with nothing to do gives no command.
#include <gtest/gtest.h>

#include "edit/MarkToggles.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

EventList Tune() { return {NoteFields(13, 2), RestFields(2), NoteFields(15, 2), NoteFields(17, 2)}; }

// The list after the splice.
EventList Applied(EventList events, const EventSplice& splice) {
  if (splice.inserted.empty()) return events;
  const auto at = events.begin() + (splice.at - 1);
  events.erase(at, at + static_cast<long>(splice.removed.size()));
  events.insert(events.begin() + (splice.at - 1), splice.inserted.begin(), splice.inserted.end());
  return events;
}

TEST(MarkToggles, ArticulationsGoOnTheNotesAndComeOffAgain) {
  const EventList tune = Tune();
  const EventList on = Applied(tune, ToggleArticulation(tune, 1, 4, kStaccato));
  EXPECT_EQ(on[0].extras.articulations, kStaccato);
  EXPECT_EQ(on[1].extras.articulations, 0);  // not on the rest
  EXPECT_EQ(on[3].extras.articulations, kStaccato);
  EXPECT_EQ(Applied(on, ToggleArticulation(on, 1, 4, kStaccato)), tune);
  // A passage where only some notes have it: all get it.
  const EventList some = Applied(tune, ToggleArticulation(tune, 3, 3, kAccent));
  const EventList all = Applied(some, ToggleArticulation(some, 1, 4, kAccent));
  EXPECT_EQ(all[0].extras.articulations, kAccent);
  EXPECT_EQ(all[2].extras.articulations, kAccent);
  // The fermata goes on a rest too.
  EXPECT_EQ(Applied(tune, ToggleArticulation(tune, 2, 2, kFermata))[1].extras.articulations, kFermata);
  EXPECT_TRUE(ToggleArticulation(tune, 0, 1, kStaccato).inserted.empty());
}

TEST(MarkToggles, ASlurJoinsTheFirstAndLastNoteOrTheNextNote) {
  const EventList tune = Tune();
  const EventList passage = Applied(tune, ToggleSlur(tune, 1, 2));  // the rest at the end is left out
  EXPECT_TRUE(passage[0].extras.slurStart);
  EXPECT_TRUE(passage[2].extras.slurEnd);  // one note alone: to the next note, past the rest
  const EventList wide = Applied(tune, ToggleSlur(tune, 1, 4));
  EXPECT_TRUE(wide[0].extras.slurStart);
  EXPECT_TRUE(wide[3].extras.slurEnd);
  EXPECT_EQ(Applied(wide, ToggleSlur(wide, 1, 4)), tune);
  EXPECT_TRUE(ToggleSlur(tune, 4, 4).inserted.empty());  // no note after the last
}

TEST(MarkToggles, DynamicsAndHairpins) {
  const EventList tune = Tune();
  const EventList p = Applied(tune, ToggleDynamic(tune, 1, Dynamic::kP));
  EXPECT_EQ(p[0].extras.dynamic, Dynamic::kP);
  EXPECT_EQ(Applied(p, ToggleDynamic(p, 1, Dynamic::kF))[0].extras.dynamic, Dynamic::kF);
  EXPECT_EQ(Applied(p, ToggleDynamic(p, 1, Dynamic::kP)), tune);
  const EventList cresc = Applied(tune, ToggleHairpin(tune, 1, 3, Hairpin::kCrescendo));
  EXPECT_EQ(cresc[0].extras.hairpin, Hairpin::kCrescendo);
  EXPECT_EQ(cresc[2].extras.hairpin, Hairpin::kEnd);
  EXPECT_EQ(Applied(cresc, ToggleHairpin(cresc, 1, 3, Hairpin::kCrescendo)), tune);
}

TEST(MarkToggles, AGraceNoteGoesInBeforeItsNoteSpelledByTheKey) {
  const EventList tune = Tune();
  const EventSplice splice = InsertGraceNote(tune, 3, 14, -1);  // G flat, the black key in a flat key
  ASSERT_EQ(splice.inserted.size(), 1U);
  EXPECT_EQ(splice.at, 3);
  EXPECT_TRUE(splice.removed.empty());
  const EventExtras& x = splice.inserted.front().extras;
  EXPECT_TRUE(x.grace);
  EXPECT_TRUE(x.spelled);
  EXPECT_EQ(x.alter, -1);
  EXPECT_EQ(InsertGraceNote(tune, 5, 13, 0).at, 5);  // at the end: before the note entered next
  EXPECT_TRUE(InsertGraceNote(tune, 6, 13, 0).inserted.empty());
  EXPECT_TRUE(InsertGraceNote(tune, 1, 0, 0).inserted.empty());
}

// Syllables typed in order, each with how it ends, give their places in the word.
TEST(MarkToggles, SyllablesTakeTheirPlaceInTheWordFromTheOneBefore) {
  EventList song = {NoteFields(13, 2), NoteFields(15, 2), NoteFields(17, 2), RestFields(2), NoteFields(18, 2)};
  struct Typed {
    int note;
    const char* text;
    SyllableEnd end;
    Syllabic place;
    bool extend;
  };
  const Typed typed[] = {
      {1, "Ha", SyllableEnd::kHyphen, Syllabic::kBegin, false},
      {2, "le", SyllableEnd::kHyphen, Syllabic::kMiddle, false},
      {3, "lu", SyllableEnd::kExtend, Syllabic::kEnd, true},
      {5, "jah", SyllableEnd::kWord, Syllabic::kSingle, false},
  };
  for (const Typed& t : typed) {
    song = Applied(song, SetLyricSyllable(song, t.note, t.text, t.end));
    const EventExtras& x = song[static_cast<size_t>(t.note - 1)].extras;
    EXPECT_EQ(x.lyric, t.text);
    EXPECT_EQ(x.syllabic, t.place) << t.text;
    EXPECT_EQ(x.lyricExtend, t.extend) << t.text;
  }
  EXPECT_TRUE(SetLyricSyllable(song, 4, "x", SyllableEnd::kWord).inserted.empty());  // not under a rest
  // Ending the first syllable as a word makes the next one begin a word of its own.
  const EventList retyped = Applied(song, SetLyricSyllable(song, 1, "Oh", SyllableEnd::kWord));
  EXPECT_EQ(retyped[0].extras.syllabic, Syllabic::kSingle);
  EXPECT_EQ(retyped[1].extras.syllabic, Syllabic::kBegin);
  // Taking a syllable off joins its neighbours as the one before it had them.
  const EventList gone = Applied(song, SetLyricSyllable(song, 2, "", SyllableEnd::kWord));
  EXPECT_TRUE(gone[1].extras.lyric.empty());
  EXPECT_EQ(gone[1].extras.syllabic, Syllabic::kSingle);
  EXPECT_EQ(gone[2].extras.syllabic, Syllabic::kEnd);
}

TEST(MarkToggles, AChordSymbolGoesOnANote) {
  const EventList tune = Tune();
  const EventList c = Applied(tune, SetChordText(tune, 1, "Am7"));
  EXPECT_EQ(c[0].extras.chord, "Am7");
  EXPECT_EQ(Applied(c, SetChordText(c, 1, "")), tune);
  EXPECT_TRUE(SetChordText(c, 1, "Am7").inserted.empty());
  EXPECT_TRUE(SetChordText(tune, 2, "C").inserted.empty());  // a rest
  EXPECT_EQ(NextNoteAfter(tune, 1), 3);
  EXPECT_EQ(NextNoteAfter(tune, 4), 0);
}

}  // namespace
}  // namespace pentara
