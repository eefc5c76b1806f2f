// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor: the score document, the page, the selectors, the MIDI port and the
// player, and every handler the main window's controls run. It has no window of its own: the Qt
// main window forwards clicks here and paints what EditorView is told about, and
// tests drive it directly with a scripted Platform. The work itself is done in the
// rooms below it (render, sound, the document commands); the editor dispatches.
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/DocumentCommands.h"
#include "app/EditController.h"
#include "app/PracticeSettings.h"
#include "app/RhythmEntry.h"
#include "app/ScoreDocument.h"
#include "model/EntryState.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "platform/Platform.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"
#include "sound/MidiPort.h"
#include "sound/PlayerClock.h"
#include "sound/ScorePlayer.h"

namespace pentara {

inline constexpr QRgb kHighlightColor = 0xFFFF0000;  // the selected box: pure red

// What the window shows of the editor's state.
class EditorView {
 public:
  virtual ~EditorView() = default;
  virtual void PageChanged() = 0;             // visible layer pixels changed
  virtual void ScrollChanged(int value) = 0;  // scroll value 0..StaffPage::ScrollMax()
  virtual void SelectorsChanged() = 0;        // highlight colours changed
  virtual void RequestClose() = 0;            // "Exit": close as the close box does
  // The piano key of a sounding note lights from its Note On to its Note Off.
  virtual void KeyLit(int key, bool lit) {
    (void)key;
    (void)lit;
  }
};

// Pictures built into the window.
struct BuiltinPictures {
  QImage StaffPage;                     // layer 0
  GlyphBuffers Glyphs;                  // note glyph, sharp, rest glyph
  std::array<QImage, 5> NoteSelectors;  // sixteenth..whole
  std::array<QImage, 5> RestSelectors;
  QImage WindowIcon;
};

class Editor {
 public:
  static constexpr const char* kCaption = "Pentara";

  // The player keeps time on `clock`, the steady clock when none is given.
  Editor(Platform& platform, MidiPort::Opener midiOpener, QString dataFolder, QString programFolder,
         const BuiltinPictures& builtins, PlayerClock* clock = nullptr);
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  void SetView(EditorView* view);
  EditorView* View() const { return view_; }
  // The colour of an unselected selector box (the window's document colour).
  void SetSelectorBackColor(QRgb color) { selectorBackColor_ = color; }

  // Start-up; false (after a message naming the file) when the data folder or
  // one of the pictures it needs cannot be read.
  bool StartEditor();
  void CloseEditor();
  void ShowInfo();

  // Note entry and selectors. Each is handled completely when it arrives: the
  // note is stored and drawn at once and sounds through the player meanwhile.
  void PressKey(int key);
  void SelectNoteDuration(int index);
  void SelectRest(int index);
  void InsertRest();
  void DeleteLastEvent();

  // Buttons that act at once.
  void PrintPage();
  // "Ascolta" from the selected event, or from the first; ignored while a
  // playback runs.
  void PlayScore();
  // "Stop": the sounding note's Note Off goes out before this returns and the
  // marker is cleared. Also ends a sounding preview.
  void StopPlayback();
  bool IsPlaying() const { return player_.IsPlaying(); }
  // An edit is about to be applied: a running playback stops first, so that what
  // sounds is always what the page shows. A note's preview goes on.
  void StopPlaybackForEdit();

  // File menu and closing.
  void NewScore() { documents_.NewScore(); }
  void OpenCommand() { documents_.OpenCommand(); }
  void SaveCommand() { documents_.SaveCommand(); }
  void SaveAsCommand() { documents_.SaveAsCommand(); }
  const QString& PartlyReadName() const { return documents_.PartlyReadName(); }
  void ExportMidi() { documents_.ExportMidi(); }
  void ExportMusicXml() { documents_.ExportMusicXml(); }
  void ExportLilyPond() { documents_.ExportLilyPond(); }
  void ExportAbc() { documents_.ExportAbc(); }
  void ExportPdf() { documents_.ExportPdf(); }
  void ExitCommand() { documents_.ExitCommand(); }
  bool ConfirmExit() { return documents_.ConfirmExit(); }
  // Opens a score file or imports a MIDI file without a dialog (command line); on
  // failure the message, and the score is unchanged.
  Status OpenScoreFile(const QString& path, int abcTune = 0) { return documents_.OpenScoreFile(path, abcTune); }

  // The page work of the document commands.
  // Reloads "Rigo-01.gif"; false after a message naming it.
  Status LoadStaffPicture();
  // New: an empty score on a clean page with the default selections; false when
  // the staff picture cannot be loaded (the score is kept).
  bool ClearScore();
  // Replaces the score with the events read from a file and draws them; a file
  // read only in part gets a notice saying where reading stopped. asSaved: the
  // score now belongs to `path`; otherwise (a recovered copy) it is unnamed and unsaved.
  void ShowScore(const ScoreReadResult& read, const QString& path, bool asSaved = true);
  // Replaces the score with these events and draws them; returns how many were
  // drawn (fewer when a glyph picture cannot be loaded, after its message).
  // `what` names the change in the undo menu; asSaved: the events are those of
  // the score file `path` (an import is not saved anywhere yet).
  int ShowEvents(const std::vector<ScoreFields>& events, const ScoreProperties& properties, const QString& what,
                 const QString& path, bool asSaved);

  // Asks which tune of an ABC file of several to open: the index in `tunes`, or
  // nothing to open none. Without it the first is opened.
  std::function<std::optional<std::size_t>(const std::vector<AbcTuneEntry>& tunes)> chooseAbcTune;
  // The soundfont asked for on the command line (--soundfont), or empty: the
  // audio export renders with the same sound as the live synthesizer.
  QString soundfont;

  // Runs when no unsaved change is left to keep: a save completed, New, a file
  // opened, the program's confirmed end. The recovery file is removed there.
  std::function<void()> onScoreSettled;
  void ScoreSettled() {
    if (onScoreSettled) onScoreSettled();
  }

  QRgb NoteSelectorColor(int index) const { return noteSelectorColors_[static_cast<size_t>(index)]; }
  QRgb RestSelectorColor(int index) const { return restSelectorColors_[static_cast<size_t>(index)]; }

  ScoreDocument& Document() { return document_; }
  ScoreEventStore& Store() { return store_; }
  const QImage& StaffPicture() const { return staffPicture_; }
  StaffPage& Page() { return page_; }
  EntryState& Entry() { return entry_; }
  GlyphBuffers& Glyphs() { return glyphs_; }
  MidiPort& Midi() { return midi_; }
  ScorePlayer& Player() { return player_; }
  EditController& Edits() { return edits_; }
  PracticeSettings& Practice() { return practice_; }
  RhythmEntry& Rhythm() { return rhythm_; }
  const QString& LastScoreFileName() const { return documents_.LastScoreFileName(); }
  const QString& DataFolder() const { return dataFolder_; }

  // A key's entry, as a click on it: the selection's pitch changes, or the note
  // is entered at the end.
  void EnterKey(int key);
  // Loads a data-folder picture; on failure shows a message naming it.
  Result<QImage> LoadDataPicture(const char* file);

 private:
  void EnterNote(int key);
  // The player's reports, on the window's thread.
  void ConnectPlayer();
  void EventStarted(int run, int index);
  void EventEnded(int run, int index);
  void ClearPlayMarker();
  void ApplyNoteDuration(int index);
  void ApplyRest(int index);
  QString DataPath(const char* file) const;
  void ResetPage();
  void ResetSelections();
  void MoveHighlight(std::array<QRgb, 5>& colors, int16_t& selectorIndex, int index);
  void PageViewChanged();

  Platform& platform_;
  QString dataFolder_;
  EditorView* view_ = nullptr;

  ScoreDocument document_;
  ScoreEventStore& store_;  // the document's
  StaffPage page_;
  EntryState entry_;
  GlyphBuffers glyphs_;
  QImage staffPicture_;  // "Rigo-01.gif" as last loaded
  MidiPort midi_;
  std::unique_ptr<PlayerClock> ownClock_;  // when no clock was given
  ScorePlayer player_;
  int run_ = 0;                       // the playback whose reports are drawn; 0 for none
  std::optional<ScoreEvent> marked_;  // the event beside which the play marker is drawn
  DocumentCommands documents_;
  EditController edits_;
  PracticeSettings practice_;
  RhythmEntry rhythm_;

  QRgb selectorBackColor_ = 0xFFF0F0F0;
  std::array<QRgb, 5> noteSelectorColors_{};
  std::array<QRgb, 5> restSelectorColors_{};
};

}  // namespace pentara
