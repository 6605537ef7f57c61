#pragma once

#include <QString>

#include <vector>

namespace vt {

// A word of the reflections and how often it occurs (at least 1).
struct WordFrequency {
  QString word;
  int count = 0;

  friend bool operator==(const WordFrequency&, const WordFrequency&) = default;
};

using WordFrequencies = std::vector<WordFrequency>;

}  // namespace vt
