#pragma once

#include "features/cycle_report/domain/word_frequency.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vt {

// Word counts of Korean and English reflection texts: common Korean endings and particles are
// cut from each word (at most two rounds) and stop words are dropped. Pure; any thread.
class CycleReflectionWordFrequency {
 public:
  CycleReflectionWordFrequency() = delete;

  // The words of `text`, repeats kept, in text order.
  [[nodiscard]] static QStringList tokenize(const QString& text);

  // The `limit` most frequent words of all `texts`: by count descending, then by word ascending
  // (UTF-16 code units).
  [[nodiscard]] static WordFrequencies topWords(const QStringList& texts, int limit);

  // For each field key, in the order keys first occur, the topWords of its texts with limit 12
  // (an empty list when they give no word).
  using FieldText = std::pair<QString, QString>;
  using FieldWords = std::vector<std::pair<QString, WordFrequencies>>;
  [[nodiscard]] static FieldWords topWordsByField(const std::vector<FieldText>& entries);

  // One word with its endings peeled (exposed for tests).
  [[nodiscard]] static QString peelParticles(const QString& word);
};

}  // namespace vt
