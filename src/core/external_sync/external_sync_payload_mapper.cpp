/*
 * Turns a time block into the event sent to the calendar and into a hash that shows whether a
 * later export would differ. mapTimeBlockToDraft cleans the texts once, and both toGoogleEventJson
 * and payloadHashInput read that draft, so what is sent and what is compared come from the same
 * values. Event ids are derived separately, from the block id and possibly a previous event id, so
 * a repeated attempt arrives at the same id.
 */
#include "core/external_sync/external_sync_payload_mapper.h"

#include <QCryptographicHash>

namespace vt {

namespace {

struct CategoryEntry {
  const char* key;
  const char* colorId;
  const char* label;
};

// Keys are matched exactly, case included. The three sleep keys share one colour and label, so a
// switch among them keeps the colour but still changes the category in the event and the hash.
constexpr CategoryEntry kCategories[] = {
    {"impact_direct", "6", "Direct Impact"},
    {"impact_indirect", "3", "Indirect Impact"},
    {"growth", "7", "Growth"},
    {"life", "2", "Life"},
    {"relationship", "9", "Relationship"},
    {"dream", "4", "Dream"},
    {"dark_gray", "8", "Dark Gray"},
    {"brown_mocha", "5", "Brown Mocha"},
    {"sleep", "1", "Sleep"},
    {"_managed_sleep_", "1", "Sleep"},
    {"_auto_sleep_", "1", "Sleep"},
};

// The pointer refers to the static table and stays valid; null means an unknown key, which callers
// turn into no colour or "Other".
const CategoryEntry* findCategory(const QString& key) {
  for (const auto& entry : kCategories) {
    if (key == QLatin1String(entry.key)) return &entry;
  }
  return nullptr;
}

std::string utf8(const QString& text) { return text.toStdString(); }

QString utcText(const DateTime& t) { return t.toUtc().toIso8601String(); }

QString sanitizeSummary(const QString& title) {
  QString summary = title.trimmed();
  if (summary.isEmpty()) return QStringLiteral("Untitled");
  if (summary.size() > ExternalSyncPayloadMapper::kMaxSummaryLength) {
    // For example, when the unit at index 499 is a high surrogate, its low half at 500 would be
    // cut off, so 499 units remain.
    qsizetype cut = ExternalSyncPayloadMapper::kMaxSummaryLength;
    // A character outside the basic plane is kept whole or dropped whole.
    if (summary.at(cut - 1).isHighSurrogate()) --cut;
    summary.truncate(cut);
  }
  return summary;
}

QString buildDescription(const PlannerTimeBlock& block) {
  QString text = QStringLiteral("Created by Vantrel\nPlanner item: time_block:") + block.blockId +
                 QStringLiteral("\nCategory: ") +
                 ExternalSyncPayloadMapper::categoryLabel(block.category);
  const QString notes = block.notes ? block.notes->trimmed() : QString();
  if (!notes.isEmpty()) text += QStringLiteral("\n\n") + notes;
  return text;
}

Json eventTime(const DateTime& t) {
  Json time = Json::object();
  time["dateTime"] = utf8(utcText(t));
  time["timeZone"] = "UTC";
  return time;
}

}  // namespace

const ExternalSyncPayloadMapper& ExternalSyncPayloadMapper::instance() {
  static const ExternalSyncPayloadMapper mapper;
  return mapper;
}

std::optional<QString> ExternalSyncPayloadMapper::googleColorIdForCategory(
    const QString& category) {
  const CategoryEntry* entry = findCategory(category);
  if (!entry) return std::nullopt;
  return QString::fromLatin1(entry->colorId);
}

QString ExternalSyncPayloadMapper::categoryLabel(const QString& category) {
  const CategoryEntry* entry = findCategory(category);
  return entry ? QString::fromLatin1(entry->label) : QStringLiteral("Other");
}

ExternalCalendarEventDraft ExternalSyncPayloadMapper::mapTimeBlockToDraft(
    const PlannerTimeBlock& block) const {
  ExternalCalendarEventDraft draft;
  draft.blockId = block.blockId;
  draft.summary = sanitizeSummary(block.title);
  draft.description = buildDescription(block);
  draft.start = block.startAt;
  draft.end = block.endAt;
  draft.category = block.category;
  draft.status = block.status;
  draft.colorId = googleColorIdForCategory(block.category);
  return draft;
}

Json ExternalSyncPayloadMapper::toGoogleEventJson(const ExternalCalendarEventDraft& draft) const {
  Json event = Json::object();
  event["summary"] = utf8(draft.summary);
  event["description"] = utf8(draft.description);
  event["start"] = eventTime(draft.start);
  event["end"] = eventTime(draft.end);
  Json privateProperties = Json::object();
  privateProperties["vantrelBlockId"] = utf8(draft.blockId);
  privateProperties["vantrelCategory"] = utf8(draft.category);
  Json extended = Json::object();
  extended["private"] = std::move(privateProperties);
  event["extendedProperties"] = std::move(extended);
  // Without a colour the field is left out here, while the hash input writes null.
  if (draft.colorId) event["colorId"] = utf8(*draft.colorId);
  return event;
}

// Each name, value and text format here feeds the stored hash: changing one makes unchanged blocks
// compare as different and be exported again.
QString ExternalSyncPayloadMapper::payloadHashInput(const ExternalCalendarEventDraft& draft) const {
  Json input = Json::object();
  input["summary"] = utf8(draft.summary);
  input["description"] = utf8(draft.description);
  input["colorId"] = draft.colorId ? Json(utf8(*draft.colorId)) : Json(nullptr);
  input["start"] = utf8(utcText(draft.start));
  input["end"] = utf8(utcText(draft.end));
  // The status is not in the event JSON, yet a change of it alone gives a new hash and so another
  // export.
  input["status"] = utf8(draft.status);
  input["category"] = utf8(draft.category);
  // Compact output; invalid UTF-8 is replaced instead of making dump throw.
  return QString::fromStdString(input.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString ExternalSyncPayloadMapper::computePayloadHash(
    const ExternalCalendarEventDraft& draft) const {
  const QByteArray bytes = payloadHashInput(draft).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString ExternalSyncPayloadMapper::googleEventIdForBlock(const QString& blockId,
                                                         const std::optional<QString>& taken) {
  QByteArray input = blockId.toUtf8();
  if (taken) input += '\n' + taken->toUtf8();
  const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha256);
  // base32hex, lowercase, without padding: 256 bits give 52 characters.
  static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuv";
  QString id;
  id.reserve(52);
  // Bits wait here until five are together. A first byte 0xFF makes count 8, writes its top five
  // bits as 'v' (31) and leaves three for the next byte; bits already written stay higher up in
  // the word, and the mask drops them.
  quint32 bits = 0;
  int count = 0;
  for (const char byte : digest) {
    bits = (bits << 8) | static_cast<quint8>(byte);
    count += 8;
    while (count >= 5) {
      count -= 5;
      id.append(QLatin1Char(kAlphabet[(bits >> count) & 0x1F]));
    }
  }
  // 256 bits fill 51 characters and leave one bit, which moves up by four, so the last character
  // is '0' or 'g' (16).
  if (count > 0) id.append(QLatin1Char(kAlphabet[(bits << (5 - count)) & 0x1F]));
  return id;
}

}  // namespace vt
