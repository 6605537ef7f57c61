#pragma once

#include "core/utils/date_time.h"
#include "data/repositories/planner_repository_interface.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vt::test {

// Local time on a calendar date: the fixtures of the store tests.
[[nodiscard]] DateTime at(int year, int month, int day, int hour = 0, int minute = 0);

// The blocks' titles, in order.
[[nodiscard]] QStringList titles(const TimeBlockList& blocks);

// What differs between the stores that the contract runs against.
struct ContractTraits {
  // The local store replaces the settings map whole; the cloud store merges it key by key.
  bool settingsMergedOnSave = false;
  // The local store keeps a weekly template's "createdAt" from its first save; the cloud store
  // rewrites it on every save.
  bool templateCreatedAtKept = true;
  // Saving a field of a cycle id that does not exist creates nothing (the cloud store creates a
  // document holding the saved field).
  bool unknownCycleSavesCreateNothing = true;
  // The local store gives maps back with their keys in the order they were written; the cloud
  // store gives them sorted by key (maps then compare by content only).
  bool mapKeyOrderKept = true;
};

// One empty store for one test case, with the repository under test.
class ContractStore {
 public:
  virtual ~ContractStore() = default;
  [[nodiscard]] virtual PlannerRepositoryInterface& repository() = 0;
  // Stores a live block ("planned") that has notes, which no repository operation writes.
  virtual void insertBlockWithNotes(const QString& title, const QString& notes,
                                    const DateTime& start, const DateTime& end) = 0;
};

using ContractStoreFactory = std::function<std::unique_ptr<ContractStore>()>;

// The rules every storing PlannerRepositoryInterface keeps, as one Qt Test class. Run it with
// QTest::qExec on an instance built with the store's factory: each case (each data row) gets a
// fresh store from the factory and runs under a fixed clock.
class PlannerRepositoryContract : public QObject {
  Q_OBJECT

 public:
  PlannerRepositoryContract(ContractStoreFactory factory, ContractTraits traits,
                            QObject* parent = nullptr);
  ~PlannerRepositoryContract() override;

 private slots:
  void init();
  void cleanup();

  void dayReadTakesBlocksStartingOnThatLocalDay_data();
  void dayReadTakesBlocksStartingOnThatLocalDay();
  void rangeIncludesStartAndExcludesEnd();
  void searchMatchesTitlesAndNotes_data();
  void searchMatchesTitlesAndNotes();
  void writesClampPriority_data();
  void writesClampPriority();
  void createdBlockReadsBack();
  void updateReplacesOnlyItsFields();
  void externalSyncSetsAndClears();
  void deletedBlockIsGoneEverywhere();
  void rangeStreamFollowsWrites();
  void replacedBlocksChangeAsOne();
  void writesToUnknownBlockIdsChangeNothing();
  void cycleForDateCoversBothEnds_data();
  void cycleForDateCoversBothEnds();
  void cycleStreamsFollowWrites();
  void ensureCycleExistsKeepsTheFirstCycle();
  void cycleSavesReplaceOneField();
  void templateSavesMergeIntoTheWeek();
  void templateStreamFollowsTheWeek();
  void cycleTemplatesCoverThirteenWeeks();
  void overlappingTemplateSavesAllSurvive();
  void reviewSavesMergeTopLevelKeys();
  void sleepRangeExcludesTheEndDay();
  void settingsRoundTrip();

 private:
  [[nodiscard]] PlannerRepositoryInterface& repo();

  ContractStoreFactory factory_;
  ContractTraits traits_;
  std::unique_ptr<ContractStore> store_;
  struct ClockHolder;
  std::unique_ptr<ClockHolder> clock_;
};

}  // namespace vt::test
