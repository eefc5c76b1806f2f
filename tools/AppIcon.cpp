// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Raster.h"

namespace pentara::tools {

namespace {

// The design, in units of the 32 x 32 grid.
constexpr double kGrid = 32.0;
constexpr int kPaper[3] = {255, 250, 235};
constexpr int kFrame[3] = {32, 64, 128};
constexpr int kLine[3] = {96, 96, 112};
constexpr double kFirstLine = 8.0;  // top of the first staff line, one unit thick
constexpr double kLineStep = 5.0;   // from one staff line to the next
constexpr double kLineLeft = 2.0;   // staff lines cover [2, 30)
constexpr double kLineRight = 30.0;

struct Head {
  double cx, cy, a, b, cosAngle, sinAngle;
};
constexpr Head kHead{14.0, 22.5, 4.2, 2.9, 0.9397, -0.3420};  // tilted by 20 degrees
constexpr double kStemX = 17.0;                               // centre of the stem, two units wide
constexpr double kStemWidth = 2.0;

std::vector<StrokePoint> StemStroke() { return {{kStemX, 22.0, kStemWidth}, {kStemX, 5.0, kStemWidth}}; }
std::vector<StrokePoint> FlagStroke() {
  return {{17.8, 5.0, 1.8}, {19.4, 8.4, 1.8}, {23.0, 11.8, 1.5}, {24.0, 15.6, 1.2}, {22.6, 19.0, 1.0}};
}
constexpr double kMinCoverage = 0.1;

QRgb Rgb(const int (&c)[3]) { return qRgb(c[0], c[1], c[2]); }

// Pixel geometry of the design at one size.
struct Layout {
  int size;
  double scale;
  int frame;                // frame thickness
  int lineTop0;             // top row of the first staff line
  int lineStep;             // rows from one staff line to the next
  int lineRows;             // thickness of a staff line
  int lineLeft, lineRight;  // inclusive columns
  int stemLeft, stemWidth;

  explicit Layout(int pixels) : size(pixels), scale(pixels / kGrid) {
    frame = std::max(1, static_cast<int>(std::lround(scale)));
    lineRows = std::max(1, static_cast<int>(std::lround(scale)));
    // Whole-pixel spacing, rounded down so that the staff keeps its margins.
    lineStep = std::max(2, static_cast<int>(std::floor(kLineStep * scale)));
    const double middle = (kFirstLine + 2 * kLineStep + 0.5) * scale;
    lineTop0 = static_cast<int>(std::lround(middle - 2 * lineStep - lineRows / 2.0));
    lineLeft = std::max(frame + 1, static_cast<int>(std::lround(kLineLeft * scale)));
    lineRight = std::min(size - frame - 2, static_cast<int>(std::lround(kLineRight * scale)) - 1);
    stemWidth = std::max(1, static_cast<int>(std::lround(kStemWidth * scale)));
    stemLeft = static_cast<int>(std::lround((kStemX - kStemWidth / 2) * scale));
  }

  // Design coordinates to pixels. Heights follow the snapped staff, so the note
  // keeps its place between the lines; columns follow the snapped stem.
  double X(double x) const { return x * scale + (stemLeft + stemWidth / 2.0 - kStemX * scale); }
  double Y(double y) const { return (lineTop0 + lineRows / 2.0) + (y - (kFirstLine + 0.5)) * (lineStep / kLineStep); }
  double Width(double w) const { return std::max(1.0, w * scale); }

  bool IsFrame(int x, int y) const { return x < frame || y < frame || x >= size - frame || y >= size - frame; }
  bool IsStaffLine(int x, int y) const {
    if (x < lineLeft || x > lineRight || y < lineTop0) return false;
    const int k = (y - lineTop0) / lineStep;
    return k < 5 && (y - lineTop0) % lineStep < lineRows;
  }
};

QString Number(double v) {
  QString text = QString::number(v, 'f', 3);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Colour(const int (&c)[3]) {
  return QStringLiteral("#%1%2%3")
      .arg(c[0], 2, 16, QLatin1Char('0'))
      .arg(c[1], 2, 16, QLatin1Char('0'))
      .arg(c[2], 2, 16, QLatin1Char('0'));
}

// The outline of a brush stroke with round ends, as an SVG path.
QString StrokeOutline(const std::vector<StrokePoint>& points) {
  std::vector<StrokePoint> samples;
  for (const StrokePoint& p : StrokeSamples(points, 2)) {
    // Segments meet at a shared sample; keep one of each.
    if (samples.empty() || p.x != samples.back().x || p.y != samples.back().y) samples.push_back(p);
  }
  const size_t n = samples.size();
  std::vector<QString> left, right;
  for (size_t i = 0; i < n; ++i) {
    const StrokePoint& a = samples[i > 0 ? i - 1 : 0];
    const StrokePoint& b = samples[i + 1 < n ? i + 1 : n - 1];
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double nx = dy / length, ny = -dx / length, r = samples[i].width / 2;
    left.push_back(Number(samples[i].x + nx * r) + QLatin1Char(' ') + Number(samples[i].y + ny * r));
    right.push_back(Number(samples[i].x - nx * r) + QLatin1Char(' ') + Number(samples[i].y - ny * r));
  }
  QString d = QStringLiteral("M") + left.front();
  for (size_t i = 1; i < n; ++i) d += QStringLiteral(" L") + left[i];
  const QString rEnd = Number(samples.back().width / 2), rStart = Number(samples.front().width / 2);
  d += QStringLiteral(" A%1 %1 0 0 1 %2").arg(rEnd, right.back());
  for (size_t i = n - 1; i-- > 0;) d += QStringLiteral(" L") + right[i];
  d += QStringLiteral(" A%1 %1 0 0 1 %2Z").arg(rStart, left.front());
  return d;
}

}  // namespace

QImage AppIconPicture(int size) {
  if (size < 16) throw std::out_of_range("icon size below 16 pixels");
  const Layout at(size);

  // The note as grey coverage, then blended over the paper and the staff.
  GreyCanvas note(size, size);
  CoverageBrush brush(size, size);
  brush.Ellipse(at.X(kHead.cx), at.Y(kHead.cy), kHead.a * at.scale, kHead.b * at.scale, kHead.cosAngle, kHead.sinAngle);
  const double stemX = at.stemLeft + at.stemWidth / 2.0;
  const std::vector<StrokePoint> stem = StemStroke();
  brush.Stroke({{stemX, at.Y(stem[0].y), double(at.stemWidth)}, {stemX, at.Y(stem[1].y), double(at.stemWidth)}});
  std::vector<StrokePoint> flag;
  for (const StrokePoint& p : FlagStroke()) flag.push_back({at.X(p.x), at.Y(p.y), at.Width(p.width)});
  brush.Stroke(flag);
  brush.DrawInto(note, 0, 0, kMinCoverage);

  QImage icon(size, size, QImage::Format_RGB32);
  icon.setDotsPerMeterX(3780);
  icon.setDotsPerMeterY(3780);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      QRgb c = Rgb(kPaper);
      if (at.IsFrame(x, y))
        c = Rgb(kFrame);
      else if (at.IsStaffLine(x, y))
        c = Rgb(kLine);
      const int g = note.At(x, y);
      if (g < kWhite) {
        const int a = kWhite - g;
        c = qRgb((qRed(c) * (255 - a)) / 255, (qGreen(c) * (255 - a)) / 255, (qBlue(c) * (255 - a)) / 255);
      }
      icon.setPixel(x, y, c);
    }
  }
  return icon;
}

QString AppIconSvg() {
  QStringList svg;
  svg << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">")
      << QStringLiteral(
             "  <rect x=\"0.5\" y=\"0.5\" width=\"31\" height=\"31\" fill=\"%1\" stroke=\"%2\" stroke-width=\"1\"/>")
             .arg(Colour(kPaper), Colour(kFrame));
  for (int k = 0; k < 5; ++k) {
    svg << QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>")
               .arg(Number(kLineLeft), Number(kFirstLine + k * kLineStep), Number(kLineRight - kLineLeft),
                    Colour(kLine));
  }
  // The head's tilt, to a tenth of a degree.
  const double degrees =
      std::round(std::atan2(kHead.sinAngle, kHead.cosAngle) * 1800.0 / 3.14159265358979323846) / 10.0;
  svg << QStringLiteral("  <g fill=\"#000000\">")
      << QStringLiteral("    <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" transform=\"rotate(%5 %1 %2)\"/>")
             .arg(Number(kHead.cx), Number(kHead.cy), Number(kHead.a), Number(kHead.b), Number(degrees))
      << QStringLiteral("    <path d=\"%1\"/>").arg(StrokeOutline(StemStroke()))
      << QStringLiteral("    <path d=\"%1\"/>").arg(StrokeOutline(FlagStroke())) << QStringLiteral("  </g>")
      << QStringLiteral("</svg>") << QString();
  return svg.join(QLatin1Char('\n'));
}

}  // namespace pentara::tools
