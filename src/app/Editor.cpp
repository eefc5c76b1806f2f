// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Editor.h"

#include <QCoreApplication>
#include <QDir>

#include "app/PropertiesForm.h"
#include "model/Flags.h"
#include "model/MusicTables.h"
#include "model/PreviewVelocity.h"
#include "render/EventStamping.h"
#include "render/PageEntry.h"
#include "render/PagePrinting.h"
#include "render/PlayMarker.h"
#include "render/RestsAndDeletion.h"
#include "render/ScoreDrawing.h"

namespace pentara {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr int kQuarter = 2;  // the value both selector rows start on

}  // namespace

Editor::Editor(Platform& platform, MidiPort::Opener midiOpener, QString dataFolder, QString programFolder,
               const BuiltinPictures& builtins, PlayerClock* clock)
    : platform_(platform),
      dataFolder_(std::move(dataFolder)),
      store_(document_.Store()),
      page_(builtins.StaffPage),
      glyphs_(builtins.Glyphs),
      midi_(platform, std::move(midiOpener)),
      ownClock_(clock ? nullptr : std::make_unique<SteadyPlayerClock>()),
      player_(midi_, clock ? *clock : *ownClock_),
      documents_(*this, platform, std::move(programFolder)),
      edits_(*this, document_, platform),
      rhythm_(*this, document_, platform) {
  // An edit during a playback stops it first: what sounds is what the page shows.
  QObject::connect(&document_, &ScoreDocument::AboutToChange, &document_, [this] { StopPlaybackForEdit(); });
  page_.onPixelsChanged = [this] {
    if (view_) view_->PageChanged();
  };
  page_.onScrollChanged = [this](int value) {
    if (view_) view_->ScrollChanged(value);
  };
  ConnectPlayer();
  FollowProperties(*this);
  // No note sounds while a dialog waits for the user.
  platform_.beforeModal = [this] { StopPlayback(); };
  noteSelectorColors_.fill(selectorBackColor_);
  restSelectorColors_.fill(selectorBackColor_);
  noteSelectorColors_[kQuarter] = kWhite;  // the quarter-note box is white as built
}

Editor::~Editor() {
  platform_.beforeModal = nullptr;
  player_.Stop();
}

void Editor::ConnectPlayer() {
  // The reports come from the player's thread; they are handled here, in order,
  // when the window's thread gets to them.
  QObject::connect(
      &player_, &ScorePlayer::EventStarted, &player_, [this](int run, int index) { EventStarted(run, index); },
      Qt::QueuedConnection);
  QObject::connect(
      &player_, &ScorePlayer::EventEnded, &player_, [this](int run, int index) { EventEnded(run, index); },
      Qt::QueuedConnection);
  QObject::connect(
      &player_, &ScorePlayer::PlaybackEnded, &player_,
      [this](int run) {
        if (run == run_) ClearPlayMarker();
      },
      Qt::QueuedConnection);
  QObject::connect(
      &player_, &ScorePlayer::NoteStarted, &player_,
      [this](int key) {
        if (view_) view_->KeyLit(key, true);
      },
      Qt::QueuedConnection);
  QObject::connect(
      &player_, &ScorePlayer::NoteEnded, &player_,
      [this](int key) {
        if (view_) view_->KeyLit(key, false);
        midi_.ShowPendingFailure();
      },
      Qt::QueuedConnection);
}

void Editor::EventStarted(int run, int index) {
  // Reports of a playback stopped meanwhile are dropped: the page may have
  // changed since.
  if (run != run_ || index > store_.EventCount()) return;
  const ScoreEvent event = store_[index];
  if (event.IsRest()) return;
  // The event is kept, so that the marker is wiped where it was drawn.
  marked_ = event;
  DrawPlayMarker(page_, event);
}

void Editor::EventEnded(int run, int index) {
  (void)index;
  if (run != run_) return;
  if (marked_) {
    ErasePlayMarker(page_, *marked_);
    marked_.reset();
    edits_.RefreshSelectionMark();  // the wipe may have crossed the selected glyph
  }
}

void Editor::ClearPlayMarker() {
  run_ = 0;
  if (!marked_) return;
  ErasePlayMarker(page_, *marked_);
  marked_.reset();
  edits_.RefreshSelectionMark();
}

void Editor::SetView(EditorView* view) { view_ = view; }

QString Editor::DataPath(const char* file) const { return QDir(dataFolder_).filePath(QString::fromLatin1(file)); }

Result<QImage> Editor::LoadDataPicture(const char* file) {
  Result<QImage> picture = platform_.LoadPicture(DataPath(file));
  if (!picture) {
    platform_.ShowNotice(
        QCoreApplication::translate("Editor", "Impossibile caricare l'immagine \"%1\" dalla cartella %2.\n%3")
            .arg(QString::fromLatin1(file), QDir::toNativeSeparators(dataFolder_), picture.reason()));
  }
  return picture;
}

Status Editor::LoadStaffPicture() {
  Result<QImage> staff = LoadDataPicture(StaffPictureFile);
  if (!staff) return Fail(staff.reason(), staff.code());
  staffPicture_ = staff.take();
  return {};
}

void Editor::PageViewChanged() {
  if (view_) {
    view_->PageChanged();
    view_->ScrollChanged(page_.ScrollValue());
  }
}

// ---------------------------------------------------------------- start and end

bool Editor::StartEditor() {
  midi_.OpenMidiPort();
  store_.Modified = kFlagOff;
  page_.state.CursorX = kBandStartX;
  page_.state.LineTop = kFirstLineTop;
  entry_.SelectedDuration = kQuarter;
  entry_.SelectedRestDuration = kQuarter;
  page_.state.PageIndex = kFirstPageIndex;
  // The boxes take the window colour the shell set with SetSelectorBackColor.
  noteSelectorColors_.fill(selectorBackColor_);
  restSelectorColors_.fill(selectorBackColor_);
  entry_.NoteSelectorIndex = kQuarter;
  noteSelectorColors_[kQuarter] = kHighlightColor;
  entry_.RestSelectorIndex = kQuarter;
  restSelectorColors_[kQuarter] = kHighlightColor;
  // The score the window starts with is a new score, as File > New makes it.
  store_.Properties = NewScoreProperties();
  if (!LoadStaffPicture()) return false;
  page_.PreparePageLayers(staffPicture_);
  const MarkRoom noMarks;
  PrepareStaffHeader(page_, store_, glyphs_, &noMarks);
  page_.SetupScrollBar();
  entry_.CurrentRestOffset = RestOffset[static_cast<size_t>(entry_.RestSelectorIndex)];
  Result<QImage> rest = LoadDataPicture(RestGlyphFiles[static_cast<size_t>(entry_.RestSelectorIndex)]);
  if (!rest) return false;
  glyphs_.RestGlyph = rest.take();
  PrimeStartArea(page_, store_, glyphs_, entry_);
  page_.ResetPageView(platform_);
  if (view_) view_->SelectorsChanged();
  PageViewChanged();
  return true;
}

void Editor::CloseEditor() {
  StopPlayback();
  ScoreSettled();
  midi_.CloseMidiPort();
  platform_.EndProgram(0);
}

void Editor::ShowInfo() {
  // Lines are broken with LF CR; an empty line follows the author and contact lines.
  const QString br = QStringLiteral("\n\r");
  platform_.ShowNotice(
      QCoreApplication::translate(
          "Editor", "Pentara %1 - editor di melodie su pentagramma, scritto dagli sviluppatori di Pentara")
          .arg(QStringLiteral(PENTARA_VERSION)) +
      br + br +
      QCoreApplication::translate("Editor", "Contatti: segnalazioni e suggerimenti nel tracker del progetto Pentara") +
      br + br +
      QCoreApplication::translate(
          "Editor",
          "Pentara è software libero: puoi usarlo, copiarlo, modificarlo e distribuirlo secondo i "
          "termini della GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).") +
      br + QCoreApplication::translate("Editor", "Viene fornito così com'è, senza alcuna garanzia."));
}

// ---------------------------------------------------------------- note entry

void Editor::PressKey(int key) {
  if (!IsValidKey(key)) return;
  EnterKey(key);
}

void Editor::EnterKey(int key) {
  if (edits_.PressKeyAtSelection(key)) return;
  entry_.KeyNumber = static_cast<int16_t>(key);
  EnterNote(key);
}

void Editor::EnterNote(int key) {
  if (!IsValidKey(key)) return;
  if (store_.IsFull()) {
    platform_.ShowNotice(ScoreFullText());
    return;
  }
  if (rhythm_.EnterNoteAtEnd(key, entry_.SelectedDuration)) return;
  // The glyph is loaded before anything changes, so that a missing file never
  // leaves an event stored without its glyph.
  const int glyph = NoteGlyphIndex(key, entry_.NoteSelectorIndex);
  Result<QImage> noteGlyph = LoadDataPicture(NoteGlyphFiles[static_cast<size_t>(glyph)]);
  if (!noteGlyph) return;
  StopPlaybackForEdit();
  if (!EnterNoteOnPage(store_, page_, entry_, glyphs_, key, noteGlyph.take())) return;
  edits_.EventAppended();
  // The sound of the note as entered: its dots and triplet give its exact length.
  const int entered = store_.EventCount();
  player_.Preview(key, entry_.SelectedDuration, entered >= 1 ? store_[entered].Extras : EventExtras{},
                  store_.Properties.MsPerQuarter(),
                  PreviewVelocity(EventSequence(store_), store_.Properties, entered - 1));
}

// The box of index turns red and the one highlighted so far gets the normal colour back.
void Editor::MoveHighlight(std::array<QRgb, 5>& colors, int16_t& selectorIndex, int index) {
  colors[static_cast<size_t>(selectorIndex)] = selectorBackColor_;
  selectorIndex = static_cast<int16_t>(index);
  colors[static_cast<size_t>(index)] = kHighlightColor;
  if (view_) view_->SelectorsChanged();
}

void Editor::SelectNoteDuration(int index) {
  if (!IsValidDuration(index)) return;
  ApplyNoteDuration(index);
}

void Editor::SelectRest(int index) {
  if (!IsValidDuration(index)) return;
  ApplyRest(index);
}

void Editor::ApplyNoteDuration(int index) {
  Result<QImage> glyph = LoadDataPicture(NoteGlyphFiles[static_cast<size_t>(index)]);
  if (!glyph) return;
  entry_.SelectedDuration = static_cast<int16_t>(index);
  MoveHighlight(noteSelectorColors_, entry_.NoteSelectorIndex, index);
  glyphs_.NoteGlyph = glyph.take();
  edits_.NoteValueChosen(index);
}

void Editor::ApplyRest(int index) {
  Result<QImage> glyph = LoadDataPicture(RestGlyphFiles[static_cast<size_t>(index)]);
  if (!glyph) return;
  entry_.SelectedRestDuration = static_cast<int16_t>(index);
  MoveHighlight(restSelectorColors_, entry_.RestSelectorIndex, index);
  entry_.CurrentRestOffset = RestOffset[static_cast<size_t>(index)];
  glyphs_.RestGlyph = glyph.take();
  edits_.RestValueChosen(index);
}

void Editor::ResetPage() { ResetPageToStart(page_, staffPicture_); }

// Both selections back to the quarter values with their glyphs, as New and Open do.
void Editor::ResetSelections() {
  MoveHighlight(noteSelectorColors_, entry_.NoteSelectorIndex, kQuarter);
  entry_.SelectedDuration = kQuarter;
  if (Result<QImage> note = LoadDataPicture(NoteGlyphFiles[kQuarter])) glyphs_.NoteGlyph = note.take();
  MoveHighlight(restSelectorColors_, entry_.RestSelectorIndex, kQuarter);
  entry_.SelectedRestDuration = kQuarter;
  entry_.CurrentRestOffset = RestOffset[kQuarter];
  if (Result<QImage> rest = LoadDataPicture(RestGlyphFiles[kQuarter])) glyphs_.RestGlyph = rest.take();
}

// ---------------------------------------------------------------- buttons

void Editor::InsertRest() {
  if (edits_.InsertRestAtSelection()) return;
  if (rhythm_.EnterRestAtEnd(entry_.SelectedRestDuration)) return;
  StopPlaybackForEdit();
  if (!pentara::InsertRest(store_, page_, entry_, glyphs_)) {
    platform_.ShowNotice(ScoreFullText());
    return;
  }
  edits_.EventAppended();
}

void Editor::DeleteLastEvent() { edits_.DeleteEventNow(); }

void Editor::PrintPage() {
  edits_.WithoutSelectionMark([this] { pentara::PrintPage(page_, platform_); });
}

void Editor::PlayScore() {
  // The marker draws on every page the playback reaches. Their pictures are made
  // before the playback's clock starts, so that making one never takes time from
  // a note.
  if (player_.IsPlaying()) return;
  page_.MakeAllPages();
  // "Ripeti selezione" loops a selected passage from its first event to its
  // last, or from the selected event to the end; otherwise the playback starts
  // at the selected event and runs to the end.
  const EventSelection& selection = document_.Selection();
  const bool passage = practice_.Loop() && selection.IsPassage();
  const int first = passage ? selection.First() : edits_.PlaybackStart();
  const int last = passage ? selection.Last() : 0;
  run_ = player_.Play(PlaybackSnapshot(store_, practice_.OptionsFor(first, last, store_.EventCount())));
}

void Editor::StopPlayback() {
  player_.Stop();
  ClearPlayMarker();
}

void Editor::StopPlaybackForEdit() {
  if (player_.IsPlaying()) StopPlayback();
}

// ---------------------------------------------------------------- document page work

bool Editor::ClearScore() {
  if (!LoadStaffPicture()) return false;
  const EditController::ScoreSnapshot before = edits_.TakeSnapshot();
  StopPlayback();
  store_.Modified = kFlagOff;
  store_.ClearEvents();
  store_.Properties = NewScoreProperties();
  ScoreSettled();
  entry_.SelectedDuration = kQuarter;
  ResetPage();
  // The header of the new score at once: its time signature on the empty page,
  // and the staves as close as a score without marks has them.
  const MarkRoom noMarks;
  PrepareStaffHeader(page_, store_, glyphs_, &noMarks);
  PageViewChanged();
  page_.SetScrollValue(0);
  ResetSelections();
  PrimeStartArea(page_, store_, glyphs_, entry_);
  page_.ResetPageView(platform_);
  PageViewChanged();
  edits_.ScoreReplaced(before, QCoreApplication::translate("Editor", "nuova partitura"), QString());
  return true;
}

void Editor::ShowScore(const ScoreReadResult& read, const QString& path, bool asSaved) {
  const int drawn = ShowEvents(read.events, read.properties, QCoreApplication::translate("Editor", "apertura"),
                               asSaved ? path : QString(), asSaved);
  int stoppedAtLine = drawn < static_cast<int>(read.events.size()) ? drawn + 1 : 0;
  if (stoppedAtLine == 0 && read.EndedEarly()) stoppedAtLine = read.stopLine;
  if (stoppedAtLine != 0) {
    platform_.ShowNotice(QCoreApplication::translate(
                             "Editor",
                             "La partitura \"%1\" è stata letta solo in parte: la lettura si è fermata alla riga %2 "
                             "e le righe da questa in poi non sono state lette.")
                             .arg(QDir::toNativeSeparators(path))
                             .arg(stoppedAtLine));
  }
}

int Editor::ShowEvents(const std::vector<ScoreFields>& events, const ScoreProperties& properties, const QString& what,
                       const QString& path, bool asSaved) {
  const EditController::ScoreSnapshot before = edits_.TakeSnapshot();
  StopPlayback();
  ResetPage();
  ResetSelections();
  store_.ClearEvents();
  store_.Properties = properties;
  // Each glyph file is read once per opening rather than once per event.
  GlyphCache glyphCache([this](const char* file) { return LoadDataPicture(file); });
  const int drawn = DrawScoreEvents(page_, store_, entry_, glyphs_, events, glyphCache);
  if (Result<QImage> rest = LoadDataPicture(RestGlyphFiles[static_cast<size_t>(entry_.RestSelectorIndex)]))
    glyphs_.RestGlyph = rest.take();
  entry_.CurrentRestOffset = RestOffset[static_cast<size_t>(entry_.RestSelectorIndex)];
  page_.ResetPageView(platform_);
  PageViewChanged();
  edits_.ScoreReplaced(before, what, path, asSaved);
  return drawn;
}

}  // namespace pentara
