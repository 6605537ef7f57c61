#pragma once

#include "core/external_sync/google_sign_in.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace vt {

// Where the calendar service is and how long one request may take, from sending it to the end
// of its answer.
struct GoogleCalendarApiSettings {
  // The service's base address, ending in "calendar/v3/".
  QUrl baseUrl{QStringLiteral("https://www.googleapis.com/calendar/v3/")};
  int timeoutMs = 30'000;
};

// A small Google Calendar API v3 client over QNetworkAccessManager: events list by private
// extended property, insert, full replace and delete. Every request carries the given
// authorisation headers. Ids are percent-encoded in paths and queries, so no id can change the
// request's path or add a parameter.
//
// Failures: an answer outside 2xx is a CalendarApiRequestError with the HTTP status and the
// service's message; a request without a complete answer within `timeoutMs` is aborted and fails
// with CalendarRequestTimeoutError; no answer at all otherwise (refused, unreachable, connection
// dropped, the manager deleted meanwhile) is a vt::Error "network-error". Error texts never
// contain the authorisation headers or their tokens (a service that echoes them is redacted).
//
// Replies: a task resumes after its reply has finished, on a later turn of the event loop, and
// lets the reply go with deleteLater; a reply that its manager deleted ends the task with
// "network-error". No reply is touched after it is gone.
//
// Lifetime: `network` must outlive the client; a request still running when it is deleted fails
// as above. UI thread only.
class GoogleCalendarApiClient {
 public:
  GoogleCalendarApiClient(QNetworkAccessManager* network, GoogleCalendarApiSettings settings,
                          GoogleAuthHeaders headers);

  // The id of the first event not deleted whose private property `key` equals `value`, or none.
  [[nodiscard]] QCoro::Task<std::optional<QString>> findEventIdByPrivateProperty(QString calendarId,
                                                                                 QString key,
                                                                                 QString value);
  // The created event as the service returned it.
  [[nodiscard]] QCoro::Task<Json> insertEvent(QString calendarId, Json event);
  [[nodiscard]] QCoro::Task<Json> updateEvent(QString calendarId, QString eventId, Json event);
  [[nodiscard]] QCoro::Task<> deleteEvent(QString calendarId, QString eventId);

  // The address of "calendars/<calendarId>/events[/<eventId>]" with each id as one encoded
  // path segment.
  [[nodiscard]] QUrl eventsUrl(const QString& calendarId,
                               const std::optional<QString>& eventId = std::nullopt) const;

 private:
  [[nodiscard]] QCoro::Task<Json> send(QByteArray verb, QUrl url, std::optional<Json> body);
  [[nodiscard]] QString redact(QString text) const;

  QNetworkAccessManager* network_;
  GoogleCalendarApiSettings settings_;
  GoogleAuthHeaders headers_;
};

}  // namespace vt
