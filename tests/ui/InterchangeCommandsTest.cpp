// SPDX-License-Identifier: GPL-3.0-or-later
// Open of a MIDI file and the MusicXML and LilyPond exports through the
// scripted platform, with real files in a temporary folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "interchange/MidiBytes.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

using test_scores::Fields;

class InterchangeCommands : public EditorFileTest {
 protected:
  std::vector<ScoreFields> StoredEvents() {
    std::vector<ScoreFields> fields;
    for (int i = 1; i <= editor->Store().EventCount(); ++i) {
      const ScoreEvent& e = editor->Store()[i];
      fields.push_back({e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph});
    }
    return fields;
  }
  QByteArray FixtureMidi(const char* name) const {
    return Read(QStringLiteral(PENTARA_SOURCE_DIR "/tests/interchange/midi/") + QLatin1String(name));
  }
};

// Within the bars of the 4/4 the MIDI files are written in.
const std::vector<test_scores::KeyAndDuration> kTune = {{8, 2}, {0, 1}, {13, 0}, {0, 0}, {2, 3}};

TEST_F(InterchangeCommands, OpenImportsAMidiFileUnnamedAndModified) {
  Write(Path("tune.mid"), test_scores::ExportedScore(kTune));
  EnterKeys({30});
  platform.answers = {false};  // the save question comes first, as for a score file
  platform.openFiles = {Path("tune.mid")};
  editor->OpenCommand();
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, "La partitura ha modifiche non salvate. Salvarle?");
  ASSERT_EQ(platform.openRequests.size(), 1u);
  EXPECT_EQ(platform.openRequests[0].filter,
            "Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|"
            "*.musicxml;*.xml;*.mxl|ABC (*.abc)|*.abc");

  EXPECT_EQ(StoredEvents(), Fields(kTune));
  // The notice names what was taken, and nothing more: nothing changed.
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].startsWith("Il file MIDI \"tune.mid\" è stato importato"))
      << platform.notices[0].toStdString();
  EXPECT_FALSE(platform.notices[0].contains('\n')) << platform.notices[0].toStdString();
  EXPECT_EQ(editor->Store().Modified, -1);
  // Drawn as Open draws a score: the same events read from a score file give the same page.
  const QImage imported = editor->Page().VisiblePage(1).copy();

  // Save asks for a score name next to the MIDI file, and leaves the MIDI file alone.
  const QByteArray midiFile = Read(Path("tune.mid"));
  platform.saveFiles = {Path("tune")};
  editor->SaveCommand();
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].fileName, Path("tune.tvm"));
  EXPECT_EQ(Read(Path("tune.mid")), midiFile);
  EXPECT_EQ(editor->Store().Modified, 0);
  editor->NewScore();
  platform.openFiles = {Path("tune.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(StoredEvents(), Fields(kTune));
  EXPECT_EQ(editor->Page().VisiblePage(1), imported);
  EXPECT_EQ(editor->Store().Modified, 0);
}

TEST_F(InterchangeCommands, ImportSaysWhatItTookAndHowManyNotesWereMoved) {
  struct Case {
    const char* what;
    QByteArray file;
    QStringList parts;  // of the one notice; none for no notice
  };
  test_scores::TrackBytes tied;  // a quarter tied to a sixteenth: nothing changed
  tied.Event(0, {0x90, 60, 64}).Event(300, {0x80, 60, 0}).End();
  test_scores::TrackBytes moved;  // C2 and C8: both moved by octaves
  moved.Event(0, {0x90, 36, 64}).Event(240, {0x80, 36, 0}).Event(0, {0x90, 108, 64}).Event(240, {0x80, 108, 0}).End();
  const Case cases[] = {
      {"one tied", test_scores::MidiFile(0, 240, {tied}), {"è stato importato: la traccia 1, canale 1."}},
      {"two moved", test_scores::MidiFile(0, 240, {moved}), {"2 note", "sono state spostate di ottava"}},
      {"both, in one notice", FixtureMidi("overlaps_480.mid"), {"2 note", "spostate di ottava", "both.mid"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.notices.clear();
    const QString path = Path("both.mid");
    Write(path, c.file);
    ASSERT_TRUE(editor->OpenScoreFile(path));  // as the command line opens one
    ASSERT_EQ(platform.notices.size(), 1);
    for (const QString& part : c.parts)
      EXPECT_TRUE(platform.notices[0].contains(part)) << platform.notices[0].toStdString();
    EXPECT_EQ(editor->Store().Modified, -1);
  }
  // The fixture's melody (see MidiImportTest): C5 over E4 first.
  EXPECT_EQ(StoredEvents()[0], Fields({{20, 2}})[0]);
}

// real_world_480.mid (see MidiImportTest): four candidates, track 2 proposed.
TEST_F(InterchangeCommands, OpenAsksWhichTrackIsTheMelody) {
  Write(Path("band.mid"), FixtureMidi("real_world_480.mid"));
  // The proposed one, preselected and taken.
  platform.openFiles = {Path("band.mid")};
  editor->OpenCommand();
  ASSERT_EQ(platform.listRequests.size(), 1u);
  const ListChoiceRequest& asked = platform.listRequests[0];
  ASSERT_EQ(asked.rows.size(), 4u);
  EXPECT_EQ(asked.preselected, 0);
  EXPECT_EQ(asked.rows[0], (QStringList{"2", "Melody", "1", "Trumpet", "8", "Do5–Do6"}));
  EXPECT_EQ(asked.rows[2][0], QStringLiteral("5"));
  EXPECT_EQ(StoredEvents()[0], Fields({{20, 2}})[0]);
  // Another one chosen: the trombone a sixth lower.
  platform.answers = {false};  // the imported score is not saved
  platform.openFiles = {Path("band.mid")};
  platform.listChoices = {2};
  editor->OpenCommand();
  ASSERT_EQ(platform.listRequests.size(), 2u);
  EXPECT_EQ(StoredEvents()[0], Fields({{11, 2}})[0]);
  EXPECT_TRUE(platform.notices.back().contains(QStringLiteral("la traccia 5 \"Trombone\"")))
      << platform.notices.back().toStdString();
  // Cancelled: nothing is opened (the imported score was discarded before, as
  // when the file dialog is cancelled).
  platform.answers = {false};
  platform.openFiles = {Path("band.mid")};
  platform.listChoices = {std::nullopt};
  const size_t notices = platform.notices.size();
  editor->OpenCommand();
  EXPECT_EQ(editor->Store().EventCount(), 0);
  EXPECT_EQ(platform.notices.size(), notices);
  // A file of one track asks nothing; nor does a file opened without the dialog.
  Write(Path("tune.mid"), test_scores::ExportedScore(kTune));
  platform.answers = {false};
  platform.openFiles = {Path("tune.mid")};
  editor->OpenCommand();
  ASSERT_TRUE(editor->OpenScoreFile(Path("band.mid")));
  EXPECT_EQ(platform.listRequests.size(), 3u);  // the three File ▸ Open of band.mid
}

TEST_F(InterchangeCommands, ABrokenMidiFileLeavesTheScoreAsItWas) {
  EnterKeys({8, 10});
  platform.saveFiles = {Path("kept.tvm")};
  editor->SaveCommand();
  const std::vector<ScoreFields> before = StoredEvents();
  const QImage page = editor->Page().VisiblePage(1).copy();
  const QByteArray good = test_scores::ExportedScore(kTune);

  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reasonPart;
  };
  const Case cases[] = {
      {"text.mid", "8*2*0*12*15*2\r\n", "MThd"},
      {"cut.mid", good.left(30), "troncato"},
      {"empty.midi", QByteArray(), "MThd"},
      {"nonotes.mid", test_scores::MidiFile(0, 240, {test_scores::TrackBytes().Event(0, {0xC0, 5}).End()}),
       "non contiene note"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.notices.clear();
    Write(Path(c.name), c.bytes);
    platform.openFiles = {Path(c.name)};
    editor->OpenCommand();
    ASSERT_EQ(platform.notices.size(), 1);
    EXPECT_TRUE(platform.notices[0].startsWith("Impossibile importare il file MIDI"))
        << platform.notices[0].toStdString();
    EXPECT_TRUE(platform.notices[0].contains(QString::fromLatin1(c.name)));
    EXPECT_TRUE(platform.notices[0].contains(QString::fromUtf8(c.reasonPart))) << platform.notices[0].toStdString();
  }
  // Open from the command line too.
  platform.notices.clear();
  const Status opened = editor->OpenScoreFile(Path("cut.mid"));
  ASSERT_FALSE(opened);
  EXPECT_TRUE(opened.reason().contains("troncato"));
  EXPECT_TRUE(platform.notices.isEmpty());
  EXPECT_TRUE(platform.questions.empty());  // saved: nothing to ask
  EXPECT_EQ(StoredEvents(), before);
  EXPECT_EQ(editor->Page().VisiblePage(1), page);
  EXPECT_EQ(editor->Store().Modified, 0);
  // Save offers a score name next to the broken file, never the MIDI file's own.
  editor->SaveAsCommand();  // cancelled
  EXPECT_EQ(platform.saveRequests.back().fileName, Path("cut.tvm"));
}

TEST_F(InterchangeCommands, AMidiFileIsKnownByItsHeaderAndSaveNeverOffersItsName) {
  const QByteArray midiFile = test_scores::ExportedScore(kTune);
  struct Case {
    const char* name;
    const char* offered;  // by the save dialog afterwards
  };
  const Case cases[] = {
      {"song", "song.tvm"},
      {"song.MIDI", "song.tvm"},
      {"odd.tvm", ""},  // a MIDI file named as a score: Save must not offer it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Path(c.name), midiFile);
    ASSERT_TRUE(editor->OpenScoreFile(Path(c.name)));
    EXPECT_EQ(StoredEvents(), Fields(kTune));
    editor->SaveCommand();  // cancelled
    EXPECT_EQ(platform.saveRequests.back().fileName, *c.offered ? Path(c.offered) : QString());
  }
}

TEST_F(InterchangeCommands, ExportsSuggestTheScoreNameAndTitleTheWork) {
  EnterKeys({8, 2});
  // Unnamed: no title of its own.
  platform.saveFiles = {Path("first")};
  editor->ExportMusicXml();
  EXPECT_TRUE(Read(Path("first.musicxml")).contains("<work-title>Senza titolo</work-title>"));

  platform.saveFiles = {Path("my.tune.tvm")};
  editor->SaveCommand();
  platform.saveFiles = {Path("out"), Path("engraved")};
  editor->ExportMusicXml();
  editor->ExportLilyPond();
  ASSERT_EQ(platform.saveRequests.size(), 4u);
  EXPECT_EQ(platform.saveRequests[2].fileName, Path("my.tune.musicxml"));
  EXPECT_EQ(platform.saveRequests[2].filter, "MusicXML (*.musicxml)|*.musicxml");
  EXPECT_EQ(platform.saveRequests[3].fileName, Path("my.tune.ly"));
  EXPECT_EQ(platform.saveRequests[3].filter, "LilyPond (*.ly)|*.ly");
  const QByteArray xml = Read(Path("out.musicxml"));
  EXPECT_TRUE(xml.contains("<work-title>my.tune</work-title>")) << xml.left(400).toStdString();
  EXPECT_TRUE(xml.contains("<alter>1</alter>"));
  const QByteArray ly = Read(Path("engraved.ly"));
  EXPECT_TRUE(ly.contains("title = \"my.tune\"")) << ly.toStdString();
  EXPECT_TRUE(ly.contains("c'4 fis4"));

  // After an import the score is unnamed again.
  Write(Path("in.mid"), test_scores::ExportedScore(kTune));
  ASSERT_TRUE(editor->OpenScoreFile(Path("in.mid")));
  platform.saveFiles = {Path("from-midi.ly")};
  editor->ExportLilyPond();
  EXPECT_EQ(platform.saveRequests.back().fileName, Path("in.ly"));
  EXPECT_TRUE(Read(Path("from-midi.ly")).contains("title = \"Senza titolo\""));

  platform.notices.clear();  // the import's
  platform.saveFiles = {Path("no-such-folder/x"), std::nullopt};
  editor->ExportLilyPond();
  editor->ExportMusicXml();  // cancelled: nothing written, nothing said
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].startsWith("Impossibile scrivere il file LilyPond"))
      << platform.notices[0].toStdString();
  EXPECT_TRUE(platform.notices[0].contains("x.ly"));
}

TEST_F(InterchangeCommands, AnUndoneOpenTitlesTheExportWithTheScoreShownAgain) {
  EnterKeys({8, 2});
  platform.saveFiles = {Path("first.tvm")};
  editor->SaveCommand();
  EnterKeys({13});
  platform.saveFiles = {Path("second.tvm")};
  editor->SaveAsCommand();
  ASSERT_TRUE(editor->OpenScoreFile(Path("first.tvm")));
  editor->Edits().Undo();  // back to the score of second.tvm
  ASSERT_EQ(editor->Edits().DocumentPath(), Path("second.tvm"));
  platform.saveFiles = {Path("out.ly")};
  editor->ExportLilyPond();
  const QByteArray ly = Read(Path("out.ly"));
  EXPECT_TRUE(ly.contains("title = \"second\"")) << ly.toStdString();
}

}  // namespace
}  // namespace pentara::testing
