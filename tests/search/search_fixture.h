// A local store in a temporary folder behind a repository whose reads a test can change: extra
// or replaced cycles and templates, blocks returned by search, a failing read, a gated search.
#pragma once

#include "data/local/app_database.h"
#include "data/repositories/forwarding_planner_repository.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/errors/error.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vt::test {

// Opens the gate on release(); tasks waiting on it go on.
class Gate : public QObject {
  Q_OBJECT
 public:
  bool open = true;
  void release() {
    open = true;
    emit released();
  }
 signals:
  void released();
};

// A gate made closed.
inline std::shared_ptr<Gate> closedGate() {
  auto g = std::make_shared<Gate>();
  g->open = false;
  return g;
}

class FixtureRepository : public ForwardingPlannerRepository {
 public:
  using ForwardingPlannerRepository::ForwardingPlannerRepository;

  std::optional<std::vector<PlannerCycle>> cycles;
  std::optional<TimeBlockList> searchBlocks;
  WeeklyTemplates extraTemplates;
  bool failCycles = false;
  int reads = 0;
  // Each search call takes the next gate, when there is one, and waits until it is open.
  std::vector<std::shared_ptr<Gate>> gates;
  int searches = 0;
  QString lastNeedle;

  QCoro::Task<std::vector<PlannerCycle>> getAllCycles() override {
    ++reads;
    if (failCycles) throw Error(std::string("cycles unavailable"));
    if (cycles) co_return std::vector<PlannerCycle>(*cycles);
    co_return co_await ForwardingPlannerRepository::getAllCycles();
  }
  QCoro::Task<TimeBlockList> searchTimeBlocksByText(QString query) override {
    ++reads;
    lastNeedle = query;
    const int call = searches++;
    if (call < static_cast<int>(gates.size())) {
      std::shared_ptr<Gate> g = gates[static_cast<std::size_t>(call)];
      if (!g->open) co_await qCoro(g.get(), &Gate::released);
    }
    if (searchBlocks) co_return TimeBlockList(*searchBlocks);
    co_return co_await ForwardingPlannerRepository::searchTimeBlocksByText(query);
  }
  // Filters what searchTimeBlocksByText gives (the blocks above, or the store's).
  QCoro::Task<TimeBlockList> searchTimeBlocksNearDay(QString query, QDate today,
                                                     int count) override {
    return PlannerRepositoryInterface::searchTimeBlocksNearDay(query, today, count);
  }
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatching(QString needle) override {
    ++reads;
    WeeklyTemplates all = co_await ForwardingPlannerRepository::getWeeklyTemplatesMatching(needle);
    for (const auto& [k, v] : extraTemplates) all[k] = v;
    co_return all;
  }
  // The store's choice, with the extra templates whole.
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatchingNear(QString needle, QDate today,
                                                              int count) override {
    ++reads;
    WeeklyTemplates all =
        co_await ForwardingPlannerRepository::getWeeklyTemplatesMatchingNear(needle, today, count);
    for (const auto& [k, v] : extraTemplates) all[k] = v;
    co_return all;
  }
};

struct SearchStore {
  QTemporaryDir dir;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<LocalPlannerRepository> local;
  std::shared_ptr<FixtureRepository> repo;

  SearchStore() {
    db = std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("db.sqlite")));
    local = std::make_shared<LocalPlannerRepository>(db);
    repo = std::make_shared<FixtureRepository>(local);
  }
};

}  // namespace vt::test
