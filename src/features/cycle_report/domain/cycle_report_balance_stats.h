#pragma once

#include "core/utils/sleep_block_rules.h"
#include "features/cycle_report/domain/cycle_report_digest.h"
#include "platform/json/json.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace vt {

struct BalanceBucket {
  QString key;  // "work", "growth", "life" or "sleep"
  double minutes = 0;
  double percent = 0;
};

struct CategoryShare {
  QString key;  // a category key, "sleep" or "__unscheduled__"
  double minutes = 0;
  double percent = 0;
};

// The balance view of a digest: activity, sleep and unscheduled minutes against the wall clock.
class CycleReportBalanceStats {
 public:
  // The lower-case words that put a user-labelled category into the growth bucket.
  [[nodiscard]] static const QStringList& defaultGrowthMarkerWords();

  // `categoryLabels`: a JSON object from category key to the user's label.
  [[nodiscard]] static CycleReportBalanceStats fromDigest(
      const CycleReportDigest& digest, const Json& categoryLabels,
      const QStringList& growthMarkerWords = defaultGrowthMarkerWords());

  // Categories with minutes above 0 in the digest's order, then "sleep" and "__unscheduled__"
  // when above 0.
  [[nodiscard]] const CategoryMinutes& minutesByKey() const { return minutes_; }
  [[nodiscard]] double wallClockMinutes() const { return wallClockMinutes_; }
  [[nodiscard]] const Json& categoryLabels() const { return labels_; }

  [[nodiscard]] BalanceBucket work() const;
  [[nodiscard]] BalanceBucket growth() const;
  [[nodiscard]] BalanceBucket life() const;
  [[nodiscard]] BalanceBucket sleep() const;
  [[nodiscard]] double minutesForKeys(const QSet<QString>& keys) const;
  // "growth" and "dream", plus every labelled category whose lower-cased label contains a marker.
  [[nodiscard]] QSet<QString> resolveGrowthKeys() const;
  [[nodiscard]] std::vector<CategoryShare> categorySharesDesc() const;

 private:
  [[nodiscard]] BalanceBucket bucket(const QString& key, const QSet<QString>& keys) const;
  [[nodiscard]] double percentOf(double minutes) const;

  CategoryMinutes minutes_;
  double wallClockMinutes_ = 0;
  Json labels_ = Json::object();
  QStringList markers_;
};

}  // namespace vt
