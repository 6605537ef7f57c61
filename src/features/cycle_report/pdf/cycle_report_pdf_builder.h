#pragma once

#include "features/cycle_report/domain/cycle_ai_narrative.h"
#include "features/cycle_report/domain/cycle_report_digest.h"
#include "features/cycle_report/pdf/pdf_flow.h"
#include "platform/json/json.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace vt {

// Composes the cycle report document: cover, time, thirteen-week rhythm, reflection word clouds,
// narrative insights, excerpts and closing, in Korean or English, with the two Korean font faces
// embedded. Holds only the user's category labels; one builder may build several documents.
class CycleReportPdfBuilder {
 public:
  // Reads a shipped asset ("assets/fonts/NotoSansKR-Regular.ttf") and returns its bytes; fails
  // when it cannot be read. Without one, the builder registers the shipped files of the app's
  // asset folder (AppFonts) by their paths, so the font database reads only what it draws.
  using AssetLoader = std::function<QByteArray(const QString& assetPath)>;

  static constexpr const char* kRegularFont = "assets/fonts/NotoSansKR-Regular.ttf";
  static constexpr const char* kBoldFont = "assets/fonts/NotoSansKR-Bold.ttf";

  // `categoryLabels`: a JSON object from category key to the user's label.
  explicit CycleReportPdfBuilder(Json categoryLabels, AssetLoader loader = {});

  // The document of one cycle; `narrative` adds the insights page and the AI boxes. Fails when a
  // font cannot be read or registered.
  [[nodiscard]] QCoro::Task<pdf::Document> build(CycleReportDigest digest, bool korean,
                                                 std::optional<CycleAiNarrative> narrative);
  // The same document, composed on the calling thread (any thread: it reads the fonts through
  // the loader and paints only on its own PDF device).
  [[nodiscard]] pdf::Document buildDocument(const CycleReportDigest& digest, bool korean,
                                            const std::optional<CycleAiNarrative>& narrative) const;

  // The page titles in document order for the given inputs (what build() adds).
  enum class Page { cover, time, rhythm, wordClouds, insights, excerpts, closing };
  [[nodiscard]] static std::vector<Page> pagesFor(const CycleReportDigest& digest,
                                                  const std::optional<CycleAiNarrative>& narrative);

  // How the excerpt page packs `shown` into rows, as the number of cards per row in order: two
  // texts shorter than 81 UTF-16 units in a row share it, any other takes a full-width card.
  [[nodiscard]] static std::vector<int> excerptRowSizes(
      const std::vector<CycleReflectionExcerpt>& shown);

 private:
  Json labels_;
  AssetLoader loader_;
};

}  // namespace vt
