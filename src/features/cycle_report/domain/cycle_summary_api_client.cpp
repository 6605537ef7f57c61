/*
 * Sends the digest to the backend and turns the answer into a narrative. Building the request, the
 * call and the parsing share one try block, so their failures end in the same exception type.
 */
#include "features/cycle_report/domain/cycle_summary_api_client.h"

#include "features/cycle_report/domain/cycle_report_ai_payload.h"

namespace vt {

QCoro::Task<CycleAiNarrative> CycleSummaryApiClient::generate(Json categoryLabels,
                                                              CycleReportDigest digest,
                                                              bool korean) {
  QString failure;
  try {
    Json request = cycleSummaryRequest(digest, categoryLabels, korean);
    const Json result =
        co_await backend_->callFunction(QStringLiteral("generateCycleSummary"), std::move(request));
    // Thrown inside the try on purpose: the handler below turns it into the common failure.
    if (!result.is_object()) throw Error(QStringLiteral("the result is not a map"));
    co_return CycleAiNarrative::fromJson(result);
  } catch (const CloudFunctionsError& e) {
    // The detail text is preferred; the function code stands in when there is none.
    failure = e.detail().isEmpty() ? e.functionCode() : e.detail();
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  throw CycleSummaryUnavailable(failure);
}

}  // namespace vt
