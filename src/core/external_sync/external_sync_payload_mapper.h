#pragma once

#include "core/external_sync/external_calendar_event_draft.h"
#include "data/models/planner_time_block.h"
#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace vt {

// Maps a time block to its calendar event and the event's fingerprint. Stateless: one constant
// instance (ExternalSyncPayloadMapper::instance()) serves everybody. Any thread.
//
// Event: "summary" (the title trimmed, "Untitled" when empty, at most 500 UTF-16 units, never
// ending inside a surrogate pair), "description" ("Created by Vantrel", "Planner item:
// time_block:" + id, "Category: " + label, then a blank line and the trimmed notes when there
// are any), "start"/"end" ({"dateTime": UTC ISO-8601 text, "timeZone": "UTC"}),
// "extendedProperties" ({"private": {"vantrelBlockId", "vantrelCategory"}}) and "colorId" when
// the category has one. Texts are kept exactly (line breaks, quotes, emoji, Korean).
//
// Fingerprint: SHA-256, in lowercase hex, of the UTF-8 bytes of the compact JSON text of
// {"summary", "description", "colorId" (null when none), "start", "end", "status",
// "category"} in that order; it does not depend on the event id.
class ExternalSyncPayloadMapper {
 public:
  [[nodiscard]] static const ExternalSyncPayloadMapper& instance();

  [[nodiscard]] ExternalCalendarEventDraft mapTimeBlockToDraft(const PlannerTimeBlock& block) const;
  [[nodiscard]] Json toGoogleEventJson(const ExternalCalendarEventDraft& draft) const;
  [[nodiscard]] QString computePayloadHash(const ExternalCalendarEventDraft& draft) const;

  // The calendar's colour id of a category key ("1" for the three sleep categories), none for
  // keys outside the table.
  [[nodiscard]] static std::optional<QString> googleColorIdForCategory(const QString& category);
  // The fixed English label of a category key; "Other" outside the table.
  [[nodiscard]] static QString categoryLabel(const QString& category);

  // The event id the export gives the block's event, so that an insert sent twice (its answer
  // lost) meets the first one instead of making a second event: SHA-256 of the block id's UTF-8
  // bytes in lowercase base32hex ("0"-"9", "a"-"v"), 52 characters. With `taken`, the id that
  // follows `taken` (SHA-256 of block id, line feed, taken), for a block whose event id can no
  // longer be used (its event was deleted in the calendar).
  [[nodiscard]] static QString googleEventIdForBlock(const QString& blockId,
                                                     const std::optional<QString>& taken = {});

  // The fingerprint's input text (what computePayloadHash digests).
  [[nodiscard]] QString payloadHashInput(const ExternalCalendarEventDraft& draft) const;

  static constexpr int kMaxSummaryLength = 500;
};

}  // namespace vt
