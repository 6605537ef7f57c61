#pragma once

#include "data/local/local_sync_resume_table.h"
#include "platform/sql/transaction.h"

#include <QString>

#include <optional>
#include <string>

namespace vt {

// The resume points of the cloud mirror's live listens in local_sync_resume: per owner and
// collection, the resume token of a listen whose changes up to it the local tables all hold.
// Stateless; every function takes the transaction.
class SyncResumePoints {
 public:
  SyncResumePoints() = delete;

  // The token stored for the collection of `uid`, or none.
  [[nodiscard]] static std::optional<std::string> token(sql::Transaction& tx, const QString& uid,
                                                        const QString& collection);
  // Stores `token` for the collection of `uid`; an empty token removes the stored one.
  static void setToken(sql::Transaction& tx, const QString& uid, const QString& collection,
                       const std::string& token);
};

}  // namespace vt
