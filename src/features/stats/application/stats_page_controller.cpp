/*
 * Holds the state behind the statistics page: the selected position, the time blocks, the sleep
 * hours and the custom category names. Blocks come from a live subscription, while sleep hours and
 * names are read once per request by coroutines. A move to another range goes through reload,
 * which replaces the subscription and reads sleep again. Listeners hear of new state through
 * changed() and then query summary() and body(), which compute their answers from the current
 * fields.
 */
#include "features/stats/application/stats_page_controller.h"

#include "core/services/category_names_service.h"
#include "core/utils/clock.h"
#include "platform/async/task.h"

#include <QPointer>

namespace vt {

StatsPageController::StatsPageController(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      deps_(std::move(dependencies)),
      position_(StatsPosition::startingAt(Clock::now())) {}

StatsPageController::~StatsPageController() { blockSubscription_.cancel(); }

void StatsPageController::start() {
  spawn(loadNames());
  spawn(loadSleep());
  subscribeToBlocks();
}

StatsSummary StatsPageController::summary() const {
  return summarizeStats(blocks_, range(), statsTotalHours(position_), sleepHours_);
}

StatsPageController::Body StatsPageController::body() const {
  // Loading is tested first, so a signed-out user sees the loading state until the block stream
  // delivers a value or an error.
  if (loading_) return Body::loading;
  if (!deps_.signedIn()) return Body::signedOut;
  return summary().hasList() ? Body::list : Body::empty;
}

void StatsPageController::selectPeriod(StatsPeriod period) {
  if (period == position_.period) return;
  position_ = position_.withPeriod(period);
  reload();
}

void StatsPageController::step(int direction) {
  position_ = position_.stepped(direction);
  reload();
}

void StatsPageController::setPickerOpen(bool open) {
  if (pickerOpen_ == open) return;
  pickerOpen_ = open;
  emit changed();
}

void StatsPageController::pickWeek(std::optional<int> week) {
  // No value means nothing was picked, so the position stays.
  if (!week) return;
  position_ = position_.withWeek(*week);
  if (position_.period == StatsPeriod::week) {
    reload();
  } else {
    emit changed();
  }
}

// The block subscription is still live, so only the two one-time reads are repeated.
void StatsPageController::resumed() {
  spawn(loadNames());
  spawn(loadSleep());
}

void StatsPageController::reload() {
  // Must precede loadSleep, which copies the serial. A read started at serial 3 finds 4 when it
  // finishes and drops its result.
  ++rangeSerial_;
  subscribeToBlocks();
  spawn(loadSleep());
}

void StatsPageController::subscribeToBlocks() {
  // The old stream is cancelled before the state is cleared, so it cannot deliver blocks of the
  // former range into the new one.
  blockSubscription_.cancel();
  loading_ = true;
  blocks_.clear();
  emit changed();
  const StatsRange r = range();
  QPointer<StatsPageController> self(this);
  blockSubscription_ = deps_.repository()
                           ->watchTimeBlocksForRange(statsLoadStart(r), r.end)
                           .listen(
                               [self](const TimeBlockList& blocks) {
                                 if (!self || self->pickerOpen_) return;
                                 self->blocks_ = blocks;
                                 self->loading_ = false;
                                 emit self->changed();
                               },
                               [self](std::exception_ptr) {
                                 if (!self || self->pickerOpen_) return;
                                 self->loading_ = false;
                                 emit self->changed();
                               });
}

QCoro::Task<> StatsPageController::loadSleep() {
  QPointer<StatsPageController> self(this);
  const quint64 serial = rangeSerial_;
  const StatsRange r = range();
  std::shared_ptr<PlannerRepositoryInterface> repository = deps_.repository();
  SleepHours hours;
  try {
    hours = co_await repository->getSleepHoursForRange(r.start, r.end);
  } catch (...) {
    co_return;
  }
  // The object may be destroyed during the await, so self is tested before any member is touched.
  // A failed read leaves the previous hours in place.
  if (!self || serial != rangeSerial_) co_return;
  sleepHours_ = std::move(hours);
  emit changed();
}

QCoro::Task<> StatsPageController::loadNames() {
  QPointer<StatsPageController> self(this);
  // Each call raises this serial itself, so when reads overlap only the latest one may store its
  // names.
  const quint64 serial = ++namesSerial_;
  std::shared_ptr<PlannerRepositoryInterface> repository = deps_.repository();
  Json settings;
  try {
    settings = co_await repository->getUserSettings();
  } catch (...) {
    co_return;
  }
  if (!self || serial != namesSerial_) co_return;
  customNames_ = labelsFromSettings(settings);
  emit changed();
}

Json StatsPageController::labelsFromSettings(const Json& settings) {
  Json labels = Json::object();
  if (!settings.is_object()) return labels;
  for (const CategoryNamesService::Category& c : CategoryNamesService::categories()) {
    const std::string key = c.key.toStdString();
    auto it = settings.find("categoryLabel_" + key);
    // Entries that are missing, not strings or empty are left out. For a category key "x",
    // "categoryLabel_x": "Gym" becomes "x": "Gym".
    if (it != settings.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
      labels[key] = *it;
    }
  }
  return labels;
}

}  // namespace vt
