#pragma once

#include "data/repositories/planner_repository_interface.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"

#include <QString>

#include <memory>
#include <optional>

namespace vt {

class MalformedDocuments;

// The planner store on Cloud Firestore, over the signed-in user's document "users/{uid}" and its
// collections "cycles", "weeklyTemplates", "timeBlocks", "sleep" and "reviews" (the user's
// settings are the "settings" map of the user document). It keeps no user of its own: every
// operation looks up the current user of `auth` when it starts, so an instance made while signed
// out serves a user who signs in later.
//
// Documents: block instants as UTC date-time texts plus "startAtMs"/"endAtMs" (which day and
// range queries filter and order on), cycle dates as local date-time texts, every creation and
// change time as the current UTC date-time text. Every write is a merge write except the
// creation of a block, which writes the whole document. Writes do not check that the document
// exists (except deleteTimeBlock and ensureCycleExists): a save for an unknown id creates a
// document holding only the saved fields. Template saves write "createdAt" anew each time;
// saveUserSettings merges into the stored settings map key by key.
//
// Record ids: a block or cycle id that is not a plain document id (empty, holding "/", "." or
// "..", or "__...__") is refused with FirestoreError "invalid-argument" before the cloud is
// touched, and logged like the writes' cloud failures.
//
// Signed out: reads give their empty value, watch streams one empty value; the five block writes
// fail with vt::Error "User is not authenticated." (code "state_error") before touching the
// cloud; every other write completes without effect.
//
// Failures: getTimeBlocksForDay, getTimeBlocksForRange and getWeeklyTemplate log
// "<operation> failed: " + the error's text and return an empty value; every other operation
// passes failures on, and the writes first log "<operation> failed: " + the text when the
// failure is a FirestoreError (ensureCycleExists and saveUserSettings do not log).
//
// Malformed documents: a block or cycle document with a field of another kind than its record
// reads (a number or a timestamp where a text belongs, a text for "priority") is left out of
// every list, search, cycle lookup and live view emission, and logged once per version as
// "Cloud document <path> left out: " + the field and its kind; the other documents are read.
//
// Live views follow `auth`'s sign-in state: on every change of user the view drops the previous
// user's live query at once and follows the current user's documents (or emits one empty value
// while nobody is signed in), so it never delivers another account's data after the change.
// Errors of a live query end the stream.
//
// Thread: the UI thread. Lifetime: holds the two clients by shared ownership; tasks and streams
// it returned keep what they need alive. Non-copyable.
class PlannerRepository final : public PlannerRepositoryInterface {
 public:
  PlannerRepository(std::shared_ptr<firebase::FirebaseAuth> auth,
                    std::shared_ptr<firestore::Firestore> firestore);

  QCoro::Task<TimeBlockList> getTimeBlocksForDay(DateTime day) override;
  QCoro::Task<TimeBlockList> getTimeBlocksForRange(DateTime start, DateTime end) override;
  Stream<TimeBlockList> watchTimeBlocksForRange(DateTime start, DateTime end) override;
  QCoro::Task<TimeBlockList> searchTimeBlocksByText(QString query) override;
  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  // One batch commit of the new documents and the deletions.
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;
  QCoro::Task<> updateTimeBlockExternalSync(QString blockId, std::optional<QString> externalEventId,
                                            std::optional<QString> syncHash) override;

  Stream<std::optional<PlannerCycle>> watchCycleForDate(DateTime date) override;
  Stream<std::optional<PlannerCycle>> watchCycleByIndex(int cycleIndex) override;
  QCoro::Task<std::vector<PlannerCycle>> getAllCycles() override;
  QCoro::Task<> ensureCycleExists(int cycleIndex, DateTime startDate) override;
  QCoro::Task<> saveCycleGoal(QString cycleId, QString goal) override;
  QCoro::Task<> saveCycleGoalTodos(QString cycleId, Json todos) override;
  QCoro::Task<> saveCycleHabitItems(QString cycleId, Json items) override;

  QCoro::Task<Json> getWeeklyTemplate(DateTime weekStart) override;
  Stream<Json> watchWeeklyTemplate(DateTime weekStart) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplates() override;
  // Every record (the documents are not filtered here).
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatching(QString needle) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplatesForCycle(DateTime cycleStart) override;
  QCoro::Task<> saveWeeklyTemplateField(QString field, QString value, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateFields(Json fields, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override;

  QCoro::Task<Json> getReviewData(DateTime weekStart) override;
  QCoro::Task<> saveReviewData(DateTime weekStart, Json data) override;
  QCoro::Task<SleepHours> getSleepHoursForRange(DateTime start, DateTime end) override;
  QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) override;
  QCoro::Task<Json> getUserSettings() override;
  QCoro::Task<> saveUserSettings(Json settings) override;

  // Adds "startAtMs" (and "endAtMs" when "endAt" parses) to every time-block document of the
  // user signed in at the call that has no "startAtMs" field at all (a null value counts as
  // present) and whose "startAt" parses; a text without a zone is local time. Merge writes, in
  // batches of at most 500, each committed and awaited before the next is filled. Completes at
  // once while signed out. Fails with TypeError when a document's "startAt" or "endAt" is
  // present but not a text, and with the cloud's failures; batches committed before stay.
  [[nodiscard]] QCoro::Task<> migrateTimeBlocksStartAtMs();

  // The message of the block writes' failure while nobody is signed in.
  static constexpr const char* kNotAuthenticated = "User is not authenticated.";

  // The user document's path ("users/" + uid).
  [[nodiscard]] static QString userPath(const QString& uid);

 private:
  [[nodiscard]] std::optional<QString> currentUid() const;
  // The current user's uid, or throws the not-authenticated error.
  [[nodiscard]] QString requireUid() const;
  [[nodiscard]] firestore::CollectionReference userCollection(const QString& uid,
                                                              const char* name) const;
  // The document of record `id` in the user's collection `collection`. An id that is not a plain
  // document id is logged as "<operation> failed: " and refused with FirestoreError
  // "invalid-argument".
  [[nodiscard]] firestore::DocumentReference recordDocument(const QString& uid,
                                                            const char* collection,
                                                            const QString& id,
                                                            const char* operation) const;
  // Merge-writes `fields`; a FirestoreError is logged as "<operation> failed: " and passed on.
  [[nodiscard]] QCoro::Task<> mergeLogged(firestore::DocumentReference document,
                                          firestore::ValueMap fields, const char* operation);
  [[nodiscard]] QCoro::Task<TimeBlockList> queryBlocks(QString uid, qint64 fromMs, qint64 toMs);
  [[nodiscard]] QCoro::Task<> mergeIntoWeek(firestore::ValueMap content, DateTime weekStart,
                                            const char* operation);

  std::shared_ptr<firebase::FirebaseAuth> auth_;
  std::shared_ptr<firestore::Firestore> db_;
  // The malformed documents reported so far (shared with the live views).
  std::shared_ptr<MalformedDocuments> malformed_;
};

}  // namespace vt
