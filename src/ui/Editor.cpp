#include "ui/Editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "render/NoteStamping.h"
#include "render/PagePrinting.h"
#include "render/RestsAndDeletion.h"
#include "sound/MidiFileExport.h"

namespace pentara {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
const char* const kScoreFilter = "Music File (*.tvm)|*.tvm";
const char* const kMidiFilter = "Music File (*.mid)|*.mid";

QString ScoreFullText() { return QStringLiteral("Partitura completa: una partitura contiene al massimo %1 eventi.")
                                     .arg(ScoreEventStore::kCapacity); }

// Writes bytes to a file atomically: the old file stays whole until the new one
// is complete.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *error = file.errorString();
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

Editor::Editor(Platform& platform, MidiPort::Opener midiOpener, QString dataFolder,
               QString programFolder, const BuiltinPictures& builtins)
    : platform_(platform),
      dataFolder_(std::move(dataFolder)),
      programFolder_(std::move(programFolder)),
      page_(builtins.StaffPage),
      glyphs_(builtins.Glyphs),
      midi_(platform, std::move(midiOpener)),
      player_(store_, page_, midi_, platform) {
  page_.onPixelsChanged = [this] {
    if (view_) view_->PageChanged();
  };
  page_.onScrollChanged = [this](int value) {
    if (view_) view_->ScrollChanged(value);
  };
  noteSelectorColors_.fill(entry_.SelectorBackColor);
  restSelectorColors_.fill(entry_.SelectorBackColor);
  noteSelectorColors_[2] = kWhite;  // the quarter-note box is white as built
}

void Editor::SetView(EditorView* view) { view_ = view; }

QString Editor::DataPath(const char* file) const {
  return QDir(dataFolder_).filePath(QString::fromLatin1(file));
}

bool Editor::LoadDataPicture(const char* file, QImage* into) {
  QString error;
  QImage picture = platform_.LoadPicture(DataPath(file), &error);
  if (picture.isNull()) {
    platform_.ShowNotice(QStringLiteral("Impossibile caricare l'immagine \"%1\" dalla cartella %2.")
                             .arg(QString::fromLatin1(file), QDir::toNativeSeparators(dataFolder_)));
    return false;
  }
  *into = std::move(picture);
  return true;
}

bool Editor::LoadStaffPicture() { return LoadDataPicture(StaffPictureFile, &staffPicture_); }

void Editor::PageViewChanged() {
  if (view_) {
    view_->PageChanged();
    view_->ScrollChanged(page_.ScrollValue());
  }
}

// ---------------------------------------------------------------- start and end

bool Editor::StartEditor() {
  midi_.OpenMidiPort();
  store_.Modified = 0;
  page_.state.CursorX = 40;
  page_.state.LineTop = 35;
  entry_.SelectedDuration = 2;
  entry_.SelectedRestDuration = 2;
  page_.state.PageIndex = 1;
  // The boxes take the window colour the shell put in SelectorBackColor.
  noteSelectorColors_.fill(entry_.SelectorBackColor);
  restSelectorColors_.fill(entry_.SelectorBackColor);
  noteSelectorColors_[2] = kWhite;
  entry_.NoteSelectorIndex = 2;
  noteSelectorColors_[2] = kHighlightColor;
  entry_.RestSelectorIndex = 2;
  restSelectorColors_[2] = kHighlightColor;
  if (!LoadStaffPicture()) return false;
  page_.PreparePageLayers(staffPicture_);
  page_.SetupScrollBar();
  entry_.CurrentRestOffset = RestOffset[static_cast<size_t>(entry_.RestSelectorIndex)];
  if (!LoadDataPicture(RestGlyphFiles[static_cast<size_t>(entry_.RestSelectorIndex)], &glyphs_.RestGlyph))
    return false;
  page_.state.PageFull = 0;
  page_.state.NewPagePending = 0;
  entry_.CurrentNoteOffset = 33;
  // Priming stamp at the start of the first staff, wiped again at once.
  StampNote(page_, store_[store_.EventCount()], glyphs_, entry_);
  ClearStartArea(page_, glyphs_, entry_);
  page_.ResetPageView(platform_);
  if (view_) view_->SelectorsChanged();
  PageViewChanged();
  return true;
}

void Editor::CloseEditor() {
  midi_.CloseMidiPort();
  platform_.EndProgram(0);
}

void Editor::ShowInfo() {
  // Lines are broken with LF CR; an empty line follows the author and contact lines.
  const QString br = QStringLiteral("\n\r");
  platform_.ShowNotice(
      QStringLiteral("Pentara %1 - editor di melodie su pentagramma, scritto dagli sviluppatori di Pentara")
          .arg(QStringLiteral(PENTARA_VERSION)) +
      br + br +
      QStringLiteral("Contatti: segnalazioni e suggerimenti nel tracker del progetto Pentara") + br + br +
      QStringLiteral("Pentara è software libero: puoi usarlo, copiarlo e distribuirlo liberamente.") + br +
      QStringLiteral("Viene fornito così com'è, senza alcuna garanzia."));
}

// ---------------------------------------------------------------- note entry

void Editor::PressKey(int key) {
  if (!IsValidKey(key)) return;
  entry_.KeyNumber = static_cast<int16_t>(key);
  EnterNote(key);
}

void Editor::EnterNote(int key) {
  if (!IsValidKey(key)) return;
  if (page_.state.NewPagePending == -1) {
    page_.ResetPageView(platform_);
    page_.state.NewPagePending = 0;
  }
  if (page_.state.PageFull == -1) {
    platform_.ShowNotice(QStringLiteral("Pagina completa"));
    return;
  }
  platform_.YieldToEvents();
  // Checked after the yield: clicks handled there may have filled the score.
  if (store_.IsFull()) {
    platform_.ShowNotice(ScoreFullText());
    return;
  }
  // The glyph is loaded before anything changes, so that a missing file never
  // leaves an event stored without its glyph.
  const int glyph = entry_.NoteSelectorIndex + (key > 24 ? 5 : 0);
  QImage noteGlyph;
  if (!LoadDataPicture(NoteGlyphFiles[static_cast<size_t>(glyph)], &noteGlyph)) return;

  page_.CheckPageAndScroll();
  store_.Modified = -1;
  entry_.KeyNumber = static_cast<int16_t>(key);
  entry_.CurrentSharpOffset = SharpOffset[static_cast<size_t>(key)];
  entry_.CurrentSharp = IsBlackKey[static_cast<size_t>(key)];
  entry_.CurrentNoteOffset = KeyOffset[static_cast<size_t>(key)];
  entry_.CurrentGlyph = static_cast<int16_t>(glyph);
  store_.AppendNoteEvent(entry_);
  glyphs_.NoteGlyph = std::move(noteGlyph);
  StampNote(page_, store_[store_.EventCount()], glyphs_, entry_);
  midi_.PlayNote(key, entry_.SelectedDuration);
}

// The box of index turns red and the one highlighted so far gets the normal colour back.
void Editor::MoveHighlight(std::array<QRgb, 5>& colors, int16_t& selectorIndex, int index) {
  colors[static_cast<size_t>(selectorIndex)] = entry_.SelectorBackColor;
  selectorIndex = static_cast<int16_t>(index);
  colors[static_cast<size_t>(index)] = kHighlightColor;
  if (view_) view_->SelectorsChanged();
}

void Editor::SetNoteHighlight(int index) {
  MoveHighlight(noteSelectorColors_, entry_.NoteSelectorIndex, index);
}

void Editor::SetRestHighlight(int index) {
  MoveHighlight(restSelectorColors_, entry_.RestSelectorIndex, index);
}

void Editor::SelectNoteDuration(int index) {
  if (!IsValidDuration(index)) return;
  QImage glyph;
  if (!LoadDataPicture(NoteGlyphFiles[static_cast<size_t>(index)], &glyph)) return;
  entry_.SelectedDuration = static_cast<int16_t>(index);
  SetNoteHighlight(index);
  glyphs_.NoteGlyph = std::move(glyph);
}

void Editor::SelectRest(int index) {
  if (!IsValidDuration(index)) return;
  QImage glyph;
  if (!LoadDataPicture(RestGlyphFiles[static_cast<size_t>(index)], &glyph)) return;
  entry_.SelectedRestDuration = static_cast<int16_t>(index);
  SetRestHighlight(index);
  entry_.CurrentRestOffset = RestOffset[static_cast<size_t>(index)];
  glyphs_.RestGlyph = std::move(glyph);
}

// A clean page with the cursor at the start of the first staff, taking drawing
// again even if the previous page was full.
void Editor::ResetPage() {
  PageState& s = page_.state;
  s.CursorX = 40;
  s.LineTop = 35;
  s.PageIndex = 1;
  s.Advance = 0;
  s.PageFull = 0;
  s.NewPagePending = 0;
  page_.PreparePageLayers(staffPicture_);
}

// Both selections back to the quarter values with their glyphs, as New and Open do.
void Editor::ResetSelections() {
  SetNoteHighlight(2);
  entry_.SelectedDuration = 2;
  LoadDataPicture(NoteGlyphFiles[2], &glyphs_.NoteGlyph);
  SetRestHighlight(2);
  entry_.SelectedRestDuration = 2;
  entry_.CurrentRestOffset = RestOffset[2];
  LoadDataPicture(RestGlyphFiles[2], &glyphs_.RestGlyph);
}

// ---------------------------------------------------------------- buttons

void Editor::InsertRest() {
  if (!pentara::InsertRest(store_, page_, entry_, glyphs_)) platform_.ShowNotice(ScoreFullText());
}

void Editor::DeleteLastEvent() { pentara::DeleteLastEvent(store_, page_, glyphs_, platform_); }

void Editor::PrintPage() { pentara::PrintPage(page_, platform_); }

void Editor::PlayScore() { player_.PlayScore(); }

void Editor::StopPlayback() { player_.StopPlayback(); }

QString Editor::ScoreDialogFolder() const {
  const QString folder = QDir(programFolder_).filePath(QStringLiteral("Pentara"));
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void Editor::ExportMidi() {
  FileDialogRequest request{QString::fromLatin1(kMidiFilter), ScoreDialogFolder(),
                            SuggestMidiFileName(scoreDialogFileName_)};
  const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
  if (!chosen || chosen->isEmpty()) return;
  midiDialogFileName_ = *chosen;
  const QString path = MidiFileNameForSave(*chosen);
  QString error;
  if (!WriteFileAtomically(path, BuildMidiFile(store_), &error)) {
    platform_.ShowNotice(QStringLiteral("Impossibile scrivere il file MIDI \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), error));
  }
}

// ---------------------------------------------------------------- score files

bool Editor::SaveScore() {
  FileDialogRequest request{QString::fromLatin1(kScoreFilter), ScoreDialogFolder(), scoreDialogFileName_};
  const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
  if (!chosen || chosen->isEmpty()) return false;
  scoreDialogFileName_ = *chosen;
  const QString path = ScoreFileNameForSave(*chosen);
  QString error;
  if (!WriteFileAtomically(path, WriteScoreText(store_), &error)) {
    platform_.ShowNotice(QStringLiteral("Impossibile salvare la partitura \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
  }
  store_.Modified = 0;
  return true;
}

bool Editor::OpenScore() {
  FileDialogRequest request{QString::fromLatin1(kScoreFilter), ScoreDialogFolder(), scoreDialogFileName_};
  const std::optional<QString> chosen = platform_.ChooseOpenFile(request);
  if (!chosen || chosen->isEmpty()) return false;
  QString error;
  if (!OpenScoreFile(*chosen, &error)) {
    platform_.ShowNotice(error);
    return false;
  }
  return true;
}

bool Editor::OpenScoreFile(const QString& path, QString* error) {
  // The score dialog offers this name next time, and the MIDI export derives its
  // suggestion from it, whether or not the file can be read.
  scoreDialogFileName_ = path;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Impossibile aprire la partitura \"%1\": %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *error = QStringLiteral("Impossibile leggere la partitura \"%1\": %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  file.close();
  // The page is reset only now that the file is known to be readable; the staff
  // picture comes first so that a missing one leaves the old score in place.
  if (!LoadStaffPicture()) {
    *error = QStringLiteral("La partitura \"%1\" non è stata aperta.").arg(QDir::toNativeSeparators(path));
    return false;
  }
  return ReadScoreIntoPage(text, path);
}

bool Editor::ReadScoreIntoPage(const QByteArray& text, const QString& path) {
  player_.StopPlayback();
  ResetPage();
  ResetSelections();

  store_.ClearEvents();
  entry_.Loading = -1;
  const ScoreReadResult result = ReadScoreText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  // Each of the fifteen glyph files is read once per opening rather than once per
  // event: a 5000-event score would otherwise read 5000 files.
  std::array<QImage, 10> noteGlyphs;
  std::array<QImage, 5> restGlyphs;
  int stoppedAtLine = 0;
  for (size_t i = 0; i < result.events.size(); ++i) {
    const ScoreFields& f = result.events[i];
    const bool rest = f[0] == 0;
    QImage& glyph = rest ? restGlyphs[static_cast<size_t>(f[5])] : noteGlyphs[static_cast<size_t>(f[5])];
    const char* file = rest ? RestGlyphFiles[static_cast<size_t>(f[5])] : NoteGlyphFiles[static_cast<size_t>(f[5])];
    if (glyph.isNull() && !LoadDataPicture(file, &glyph)) {
      stoppedAtLine = static_cast<int>(i) + 1;
      break;
    }
    store_.AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5]);
    entry_.CurrentSharp = f[2];
    entry_.CurrentSharpOffset = f[4];
    entry_.CurrentNoteOffset = f[3];
    if (rest) {
      glyphs_.RestGlyph = glyph;
      entry_.CurrentRestOffset = f[3];
      pentara::InsertRest(store_, page_, entry_, glyphs_);
    } else {
      glyphs_.NoteGlyph = glyph;
      StampNote(page_, store_[store_.EventCount()], glyphs_, entry_);
    }
  }
  entry_.Loading = 0;
  LoadDataPicture(RestGlyphFiles[static_cast<size_t>(entry_.RestSelectorIndex)], &glyphs_.RestGlyph);
  entry_.CurrentRestOffset = RestOffset[static_cast<size_t>(entry_.RestSelectorIndex)];
  page_.ResetPageView(platform_);
  PageViewChanged();

  if (stoppedAtLine == 0 && result.EndedEarly()) stoppedAtLine = result.stopLine;
  if (stoppedAtLine != 0) {
    platform_.ShowNotice(
        QStringLiteral("La partitura \"%1\" è stata letta solo in parte: la lettura si è fermata alla riga %2 "
                       "e le righe da questa in poi non sono state lette.")
            .arg(QDir::toNativeSeparators(path))
            .arg(stoppedAtLine));
  }
  return true;
}

// ---------------------------------------------------------------- document commands

void Editor::NewScore() {
  if (store_.Modified == -1) {
    if (platform_.AskYesNo(QString::fromLatin1(kCaption), QStringLiteral("Vuoi Salvare?"), false)) {
      // A save that is cancelled or fails keeps the score.
      if (!SaveScore()) return;
    }
  }
  if (!LoadStaffPicture()) return;
  // A running playback ends at its next step instead of playing the old slots.
  player_.StopPlayback();
  store_.Modified = 0;
  store_.ClearEvents();
  entry_.SelectedDuration = 2;
  ResetPage();
  PageViewChanged();
  platform_.YieldToEvents();
  page_.SetScrollValue(0);
  ResetSelections();
  platform_.YieldToEvents();
  entry_.CurrentNoteOffset = 33;
  // The priming stamp fits the cleared area only without a sharp.
  entry_.CurrentSharp = 0;
  StampNote(page_, store_[store_.EventCount()], glyphs_, entry_);
  ClearStartArea(page_, glyphs_, entry_);
  page_.ResetPageView(platform_);
  PageViewChanged();
}

void Editor::OpenCommand() {
  // New (or the reading of the chosen file) ends a running playback.
  const bool wasModified = store_.Modified == -1;
  if (wasModified) {
    if (platform_.AskYesNo(QString::fromLatin1(kCaption), QStringLiteral("Vuoi Salvare?"), false)) {
      if (!SaveScore()) return;  // cancelled or failed: keep the score
    }
    store_.Modified = 0;
    NewScore();  // asks nothing now: discards the score as the user chose
  }
  if (OpenScore()) store_.Modified = 0;
}

void Editor::SaveCommand() { SaveScore(); }

void Editor::ExitCommand() {
  if (view_) {
    view_->RequestClose();
  } else if (ConfirmExit()) {
    CloseEditor();
  }
}

bool Editor::ConfirmExit() {
  if (!platform_.AskYesNo(QString::fromLatin1(kCaption),
                          QStringLiteral("Vuoi veramente uscire dal programma?"), true))
    return false;
  if (store_.Modified == -1 &&
      platform_.AskYesNo(QString::fromLatin1(kCaption), QStringLiteral("Vuoi Salvare?"), false)) {
    // A save that is cancelled or fails keeps the window open and the score.
    if (!SaveScore()) return false;
  }
  return true;
}

}  // namespace pentara
