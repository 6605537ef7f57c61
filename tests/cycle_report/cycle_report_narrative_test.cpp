/*
 * Checks how the report gets its written narrative: what is sent, how answers and failures are
 * read, and when no request may be made. A digest with known figures goes through the payload
 * builder directly, or through controller and client to a fake backend that records the request
 * and returns a prepared answer. The client turns backend failures into its own exception, and the
 * controller turns that into an empty optional. The last test covers the stored consent, which is
 * kept separately for each account.
 */
#include "core/backend/cloud_backend.h"
#include "features/cycle_report/application/cycle_report_controller.h"
#include "features/cycle_report/domain/cycle_report_ai_payload.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using vt::CycleAiNarrative;
using vt::CycleReportDigest;
using vt::DateTime;
using vt::Json;
using vt::test::wait;

namespace {

// A backend that records its calls and answers with a fixed result or failure.
class FakeBackend final : public vt::CloudBackend {
 public:
  // The call is recorded before the failure is thrown, so failing calls count too. As this is a
  // coroutine, the exception is kept in the task and comes out where the task is awaited.
  QCoro::Task<Json> callFunction(QString name, Json data) override {
    calls.push_back({name, data});
    if (failure) throw vt::CloudFunctionsError(failure->first, failure->second);
    // Returns a copy, so the same prepared answer serves further calls.
    co_return Json(result);
  }
  std::vector<std::pair<QString, Json>> calls;
  Json result = Json::object();
  // Error code and message; when set, it takes the place of the result.
  std::optional<std::pair<QString, QString>> failure;
};

CycleReportDigest sampleDigest() {
  CycleReportDigest d;
  d.cycleStart = DateTime::local(2026, 3, 2);
  d.cycleEnd = DateTime::local(2026, 6, 1);
  d.journaledDayCount = 2;
  d.minutesByCategory = {{"impact_direct", 95}, {"growth", 30}, {"life", 45}};
  d.totalLoggedMinutes = 170;
  d.wallClockMinutes = 131040;
  // (170 + 74865) / 131040 = 57.26 %, which the payload rounds to 57.3.
  d.totalSleepMinutes = 74865;  // fill rate 57.26 %
  d.averageSleepHours = 7.25;
  d.weeklyLoggedMinutes = std::vector<double>(13, 0.0);
  d.weeklyLoggedMinutes[0] = 95;
  d.weeklySleepAverageHours = std::vector<double>(13, 0.0);
  d.weeklyJournaledDays = std::vector<int>(13, 0);
  for (const QString& key : vt::reflectionFieldKeys())
    d.reflectionCountsByField.push_back({key, 0});
  // One text over the limit of 220 characters and one exactly on it.
  d.excerpts = {{DateTime::local(2026, 3, 2), "reflection_wins", QString(300, QChar(u'가'))},
                {DateTime::local(2026, 3, 3), "reflection_thanks", QString(220, 'x')}};
  d.wordFrequencyByField = {{"reflection_wins", {{"coding", 2}}}};
  return d;
}

}  // namespace

class CycleReportNarrativeTest : public QObject {
  Q_OBJECT

 private slots:
  void payloadKeysNumbersAndExcerpts() {
    const Json labels = {{"growth", "Reading"}, {"life", "Reading"}};
    const Json p = vt::cycleReportAiPayload(sampleDigest(), labels);
    std::vector<std::string> keys;
    // Collected by iteration because the order is part of what is checked; looking keys up by name
    // would not show it.
    for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected{"cycleStart",           "cycleEnd",
                                            "journaledDayCount",    "totalDayCount",
                                            "totalLoggedHours",     "minutesByCategory",
                                            "topCategories",        "averageSleepHours",
                                            "minSleepHours",        "maxSleepHours",
                                            "sleepDayCount",        "totalSleepHours",
                                            "wallClockHours",       "fillRatePercent",
                                            "weeklyLoggedHours",    "weeklySleepAverageHours",
                                            "weeklyJournaledDays",  "reflectionCountsByField",
                                            "wordFrequencyByField", "excerpts"};
    QCOMPARE(keys, expected);
    // Local time with milliseconds and no zone mark.
    QCOMPARE(p["cycleStart"].get<std::string>(), std::string("2026-03-02T00:00:00.000"));
    // 95 / 60 = 1.583, sent with one decimal.
    QCOMPARE(p["weeklyLoggedHours"][0].get<double>(), 1.6);
    QCOMPARE(p["fillRatePercent"].get<double>(), 57.3);
    // 7.25 lies exactly halfway and goes up; rounding to even would give 7.2.
    QCOMPARE(p["averageSleepHours"].get<double>(), 7.3);
    // Equal labels: one entry, the later category's minutes, at the first one's place.
    QCOMPARE(p["minutesByCategory"].size(), std::size_t(2));
    // Growth's 30 minutes are replaced, not added: the result is 45 and not 75.
    QCOMPARE(p["minutesByCategory"]["Reading"].get<double>(), 45.0);
    QCOMPARE(p["topCategories"][0]["categoryKey"].get<std::string>(), std::string("impact_direct"));
    QCOMPARE(p["topCategories"][0]["hours"].get<double>(), 1.6);
    const Json& excerpts = p["excerpts"];
    QCOMPARE(excerpts.size(), std::size_t(2));
    QCOMPARE(excerpts[0]["date"].get<std::string>(), std::string("2026-03-02"));
    const QString cut = QString::fromStdString(excerpts[0]["text"].get<std::string>());
    // The limit counts characters, not bytes: each of these syllables takes three bytes in UTF-8.
    // The ellipsis comes on top of the 220.
    QCOMPARE(cut, QString(220, QChar(u'가')) + QStringLiteral("…"));
    QCOMPARE(excerpts[1]["text"].get<std::string>(), std::string(220, 'x'));
    QCOMPARE(p["wordFrequencyByField"]["reflection_wins"][0]["count"].get<int>(), 2);

    const Json request = vt::cycleSummaryRequest(sampleDigest(), labels, false);
    QCOMPARE(request["locale"].get<std::string>(), std::string("en"));
    // Searching the whole serialized request also covers nested keys and values.
    const std::string text = request.dump();
    QVERIFY(text.find("uid") == std::string::npos && text.find("email") == std::string::npos);
  }

  void narrativeFromResponse_data() {
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("strengths");
    // A number among the strengths still counts as an entry, and a null closing becomes an empty
    // string.
    QTest::newRow("full") << R"({"summary":"s","strengths":["a",2],"closing":null})" << true << 2;
    // Only the summary is required: strengths of the wrong type give an empty list and the
    // narrative stays available.
    QTest::newRow("strengths as text") << R"({"summary":"s","strengths":"a"})" << true << 0;
    // In this row and the next there is no narrative, so the strengths column is not compared.
    QTest::newRow("summary as number") << R"({"summary":5})" << false << 0;
    QTest::newRow("not a map") << R"(["summary"])" << false << 0;
  }
  void narrativeFromResponse() {
    QFETCH(QString, response);
    QFETCH(bool, available);
    QFETCH(int, strengths);
    auto backend = std::make_shared<FakeBackend>();
    backend->result = Json::parse(response.toStdString());
    vt::CycleReportController controller{vt::CycleSummaryApiClient(backend)};
    const auto narrative =
        wait(controller.buildNarrativeOrNull(Json::object(), true, sampleDigest(), true));
    // Exactly one request, also for the unusable answers: a malformed reply is not asked for
    // again.
    QCOMPARE(backend->calls.size(), std::size_t(1));
    QCOMPARE(backend->calls[0].first, QString("generateCycleSummary"));
    QCOMPARE(backend->calls[0].second["locale"].get<std::string>(), std::string("ko"));
    QCOMPARE(narrative.has_value(), available);
    if (narrative) {
      QCOMPARE(narrative->summary, QString("s"));
      QCOMPARE(narrative->closing, QString());
      QCOMPARE(narrative->strengths.size(), strengths);
    }
  }

  void noCallWithoutConsentOrData() {
    auto backend = std::make_shared<FakeBackend>();
    vt::CycleReportController controller{vt::CycleSummaryApiClient(backend)};
    QVERIFY(!wait(controller.buildNarrativeOrNull(Json::object(), false, sampleDigest(), true)));
    // Consent is given here, but a digest without data stops the call as well.
    QVERIFY(
        !wait(controller.buildNarrativeOrNull(Json::object(), true, CycleReportDigest{}, true)));
    QVERIFY(backend->calls.empty());
  }

  void failuresBecomeUnavailable() {
    auto backend = std::make_shared<FakeBackend>();
    backend->failure = std::pair<QString, QString>{"internal", ""};
    vt::CycleSummaryApiClient client(backend);
    try {
      wait(client.generate(Json::object(), sampleDigest(), true));
      // Reached only if no exception came; without it a silent success would pass the test.
      QFAIL("no failure");
    } catch (const vt::CycleSummaryUnavailable& e) {
      // With an empty message the text is built from the error code.
      QCOMPARE(e.message(), QString("CycleSummaryUnavailable: internal"));
    }
    // The desktop backend fails at once, so the report has no narrative.
    vt::CycleReportController desktop{
        vt::CycleSummaryApiClient(std::make_shared<vt::DesktopCloudBackend>())};
    QVERIFY(!wait(desktop.buildNarrativeOrNull(Json::object(), true, sampleDigest(), true)));
  }

  void consentIsKeptPerAccount() {
    QTemporaryDir dir;
    auto prefs = wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    vt::CycleReportConsentStore alice(prefs, "alice");
    vt::CycleReportConsentStore bob(prefs, "bob");
    // "Not decided" is a state of its own: isGranted alone can't tell an open question from a
    // refusal, as both give false.
    QVERIFY(!alice.hasDecided());
    wait(alice.setGranted(true));
    QVERIFY(alice.hasDecided() && alice.isGranted());
    QVERIFY(!bob.hasDecided() && !bob.isGranted());
    wait(bob.setGranted(false));
    QVERIFY(bob.hasDecided() && !bob.isGranted());
    // Both stores write to the same preferences, so this shows that bob's refusal left alice's
    // entry alone.
    QVERIFY(alice.isGranted());
  }
};

QTEST_GUILESS_MAIN(CycleReportNarrativeTest)
#include "cycle_report_narrative_test.moc"
