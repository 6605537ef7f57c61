#pragma once

#include <QString>

#include <optional>

namespace vt {

// The cloud mirror's phase as the sync controller reports it. Compared by identity only; the
// controller never enters `uploading`.
enum class SyncStatus { idle, downloading, uploading, syncing, error };

// "idle", "downloading", "uploading", "syncing" or "error".
[[nodiscard]] QString syncStatusName(SyncStatus status);

// The sync controller's state: a plain immutable value. The initial state (idle, 0, 0, no error)
// is also the state of a stopped mirror.
struct SyncState {
  SyncStatus status = SyncStatus::idle;
  int progress = 0;                     // documents handled so far by the running download
  int total = 0;                        // the download's running total
  std::optional<QString> errorMessage;  // only in the error status

  // Status, progress and total keep their values when not given; the error message is always
  // the one given, so a change that gives none clears it.
  [[nodiscard]] SyncState copyWith(std::optional<SyncStatus> status = std::nullopt,
                                   std::optional<int> progress = std::nullopt,
                                   std::optional<int> total = std::nullopt,
                                   std::optional<QString> errorMessage = std::nullopt) const {
    return SyncState{status.value_or(this->status), progress.value_or(this->progress),
                     total.value_or(this->total), std::move(errorMessage)};
  }

  // "SyncState(status: error, progress: 3, total: 9, errorMessage: ...)" ("null" without one).
  [[nodiscard]] QString toString() const;

  friend bool operator==(const SyncState&, const SyncState&) = default;
};

}  // namespace vt
