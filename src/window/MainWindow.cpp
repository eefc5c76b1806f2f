// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "model/MusicTables.h"
#include "platform/Platform.h"
#include "render/SelectionMark.h"
#include "render/StaffPage.h"
#include "window/AccessibleControls.h"
#include "window/AudioExport.h"
#include "window/EditShell.h"
#include "window/FocusAreas.h"
#include "window/LanguageMenu.h"
#include "window/NoteMarksMenu.h"
#include "window/PageScrolling.h"
#include "window/PageView.h"
#include "window/PassageMenu.h"
#include "window/PianoLayout.h"
#include "window/PlaybackMenu.h"
#include "window/PropertiesDialog.h"
#include "window/RepeatMenu.h"
#include "window/RhythmToggles.h"
#include "window/ScoreMenu.h"
#include "window/ShortcutSheet.h"
#include "window/SpeedBox.h"
#include "window/SynthStatus.h"
#include "window/ZoomScale.h"
#include "window/ZoomedLayout.h"

namespace pentara {

namespace {

// Builds the main window in fixed logical coordinates and mirrors the editor's state in it. User
// actions go out through RunMenuCommand or Forward to the editor. Changes come back through
// PageChanged, ScrollChanged, KeyLit and SelectorsChanged, which update the widgets. Construction
// order matters: first the controls, then the helpers that look them up by name, and last SetView,
// which connects the editor to the window. ClickBox is the painted, clickable box behind piano
// keys and value selectors.
constexpr int kSelectorX[5] = {32, 56, 80, 104, 128};
constexpr int kNoteSelectorY = 296;
constexpr int kRestSelectorY = 360;

struct ButtonPlace {
  const char* name;
  const char* caption;
  int x, y, w, h;
  bool shown;
};

}  // namespace

// Qt does not clear the background of an opaque widget, so paintEvent must cover every pixel; its
// first fillRect does that.
ClickBox::ClickBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ClickBox::SetColor(const QColor& color) {
  // SelectorsChanged sets the colours of all ten selectors each time, so unchanged ones skip the
  // repaint here.
  if (color == color_) return;
  color_ = color;
  update();
}

void ClickBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ClickBox::SetZoom(int percent) {
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  update();
}

void ClickBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  const ZoomScale zoom(zoomPercent_);
  // The picture is placed in unzoomed units and scaled only when drawn, so it keeps its position
  // in the box at every zoom.
  const QSize logical(zoom.Logical(width()), zoom.Logical(height()));
  if (!picture_.isNull()) {
    // The picture sits inside the border, centred as the box is a little larger.
    const QRect inner(1, 1, logical.width() - 2, logical.height() - 2);
    // In a 17 pixel wide box the inner width is 15, so a picture 13 wide starts at 1 + (15 - 13) /
    // 2 = 2. For a picture larger than the box the offset turns negative, and the clip below cuts
    // off what sticks out.
    const QPoint at(inner.x() + (inner.width() - picture_.width()) / 2,
                    inner.y() + (inner.height() - picture_.height()) / 2);
    painter.setClipRect(zoom.Zoomed(inner));
    // Each picture pixel a block of whole screen pixels when enlarging; smoothed
    // when shrinking, where dropping rows would lose thin lines.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoomPercent_ < 100);
    painter.drawImage(zoom.Zoomed(QRect(at, picture_.size())), picture_);
    painter.setClipping(false);
  }
  // The border: one logical pixel wide.
  const int b = zoom.Zoomed(1);
  const QColor border(64, 64, 64);
  painter.fillRect(0, 0, width(), b, border);
  painter.fillRect(0, height() - b, width(), b, border);
  painter.fillRect(0, 0, b, height(), border);
  painter.fillRect(width() - b, 0, b, height(), border);
  // Drawn last, so that neither the picture nor the border covers it.
  DrawFocusFrame(painter, *this);
}

void ClickBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // A press only arms the box; the click happens on release.
    pressed_ = true;
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void ClickBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  // Cleared before the handler runs, so a handler that opens a dialog leaves no old press behind.
  pressed_ = false;
  event->accept();
  // Releasing the button outside the box drops the click.
  if (rect().contains(event->position().toPoint()) && onClick) onClick();
}

Form1::Form1(Editor& editor, Platform& platform, const BuiltinPictures& builtins, QWidget* parent)
    : QMainWindow(parent), editor_(editor), platform_(platform) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(Editor::kCaption));
  if (!builtins.WindowIcon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(builtins.WindowIcon)));
  BuildMenus();
  BuildControls(builtins);
  // The layout helpers from here on work on the finished controls, so BuildControls has to come
  // first.
  zoom_ = new ZoomedLayout(*this, centralWidget());
  AddShortcutSheet(*this);
  ShowSynthFailures(*this, editor_.Midi());
  // Wraps the click handlers that BuildControls gave the piano keys. The shell is a child of the
  // window, which deletes it.
  new EditShell(*this, editor_, page_);
  accessibility_ = new AccessibleControls(*this, editor_, page_);
  // Must follow EditShell: it gives the buttons back a focus policy, and its later event filter
  // gets each key first, so Space on a focused button presses that button instead of reaching the
  // editing keys.
  new FocusAreas(*this, page_);
  resize(792, 546);
  // Selector 0 still has the theme's window colour here, while selector 2 is built white whatever
  // the theme.
  editor_.SetSelectorBackColor(noteSelectors_[0]->Color().rgb());
  // From here on the editor can call back into this window, so the widgets used by those callbacks
  // must already exist.
  editor_.SetView(this);
}

// Stops the editor from calling a window that is being destroyed. The editor must therefore
// outlive the window.
Form1::~Form1() { editor_.SetView(nullptr); }

void Form1::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QCoreApplication::translate("Form1", "File"));
  file->setObjectName(QStringLiteral("nFile"));
  // The captions arrive as plain text that QT_TRANSLATE_NOOP merely marks for translation; the
  // lookup happens here, so a translator must be installed before the window is built.
  const auto addItem = [this](QMenu* menu, const char* name, const char* caption, void (Editor::*handler)()) {
    QAction* action = menu->addAction(QCoreApplication::translate("Form1", caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] { RunMenuCommand(handler); });
  };
  addItem(file, "nNew", QT_TRANSLATE_NOOP("Form1", "New"), &Editor::NewScore);
  addItem(file, "nOpen", QT_TRANSLATE_NOOP("Form1", "Open"), &Editor::OpenCommand);
  addItem(file, "nSave", QT_TRANSLATE_NOOP("Form1", "Save"), &Editor::SaveCommand);
  addItem(file, "nSaveAs", QT_TRANSLATE_NOOP("Form1", "Salva con nome..."), &Editor::SaveAsCommand);
  addItem(file, "nExportMusicXml", QT_TRANSLATE_NOOP("Form1", "Esporta MusicXML..."), &Editor::ExportMusicXml);
  addItem(file, "nExportLilyPond", QT_TRANSLATE_NOOP("Form1", "Esporta LilyPond..."), &Editor::ExportLilyPond);
  addItem(file, "nExportAbc", QT_TRANSLATE_NOOP("Form1", "Esporta ABC..."), &Editor::ExportAbc);
  addItem(file, "nExportPdf", QT_TRANSLATE_NOOP("Form1", "Esporta PDF..."), &Editor::ExportPdf);
  addItem(file, "nExit", QT_TRANSLATE_NOOP("Form1", "Exit"), &Editor::ExitCommand);
  AddEditMenu(menuBar(), editor_);
  AddScoreMenu(*this, editor_);
  AddRepeatMenu(menuBar(), editor_, platform_);
  AddPassageItems(*this, editor_);
  AddNoteMarksMenu(menuBar(), editor_, platform_);
  AddPlaybackMenu(menuBar(), editor_);
  AddPropertiesMenuItem(menuBar(), editor_, this);
  // Looks up nFile and nExit by object name, so it must run after the File menu has been filled.
  AddAudioExportItem(*this, editor_, platform_);
  QMenu* info = menuBar()->addMenu(QCoreApplication::translate("Form1", "Info"));
  info->setObjectName(QStringLiteral("nAout"));
  addItem(info, "sAbout", QT_TRANSLATE_NOOP("Form1", "Info"), &Editor::ShowInfo);
  AddLanguageMenu(*info, platform_);
}

// The whole layout of the controls, from top to bottom.
void Form1::BuildControls(const BuiltinPictures& builtins) {  // NOLINT(readability-function-size)
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  // The "window" colour of keys and selector boxes is the system's colour for
  // documents and text fields (white on standard themes), not the dialog colour.
  const QColor windowColor = client->palette().color(QPalette::Base);
  const QColor frameColor = client->palette().color(QPalette::WindowText);

  page_ = new PageView(editor_.Page(), client);
  page_->setObjectName(QStringLiteral("Pic1"));
  page_->move(24, 16);

  scroll_ = new QScrollBar(Qt::Vertical, client);
  scroll_->setObjectName(QStringLiteral("VScroll1"));
  scroll_->setGeometry(760, 16, 17, 257);
  // The editor's value runs 0 (top) down to its ScrollMax(); the bar shows its negation.
  SyncScrollRange(*scroll_, editor_.Page());
  InstallPageKeys(*this, editor_.Page());
  scroll_->setSingleStep(10);
  scroll_->setPageStep(100);
  // Moving the bar to 120 sets the editor's value to -120. ScrollChanged goes the other way and
  // blocks this signal, so the two do not call each other in a circle.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int q) { editor_.Page().SetScrollValue(-q); });

  for (int i = 0; i < 5; ++i) {
    auto* box = new ClickBox(client);
    box->setObjectName(QStringLiteral("Picture46(%1)").arg(i));
    box->setGeometry(kSelectorX[i], kNoteSelectorY, 17, 33);
    box->setToolTip(QString::fromLatin1(DurationNames[static_cast<size_t>(i)]));
    box->SetColor(i == 2 ? QColor(Qt::white) : windowColor);
    box->SetPicture(builtins.NoteSelectors[static_cast<size_t>(i)]);
    // Each handler runs through Forward, which brings the glyph buffers up to date afterwards.
    box->onClick = [this, i] { Forward([this, i] { editor_.SelectNoteDuration(i); }); };
    noteSelectors_[static_cast<size_t>(i)] = box;
  }
  for (int i = 0; i < 5; ++i) {
    auto* box = new ClickBox(client);
    box->setObjectName(QStringLiteral("Picture37(%1)").arg(i));
    box->setGeometry(kSelectorX[i], kRestSelectorY, 12, i == 3 ? 30 : 29);
    box->SetColor(windowColor);
    box->SetPicture(builtins.RestSelectors[static_cast<size_t>(i)]);
    box->onClick = [this, i] { Forward([this, i] { editor_.SelectRest(i); }); };
    restSelectors_[static_cast<size_t>(i)] = box;
  }

  // Glyph buffers: never shown, they only mirror the editor's buffers.
  const auto makeBuffer = [client](const char* name, int x, int y) {
    auto* label = new QLabel(client);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->hide();
    return label;
  };
  noteBuffer_ = makeBuffer("Picture44", 176, 296);
  sharpBuffer_ = makeBuffer("Picture45", 200, 296);
  restBuffer_ = makeBuffer("Picture42", 176, 336);
  AddRhythmToggles(client, editor_);
  AddSpeedBox(client, menuBar(), editor_);

  const ButtonPlace buttons[] = {
      {"Command4", QT_TRANSLATE_NOOP("Form1", "Cancella nota"), 392, 296, 89, 25, true},
      {"Command3", QT_TRANSLATE_NOOP("Form1", "Ascolta"), 512, 296, 65, 25, true},
      {"Command5", QT_TRANSLATE_NOOP("Form1", "Stop"), 584, 296, 65, 25, true},
      {"Command2", QT_TRANSLATE_NOOP("Form1", "Stampa"), 680, 296, 73, 25, true},
      {"Command1", ".......", 664, 344, 89, 25, false},
      {"Command6", QT_TRANSLATE_NOOP("Form1", "Inserisci Pausa"), 32, 408, 89, 25, true},
      {"Command7", QT_TRANSLATE_NOOP("Form1", "Crea midi file"), 32, 480, 89, 25, true},
  };
  QFont smallFont = client->font();
  smallFont.setPointSize(8);
  for (const ButtonPlace& place : buttons) {
    auto* button = new QPushButton(QCoreApplication::translate("Form1", place.caption), client);
    button->setObjectName(QString::fromLatin1(place.name));
    button->setGeometry(place.x, place.y, place.w, place.h);
    button->setFont(smallFont);
    // The one hidden button, Command1, is also left out of the focus order by FocusAreas.
    button->setVisible(place.shown);
    const QString name = button->objectName();
    std::function<void()> run;
    // A new row in the table needs its own branch here: with run left empty, a click would throw
    // std::bad_function_call.
    if (name == "Command4") run = [this] { editor_.DeleteLastEvent(); };
    if (name == "Command3") run = [this] { editor_.PlayScore(); };
    if (name == "Command5") run = [this] { editor_.StopPlayback(); };
    if (name == "Command2") run = [this] { editor_.PrintPage(); };
    if (name == "Command1") run = [this] { editor_.Page().ResetPageView(platform_); };
    if (name == "Command6") run = [this] { editor_.InsertRest(); };
    if (name == "Command7") run = [this] { editor_.ExportMidi(); };
    connect(button, &QPushButton::clicked, this, [this, run] { Forward(run); });
  }

  // Piano keys: white keys first, so that the black keys lie in front of them.
  for (const bool black : {false, true}) {
    for (const PianoKey& key : PianoKeys) {
      // Siblings created later are stacked in front, so the second pass puts the black keys on
      // top, where they also receive the clicks in the overlap.
      if (key.black != black) continue;
      auto* box = new ClickBox(client);
      box->setObjectName(QString::fromLatin1(key.name));
      box->setGeometry(key.x, kKeyTop, KeyWidth(key), KeyHeight(key));
      switch (key.color) {
        case KeyColor::Yellow:
          box->SetColor(YellowKeyColor());
          break;
        case KeyColor::Window:
          box->SetColor(windowColor);
          break;
        case KeyColor::White:
          box->SetColor(Qt::white);
          break;
        case KeyColor::Frame:
          box->SetColor(frameColor);
          break;
      }
      const int number = key.key;
      // The arrays are indexed by the key number itself, which starts at 1, as KeyLit expects.
      keys_[static_cast<size_t>(number)] = box;
      // Remembers the resting colour, so that KeyLit can restore it when the key stops sounding.
      keyColors_[static_cast<size_t>(number)] = box->Color();
      box->onClick = [this, number] { Forward([this, number] { editor_.PressKey(number); }); };
    }
  }

  auto* label = new QLabel(QCoreApplication::translate("Form1", KeyboardLabelText), client);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(160, 496, 505, 17);
  QFont labelFont(QStringLiteral("Sans Serif"));
  labelFont.setStyleHint(QFont::SansSerif);
  labelFont.setPointSize(8);
  // The text is spaced with blanks for a narrow 8-point dialog font; with a wider
  // one the names drift off their keys, so the advances are scaled to fit the
  // label's width again.
  const int natural = QFontMetrics(labelFont).horizontalAdvance(label->text());
  // Leaves 4 of the 505 pixels spare, so the text has 501 to fit in.
  const int room = label->width() - 4;
  if (natural > room && natural > 0) {
    // If the text is naturally 600 pixels wide, the spacing becomes 100 * 501 / 600 = 83.5
    // percent. Text that already fits keeps its normal spacing.
    labelFont.setLetterSpacing(QFont::PercentageSpacing, 100.0 * room / natural);
  }
  label->setFont(labelFont);
  label->setTextFormat(Qt::PlainText);
}

// Brings the whole window up to date by running the same callbacks the editor uses for single
// changes.
void Form1::RefreshFromEditor() {
  ScrollChanged(editor_.Page().ScrollValue());
  SelectorsChanged();
  PageChanged();
}

void Form1::RunMenuCommand(void (Editor::*handler)()) {
  (editor_.*handler)();
  RefreshGlyphBuffers();
}

void Form1::Forward(const std::function<void()>& handler) {
  handler();
  // The handler may have loaded a glyph after its last notification.
  RefreshGlyphBuffers();
}

void Form1::RefreshGlyphBuffers() {
  const GlyphBuffers& glyphs = editor_.Glyphs();
  const std::array<std::pair<QLabel*, const QImage*>, 3> buffers = {
      {{noteBuffer_, &glyphs.NoteGlyph}, {sharpBuffer_, &glyphs.SharpGlyph}, {restBuffer_, &glyphs.RestGlyph}}};
  for (size_t i = 0; i < buffers.size(); ++i) {
    const QImage& image = *buffers[i].second;
    // An image gets a new cache key when its content changes, so an equal key means there is
    // nothing to copy. A new key with the same pixels merely costs one needless update.
    if (image.cacheKey() == shownGlyphKeys_[i]) continue;
    shownGlyphKeys_[i] = image.cacheKey();
    QLabel* label = buffers[i].first;
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
  }
}

void Form1::PageChanged() {
  SyncScrollRange(*scroll_, editor_.Page());  // pages come and go with the drawing
  page_->update();
  RefreshGlyphBuffers();
  if (accessibility_) accessibility_->PageChanged();
}

void Form1::ScrollChanged(int value) {
  // The range is set before the value, because a scroll bar clamps its value to the current range.
  SyncScrollRange(*scroll_, editor_.Page());
  // Without the blocker, setValue would emit valueChanged and send the value straight back to the
  // editor.
  const QSignalBlocker block(scroll_);
  scroll_->setValue(-value);
  // Needed in its own right, since the bar's signal is blocked and leads to no redraw.
  page_->update();
}

void Form1::KeyLit(int key, bool lit) {
  // Ignores key numbers outside the keyboard and keys that have no box.
  if (key < 1 || key >= static_cast<int>(keys_.size()) || !keys_[static_cast<size_t>(key)]) return;
  const auto k = static_cast<size_t>(key);
  // Counts the notes sounding on a key. Two overlapping notes bring it to 2; the first to end
  // leaves 1 and the key stays lit, and the second restores the colour. The max keeps a surplus
  // release from going below 0, which would swallow the next note.
  keySounding_[k] = lit ? keySounding_[k] + 1 : std::max(0, keySounding_[k] - 1);
  // The alpha bits are forced on, so the colour is opaque whatever the constant holds there.
  keys_[k]->SetColor(keySounding_[k] > 0 ? QColor(QRgb(0xFF000000 | kSelectionColor)) : keyColors_[k]);
}

void Form1::SelectorsChanged() {
  for (int i = 0; i < 5; ++i) {
    noteSelectors_[static_cast<size_t>(i)]->SetColor(QColor::fromRgb(editor_.NoteSelectorColor(i)));
    restSelectors_[static_cast<size_t>(i)]->SetColor(QColor::fromRgb(editor_.RestSelectorColor(i)));
  }
  RefreshGlyphBuffers();
  if (accessibility_) accessibility_->SelectorsChanged();
}

// Goes through closeEvent like the close box, so the question is asked here too.
void Form1::RequestClose() { close(); }

void Form1::closeEvent(QCloseEvent* event) {
  // Every request to close (the close box, "Exit") asks first; a second request
  // while the question is on screen is dropped.
  if (asking_) {
    event->ignore();
    return;
  }
  // Set around the call because a question on screen runs its own event loop, which can deliver
  // another close event.
  asking_ = true;
  const bool goAhead = editor_.ConfirmExit();
  asking_ = false;
  // After a refusal the window stays open with asking_ already cleared, so the next close request
  // asks again.
  if (!goAhead) {
    event->ignore();
    return;
  }
  editor_.CloseEditor();  // ends the program
  event->accept();
}

}  // namespace pentara
