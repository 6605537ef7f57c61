#include "platform/firebase/firestore/listen_view.h"

#include <algorithm>

namespace vt::firestore {

namespace v1 = google::firestore::v1;

ListenView::ListenView(Query query) : query_(std::move(query)) {}

ListenView::ListenView(QString documentPath) : documentPath_(std::move(documentPath)) {}

void ListenView::beginStream() {
  current_ = false;
  pending_.clear();
  pendingResumeToken_ = resumeToken_;
  // Resuming: the service sends only what changed after the token, on top of what was
  // delivered. Otherwise it sends the whole set again.
  if (!resumeToken_.empty()) {
    for (const DocumentSnapshot& doc : delivered_) pending_.emplace(doc.path(), doc);
  }
}

bool ListenView::concerns(const google::protobuf::RepeatedField<int32_t>& targetIds) const {
  return targetIds.empty() ||
         std::find(targetIds.begin(), targetIds.end(), kTargetId) != targetIds.end();
}

ListenView::Outcome ListenView::apply(const v1::ListenResponse& response,
                                      const proto::DatabaseNames& names) {
  Outcome outcome;
  switch (response.response_type_case()) {
    case v1::ListenResponse::kTargetChange: {
      const v1::TargetChange& change = response.target_change();
      if (!concerns(change.target_ids())) break;
      if (!change.resume_token().empty()) pendingResumeToken_ = change.resume_token();
      switch (change.target_change_type()) {
        case v1::TargetChange::NO_CHANGE:
          if (change.target_ids().empty() && change.has_read_time()) {
            outcome.snapshot = consistentPoint();
          }
          break;
        case v1::TargetChange::ADD:
          break;
        case v1::TargetChange::CURRENT:
          current_ = true;
          break;
        case v1::TargetChange::RESET:
          pending_.clear();
          current_ = false;
          break;
        case v1::TargetChange::REMOVE:
          if (change.has_cause() && change.cause().code() != 0) {
            outcome.error =
                FirestoreError::fromStatus(change.cause().code(), change.cause().message());
          } else {
            outcome.restart = true;
          }
          break;
        default:
          break;
      }
      break;
    }
    case v1::ListenResponse::kDocumentChange: {
      const v1::DocumentChange& change = response.document_change();
      const auto& ids = change.target_ids();
      const auto& removed = change.removed_target_ids();
      const QString path = names.relative(change.document().name());
      if (std::find(ids.begin(), ids.end(), kTargetId) != ids.end()) {
        pending_.insert_or_assign(path, proto::snapshotFromProto(change.document(), names));
      } else if (std::find(removed.begin(), removed.end(), kTargetId) != removed.end()) {
        pending_.erase(path);
      }
      break;
    }
    case v1::ListenResponse::kDocumentDelete:
      pending_.erase(names.relative(response.document_delete().document()));
      break;
    case v1::ListenResponse::kDocumentRemove: {
      const auto& removed = response.document_remove().removed_target_ids();
      if (removed.empty() ||
          std::find(removed.begin(), removed.end(), kTargetId) != removed.end()) {
        pending_.erase(names.relative(response.document_remove().document()));
      }
      break;
    }
    case v1::ListenResponse::kFilter:
      // The service's count disagrees with ours: start over without the resume token.
      if (response.filter().target_id() == kTargetId &&
          static_cast<std::size_t>(response.filter().count()) != pending_.size()) {
        resumeToken_.clear();
        pendingResumeToken_.clear();
        outcome.restart = true;
      }
      break;
    default:
      break;
  }
  return outcome;
}

std::optional<QuerySnapshot> ListenView::consistentPoint() {
  if (!current_) return std::nullopt;
  resumeToken_ = pendingResumeToken_;

  std::vector<DocumentSnapshot> next;
  next.reserve(pending_.size());
  for (const auto& [path, doc] : pending_) next.push_back(doc);
  if (query_) {
    const Query& query = *query_;
    std::stable_sort(next.begin(), next.end(),
                     [&query](const DocumentSnapshot& a, const DocumentSnapshot& b) {
                       return query.compare(a, b) < 0;
                     });
  }

  QuerySnapshot snapshot;
  std::map<QString, int> oldIndex;
  for (std::size_t i = 0; i < delivered_.size(); ++i) {
    oldIndex.emplace(delivered_[i].path(), static_cast<int>(i));
    if (!pending_.contains(delivered_[i].path())) {
      snapshot.changes.push_back(
          DocumentChange{DocumentChange::Type::removed, delivered_[i], static_cast<int>(i), -1});
    }
  }
  for (std::size_t j = 0; j < next.size(); ++j) {
    const auto found = oldIndex.find(next[j].path());
    if (found == oldIndex.end()) {
      snapshot.changes.push_back(
          DocumentChange{DocumentChange::Type::added, next[j], -1, static_cast<int>(j)});
    } else if (!(delivered_[static_cast<std::size_t>(found->second)] == next[j])) {
      snapshot.changes.push_back(DocumentChange{DocumentChange::Type::modified, next[j],
                                                found->second, static_cast<int>(j)});
    }
  }
  if (hasDelivered_ && snapshot.changes.empty()) return std::nullopt;
  hasDelivered_ = true;
  delivered_ = next;
  snapshot.docs = std::move(next);
  return snapshot;
}

}  // namespace vt::firestore
