// SPDX-License-Identifier: GPL-3.0-or-later
// "Visualizza > Pagina intera" in the real window: at every window size the page
// frame is a whole page tall, the whole layout is inside the window, clicks land
// on the page pixels drawn under them, and Ctrl+0 brings back the designed layout.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "render/StaffPage.h"
#include "support/WindowFixture.h"
#include "window/PageView.h"
#include "window/ZoomScale.h"
#include "window/ZoomedLayout.h"

namespace pentara::testing {
namespace {

class WholePageWindowTest : public WindowTest {
 protected:
  void ResizeTo(QSize size) {
    window->resize(size);
    QCoreApplication::processEvents();
  }
  PageView* Page() const { return dynamic_cast<PageView*>(Control("Pic1")); }
};

TEST_F(WholePageWindowTest, AWholePageAndEveryControlAtAnyWindowSize) {
  const ZoomModel& model = window->Zoom().Model();
  // The arrangements the model is tested with.
  EXPECT_EQ(model.LayoutOf(ZoomView::PageAbove), QSize(792, 1214));
  EXPECT_EQ(model.LayoutOf(ZoomView::PageBeside), QSize(1529, 974));
  QAction* whole = Action("nWholePage");
  EXPECT_EQ(whole->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
  whole->trigger();
  ASSERT_TRUE(whole->isChecked());
  auto* area = Control<QScrollArea>("zoomArea");
  for (const QSize size : {QSize(1920, 1080), QSize(1080, 1920), QSize(800, 600), QSize(1280, 720)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    ResizeTo(size);
    const int percent = window->Zoom().Percent();
    EXPECT_EQ(Page()->size(), ZoomScale(percent).Zoomed(QSize(StaffPage::kFrameWidth, StaffPage::kPageRows)));
    // Nothing to scroll: the whole layout is in the window.
    const QSize room = window->Zoom().Room();
    EXPECT_LE(Control("client")->width(), room.width());
    EXPECT_LE(Control("client")->height(), room.height());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // And one side of it fills the window to within a percent.
    const QSize next = ZoomScale(percent + 1).Zoomed(window->Zoom().Model().Layout());
    EXPECT_TRUE(next.width() > room.width() || next.height() > room.height()) << percent;
    // Every control stays inside the layout and clear of the page frame.
    for (QWidget* w : Control("client")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible() || w == Page()) continue;
      EXPECT_TRUE(Control("client")->rect().contains(w->geometry())) << w->objectName().toStdString();
      EXPECT_FALSE(w->geometry().intersects(Page()->geometry())) << w->objectName().toStdString();
    }
  }
  // Ctrl+0: the designed layout at 100 %.
  Action("nActualSize")->trigger();
  EXPECT_FALSE(whole->isChecked());
  EXPECT_EQ(Page()->size(), QSize(StaffPage::kFrameWidth, StaffPage::kFrameHeight));
  EXPECT_EQ(Control("Picture46(0)")->geometry(), QRect(32, 296, 17, 33));
}

TEST_F(WholePageWindowTest, ShowsThePageFromItsTopAndClicksLandOnIt) {
  editor->PressKey(8);
  editor->PressKey(10);
  Action("nWholePage")->trigger();
  ResizeTo({1920, 1080});
  const int percent = window->Zoom().Percent();
  PageView* page = Page();
  EXPECT_EQ(page->TopRow(), 0);
  // The frame's last logical row is the page's last row.
  EXPECT_EQ(page->PagePointAt(QPoint(0, page->height() - 1)).y(), StaffPage::kPageRows - 1);
  const ScoreEvent& second = editor->Store()[2];
  const QPoint head(second.EventX + 4, second.EventLineTop + second.EventNoteOffset + 20);
  QTest::mouseClick(page, Qt::LeftButton, {}, ZoomScale(percent).Zoomed(head) + QPoint(1, 1));
  EXPECT_EQ(editor->Edits().Selection().Index(), 2);
  // What the frame shows at its top is the page's top: the same pixels at 100 %.
  // A window whose room is just the layout beside the page.
  const QSize around = window->size() - window->Zoom().Room();
  ResizeTo(QSize(1529, 974) + around);
  ASSERT_EQ(window->Zoom().Percent(), 100);
  const QImage shown = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage expected = editor->Page().VisibleRows(0, StaffPage::kPageRows).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.copy(1, 1, 727, 948), expected.copy(1, 1, 727, 948));
  // Page Down shows the next page whole, from its top.
  editor->Page().ScrollByPage(1);
  EXPECT_EQ(page->TopRow(), editor->Page().PageCount() > 1 ? StaffPage::kPageRows : 0);
}

}  // namespace
}  // namespace pentara::testing
