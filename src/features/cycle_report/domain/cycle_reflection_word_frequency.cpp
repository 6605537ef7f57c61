/*
 * Turns reflection texts into ranked word lists. tokenize() lower-cases and splits a text, peels
 * endings from each piece and filters what is left; topWords() counts those words over several
 * texts and sorts them, and topWordsByField() does so once per field. The ending and stop-word
 * tables are function-local statics, built on first use and only read afterwards, so calls share
 * no changing state.
 */
#include "features/cycle_report/domain/cycle_reflection_word_frequency.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vt {
namespace {

// Tried in this order: longer endings before the one-syllable particles.
const QStringList& suffixes() {
  static const QStringList list{
      "습니다", "ㅂ니다", "이에요", "예요", "했어요", "했고", "였다",   "었다", "았다",
      "했다",   "됐다",   "으로",   "로서", "로써",   "에서", "에게",   "한테", "부터",
      "까지",   "처럼",   "만큼",   "보다", "이나",   "라도", "이라도", "이라", "라고",
      "으며",   "면서",   "지만",   "는데", "은데",   "해요", "했어",   "되는", "하는",
      "했던",   "력이",   "은",     "는",   "이",     "가",   "을",     "를",   "의",
      "과",     "와",     "도",     "만",   "로",     "다",   "요",     "고"};
  return list;
}

const QSet<QString>& stopWords() {
  static const QSet<QString> set{
      // Korean
      "그리고", "그래서", "그러나", "하지만", "또는", "또", "및", "등", "것", "수", "때", "더",
      "좀", "조금", "많이", "정말", "너무", "아주", "매우", "그냥", "오늘", "어제", "내일", "이번",
      "저번", "지금", "나", "내", "제가", "저", "우리", "그", "이", "저거", "그것", "이것", "이런",
      "그런", "저런", "하다", "했다", "한", "하는", "해서", "하면", "했는데", "했다가", "있다",
      "없다", "됐다", "되는", "되다", "된다", "있는", "없는", "같다", "처럼", "위해", "위한",
      "대한", "대해", "통해", "했던", "하며", "하니", "해요", "습니다", "입니다", "같아요", "네요",
      "거든요", "ㅋㅋ", "ㅎㅎ", "ㅠㅠ", "ㅜㅜ", "였다", "이었다",
      // English
      "the", "a", "an", "and", "or", "but", "to", "of", "in", "on", "for", "with", "at", "by",
      "from", "is", "are", "was", "were", "be", "been", "i", "me", "my", "we", "our", "you", "your",
      "it", "this", "that", "today", "yesterday", "tomorrow", "just", "really", "very", "so"};
  return set;
}

// Precomposed syllables only; single letters such as ㅋ lie outside the range.
bool isHangulSyllable(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }

bool containsHangul(const QString& s) { return std::any_of(s.begin(), s.end(), isHangulSyllable); }

bool isAsciiAlnumOnly(const QString& s) {
  return std::all_of(s.begin(), s.end(),
                     [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); });
}

// Hangul words need two characters, plain lower-case ASCII words three, anything else two.
bool isKeepable(const QString& s) {
  if (containsHangul(s)) return s.size() >= 2;
  if (isAsciiAlnumOnly(s)) return s.size() >= 3;
  return s.size() >= 2;
}

}  // namespace

QString CycleReflectionWordFrequency::peelParticles(const QString& word) {
  QString current = word;
  // Two rounds handle stacked particles: "학교에서는" loses "는" in the first and "에서" in the second,
  // leaving "학교". Within a round the first ending that fits wins, so the list order matters.
  for (int round = 0; round < 2; ++round) {
    bool peeled = false;
    for (const QString& suffix : suffixes()) {
      if (current.size() < suffix.size() + 2 || !current.endsWith(suffix)) continue;
      const QString stem = current.left(current.size() - suffix.size());
      // The length test above already leaves a stem of two characters or more. A two-letter ASCII
      // stem still fails both checks here, so "tv를" stays whole.
      if (isKeepable(stem) || containsHangul(stem)) {
        current = stem;
        peeled = true;
        break;
      }
    }
    if (!peeled) break;
  }
  return current;
}

QStringList CycleReflectionWordFrequency::tokenize(const QString& text) {
  const QString normalized = text.toLower().trimmed();
  if (normalized.isEmpty()) return {};
  // Everything but digits, Latin letters and Hangul syllables separates words: "don't" splits into
  // "don" and "t", and the "t" is then too short to keep.
  static const QRegularExpression separators(QStringLiteral("[^0-9a-zA-Z\\x{AC00}-\\x{D7A3}]+"));
  QStringList words;
  for (const QString& piece : normalized.split(separators, Qt::SkipEmptyParts)) {
    const QString word = peelParticles(piece);
    // Stop words are looked up after peeling, so "오늘은" is dropped as "오늘".
    if (word.isEmpty() || !isKeepable(word) || stopWords().contains(word)) continue;
    words.append(word);
  }
  return words;
}

WordFrequencies CycleReflectionWordFrequency::topWords(const QStringList& texts, int limit) {
  QHash<QString, int> counts;
  for (const QString& text : texts) {
    for (const QString& word : tokenize(text)) ++counts[word];
  }
  WordFrequencies result;
  result.reserve(static_cast<std::size_t>(counts.size()));
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    result.push_back({it.key(), it.value()});
  // Words are unique hash keys, so the two comparisons leave no ties and the hash's own order does
  // not show in the result.
  std::sort(result.begin(), result.end(), [](const WordFrequency& a, const WordFrequency& b) {
    if (a.count != b.count) return a.count > b.count;
    return a.word < b.word;
  });
  // Must come before the casts to size_t, where a negative limit would turn into a huge one.
  if (limit < 0) limit = 0;
  if (result.size() > static_cast<std::size_t>(limit))
    result.resize(static_cast<std::size_t>(limit));
  return result;
}

CycleReflectionWordFrequency::FieldWords CycleReflectionWordFrequency::topWordsByField(
    const std::vector<FieldText>& entries) {
  // A vector searched linearly, not a hash, because the result keeps the order in which keys first
  // appear.
  std::vector<std::pair<QString, QStringList>> grouped;
  for (const auto& [key, text] : entries) {
    auto it = std::find_if(grouped.begin(), grouped.end(),
                           [&key = key](const auto& g) { return g.first == key; });
    if (it == grouped.end()) {
      grouped.push_back({key, {}});
      // push_back may have moved the elements, so the iterator is taken anew.
      it = std::prev(grouped.end());
    }
    it->second.append(text);
  }
  FieldWords result;
  result.reserve(grouped.size());
  for (const auto& [key, texts] : grouped) result.push_back({key, topWords(texts, 12)});
  return result;
}

}  // namespace vt
