/*
 * Drives one report generation as a coroutine and publishes its progress through changed().
 * generate() reads labels and cycle data from the repository, hands the data to a pool thread for
 * the digest, settles consent, fetches the narrative if allowed, and draws the PDF on a separate
 * pool. Between the steps it works on local copies and touches members only while its guard
 * pointer is still set. setState() replaces the whole state at the start and the end of a run;
 * setStage() moves only the stage in between.
 */
#include "features/cycle_report/application/cycle_report_page_controller.h"

#include "core/services/category_names_service.h"
#include "core/utils/planner_date_utils.h"
#include "features/cycle_report/application/cycle_report_controller.h"
#include "features/cycle_report/domain/cycle_report_aggregator.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "platform/async/background.h"

#include <QPointer>
#include <QThreadPool>

namespace vt {

namespace {

// The threads the report is drawn on, each ending as soon as its work is done: a thread keeps
// the font faces it drew with open, their files mapped, for as long as it lives.
QThreadPool& drawingThreads() {
  // Built once on first use and never deleted, so no static destructor waits at exit for a drawing
  // still running.
  static QThreadPool* pool = [] {
    auto* threads = new QThreadPool;
    threads->setExpiryTimeout(0);
    return threads;
  }();
  return *pool;
}

}  // namespace

CycleReportPageController::CycleReportPageController(DateTime cycleStart, Dependencies dependencies,
                                                     QObject* parent)
    : QObject(parent), cycleStart_(cycleStart), deps_(std::move(dependencies)) {}

QString CycleReportPageController::reportFileName(const DateTime& cycleStart) {
  const DateTime local = cycleStart.toLocal();
  return QStringLiteral("Oblen-cycle-report-%1-%2-%3.pdf")
      .arg(local.year())
      .arg(local.month(), 2, 10, QLatin1Char('0'))
      .arg(local.day(), 2, 10, QLatin1Char('0'));
}

void CycleReportPageController::setStage(Stage stage) {
  stage_ = stage;
  emit changed();
}

void CycleReportPageController::setState(bool generating, QString error, QByteArray document) {
  generating_ = generating;
  // Only a start resets the stage; after a run ends, stage() keeps the last step that was reached.
  if (generating) stage_ = Stage::reading;
  error_ = std::move(error);
  document_ = std::move(document);
  emit changed();
}

QCoro::Task<Json> CycleReportPageController::loadCategoryLabels(
    PlannerRepositoryInterface& repository) {
  Json labels = Json::object();
  Json settings;
  try {
    settings = co_await repository.getUserSettings();
  } catch (const std::exception&) {
    // Labels are optional for the report, so a failed read yields the empty object instead of
    // ending the generation.
    co_return labels;
  }
  if (!settings.is_object()) co_return labels;
  for (const auto& category : CategoryNamesService::categories()) {
    const auto it = settings.find(("categoryLabel_" + category.key).toStdString());
    if (it != settings.end() && it->is_string() && !it->get<std::string>().empty()) {
      labels[category.key.toStdString()] = *it;
    }
  }
  co_return labels;
}

QCoro::Task<> CycleReportPageController::generate() {
  // Turns null when the controller is destroyed during a suspension; after the first co_await,
  // members are used only behind a check of it.
  QPointer<CycleReportPageController> self(this);
  setState(true, {}, {});
  const bool korean = deps_.korean();
  const Dependencies deps = deps_;  // the steps below outlive a destroyed controller
  const DateTime cycleStart = cycleStart_;
  QString failure;
  QByteArray bytes;
  try {
    const std::shared_ptr<PlannerRepositoryInterface> repository = deps.repository();
    Json labels = co_await loadCategoryLabels(*repository);
    CycleReportAggregator aggregator(*repository);
    CycleReportAggregator::Inputs inputs = co_await aggregator.read(cycleStart);

    if (self) setStage(Stage::summarising);
    // The inputs (every block of the cycle) are released on the pool thread too.
    auto summarise = [inputs = std::move(inputs)]() mutable {
      const CycleReportAggregator::Inputs taken = std::move(inputs);
      return CycleReportAggregator::digestFrom(taken);
    };
    CycleReportDigest digest = co_await runInBackground(std::move(summarise));

    CycleReportConsentStore consent(deps.preferences(), deps.userId());
    bool granted = consent.isGranted();
    // A stored decision, refusal included, is not asked for again. Without a live controller the
    // dialog is not shown either, and the stored value stands.
    if (!consent.hasDecided() && self) {
      granted = co_await deps.askConsent();
      co_await consent.setGranted(granted);
    }

    if (self && granted) setStage(Stage::narrative);
    CycleReportController narrativeController{CycleSummaryApiClient(deps.backend)};
    // Labels and digest are copied here, because the drawing step below still has to move them
    // into its closure.
    std::optional<CycleAiNarrative> narrative =
        co_await narrativeController.buildNarrativeOrNull(labels, granted, digest, korean);

    if (self) setStage(Stage::drawing);
    auto draw = [builder = CycleReportPdfBuilder(std::move(labels), deps.fonts),
                 digest = std::move(digest), korean, narrative = std::move(narrative)] {
      return builder.buildDocument(digest, korean, narrative)
          .toPdf(QStringLiteral("Oblen cycle report"));
    };
    bytes = co_await runInBackground(std::move(draw), &drawingThreads());
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  if (!self) co_return;
  if (!failure.isEmpty()) {
    setState(false, failure, {});
  } else {
    setState(false, {}, bytes);
  }
}

}  // namespace vt
