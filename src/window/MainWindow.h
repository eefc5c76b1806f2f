// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1, the editor's only window: page frame and scroll bar, the note and rest
// selectors, the 36 piano keys, the buttons, the key-name label, the hidden glyph
// buffers and the two menus. It forwards every click to the Editor and shows what
// the Editor reports through EditorView.
#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>

#include "app/Editor.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace pentara {

class AccessibleControls;
class PageView;
class Platform;
class ZoomedLayout;

// A picture box that reports a click: a left press and a release inside it.
class ClickBox : public QWidget {
 public:
  explicit ClickBox(QWidget* parent);

  void SetColor(const QColor& color);
  QColor Color() const { return color_; }
  void SetPicture(const QImage& picture);
  // Paints border and picture at this zoom (the picture without smoothing).
  void SetZoom(int percent);
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor color_;
  QImage picture_;
  int zoomPercent_ = 100;
  bool pressed_ = false;
};

class Form1 : public QMainWindow, public EditorView {
 public:
  // Builds every control, registers itself as the editor's view and hands the
  // editor the selectors' built background colour. Run
  // Editor::StartEditor afterwards, then RefreshFromEditor.
  Form1(Editor& editor, Platform& platform, const BuiltinPictures& builtins, QWidget* parent = nullptr);
  ~Form1() override;

  // Brings scroll bar, selector colours, glyph buffers and page up to date.
  void RefreshFromEditor();
  // The zoom of the whole layout and the "Visualizza" menu.
  ZoomedLayout& Zoom() { return *zoom_; }

  // EditorView
  void PageChanged() override;
  void ScrollChanged(int value) override;
  void SelectorsChanged() override;
  void RequestClose() override;
  // The key of a sounding note takes the selection's blue until its Note Off.
  void KeyLit(int key, bool lit) override;

  static QColor YellowKeyColor() { return QColor(255, 255, 192); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls(const BuiltinPictures& builtins);
  void BuildMenus();
  // Runs an editor handler for a control event.
  void Forward(const std::function<void()>& handler);
  void RunMenuCommand(void (Editor::*handler)());
  void RefreshGlyphBuffers();

  Editor& editor_;
  Platform& platform_;
  PageView* page_ = nullptr;
  ZoomedLayout* zoom_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  std::array<ClickBox*, 5> noteSelectors_{};
  std::array<ClickBox*, 5> restSelectors_{};
  QLabel* noteBuffer_ = nullptr;   // Picture44
  QLabel* sharpBuffer_ = nullptr;  // Picture45
  QLabel* restBuffer_ = nullptr;   // Picture42
  std::array<qint64, 3> shownGlyphKeys_{};
  std::array<ClickBox*, 37> keys_{};    // by key number 1..36
  std::array<QColor, 37> keyColors_{};  // their colours as built
  std::array<int, 37> keySounding_{};   // Note Ons without their Note Off yet
  bool asking_ = false;                 // a close question is on screen
  AccessibleControls* accessibility_ = nullptr;
};

}  // namespace pentara
