#include "tests/composition/composition_fakes.h"

#include "core/external_sync/external_sync_payload_mapper.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/errors/error.h"

#include <QCoroTimer>

#include <chrono>

namespace vt::test {

void FakeSyncService::pushToFirestore(const QString& collection, const Json& fields,
                                      const QString& docId, const QString& uid) {
  handOvers_.push_back({QStringLiteral("push"), collection, docId, uid, fields});
}

QCoro::Task<void> FakeSyncService::pushToFirestoreNow(Json fields, QString blockId, QString uid) {
  handOvers_.push_back(
      {QStringLiteral("pushNow"), QStringLiteral("timeBlocks"), blockId, uid, std::move(fields)});
  running_ = true;
  while (held_) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
  running_ = false;
  if (failNext_) {
    const QString message = *std::exchange(failNext_, std::nullopt);
    throw Error(message);
  }
}

void FakeSyncService::pushUserDocToFirestore(const Json& fields, const QString& uid) {
  handOvers_.push_back({QStringLiteral("userDoc"), QStringLiteral("users"), uid, uid, fields});
}

QCoro::Task<bool> FakeCalendarAdapter::connect() { co_return true; }

QCoro::Task<bool> FakeCalendarAdapter::syncTimeBlock(PlannerTimeBlock block,
                                                     PlannerRepositoryInterface& repository) {
  exported_.push_back(block);
  if (failNext_) std::rethrow_exception(std::exchange(failNext_, nullptr));
  if (block.status == QLatin1String("deleted")) {
    if (block.externalEventId) {
      auto clear =
          repository.updateTimeBlockExternalSync(block.blockId, std::nullopt, std::nullopt);
      co_await std::move(clear);
    }
    co_return true;
  }
  const auto& mapper = ExternalSyncPayloadMapper::instance();
  const QString hash = mapper.computePayloadHash(mapper.mapTimeBlockToDraft(block));
  if (block.syncHash == hash && block.externalEventId) co_return false;
  auto store = repository.updateTimeBlockExternalSync(
      block.blockId, QStringLiteral("event-") + block.blockId, hash);
  co_await std::move(store);
  co_return true;
}

int FakeHomeWidgetBridge::snapshotsWritten() const {
  int count = 0;
  for (const auto& save : saves_) {
    if (save.key == QLatin1String("is_signed_in") && save.value == QStringLiteral("true")) ++count;
  }
  return count;
}

std::optional<QString> FakeHomeWidgetBridge::lastTodayBlocks() const {
  for (auto it = saves_.rbegin(); it != saves_.rend(); ++it) {
    if (it->key == QLatin1String("today_blocks")) return it->value;
  }
  return std::nullopt;
}

QCoro::Task<> FakeHomeWidgetBridge::saveWidgetData(QString key, std::optional<QString> value) {
  if (failSaves_) throw Error(QStringLiteral("no tile host"));
  saves_.push_back({std::move(key), std::move(value)});
  co_return;
}

QCoro::Task<> FakeHomeWidgetBridge::updateWidget(QString, QString) {
  ++redraws_;
  co_return;
}

QCoro::Task<std::optional<QString>> FakeHomeWidgetBridge::initiallyLaunchedFromHomeWidget() {
  co_return std::nullopt;
}

Stream<std::optional<QString>> FakeHomeWidgetBridge::widgetClicked() {
  return Stream<std::optional<QString>>::empty();
}

}  // namespace vt::test
