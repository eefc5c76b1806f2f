#pragma once
// The editor: the score, the page, the selections, the MIDI port and every
// handler the main window's controls run. It has no window of its own: the Qt
// main window forwards clicks here and paints what EditorView is told about, and
// tests drive it directly with a scripted Platform.
#include <QImage>
#include <QString>
#include <array>
#include <memory>

#include "model/EntryState.h"
#include "model/ScoreEventStore.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"
#include "sound/MidiPort.h"
#include "sound/ScorePlayer.h"
#include "ui/Platform.h"

namespace pentara {

// What the window shows of the editor's state.
class EditorView {
 public:
  virtual ~EditorView() = default;
  virtual void PageChanged() = 0;              // visible layer pixels changed
  virtual void ScrollChanged(int value) = 0;   // scroll value 0..-830
  virtual void SelectorsChanged() = 0;         // highlight colours changed
  virtual void RequestClose() = 0;             // "Exit": close as the close box does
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

  Editor(Platform& platform, MidiPort::Opener midiOpener, QString dataFolder,
         QString programFolder, const BuiltinPictures& builtins);

  void SetView(EditorView* view);

  // Start-up; false (after a message naming the file) when the data folder or
  // one of the pictures it needs cannot be read.
  bool StartEditor();
  void CloseEditor();
  void ShowInfo();

  // Note entry and selectors.
  void PressKey(int key);
  void EnterNote(int key);
  void SelectNoteDuration(int index);
  void SelectRest(int index);

  // Buttons.
  void InsertRest();
  void DeleteLastEvent();
  void PrintPage();
  void PlayScore();
  void StopPlayback();
  void ExportMidi();

  // File menu and closing.
  void NewScore();
  void OpenCommand();
  void SaveCommand();
  void ExitCommand();
  bool ConfirmExit();

  // Opens a score file without a dialog (command line). False, with the reason,
  // when it cannot be opened; the score is then unchanged.
  bool OpenScoreFile(const QString& path, QString* error);

  QRgb NoteSelectorColor(int index) const { return noteSelectorColors_[static_cast<size_t>(index)]; }
  QRgb RestSelectorColor(int index) const { return restSelectorColors_[static_cast<size_t>(index)]; }

  ScoreEventStore& Store() { return store_; }
  StaffPage& Page() { return page_; }
  EntryState& Entry() { return entry_; }
  GlyphBuffers& Glyphs() { return glyphs_; }
  MidiPort& Midi() { return midi_; }
  ScorePlayer& Player() { return player_; }
  const QString& LastScoreFileName() const { return scoreDialogFileName_; }
  const QString& DataFolder() const { return dataFolder_; }

 private:
  QString DataPath(const char* file) const;
  // Loads a data-folder picture; on failure shows a message naming it.
  bool LoadDataPicture(const char* file, QImage* into);
  bool LoadStaffPicture();
  void ResetPage();
  void ResetSelections();
  void MoveHighlight(std::array<QRgb, 5>& colors, int16_t& selectorIndex, int index);
  void SetNoteHighlight(int index);
  void SetRestHighlight(int index);
  void PageViewChanged();
  bool SaveScore();                 // true when the score was written
  bool OpenScore();                 // true when a file was chosen and read
  bool ReadScoreIntoPage(const QByteArray& text, const QString& path);
  QString ScoreDialogFolder() const;

  Platform& platform_;
  QString dataFolder_;
  QString programFolder_;
  EditorView* view_ = nullptr;

  ScoreEventStore store_;
  StaffPage page_;
  EntryState entry_;
  GlyphBuffers glyphs_;
  QImage staffPicture_;  // "Rigo-01.gif" as last loaded
  MidiPort midi_;
  ScorePlayer player_;

  std::array<QRgb, 5> noteSelectorColors_{};
  std::array<QRgb, 5> restSelectorColors_{};
  QString scoreDialogFileName_;  // CommonDialog1's FileName
  QString midiDialogFileName_;   // CommonDialog2's FileName
};

}  // namespace pentara
