#pragma once

#include "features/cycle_report/domain/word_frequency.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

namespace vt {

// One word placed in a cloud: its box measured from the area's top-left corner (a vertical word's
// box is already turned), font size in points, colour, weight and orientation.
struct PlacedCloudWord {
  QString word;
  QRectF box;
  double fontSize = 0;
  QColor color;
  bool bold = false;
  bool vertical = false;  // turned a quarter turn counter-clockwise: reads bottom to top
};

// Lays a ranked word list (count descending) out in a `width` x `height` area: sizes from the
// counts, colours and orientations from position and `seed`, each word where a spiral walk from
// the centre first finds room more than 2 points from every placed box. Deterministic; words that
// do not fit are left out. Boxes are estimates from the font size, not measured glyphs.
[[nodiscard]] std::vector<PlacedCloudWord> layoutWordCloud(const WordFrequencies& words,
                                                           double width, double height,
                                                           int seed = 0);

// A stable hash of a text, the same on every run (seeds of the per-field clouds).
[[nodiscard]] int stableTextSeed(const QString& text);

}  // namespace vt
