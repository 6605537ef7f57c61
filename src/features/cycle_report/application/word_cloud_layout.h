#pragma once

#include "features/cycle_report/domain/word_frequency.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace vt {

// The extent of `word` set horizontally at `fontSize` points (bold or not), relative to its pen
// origin on the baseline: everything the word draws (its ink and its advance). The caller
// measures it in the font and on the device that will draw the word.
using CloudWordMeasure = std::function<QRectF(const QString& word, double fontSize, bool bold)>;

// One word placed in a cloud: its box measured from the area's top-left corner (a vertical word's
// box is already turned), its measured extent (unturned, relative to the pen origin), font size
// in points, colour, weight and orientation.
struct PlacedCloudWord {
  QString word;
  QRectF box;
  QRectF extent;
  double fontSize = 0;
  QColor color;
  bool bold = false;
  bool vertical = false;  // turned a quarter turn counter-clockwise: reads bottom to top

  // Where the pen origin goes, in area coordinates, so that the word's extent fills `box`
  // (for a vertical word: the origin of the turned text).
  [[nodiscard]] QPointF penOrigin() const;
};

// Lays a ranked word list (count descending) out in a `width` x `height` area: sizes from the
// counts, colours and orientations from position and `seed`, each word where a spiral walk from
// the centre first finds room more than 2 points from every placed box. A word's box is its
// measured extent (turned for a vertical word), so a word drawn at its pen origin stays inside
// its box and the area. Deterministic for a deterministic `measure`; words that do not fit are
// left out.
[[nodiscard]] std::vector<PlacedCloudWord> layoutWordCloud(const WordFrequencies& words,
                                                           double width, double height,
                                                           const CloudWordMeasure& measure,
                                                           int seed = 0);

// A stable hash of a text, the same on every run (seeds of the per-field clouds).
[[nodiscard]] int stableTextSeed(const QString& text);

}  // namespace vt
