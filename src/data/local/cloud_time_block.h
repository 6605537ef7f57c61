#pragma once

#include "data/local/local_time_block.h"
#include "data/local/local_time_blocks_companion.h"
#include "data/models/planner_time_block.h"
#include "platform/firebase/firestore/value.h"

#include <QString>

namespace vt {

// The one reader of the planner's time-block documents in the cloud, for every path that takes a
// block from a document: the mirror's download and live changes, the import of a cloud account
// and the cloud store's reads. Each column of the time-block column list
// (data/local/local_table_columns.h) is read under its cloud key; a missing or null field takes
// the list's cloud default. Integer fields take integers and real numbers truncated toward zero
// (cloudWholeNumber).
//
// Failures: a field of another kind throws TypeError with the text `field "<key>" is not a text`
// (or "a number", "a finite integer" for an integer beyond the 64-bit range or not finite).

// The row of document `docId`: "id" is `docId`; a missing time field ("startAt", "endAt",
// "createdAt", "updatedAt") is `now`; "startAtMs", "endAtMs", "notes", "externalEventId" and
// "syncHash" stay absent when missing, for the caller to decide.
[[nodiscard]] LocalTimeBlocksCompanion cloudTimeBlockRow(const QString& docId,
                                                         const firestore::ValueMap& fields,
                                                         const QString& now);

// The whole document of a block row, as an upload or a create writes it: every column of the
// list under its cloud key ("blockId" for the id), except the separate ones (notes, calendar
// event id and fingerprint), which only their own operations write.
[[nodiscard]] firestore::ValueMap cloudTimeBlockDocument(const LocalTimeBlock& row);

// The record of document `docId`: the row's values, start and end parsed from their texts (the
// current time when a text does not parse), the priority as PlannerRules::storedPriority gives
// it, and absent texts as none. Only the record's fields are read, so a field it does not hold
// ("createdAt", "updatedAt", "startAtMs", "endAtMs") never fails it.
[[nodiscard]] PlannerTimeBlock cloudTimeBlockRecord(const QString& docId,
                                                    const firestore::ValueMap& fields);

}  // namespace vt
