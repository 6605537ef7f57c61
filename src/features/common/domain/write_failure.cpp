/*
 * Turns a failed local write into text a user can act on. The stored exception is rethrown to
 * recover its type, its SQLite code selects a cause, and that cause can then be appended to the
 * save message.
 */
#include "features/common/domain/write_failure.h"

#include "platform/sql/sql_error.h"

namespace vt {

namespace {

// SQLite's primary result codes.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kFull = 13;

}  // namespace

QString writeFailureCause(const std::exception_ptr& error, bool korean) {
  // Rethrowing a null exception_ptr is undefined, so null ends here with an empty cause.
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const sql::SqlError& e) {
    switch (e.primaryResultCode()) {
      case kFull:
        return korean ? QStringLiteral("디스크 공간 부족") : QStringLiteral("disk full");
      case kReadOnly:
        return korean ? QStringLiteral("데이터베이스가 읽기 전용입니다")
                      : QStringLiteral("the database is read-only");
      case kBusy:
      case kLocked:
        return korean ? QStringLiteral("다른 프로그램이 데이터베이스를 사용 중입니다")
                      : QStringLiteral("the database is in use by another program");
      default:
        return {};
    }
  } catch (...) {
    return {};
  }
}

QString saveFailedMessage(const QString& cause, bool korean) {
  QString text = korean ? QStringLiteral("저장에 실패했습니다. 다시 시도해주세요.")
                        : QStringLiteral("Save failed. Please try again.");
  // An empty cause adds no brackets; "disk full" gives "Save failed. Please try again. (disk
  // full)".
  if (!cause.isEmpty()) text += QStringLiteral(" (") + cause + QLatin1Char(')');
  return text;
}

}  // namespace vt
