// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small grey-level canvas for the picture tool. Every value is a multiple of
// 17 (sixteen levels from black 0 to white 255), so the staff page fits a
// 16-entry GIF palette and all pictures use the same greys.
#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace pentara::tools {

constexpr int kBlack = 0;
constexpr int kWhite = 255;

// Rounds a grey level to the nearest of the sixteen levels.
int QuantizeGrey(int level);

class GreyCanvas {
 public:
  GreyCanvas(int width, int height, int fill = kWhite);

  // A picture drawn as text, one string per row, all of the same length:
  // '#' black, 'o' dark grey, '+' mid grey, ':' light grey, '.' white.
  static GreyCanvas FromRows(std::initializer_list<const char*> rows);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int At(int x, int y) const;            // white outside the canvas
  void Set(int x, int y, int level);     // ignored outside the canvas
  void Darken(int x, int y, int level);  // keeps the darker of both
  void FillRect(int x, int y, int w, int h, int level);

  // Copies `other` with its top-left corner at (x, y); every pixel, white too.
  void Paste(const GreyCanvas& other, int x, int y);
  // Darkens with `other` at (x, y): white pixels of `other` leave this as it is.
  void Overlay(const GreyCanvas& other, int x, int y);
  GreyCanvas Crop(int x, int y, int w, int h) const;
  GreyCanvas FlippedVertically() const;

  QImage ToImage() const;  // Format_RGB32, grey pixels, fixed resolution

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

// A point of a brush stroke in canvas coordinates (pixel x covers [x, x + 1)),
// with the stroke's full width there.
struct StrokePoint {
  double x;
  double y;
  double width;
};

// Points along the smooth curve through `points` (a Catmull-Rom curve, the width
// changing linearly between them): at least 8 per segment, stepsPerPixel per
// pixel of its chord. A single point comes back as it is.
std::vector<StrokePoint> StrokeSamples(const std::vector<StrokePoint>& points, int stepsPerPixel);

// Draws anti-aliased strokes and discs by coverage on a finer grid: each pixel
// is split into kSub x kSub cells and its grey level is the share of cells the
// brush covers. Only sums, products and comparisons are used, so the result is
// the same on every run.
class CoverageBrush {
 public:
  static constexpr int kSub = 8;

  CoverageBrush(int width, int height);

  // A smooth stroke through the points (a Catmull-Rom curve), its width
  // changing linearly between them.
  void Stroke(const std::vector<StrokePoint>& points);
  void Disc(double cx, double cy, double radius);
  // A filled ellipse with semi-axes a, b, turned so that its a axis points along
  // (cosAngle, sinAngle) in canvas coordinates (y grows downwards).
  void Ellipse(double cx, double cy, double a, double b, double cosAngle, double sinAngle);

  // Darkens `canvas` at (x, y) with the covered shape. Pixels covered less than
  // `minCoverage` (0..1) stay as they are.
  void DrawInto(GreyCanvas& canvas, int x, int y, double minCoverage = 0.15) const;

 private:
  void Cell(int cx, int cy);
  int width_;
  int height_;
  std::vector<uint8_t> cells_;
};

}  // namespace pentara::tools
