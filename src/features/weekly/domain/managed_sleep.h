#pragma once

#include "core/utils/date_time.h"

#include <QString>

#include <vector>

namespace vt::weekly {

// One managed sleep block of a night: from `start` to `end` (local values).
struct ManagedSleepPiece {
  DateTime start;
  DateTime end;
  friend bool operator==(const ManagedSleepPiece&, const ManagedSleepPiece&) = default;
};

// The managed sleep blocks of the night that ends on the morning of `day` (a local midnight),
// with bedtime and wake time as "H:mm" texts:
// - bedtime equal to the wake time: no block (no sleep);
// - bedtime from 12:00, or a bedtime on or after the wake time (the night began the day
//   before): from the bedtime on the previous calendar day to 00:00 of `day`, then from 00:00 to
//   the wake time when the wake time is after 00:00;
// - otherwise one block from the bedtime to the wake time on `day`.
// Every instant is built from local calendar fields. Throws FormatError for a text that does not
// split at ":" into two decimal integers.
[[nodiscard]] std::vector<ManagedSleepPiece> managedSleepPieces(const QString& bedtime,
                                                                const DateTime& day,
                                                                const QString& wakeTime);

// The title of a managed sleep block in the app language.
[[nodiscard]] QString managedSleepTitle(bool korean);

}  // namespace vt::weekly
