#include "platform/firebase/firestore/listen_view.h"

#include <algorithm>
#include <utility>

namespace vt::firestore {

namespace v1 = google::firestore::v1;

namespace {

// Up to this many changed documents are erased from and inserted into the ordered list one by
// one; more are merged into a new list in one pass.
constexpr std::size_t kInPlaceChanges = 32;

bool contains(const google::protobuf::RepeatedField<int32_t>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

ListenView::ListenView(Query query, Delivery delivery, std::string resumeToken,
                       std::size_t partSize)
    : query_(std::move(query)),
      order_(*query_),
      changesOnly_(delivery == Delivery::changesOnly),
      partSize_(changesOnly_ ? partSize : 0) {
  if (changesOnly_ && !resumeToken.empty()) {
    resumeToken_ = std::move(resumeToken);
    resumedBase_ = true;
    pointResumedBase_ = true;
  }
}

ListenView::ListenView(QString documentPath) : documentPath_(std::move(documentPath)) {}

void ListenView::beginStream() {
  current_ = false;
  awaiting_ = true;
  clearChanges();
  pendingResumeToken_ = resumeToken_;
  // Resuming: the service sends only what changed after the token, on top of what was
  // delivered (also when the last stream had begun to send the whole set again). Otherwise it
  // sends the whole set again.
  if (resumeToken_.empty()) {
    forgetDelivered();
    resumedBase_ = false;
    return;
  }
  resetFloor_ = pointResetFloor_;
  resetPending_ = false;
  resumedBase_ = pointResumedBase_;
}

void ListenView::clearChanges() {
  changes_.clear();
  pendingDocuments_ = 0;
}

void ListenView::setChange(const QString& path, std::optional<DocumentSnapshot> doc) {
  if (doc) ++pendingDocuments_;
  const auto it = changes_.find(path);
  if (it == changes_.end()) {
    changes_.emplace(path, std::move(doc));
    return;
  }
  if (it->second) --pendingDocuments_;
  it->second = std::move(doc);
}

void ListenView::eraseChange(const QString& path) {
  const auto it = changes_.find(path);
  if (it == changes_.end()) return;
  if (it->second) --pendingDocuments_;
  changes_.erase(it);
}

void ListenView::forgetDelivered() {
  clearChanges();
  for (const DocumentSnapshot& doc : docs_) changes_.emplace(doc.path(), std::nullopt);
  if (changesOnly_ && !versions_.isEmpty()) {
    resetFloor_ = ++resets_;
    resetPending_ = true;
  }
}

bool ListenView::isDelivered(const QString& path) const {
  if (!changesOnly_) return delivered_.contains(path);
  const auto it = versions_.constFind(path);
  return it != versions_.constEnd() && it->reset >= resetFloor_;
}

std::size_t ListenView::deliveredCount() const {
  if (!changesOnly_) return static_cast<std::size_t>(delivered_.size());
  if (!resetPending_) return static_cast<std::size_t>(versions_.size());
  return static_cast<std::size_t>(
      std::count_if(versions_.cbegin(), versions_.cend(),
                    [this](const Version& version) { return version.reset >= resetFloor_; }));
}

std::size_t ListenView::currentSize() const {
  std::size_t size = deliveredCount();
  for (const auto& [path, doc] : changes_) {
    const bool was = isDelivered(path);
    if (doc && !was) ++size;
    if (!doc && was) --size;
  }
  return size;
}

std::optional<Timestamp> ListenView::deliveredUpdateTime(const QString& path) const {
  if (changesOnly_) {
    if (!isDelivered(path)) return std::nullopt;
    return versions_.constFind(path)->updateTime;
  }
  const auto it = delivered_.constFind(path);
  if (it == delivered_.constEnd()) return std::nullopt;
  return it->updateTime();
}

bool ListenView::concerns(const google::protobuf::RepeatedField<int32_t>& targetIds) const {
  return targetIds.empty() || contains(targetIds, kTargetId);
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
          if (change.target_ids().empty() && change.has_read_time() && current_) {
            outcome.consistent = true;
            outcome.snapshot = changesOnly_ ? consistentChanges() : consistentPoint();
          }
          break;
        case v1::TargetChange::ADD:
          break;
        case v1::TargetChange::CURRENT:
          current_ = true;
          break;
        case v1::TargetChange::RESET:
          forgetDelivered();
          resumedBase_ = false;
          current_ = false;
          awaiting_ = true;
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
      const QString path = names.relative(change.document().name());
      if (contains(change.target_ids(), kTargetId)) {
        if (changesOnly_) {
          // The version delivered already, sent again (a reset resends the whole set): nothing
          // changed, and its fields are neither converted nor kept until the consistent point.
          const auto delivered = versions_.find(path);
          if (delivered != versions_.end() &&
              delivered->updateTime == proto::fromProto(change.document().update_time())) {
            delivered->reset = resets_;
            eraseChange(path);
            break;
          }
        }
        setChange(path, proto::snapshotFromProto(change.document(), names));
        // A large delivery goes out in parts as it arrives, so the view never holds all of it.
        if (partSize_ > 0 && pendingDocuments_ >= partSize_) outcome.snapshot = part();
      } else if (contains(change.removed_target_ids(), kTargetId)) {
        setChange(path, std::nullopt);
      }
      break;
    }
    case v1::ListenResponse::kDocumentDelete:
      setChange(names.relative(response.document_delete().document()), std::nullopt);
      break;
    case v1::ListenResponse::kDocumentRemove: {
      const auto& removed = response.document_remove().removed_target_ids();
      if (removed.empty() || contains(removed, kTargetId)) {
        setChange(names.relative(response.document_remove().document()), std::nullopt);
      }
      break;
    }
    case v1::ListenResponse::kFilter:
      // The service's count disagrees with ours: start over without the resume token.
      if (response.filter().target_id() == kTargetId &&
          static_cast<std::size_t>(response.filter().count()) != currentSize()) {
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

void ListenView::takeDocument(const QString& path, DocumentSnapshot doc,
                              std::vector<DocumentChange>& updates) {
  const auto old = versions_.find(path);
  if (old == versions_.end()) {
    // A text of its own, not shared with the document: the versions outlive the documents,
    // and a shared text would keep each document's memory from going back to the system.
    versions_.insert(QString(path.constData(), path.size()), {doc.updateTime(), resets_});
    updates.push_back({DocumentChange::Type::added, std::move(doc), -1, -1});
    return;
  }
  // Sent at the version delivered (before a reset): nothing changed, it is in the set again.
  const bool sameVersion = old->updateTime == doc.updateTime();
  *old = {doc.updateTime(), resets_};
  if (!sameVersion) updates.push_back({DocumentChange::Type::modified, std::move(doc), -1, -1});
}

std::optional<QuerySnapshot> ListenView::part() {
  QuerySnapshot snapshot;
  for (auto it = changes_.begin(); it != changes_.end();) {
    if (!it->second) {
      ++it;
      continue;
    }
    takeDocument(it->first, std::move(*it->second), snapshot.changes);
    it = changes_.erase(it);
  }
  pendingDocuments_ = 0;
  partDelivered_ = true;
  if (snapshot.changes.empty()) return std::nullopt;
  snapshot.partial = true;
  snapshot.resumed = resumedBase_;
  return snapshot;
}

std::optional<QuerySnapshot> ListenView::consistentChanges() {
  awaiting_ = false;
  resumeToken_ = pendingResumeToken_;
  QuerySnapshot snapshot;
  std::vector<DocumentChange> updates;
  for (auto& [path, doc] : changes_) {
    if (doc) {
      takeDocument(path, std::move(*doc), updates);
      continue;
    }
    const auto old = versions_.find(path);
    const bool was = old != versions_.end();
    // A resumed view does not know the documents of the state it resumed from.
    if (!was && !resumedBase_) continue;
    if (was) versions_.erase(old);
    snapshot.changes.push_back({DocumentChange::Type::removed, DocumentSnapshot(path), -1, -1});
  }
  clearChanges();
  if (std::exchange(resetPending_, false)) {
    // Delivered before the reset and not sent again: gone from the set.
    std::vector<QString> gone;
    for (auto it = versions_.begin(); it != versions_.end();) {
      if (it->reset >= resetFloor_) {
        ++it;
        continue;
      }
      gone.push_back(it.key());
      it = versions_.erase(it);
    }
    std::sort(gone.begin(), gone.end());
    for (QString& path : gone) {
      snapshot.changes.push_back(
          {DocumentChange::Type::removed, DocumentSnapshot(std::move(path)), -1, -1});
    }
  }
  pointResetFloor_ = resetFloor_;
  pointResumedBase_ = resumedBase_;
  // After parts the consistent point is delivered even when nothing is left: it completes them.
  const bool completesParts = std::exchange(partDelivered_, false);
  if (hasDelivered_ && !completesParts && snapshot.changes.empty() && updates.empty()) {
    return std::nullopt;
  }
  // Removals first; then additions and modifications.
  snapshot.changes.insert(snapshot.changes.end(), std::make_move_iterator(updates.begin()),
                          std::make_move_iterator(updates.end()));
  snapshot.resumeToken = resumeToken_;
  snapshot.resumed = resumedBase_;
  hasDelivered_ = true;
  return snapshot;
}

int ListenView::indexOf(const DocumentSnapshot& doc) const {
  const auto at = std::lower_bound(
      docs_.begin(), docs_.end(), doc,
      [this](const DocumentSnapshot& a, const DocumentSnapshot& b) { return order_.less(a, b); });
  return static_cast<int>(at - docs_.begin());
}

std::optional<QuerySnapshot> ListenView::consistentPoint() {
  awaiting_ = false;
  resumeToken_ = pendingResumeToken_;

  // What changed against the delivered set, with the old positions.
  std::vector<DocumentChange> removals;
  std::vector<DocumentChange> updates;
  for (auto& [path, doc] : changes_) {
    const auto old = delivered_.constFind(path);
    const bool was = old != delivered_.constEnd();
    if (!doc) {
      if (was) removals.push_back({DocumentChange::Type::removed, *old, indexOf(*old), -1});
    } else if (!was) {
      updates.push_back({DocumentChange::Type::added, std::move(*doc), -1, -1});
    } else if (!(*old == *doc)) {
      updates.push_back({DocumentChange::Type::modified, std::move(*doc), indexOf(*old), -1});
    }
  }
  clearChanges();
  if (hasDelivered_ && removals.empty() && updates.empty()) return std::nullopt;

  // Out of the ordered list go the removed and the old versions of the modified documents; in
  // go the added and the new versions.
  std::vector<int> leaving;
  leaving.reserve(removals.size() + updates.size());
  for (const DocumentChange& change : removals) leaving.push_back(change.oldIndex);
  for (const DocumentChange& change : updates) {
    if (change.oldIndex >= 0) leaving.push_back(change.oldIndex);
  }
  std::sort(leaving.begin(), leaving.end());
  std::vector<DocumentSnapshot> entering;
  entering.reserve(updates.size());
  for (const DocumentChange& change : updates) entering.push_back(change.document);
  const auto less = [this](const DocumentSnapshot& a, const DocumentSnapshot& b) {
    return order_.less(a, b);
  };
  std::sort(entering.begin(), entering.end(), less);

  if (leaving.size() + entering.size() <= kInPlaceChanges) {
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) docs_.erase(docs_.begin() + *it);
    for (DocumentSnapshot& doc : entering) {
      docs_.insert(std::upper_bound(docs_.begin(), docs_.end(), doc, less), std::move(doc));
    }
  } else {
    std::vector<DocumentSnapshot> next;
    next.reserve(docs_.size() - leaving.size() + entering.size());
    auto skip = leaving.begin();
    auto in = entering.begin();
    for (std::size_t i = 0; i < docs_.size(); ++i) {
      if (skip != leaving.end() && *skip == static_cast<int>(i)) {
        ++skip;
        continue;
      }
      while (in != entering.end() && less(*in, docs_[i])) next.push_back(std::move(*in++));
      next.push_back(std::move(docs_[i]));
    }
    while (in != entering.end()) next.push_back(std::move(*in++));
    docs_ = std::move(next);
  }

  for (const DocumentChange& change : removals) delivered_.remove(change.document.path());
  for (DocumentChange& change : updates) {
    change.newIndex = indexOf(change.document);
    delivered_.insert(change.document.path(), change.document);
  }

  // Removals first, in their old order; then additions and modifications in the new order.
  const auto byOld = [](const DocumentChange& a, const DocumentChange& b) {
    return a.oldIndex < b.oldIndex;
  };
  const auto byNew = [](const DocumentChange& a, const DocumentChange& b) {
    return a.newIndex < b.newIndex;
  };
  std::sort(removals.begin(), removals.end(), byOld);
  std::sort(updates.begin(), updates.end(), byNew);
  QuerySnapshot snapshot;
  snapshot.changes = std::move(removals);
  snapshot.changes.insert(snapshot.changes.end(), std::make_move_iterator(updates.begin()),
                          std::make_move_iterator(updates.end()));
  snapshot.docs = docs_;
  snapshot.resumeToken = resumeToken_;
  hasDelivered_ = true;
  return snapshot;
}

}  // namespace vt::firestore
