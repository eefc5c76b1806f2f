// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, driven by clicks on its controls, with the scripted
// platform and a recording MIDI output.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "model/MusicTables.h"
#include "render/StaffHeader.h"
#include "support/EditorFixture.h"
#include "support/WindowFixture.h"
#include "window/MainWindow.h"
#include "window/PianoLayout.h"

namespace pentara::testing {
namespace {

constexpr QRgb kRed = 0xFFFF0000;

class MainWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The system's window background colour: the colour of documents and text
    // fields (QPalette::Base), not the dialog colour (QPalette::Window).
    const QPalette palette = window->centralWidget()->palette();
    windowColor = palette.color(QPalette::Base).rgb();
    dialogColor = palette.color(QPalette::Window).rgb();
  }

  void Click(const QString& name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
  void ClickKey(int key) { Click(QString::fromLatin1(PianoKeys[static_cast<size_t>(key - 1)].name)); }
  QRgb BoxColor(const QString& name) const {
    auto* box = dynamic_cast<ClickBox*>(Control(name));
    return box ? box->Color().rgb() : 0;
  }
  QImage BufferPicture(const char* name) const {
    auto* label = qobject_cast<QLabel*>(Control(QString::fromLatin1(name)));
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
  }
  static QImage DataPicture(const char* file) {
    return QImage(QDir(PENTARA_DATA_DIR).filePath(QString::fromLatin1(file))).convertToFormat(QImage::Format_RGB32);
  }
  // What the page frame shows, without its one-pixel border.
  QImage ShownPage() const {
    return Control("Pic1")->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(1, 1, 727, 255);
  }
  QImage ExpectedPage() const {
    return editor->Page().VisibleRows(1 - editor->Page().StackTop(), 255).copy(1, 0, 727, 255);
  }
  const ScoreEvent& Event(int i) const { return editor->Store()[i]; }

  QRgb windowColor = 0;
  QRgb dialogColor = 0;
};

struct Placement {
  const char* name;
  QRect rect;
};

TEST_F(MainWindowTest, StartsWithTheDesignedLayout) {
  EXPECT_EQ(window->windowTitle(), "Pentara");
  const Placement placements[] = {
      {"Pic1", {24, 16, 729, 257}},         {"VScroll1", {760, 16, 17, 257}},    {"Picture46(0)", {32, 296, 17, 33}},
      {"Picture46(4)", {128, 296, 17, 33}}, {"Picture37(0)", {32, 360, 12, 29}}, {"Picture37(3)", {104, 360, 12, 30}},
      {"Command4", {392, 296, 89, 25}},     {"Command3", {512, 296, 65, 25}},    {"Command5", {584, 296, 65, 25}},
      {"Command2", {680, 296, 73, 25}},     {"Command1", {664, 344, 89, 25}},    {"Command6", {32, 408, 89, 25}},
      {"Command7", {32, 480, 89, 25}},      {"Label1", {160, 496, 505, 17}},     {"Picture6", {160, 392, 25, 97}},
      {"Picture8", {176, 392, 17, 49}},     {"Picture4", {640, 392, 25, 97}},    {"Picture5", {632, 392, 17, 49}},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.name);
    QWidget* w = Control(QString::fromLatin1(p.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), Control("client"));
    EXPECT_EQ(w->geometry(), p.rect);
  }

  // Captions, and which controls the user sees.
  const std::pair<const char*, const char*> captions[] = {
      {"Command4", "Cancella nota"}, {"Command3", "Ascolta"}, {"Command5", "Stop"},
      {"Command2", "Stampa"},        {"Command1", "......."}, {"Command6", "Inserisci Pausa"},
      {"Command7", "Crea midi file"}};
  for (const auto& [name, caption] : captions) {
    auto* button = qobject_cast<QPushButton*>(Control(QString::fromLatin1(name)));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(button->isVisible(), QString::fromLatin1(name) != "Command1") << name;
  }
  for (const char* hidden : {"Picture44", "Picture45", "Picture42"}) EXPECT_FALSE(Control(hidden)->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(Control("Label1"))->text(), QString::fromLatin1(KeyboardLabelText));

  // Selectors: the quarter values red, every other box the window colour.
  ASSERT_NE(windowColor, dialogColor) << "this style gives documents and dialogs one colour";
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BoxColor(QStringLiteral("Picture46(%1)").arg(i)), i == 2 ? kRed : windowColor);
    EXPECT_EQ(BoxColor(QStringLiteral("Picture37(%1)").arg(i)), i == 2 ? kRed : windowColor);
    // The value's name, then the digit that chooses it.
    EXPECT_EQ(Control(QStringLiteral("Picture46(%1)").arg(i))->toolTip(),
              QStringLiteral("%1 (%2)").arg(QString::fromLatin1(DurationNames[static_cast<size_t>(i)])).arg(i + 1));
  }

  // Every key where the table puts it, black keys in front of the white ones.
  const QRgb frame = window->centralWidget()->palette().color(QPalette::WindowText).rgb();
  for (const PianoKey& key : PianoKeys) {
    SCOPED_TRACE(key.name);
    QWidget* w = Control(QString::fromLatin1(key.name));
    EXPECT_EQ(w->geometry(), QRect(key.x, kKeyTop, KeyWidth(key), KeyHeight(key)));
    const QRgb expected = key.color == KeyColor::Yellow  ? qRgb(255, 255, 192)
                          : key.color == KeyColor::White ? qRgb(255, 255, 255)
                          : key.color == KeyColor::Frame ? frame
                                                         : windowColor;
    EXPECT_EQ(BoxColor(QString::fromLatin1(key.name)), expected);
    const QPoint upperMiddle = w->geometry().topLeft() + QPoint(KeyWidth(key) / 2, 20);
    EXPECT_EQ(window->centralWidget()->childAt(upperMiddle), w);
  }

  // Menus.
  QStringList items;
  for (QAction* menu : window->menuBar()->actions()) {
    items << menu->text();
    for (QAction* item : menu->menu()->actions()) items << item->objectName() + "=" + item->text();
  }
  EXPECT_EQ(items, (QStringList{"File",
                                "nNew=New",
                                "nOpen=Open",
                                "nSave=Save",
                                "nSaveAs=Salva con nome...",
                                "nExportMusicXml=Esporta MusicXML...",
                                "nExportLilyPond=Esporta LilyPond...",
                                "nExportAbc=Esporta ABC...",
                                "nExportPdf=Esporta PDF...",
                                "nExportAudio=Esporta audio...",
                                "nExit=Exit",
                                "Modifica",
                                "nUndo=Annulla",
                                "nRedo=Ripeti",
                                "=",
                                "nCopy=Copia",
                                "nCut=Taglia",
                                "nPaste=Incolla",
                                "nSelectAll=Seleziona tutto",
                                "Partitura",
                                "nMetre=Metro...",
                                "nKeySignature=Tonalità...",
                                "=Ripetizione",
                                "nTranspose=Trasponi...",
                                "nProperties=Proprietà...",
                                "Note",
                                "nRespell=Enarmonia",
                                "nLegato=Legato",
                                "=Articolazione",
                                "=Dinamica",
                                "=",
                                "nAcciaccatura=Acciaccatura",
                                "nSigla=Sigla d'accordo...",
                                "nTesto=Testo...",
                                "Riproduzione",
                                "nCountIn=Conteggio iniziale",
                                "nLoop=Ripeti selezione",
                                "nAccompaniment=Accompagnamento",
                                "=",
                                "nSpeed=Velocità",
                                "nSpeedBox=Velocità (%)",
                                "Visualizza",
                                "nZoomIn=Ingrandisci",
                                "nZoomOut=Riduci",
                                "nActualSize=Dimensione reale",
                                "=",
                                "nFitWindow=Adatta alla finestra",
                                "nWholePage=Pagina intera",
                                "Info",
                                "sAbout=Info",
                                "=Lingua",
                                "nShortcuts=Scorciatoie da tastiera"}));

  // Scroll bar: the editor's 0..-830 shown as 0..830.
  auto* bar = qobject_cast<QScrollBar*>(Control("VScroll1"));
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 830);
  EXPECT_EQ(bar->singleStep(), 10);
  EXPECT_EQ(bar->pageStep(), 100);
  EXPECT_EQ(bar->value(), 0);
  // The priming stamp is gone: the frame shows the clean staff picture, a clef on
  // every staff and the 4/4 of a new score on the first.
  QImage clean = builtins.StaffPage.copy();
  DecorateStaffPicture(clean, true, HeaderOf(NewScoreProperties()), builtins.Glyphs);
  EXPECT_EQ(ShownPage(), clean.copy(1, 1, 727, 255));
}

TEST_F(MainWindowTest, KeyClicksStoreDrawAndSoundTheirNotes) {
  // Without a metre: the first glyph at x 40.
  StartWithoutMetre(*editor);
  ClickKey(8);   // Picture13, C4
  ClickKey(2);   // Picture8, F#3 with its sharp
  ClickKey(25);  // Picture30, stem-down glyph
  ASSERT_EQ(editor->Store().EventCount(), 3);

  EXPECT_EQ(Event(1).EventKey, 8);
  EXPECT_EQ(Event(1).EventX, 40);
  EXPECT_EQ(Event(1).EventLineTop, 35);
  EXPECT_EQ(Event(2).EventKey, 2);
  EXPECT_EQ(Event(2).EventSharp, 1);
  EXPECT_EQ(Event(2).EventX, 58);
  EXPECT_EQ(Event(3).EventKey, 25);
  EXPECT_EQ(Event(3).EventGlyph, 7);
  EXPECT_EQ(Event(3).EventX, 58 + 10 + 22);  // the sharp shifted the cursor
  EXPECT_EQ(BufferPicture("Picture44"), DataPicture("Nota-c-03.bmp"));

  // Each at the score's velocity, as the playback sounds it.
  constexpr int v = kDefaultVelocity;
  const std::vector<MidiMessage> expected = {{0, 0x91, 60, v}, {0, 0x81, 60, 0}, {0, 0x91, 54, v},
                                             {0, 0x81, 54, 0}, {0, 0x91, 77, v}, {0, 0x81, 77, 0}};
  Advance(1000);
  EXPECT_EQ(midi.messages, expected);

  // The frame shows the visible layer; the sharp of key 2 is at x 58..68, its
  // note glyph 10 px further right.
  QApplication::processEvents();
  EXPECT_EQ(ShownPage(), ExpectedPage());
  const QImage& page = editor->Page().VisiblePage(1);
  const auto darkIn = [&page](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (qGray(page.pixel(x, y)) < 100 && (y - 38) % 6 != 0) return true;
    return false;
  };
  const int sharpTop = 35 + Event(2).EventOffset + Event(2).EventSharpOffset;
  EXPECT_TRUE(darkIn(58, 68, sharpTop, sharpTop + 14));
  EXPECT_TRUE(darkIn(68, 78, 35 + Event(2).EventOffset, 35 + Event(2).EventOffset + 23));
  EXPECT_FALSE(darkIn(58, 68, 0, 20));
}

TEST_F(MainWindowTest, SelectorClicksMoveTheHighlightAndLoadTheGlyph) {
  Click("Picture46(4)");
  EXPECT_EQ(BoxColor("Picture46(2)"), windowColor);  // not its designed white
  EXPECT_EQ(BoxColor("Picture46(4)"), kRed);
  EXPECT_EQ(BufferPicture("Picture44"), DataPicture("Nota-d-05.bmp"));
  ClickKey(30);
  EXPECT_EQ(Event(1).EventDuration, 4);
  EXPECT_EQ(BufferPicture("Picture44"), DataPicture("Nota-c-05.bmp"));

  Click("Picture37(0)");
  EXPECT_EQ(BoxColor("Picture37(2)"), windowColor);
  EXPECT_EQ(BoxColor("Picture37(0)"), kRed);
  EXPECT_EQ(BufferPicture("Picture42"), DataPicture("Pausa-05.bmp"));
  Click("Command6");  // "Inserisci Pausa"
  ASSERT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(Event(2).EventKey, 0);
  EXPECT_EQ(Event(2).EventDuration, 0);
  EXPECT_EQ(Event(2).EventOffset, 9);
}

TEST_F(MainWindowTest, ButtonsRunTheirCommands) {
  ClickKey(1);
  Click("Command6");  // "Inserisci Pausa"
  EXPECT_EQ(editor->Store().EventCount(), 2);
  Click("Command4");  // "Cancella nota"
  EXPECT_EQ(editor->Store().EventCount(), 1);
  Click("Command2");  // "Stampa"
  EXPECT_EQ(platform.printed.size(), 1u);
  Advance(1000);
  midi.messages.clear();
  Click("Command3");  // "Ascolta"
  Advance(1000);
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{{0, 0x91, 53, 80}, {0, 0x81, 53, 0}}));
  Click("Command7");  // "Crea midi file": its dialog is cancelled
  EXPECT_EQ(platform.saveRequests.size(), 1u);
  window->findChild<QAction*>("sAbout")->trigger();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("Pentara"));
}

TEST_F(MainWindowTest, ScrollBarAndPageFollowEachOther) {
  for (int i = 0; i < 39; ++i) ClickKey(8);  // the 38th wraps to the second staff
  auto* bar = qobject_cast<QScrollBar*>(Control("VScroll1"));
  EXPECT_EQ(bar->value(), 87);
  QApplication::processEvents();
  EXPECT_EQ(ShownPage(), ExpectedPage());

  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(editor->Page().ScrollValue(), -187);
  bar->setValue(830);
  EXPECT_EQ(editor->Page().ScrollValue(), -830);
  QApplication::processEvents();
  EXPECT_EQ(ShownPage(), ExpectedPage());
}

TEST_F(MainWindowTest, KeysAfterTwelveFullStavesGoOnOnPageTwo) {
  auto* bar = qobject_cast<QScrollBar*>(Control("VScroll1"));
  // Without a metre: no bar lines, 37 quarters a staff.
  StartWithoutMetre(*editor);
  for (int i = 0; i < 444; ++i) editor->PressKey(8);  // twelve full staves
  EXPECT_EQ(bar->maximum(), 830);
  ClickKey(10);  // begins page 2
  ClickKey(12);
  EXPECT_TRUE(platform.notices.isEmpty());
  EXPECT_EQ(editor->Store().EventCount(), 446);
  EXPECT_EQ(Event(445).EventLineTop, 950 + 35);
  EXPECT_EQ(bar->maximum(), 950 + 830);
  EXPECT_EQ(bar->value(), 950 + 15);  // the first staff of page 2 in view
  QApplication::processEvents();
  EXPECT_EQ(ShownPage(), ExpectedPage());

  // Page Up shows the top of page 2, then of page 1; Page Down goes back a page.
  QTest::keyClick(window.get(), Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), 950);
  QTest::keyClick(window.get(), Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), 0);
  QTest::keyClick(window.get(), Qt::Key_PageDown);
  EXPECT_EQ(editor->Page().ScrollValue(), -950);
  QTest::keyClick(window.get(), Qt::Key_PageDown);  // the end of the range
  EXPECT_EQ(bar->value(), 950 + 830);
  QApplication::processEvents();
  EXPECT_EQ(ShownPage(), ExpectedPage());

  // Deleting both notes of page 2 takes the page away again.
  Click("Command4");
  Click("Command4");
  EXPECT_EQ(bar->maximum(), 830);
  EXPECT_EQ(bar->value(), 807);
}

// Keys clicked in quick succession are stored, drawn and sounded in the order
// they were clicked; each note's preview is cut by the next one.
TEST_F(MainWindowTest, QuickClicksEnterInOrderAndEachNoteCutsTheLast) {
  platform.answers = {false};
  window->findChild<QAction*>("nNew")->trigger();
  ASSERT_EQ(editor->Store().EventCount(), 0);
  midi.messages.clear();
  ClickKey(8);
  ClickKey(15);
  ASSERT_EQ(editor->Store().EventCount(), 2);
  const int keys[] = {8, 15};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Event(i + 1).EventKey, keys[i]);
    EXPECT_EQ(Event(i + 1).EventOffset, KeyOffset[static_cast<size_t>(keys[i])]);
    EXPECT_EQ(Event(i + 1).EventX, 52 + 18 * i);  // after the 4/4 of a new score
  }
  Advance(320);
  const std::vector<MidiMessage> expected = {
      {0, 0x91, 60, kDefaultVelocity}, {0, 0x81, 60, 0}, {0, 0x91, 67, kDefaultVelocity}, {0, 0x81, 67, 0}};
  EXPECT_EQ(midi.messages, expected);
  EXPECT_EQ(midi.messages[1].atMs, midi.messages[2].atMs);
}

// "Esporta audio...": the file is rendered on a worker thread while the window
// goes on; a write that fails says why and leaves nothing.
TEST_F(MainWindowTest, ExportAudioWritesTheFileOrSaysWhyNot) {
  ClickKey(8);
  Advance(1000);
  QTemporaryDir dir;
  const QString wav = dir.filePath(QStringLiteral("tune.wav"));
  platform.saveFiles = {wav, dir.filePath(QStringLiteral("no-such-folder/tune.wav")), std::nullopt};
  window->findChild<QAction*>("nExportAudio")->trigger();
  QFile file(wav);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(4), QByteArray("RIFF"));
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('\n').toStdString();
  window->findChild<QAction*>("nExportAudio")->trigger();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].startsWith("Impossibile esportare l'audio")) << platform.notices[0].toStdString();
  window->findChild<QAction*>("nExportAudio")->trigger();  // cancelled: nothing said
  EXPECT_EQ(platform.notices.size(), 1);
  EXPECT_EQ(platform.saveRequests.back().filter,
            "File WAV (*.wav)|*.wav|File FLAC (*.flac)|*.flac|File Ogg Vorbis (*.ogg)|*.ogg");
  // The soundfont given on the command line renders the file too.
  editor->soundfont = dir.filePath(QStringLiteral("missing.sf2"));
  platform.saveFiles = {wav};
  window->findChild<QAction*>("nExportAudio")->trigger();
  ASSERT_EQ(platform.notices.size(), 2);
  EXPECT_TRUE(platform.notices[1].contains("missing.sf2")) << platform.notices[1].toStdString();
}

TEST_F(MainWindowTest, CloseBoxAndExitAskOnlyWithUnsavedWorkAndAnnullaKeepsTheWindow) {
  ClickKey(8);
  platform.saveChoices = {SaveChoice::kCancel};
  EXPECT_FALSE(window->close());
  platform.saveChoices = {SaveChoice::kCancel};
  window->findChild<QAction*>("nExit")->trigger();
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(platform.questions.size(), 2u);
  for (const auto& q : platform.questions) {
    EXPECT_EQ(q.title, "Pentara");
    EXPECT_EQ(q.text, "La partitura ha modifiche non salvate. Salvarle?");
  }
  EXPECT_FALSE(platform.ended);
  EXPECT_TRUE(platform.saveRequests.empty());
  EXPECT_EQ(editor->Store().EventCount(), 1);
}

}  // namespace
}  // namespace pentara::testing
