/*
 * Fails every call with an error that names the function; the data is ignored.
 */
#include "core/backend/cloud_backend.h"

namespace vt {

QCoro::Task<Json> DesktopCloudBackend::callFunction(QString name, Json /*data*/) {
  throw CloudFunctionsError(
      QStringLiteral("unimplemented"),
      QStringLiteral("Cloud function \"%1\" is not available in the desktop app.").arg(name));
  // Never reached, but co_return makes this a coroutine, so the error arrives through the task.
  co_return Json();
}

}  // namespace vt
