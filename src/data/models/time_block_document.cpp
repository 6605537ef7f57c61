/*
 * Writes a time block's fields as a JSON object. PlannerTimeBlock::fromMap reads title, category,
 * priority, start, end and status from such a map, but takes the id as a separate argument.
 */
#include "data/models/time_block_document.h"

namespace vt {

Json TimeBlockDocument::toMap() const {
  Json m = Json::object();
  m["blockId"] = blockId.toStdString();
  m["title"] = title.toStdString();
  m["category"] = category.toStdString();
  m["priority"] = priority;
  m["startAt"] = startAt.toIso8601String().toStdString();
  m["endAt"] = endAt.toIso8601String().toStdString();
  m["status"] = status.toStdString();
  m["createdAt"] = createdAt.toIso8601String().toStdString();
  m["updatedAt"] = updatedAt.toIso8601String().toStdString();
  return m;
}

}  // namespace vt
