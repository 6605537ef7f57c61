/*
 * Places ranked words around the centre of an area without overlaps. layoutWordCloud() takes the
 * words in order, derives size, colour and turn for each, has the caller measure it, and walks a
 * spiral until the box clears those already placed. Earlier words therefore get first choice of
 * the central spots, and penOrigin() later converts a box back to a drawing position.
 */
#include "features/cycle_report/application/word_cloud_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vt {
namespace {

constexpr std::array<QRgb, 8> kPalette{0xFFE11D48, 0xFFEA580C, 0xFFCA8A04, 0xFF059669,
                                       0xFF0891B2, 0xFF2563EB, 0xFF7C3AED, 0xFFDB2777};
constexpr int kMaxTries = 400;
constexpr double kGap = 2;

bool collides(const QRectF& c, const QRectF& p) {
  return c.x() <= p.x() + p.width() + kGap && p.x() <= c.x() + c.width() + kGap &&
         c.y() <= p.y() + p.height() + kGap && p.y() <= c.y() + c.height() + kGap;
}

}  // namespace

QPointF PlacedCloudWord::penOrigin() const {
  // Turning a quarter turn counter-clockwise maps the text's (u, v) to (v, -u).
  if (vertical) return {box.left() - extent.top(), box.top() + extent.right()};
  return box.topLeft() - extent.topLeft();
}

std::vector<PlacedCloudWord> layoutWordCloud(const WordFrequencies& words, double width,
                                             double height, const CloudWordMeasure& measure,
                                             int seed) {
  std::vector<PlacedCloudWord> placed;
  if (words.empty()) return placed;
  const double max = words.front().count;
  const double min = words.back().count;
  const double scale = height > 200 ? 26 : 16;

  for (std::size_t index = 0; index < words.size(); ++index) {
    const int i = static_cast<int>(index);
    // Counts 10, 6 and 2 in an area 300 high give the middle word t = 4 / 8 = 0.5, so size 26 *
    // 0.5 + 9 = 22, not bold. Equal counts all give 1.
    const double t =
        max <= min ? 1.0 : std::clamp((words[index].count - min) / (max - min), 0.0, 1.0);
    const double font = scale * t + 9;
    const std::int64_t mix = static_cast<std::int64_t>(seed) + i;
    const QColor color = QColor::fromRgba(kPalette[static_cast<std::size_t>(std::llabs(mix) % 8)]);
    const bool vertical = (mix & 3) == 1;
    const bool bold = t > 0.55;
    const QRectF extent = measure(words[index].word, font, bold);
    const double boxW = vertical ? extent.height() : extent.width();
    const double boxH = vertical ? extent.width() : extent.height();
    // Skipping an oversized box also keeps the upper bounds of the clamps below at zero or more,
    // as std::clamp requires.
    if (boxW > width || boxH > height) continue;

    double r = 0;
    double a = 0.7 * i + 0.01 * seed;
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
      const double x = std::clamp(width / 2 + r * std::cos(a) - boxW / 2, 0.0, width - boxW);
      const double y = std::clamp(height / 2 + r * std::sin(a) - boxH / 2, 0.0, height - boxH);
      const QRectF candidate(x, y, boxW, boxH);
      const bool hit = std::any_of(placed.begin(), placed.end(), [&](const PlacedCloudWord& p) {
        return collides(candidate, p.box);
      });
      if (!hit) {
        placed.push_back({words[index].word, candidate, extent, font, color, bold, vertical});
        break;
      }
      // The last of the 400 tries uses a radius of 399 * 1.6 = 638.4; a word still blocked there
      // is dropped.
      r += 1.6;
      a += 0.35;
    }
  }
  return placed;
}

int stableTextSeed(const QString& text) {
  // FNV-1a over the UTF-16 code units, folded into a non-negative int.
  std::uint32_t hash = 2166136261u;
  for (const QChar c : text) {
    hash ^= c.unicode();
    hash *= 16777619u;
  }
  return static_cast<int>(hash & 0x7FFFFFFF);
}

}  // namespace vt
