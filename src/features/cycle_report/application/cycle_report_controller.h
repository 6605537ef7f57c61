#pragma once

#include "features/cycle_report/domain/cycle_summary_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace vt {

// Decides whether a report gets a narrative and fetches it.
class CycleReportController {
 public:
  explicit CycleReportController(CycleSummaryApiClient client) : client_(std::move(client)) {}

  // None without consent or without data (no call then), and on any failure of the call.
  [[nodiscard]] QCoro::Task<std::optional<CycleAiNarrative>> buildNarrativeOrNull(
      Json categoryLabels, bool granted, CycleReportDigest digest, bool korean);

 private:
  CycleSummaryApiClient client_;
};

}  // namespace vt
