#pragma once

#include "features/cycle_report/domain/cycle_report_digest.h"
#include "platform/json/json.h"

namespace vt {

// The compact digest sent for the narrative: statistics and a sample of 36 excerpts (each cut to
// 220 characters). Holds no name, e-mail address or account id. `categoryLabels`: a JSON object
// from category key to the user's label.
[[nodiscard]] Json cycleReportAiPayload(const CycleReportDigest& digest,
                                        const Json& categoryLabels);

// The request data of "generateCycleSummary": {"locale", "digest"}.
[[nodiscard]] Json cycleSummaryRequest(const CycleReportDigest& digest, const Json& categoryLabels,
                                       bool korean);

// `value` formatted with exactly one decimal and read back.
[[nodiscard]] double oneDecimal(double value);

}  // namespace vt
