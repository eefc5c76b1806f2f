// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pentara::tools {

namespace {

// 96 dots per inch, written into every saved picture so that the files do not
// depend on the screen of the machine that draws them.
constexpr int kDotsPerMeter = 3780;

// The returned levels are multiples of 17 (68 = 4 * 17, 204 = 12 * 17), so QuantizeGrey leaves
// them unchanged when Set stores them.
int LevelOfChar(char c) {
  switch (c) {
    case '#':
      return 0;
    case 'o':
      return 68;
    case '+':
      return 136;
    case ':':
      return 204;
    case '.':
      return 255;
    default:
      throw std::invalid_argument(std::string("unknown picture character '") + c + "'");
  }
}

}  // namespace

// Adding 8, half of 17 rounded down, makes the integer division round to the nearest step: 8 gives
// 0, 9 gives 17, and 247 gives 255. A level that is already a multiple of 17 comes back unchanged.
int QuantizeGrey(int level) {
  // Clamping first keeps the result within 0..255, so callers can store it in a uint8_t.
  level = std::clamp(level, 0, 255);
  return ((level + 8) / 17) * 17;
}

// Neither dimension may be negative, since the cast to size_t would turn it into a huge count.
GreyCanvas::GreyCanvas(int width, int height, int fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), static_cast<uint8_t>(QuantizeGrey(fill))) {}

// The first row sets the width that the others must match. An empty list gives a 0 x 0 canvas.
GreyCanvas GreyCanvas::FromRows(std::initializer_list<const char*> rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(std::strlen(*rows.begin()));
  GreyCanvas canvas(width, height);
  int y = 0;
  for (const char* row : rows) {
    if (static_cast<int>(std::strlen(row)) != width) {
      throw std::invalid_argument("picture rows of different lengths");
    }
    for (int x = 0; x < width; ++x) canvas.Set(x, y, LevelOfChar(row[x]));
    ++y;
  }
  return canvas;
}

// Reading white outside the canvas lets Crop reach past the edges and get a white margin.
int GreyCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kWhite;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// After construction, pixels are written only here, so quantizing at this point keeps every stored
// value a multiple of 17. Dropping outside coordinates is what clips the drawing methods built on
// it.
void GreyCanvas::Set(int x, int y, int level) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
      static_cast<uint8_t>(QuantizeGrey(level));
}

// Quantizes the new level before comparing, so both sides are on the same scale: 136 over 68
// leaves 68.
void GreyCanvas::Darken(int x, int y, int level) { Set(x, y, std::min(At(x, y), QuantizeGrey(level))); }

// Replaces the old values, so unlike Darken it can also lighten. A width or height of zero or less
// draws nothing.
void GreyCanvas::FillRect(int x, int y, int w, int h, int level) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) Set(i, j, level);
  }
}

void GreyCanvas::Paste(const GreyCanvas& other, int x, int y) {
  for (int j = 0; j < other.height_; ++j) {
    for (int i = 0; i < other.width_; ++i) Set(x + i, y + j, other.At(i, j));
  }
}

// Keeping the darker value per pixel means that overlays give the same result in any order.
void GreyCanvas::Overlay(const GreyCanvas& other, int x, int y) {
  for (int j = 0; j < other.height_; ++j) {
    for (int i = 0; i < other.width_; ++i) Darken(x + i, y + j, other.At(i, j));
  }
}

GreyCanvas GreyCanvas::Crop(int x, int y, int w, int h) const {
  GreyCanvas out(w, h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) out.Set(i, j, At(x + i, y + j));
  }
  return out;
}

GreyCanvas GreyCanvas::FlippedVertically() const {
  GreyCanvas out(width_, height_);
  for (int j = 0; j < height_; ++j) {
    for (int i = 0; i < width_; ++i) out.Set(i, height_ - 1 - j, At(i, j));
  }
  return out;
}

QImage GreyCanvas::ToImage() const {
  QImage image(width_, height_, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const int v = At(x, y);
      image.setPixel(x, y, qRgb(v, v, v));
    }
  }
  return image;
}

// width_ and height_ count cells, not pixels: a 15 x 43 brush holds 120 x 344 cells. cells_ is
// sized from these two members, so they must stay declared before it.
CoverageBrush::CoverageBrush(int width, int height)
    : width_(width * kSub),
      height_(height * kSub),
      cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

// A cell is either covered or not, so overlapping shapes do not add up and their order has no
// effect.
void CoverageBrush::Cell(int cx, int cy) {
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return;
  cells_[static_cast<size_t>(cy) * static_cast<size_t>(width_) + static_cast<size_t>(cx)] = 1;
}

void CoverageBrush::Disc(double cx, double cy, double radius) {
  // The bounds are in cells, with one extra on each side as a margin; the distance test below
  // decides what is covered.
  const int x0 = static_cast<int>(std::floor((cx - radius) * kSub)) - 1;
  const int x1 = static_cast<int>(std::ceil((cx + radius) * kSub)) + 1;
  const int y0 = static_cast<int>(std::floor((cy - radius) * kSub)) - 1;
  const int y1 = static_cast<int>(std::ceil((cy + radius) * kSub)) + 1;
  const double r2 = radius * radius;
  for (int j = y0; j <= y1; ++j) {
    // Tests the centre of the cell, converted back to pixels: cell 0 lies at 0.5 / 8 = 0.0625.
    const double dy = (j + 0.5) / kSub - cy;
    for (int i = x0; i <= x1; ++i) {
      const double dx = (i + 0.5) / kSub - cx;
      if (dx * dx + dy * dy <= r2) Cell(i, j);
    }
  }
}

void CoverageBrush::Ellipse(double cx, double cy, double a, double b, double cosAngle, double sinAngle) {
  // The longer semi-axis bounds the ellipse at any angle, so the search box needs no rotation.
  const double reach = std::max(a, b);
  const int x0 = static_cast<int>(std::floor((cx - reach) * kSub)) - 1;
  const int x1 = static_cast<int>(std::ceil((cx + reach) * kSub)) + 1;
  const int y0 = static_cast<int>(std::floor((cy - reach) * kSub)) - 1;
  const int y1 = static_cast<int>(std::ceil((cy + reach) * kSub)) + 1;
  for (int j = y0; j <= y1; ++j) {
    const double dy = (j + 0.5) / kSub - cy;
    for (int i = x0; i <= x1; ++i) {
      const double dx = (i + 0.5) / kSub - cx;
      // Turns the offset into the ellipse's own axes and scales it by a and b, which reduces the
      // test to a unit circle. The cosine and sine must belong to one angle, or the shape is
      // stretched; a and b must not be zero.
      const double u = (dx * cosAngle + dy * sinAngle) / a;
      const double v = (-dx * sinAngle + dy * cosAngle) / b;
      if (u * u + v * v <= 1.0) Cell(i, j);
    }
  }
}

// Every segment emits both its ends, so an inner point appears twice in the result. That does not
// matter to Stroke, but code that takes directions between neighbours has to drop the repeats.
std::vector<StrokePoint> StrokeSamples(const std::vector<StrokePoint>& points, int stepsPerPixel) {
  const int n = static_cast<int>(points.size());
  if (n <= 1) return points;
  std::vector<StrokePoint> samples;
  // Clamping the index repeats the first and last point, which supplies the missing outer
  // neighbours of the end segments.
  auto point = [&](int i) { return points[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
  for (int i = 0; i + 1 < n; ++i) {
    const StrokePoint p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    // The minimum of 8 keeps short segments smooth and avoids dividing by zero when two points
    // coincide. With 24 steps per pixel, a chord of 1.5 pixels gets 36.
    const int steps = std::max(8, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) * stepsPerPixel)));
    for (int s = 0; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      const double t2 = t * t, t3 = t2 * t;
      // Catmull-Rom basis.
      const double b0 = -0.5 * t3 + t2 - 0.5 * t;
      const double b1 = 1.5 * t3 - 2.5 * t2 + 1.0;
      const double b2 = -1.5 * t3 + 2.0 * t2 + 0.5 * t;
      const double b3 = 0.5 * t3 - 0.5 * t2;
      // The four weights add up to 1. At t = 0 only b1 is left and at t = 1 only b2, so the curve
      // passes through the given points.
      const double x = b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x;
      const double y = b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y;
      const double w = p1.width + (p2.width - p1.width) * t;
      samples.push_back({x, y, w});
    }
  }
  return samples;
}

// Lays a disc at every sample, which also gives the stroke its round ends. At 24 samples per pixel
// of chord against 8 cells, the discs overlap into an even band.
void CoverageBrush::Stroke(const std::vector<StrokePoint>& points) {
  for (const StrokePoint& p : StrokeSamples(points, 24)) Disc(p.x, p.y, p.width / 2);
}

void CoverageBrush::DrawInto(GreyCanvas& canvas, int x, int y, double minCoverage) const {
  const int w = width_ / kSub, h = height_ / kSub;
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      int count = 0;
      for (int j = 0; j < kSub; ++j) {
        for (int i = 0; i < kSub; ++i) {
          count += cells_[static_cast<size_t>(py * kSub + j) * static_cast<size_t>(width_) +
                          static_cast<size_t>(px * kSub + i)];
        }
      }
      const double coverage = static_cast<double>(count) / (kSub * kSub);
      // With the default of 0.15, a pixel with 9 of its 64 cells covered (0.141) is skipped and
      // one with 10 (0.156) is drawn, which leaves out faint fringes.
      if (coverage < minCoverage) continue;
      // Half coverage gives 127.5, rounded to 128, which Darken stores as 136; full coverage gives
      // black.
      canvas.Darken(x + px, y + py, static_cast<int>(std::lround(255.0 * (1.0 - coverage))));
    }
  }
}

}  // namespace pentara::tools
