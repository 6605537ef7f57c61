/*
 * Turns an exception into one sentence for the screen by rethrowing it and letting the catch
 * handlers sort it by type. Storage, missing plug-in and backend errors have their own handlers; a
 * general Error counts only when its code names a network problem. Whatever no handler answers
 * falls to the closing sentence.
 */
#include "core/locale/failure_cause.h"

#include "core/backend/cloud_backend.h"
#include "engine/api/plugin_channels.h"
#include "platform/errors/error.h"
#include "platform/sql/sql_error.h"

namespace vt {

namespace {

QString pick(bool korean, const char* ko, const char* en) {
  return korean ? QString::fromUtf8(ko) : QString::fromUtf8(en);
}

QString unavailableHere(bool korean) {
  return pick(korean, "이 기기에서는 사용할 수 없는 기능입니다.",
              "This feature is not available on this device.");
}

QString network(bool korean) {
  return pick(korean, "네트워크 연결을 확인하세요.", "Please check your network connection.");
}

bool isNetworkCode(const std::string& code) {
  return code == "network-request-failed" || code == "unavailable" || code == "deadline-exceeded";
}

}  // namespace

QString failureCause(const std::exception_ptr& error, bool korean) {
  try {
    // A null pointer throws nothing, so control skips the handlers and ends at the
    // unexpected-error sentence.
    if (error) std::rethrow_exception(error);
  } catch (const sql::SqlError& e) {
    // SQLite's primary result codes SQLITE_BUSY and SQLITE_LOCKED: another connection holds the
    // file.
    constexpr int kBusy = 5;
    constexpr int kLocked = 6;
    if (e.primaryResultCode() == kBusy || e.primaryResultCode() == kLocked) {
      return pick(korean, "이 기기의 저장소가 다른 작업에 사용 중입니다. 잠시 후 다시 시도하세요.",
                  "Storage on this device is busy. Please try again in a moment.");
    }
    return pick(korean, "이 기기의 저장소를 사용할 수 없습니다.",
                "Storage on this device could not be used.");
  } catch (const sql::SchemaMismatchError&) {
    return pick(korean, "이 기기의 저장소를 사용할 수 없습니다.",
                "Storage on this device could not be used.");
  } catch (const sql::DatabaseClosedError&) {
    return pick(korean, "이 기기의 저장소를 사용할 수 없습니다.",
                "Storage on this device could not be used.");
  } catch (const engine::MissingPluginException&) {
    return unavailableHere(korean);
  } catch (const CloudFunctionsError& e) {
    // "unimplemented" reads as a missing feature, "unavailable" as a network problem, and a code
    // such as "internal" as a server failure.
    if (e.functionCode() == QLatin1String("unimplemented")) return unavailableHere(korean);
    if (isNetworkCode(e.code())) return network(korean);
    return pick(korean, "서버가 요청을 처리하지 못했습니다.",
                "The server could not complete the request.");
  } catch (const Error& e) {
    // A code outside the network set leaves this handler without returning and reaches the last
    // line. Handlers are tried in order, so types derived from Error must stand above this one.
    if (isNetworkCode(e.code())) return network(korean);
  } catch (...) {
  }
  return pick(korean, "예기치 않은 오류가 발생했습니다.", "An unexpected error occurred.");
}

}  // namespace vt
