/*
 * Gates the narrative request on consent and on a digest that has data, and turns a
 * CycleSummaryUnavailable from the client into an empty optional.
 */
#include "features/cycle_report/application/cycle_report_controller.h"

namespace vt {

QCoro::Task<std::optional<CycleAiNarrative>> CycleReportController::buildNarrativeOrNull(
    Json categoryLabels, bool granted, CycleReportDigest digest, bool korean) {
  if (!granted || !digest.hasAnyData()) co_return std::nullopt;
  try {
    co_return co_await client_.generate(std::move(categoryLabels), std::move(digest), korean);
  } catch (const CycleSummaryUnavailable&) {
  }
  co_return std::nullopt;
}

}  // namespace vt
