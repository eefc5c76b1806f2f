// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at other zooms: every control scaled by one factor, pictures
// in whole page pixels, clicks landing where they land at 100 %, the
// "Visualizza" menu, fitting to the window, the kept choice and the sheet of
// shortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/EditorFixture.h"
#include "support/WindowFixture.h"
#include "window/MainWindow.h"
#include "window/PageView.h"
#include "window/PianoLayout.h"
#include "window/ShortcutSheet.h"
#include "window/ZoomScale.h"
#include "window/ZoomSettings.h"
#include "window/ZoomedLayout.h"

namespace pentara::testing {
namespace {

class ZoomedWindowTest : public WindowTest {
 protected:
  // A left click at a point of the client area, delivered to the control under
  // it, as the window system does.
  void ClickClientAt(QPoint at) {
    QWidget* client = Control("client");
    QWidget* target = client->childAt(at);
    ASSERT_NE(target, nullptr) << at.x() << ", " << at.y();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, at));
  }
};

TEST_F(ZoomedWindowTest, ScalesEveryControlByOneFactor) {
  // The designed places, taken at 100 %.
  std::vector<std::pair<QWidget*, QRect>> designed;
  for (QWidget* w : Control("client")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isVisible() || qobject_cast<QPushButton*>(w)) designed.emplace_back(w, w->geometry());
  }
  ASSERT_GE(designed.size(), 36u + 10u + 6u + 3u);
  const double labelPoints = Control("Label1")->font().pointSizeF();
  const double buttonPoints = Control("Command3")->font().pointSizeF();
  EXPECT_EQ(window->Zoom().Model().Layout(), QSize(792, 521));

  for (const int percent : {200, 150, 100}) {
    SCOPED_TRACE(percent);
    window->Zoom().Start({percent, false});
    const ZoomScale zoom(percent);
    for (const auto& [w, rect] : designed) {
      EXPECT_EQ(w->geometry(), zoom.Zoomed(rect)) << w->objectName().toStdString();
    }
    EXPECT_EQ(Control("client")->size(), zoom.Zoomed(QSize(792, 521)));
    EXPECT_DOUBLE_EQ(Control("Label1")->font().pointSizeF(), labelPoints * zoom.Factor());
    EXPECT_DOUBLE_EQ(Control("Command3")->font().pointSizeF(), buttonPoints * zoom.Factor());
    // The key names still fit their label.
    auto* label = qobject_cast<QLabel*>(Control("Label1"));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
  }
}

TEST_F(ZoomedWindowTest, ShowsEveryPagePixelAsASquareBlock) {
  editor->PressKey(8);
  editor->PressKey(2);
  window->Zoom().Start({200, false});
  auto* page = dynamic_cast<PageView*>(Control("Pic1"));
  ASSERT_NE(page, nullptr);
  const QImage shown = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(1458, 514));
  // Inside the two-pixel border, the frame shows the visible layer at twice the size.
  const QImage expected = editor->Page()
                              .VisibleRows(1 - editor->Page().StackTop(), 255)
                              .copy(1, 0, 727, 255)
                              .convertToFormat(QImage::Format_RGB32)
                              .scaled(1454, 510, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_EQ(shown.copy(2, 2, 1454, 510), expected);
  // Selector pictures too: the box's pixels come in 2 x 2 blocks.
  const QImage box = Control("Picture46(0)")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(box.size(), QSize(34, 66));
  for (int y = 0; y < box.height(); y += 2) {
    for (int x = 0; x < box.width(); x += 2) {
      ASSERT_TRUE(box.pixel(x, y) == box.pixel(x + 1, y) && box.pixel(x, y) == box.pixel(x, y + 1) &&
                  box.pixel(x, y) == box.pixel(x + 1, y + 1))
          << x << ", " << y;
    }
  }
}

TEST_F(ZoomedWindowTest, ClicksDoWhatTheyDoAtActualSize) {
  window->Zoom().Start({300, false});
  const ZoomScale zoom(300);
  // The whole-note selector, then the lower half of key 8 and the black key 2,
  // whose upper part lies in front of its white neighbours.
  ClickClientAt(zoom.Zoomed(QPoint(136, 312)));
  ClickClientAt(zoom.Zoomed(QPoint(268, 470)) + QPoint(2, 2));
  ClickClientAt(zoom.Zoomed(QPoint(184, 400)));
  ASSERT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(editor->Store()[1].EventKey, 8);
  EXPECT_EQ(editor->Store()[1].EventDuration, 4);
  EXPECT_EQ(editor->Store()[2].EventKey, 2);

  // Page clicks arrive in page pixels, whatever the zoom and the scroll value.
  auto* page = dynamic_cast<PageView*>(Control("Pic1"));
  std::vector<QPoint> clicks;
  page->onPageClick = [&clicks](QPoint p) { clicks.push_back(p); };
  const int top = editor->Page().StackTop();
  for (const int percent : {100, 150, 200, 300}) {
    window->Zoom().Start({percent, false});
    // The last screen pixel of page pixel (40, 60 - top)'s block.
    QTest::mouseClick(page, Qt::LeftButton, {}, ZoomScale(percent).Zoomed(QPoint(41, 61)) - QPoint(1, 1));
  }
  ASSERT_EQ(clicks.size(), 4u);
  for (const QPoint& p : clicks) EXPECT_EQ(p, QPoint(40, 60 - top));
}

TEST_F(ZoomedWindowTest, ViewMenuZoomsAndFollowsTheWindow) {
  QStringList titles;
  for (QAction* top : window->menuBar()->actions()) titles << top->text();
  ASSERT_GE(titles.indexOf("Visualizza"), 1);
  EXPECT_EQ(titles.indexOf("Visualizza") + 1, titles.indexOf("Info"));
  EXPECT_EQ(Action("nZoomIn")->text(), "Ingrandisci");
  EXPECT_EQ(Action("nZoomIn")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
  EXPECT_EQ(Action("nZoomOut")->text(), "Riduci");
  EXPECT_EQ(Action("nZoomOut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(Action("nActualSize")->text(), "Dimensione reale");
  EXPECT_EQ(Action("nActualSize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  QAction* fit = Action("nFitWindow");
  EXPECT_EQ(fit->text(), "Adatta alla finestra");
  EXPECT_TRUE(fit->isCheckable());

  std::vector<ZoomChoice> kept;
  window->Zoom().Start(ZoomChoice{}, [&kept](const ZoomChoice& c) { kept.push_back(c); });
  EXPECT_TRUE(fit->isChecked());
  const auto fits = [this] {
    const QSize shown = Control("client")->size();
    const QSize room = window->Zoom().Room();
    return shown.width() <= room.width() && shown.height() <= room.height();
  };
  for (const QSize size : {QSize(1700, 1150), QSize(1000, 700), QSize(640, 400), QSize(792, 546)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    window->resize(size);
    QApplication::processEvents();
    EXPECT_EQ(window->Zoom().Percent(), ZoomModel::FitPercent(window->Zoom().Room(), QSize(792, 521)));
    EXPECT_TRUE(fits());
  }
  window->resize(1000, 700);
  QApplication::processEvents();
  EXPECT_EQ(window->Zoom().Percent(), 125);
  EXPECT_TRUE(kept.empty());  // resizing is not a choice

  Action("nZoomIn")->trigger();
  EXPECT_EQ(window->Zoom().Percent(), 150);
  EXPECT_FALSE(fit->isChecked());
  EXPECT_FALSE(fits());  // larger than the window: the scroll area holds it
  window->resize(1100, 800);
  QApplication::processEvents();
  EXPECT_EQ(window->Zoom().Percent(), 150);
  Action("nZoomOut")->trigger();
  Action("nZoomOut")->trigger();
  EXPECT_EQ(window->Zoom().Percent(), 100);
  Action("nZoomIn")->trigger();
  Action("nActualSize")->trigger();
  EXPECT_EQ(window->Zoom().Percent(), 100);
  fit->trigger();
  EXPECT_TRUE(fit->isChecked());
  EXPECT_EQ(window->Zoom().Percent(), 125);
  const std::vector<ZoomChoice> expected = {{150, false}, {125, false}, {100, false},
                                            {125, false}, {100, false}, {125, true}};
  EXPECT_EQ(kept, expected);
}

TEST_F(ZoomedWindowTest, KeepsTheChoiceInTheUserSettings) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  EXPECT_EQ(LoadZoomChoice(), (ZoomChoice{100, true}));  // nothing kept yet
  SaveZoomChoice({175, false});
  EXPECT_EQ(LoadZoomChoice(), (ZoomChoice{175, false}));
  {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "pentara", "pentara");
    settings.setValue("view/zoom", "huge");
  }
  EXPECT_EQ(LoadZoomChoice(), (ZoomChoice{100, false}));
  {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "pentara", "pentara");
    settings.setValue("view/zoom", 130);
  }
  EXPECT_EQ(LoadZoomChoice(), (ZoomChoice{125, false}));
  SaveZoomChoice({108, false, true});  // "Pagina intera" is kept too
  EXPECT_EQ(LoadZoomChoice(), (ZoomChoice{100, false, true}));
}

TEST_F(ZoomedWindowTest, ShortcutSheetListsTheActionsAsTheyAre) {
  QAction* item = Action("nShortcuts");
  EXPECT_EQ(item->text(), "Scorciatoie da tastiera");
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
  auto* info = window->menuBar()->findChild<QMenu*>("nAout");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->actions().size(), 3);  // Info, Lingua, the sheet
  EXPECT_EQ(info->actions().value(2), item);

  // An action added later, with a group of its own, and one without keys.
  auto* play = new QAction("Ascolta", window.get());
  play->setShortcut(QKeySequence(Qt::Key_Space));
  play->setProperty(kShortcutGroupProperty, "Prova");
  window->addAction(play);
  window->addAction(new QAction("Senza tasti", window.get()));

  item->trigger();
  auto* sheet = dynamic_cast<ShortcutSheet*>(window->findChild<QDialog*>("ShortcutSheet"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->windowTitle(), "Scorciatoie da tastiera");
  QStringList rows;
  const QTableWidget& table = sheet->Table();
  for (int r = 0; r < table.rowCount(); ++r) {
    rows << table.item(r, 0)->text() + "|" + table.item(r, 1)->text() + "|" + table.item(r, 2)->text();
  }
  const QString ctrl = QKeySequence(Qt::CTRL).toString(QKeySequence::NativeText);
  const QStringList expected = {
      "Visualizza|Ingrandisci|" + QKeySequence(Qt::CTRL | Qt::Key_Plus).toString(QKeySequence::NativeText) + ", " +
          QKeySequence(Qt::CTRL | Qt::Key_Equal).toString(QKeySequence::NativeText),
      "|Riduci|" + QKeySequence(Qt::CTRL | Qt::Key_Minus).toString(QKeySequence::NativeText),
      "|Dimensione reale|" + QKeySequence(Qt::CTRL | Qt::Key_0).toString(QKeySequence::NativeText),
      "Info|Scorciatoie da tastiera|F1",
      // The keys of the keyboard map that no menu item carries, from the map.
      "Inserimento|Nota per nome (Do ... Si, la più vicina)|C, D, E, F, G, A, B",
      "|Inserisci Pausa|0, R",
      "Valori|Valore della nota (semicroma ... semibreve)|1, 2, 3, 4, 5",
      "Ascolto|Ascolta / Stop|Space",
      "Prova|Ascolta|Space",
  };
  // Other menus may bring shortcuts of their own; these rows come in this order.
  int from = 0;
  for (const QString& row : expected) {
    const int at = rows.indexOf(row, from);
    EXPECT_GE(at, from) << row.toStdString() << " in " << rows.join(" / ").toStdString();
    from = std::max(from, at + 1);
  }
  EXPECT_FALSE(rows.join("/").contains("Senza tasti"));

  // Opened again, the sheet reads the actions again.
  play->setShortcut(QKeySequence(Qt::Key_P));
  sheet->close();
  item->trigger();
  EXPECT_TRUE(sheet->isVisible());
  bool found = false;
  for (int r = 0; r < table.rowCount(); ++r)
    found |= table.item(r, 1)->text() == "Ascolta" && table.item(r, 2)->text() == "P";
  EXPECT_TRUE(found);
  EXPECT_EQ(window->findChildren<ShortcutSheet*>().size(), 1);
}

// A click on a glyph at any zoom selects it, as at actual size.
TEST_F(ZoomedWindowTest, AClickOnAGlyphSelectsItAtEveryZoom) {
  editor->PressKey(8);
  editor->PressKey(10);
  auto* page = dynamic_cast<PageView*>(Control("Pic1"));
  ASSERT_NE(page, nullptr);
  for (const int percent : {100, 150, 200, 300}) {
    SCOPED_TRACE(percent);
    window->Zoom().Start({percent, false});
    editor->Edits().ClickPage(600, 900);  // paper: no selection
    ASSERT_EQ(editor->Edits().Selection().Index(), 0);
    const ScoreEvent& second = editor->Store()[2];
    // Inside the note head of the second glyph, in frame pixels at this zoom.
    const QPoint frame(second.EventX + 4,
                       second.EventLineTop + second.EventNoteOffset + 20 + editor->Page().StackTop());
    QTest::mouseClick(page, Qt::LeftButton, {}, ZoomScale(percent).Zoomed(frame) + QPoint(1, 1));
    EXPECT_EQ(editor->Edits().Selection().Index(), 2);
  }
}

}  // namespace
}  // namespace pentara::testing
