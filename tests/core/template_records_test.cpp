/*
 * Checks how JSON records for weekly templates, reviews and user settings are turned into values
 * the program can use. The readers take a whole record and pick out their own key, and a missing
 * or unusable entry becomes a default or an empty optional instead of an error. Lists are also
 * brought to a fixed length, so callers can index rows without checking the size. Several checks
 * compare dumped JSON text, which makes the order of keys part of the expected result.
 */
#include "data/models/review_record.h"
#include "data/models/user_settings_record.h"
#include "data/models/weekly_template_record.h"

#include <QTest>

using vt::Json;
using vt::ReviewRecord;
using vt::UserSettingsRecord;
using vt::WeeklyTemplateRecord;

namespace {

Json parse(const char* text) { return Json::parse(text); }

// Joins the rows as JSON text with "|", so that one comparison covers the number of rows, their
// order, their values and the order of keys within each row.
QString rowsText(const vt::SectionRows& rows) {
  QStringList parts;
  for (const auto& row : rows) parts << QString::fromStdString(row.dump());
  return parts.join(QLatin1Char('|'));
}

}  // namespace

class TemplateRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows column is the number requested, and readSection returns exactly that many: short
  // lists are padded with empty rows and long ones are cut.
  void readsSections_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("expected");
    // The row used for padding, with "text" before "status" as the dumped text shows it.
    const QString empty = R"({"text":"","status":"none"})";
    QTest::newRow("missing key pads") << "{}" << 2 << empty + "|" + empty;
    QTest::newRow("not a list") << R"({"s": "plain"})" << 1 << empty;
    QTest::newRow("adds status") << R"({"s": [{"text": "A"}]})" << 1
                                 << R"({"text":"A","status":"none"})";
    // An entry that is not a map is dropped without using up a row, so the map after "x" becomes
    // the first row. Its missing text is added behind the status.
    QTest::newRow("skips non-maps")
        << R"({"s": ["x", {"status": "done"}]})" << 1 << R"({"status":"done","text":""})";
    // Numbers become text and null becomes an empty string. Keys other than text and status are
    // kept and converted in the same way.
    QTest::newRow("values as text, extra keys kept")
        << R"({"s": [{"text": 5, "status": "done", "d1": "x", "d2": null}]})" << 1
        << R"({"text":"5","status":"done","d1":"x","d2":""})";
    QTest::newRow("cut to count") << R"({"s": [{"text": "1"}, {"text": "2"}, {"text": "3"}]})" << 2
                                  << R"({"text":"1","status":"none"}|{"text":"2","status":"none"})";
  }
  void readsSections() {
    QFETCH(QString, record);
    QFETCH(int, rows);
    QFETCH(QString, expected);
    QCOMPARE(rowsText(WeeklyTemplateRecord::readSection(Json::parse(record.toStdString()),
                                                        QStringLiteral("s"), rows)),
             expected);
  }

  // The section has nine rows whatever is stored: twelve entries are cut and two are padded.
  void keyMeetingsShowNineRows() {
    Json twelve = Json::array();
    for (int i = 0; i < 12; ++i)
      twelve.push_back({{"text", std::to_string(i)}, {"status", "none"}});
    Json record = {{"weeklyMeeting", twelve}};
    QCOMPARE(WeeklyTemplateRecord::readSection(record, WeeklyTemplateRecord::kWeeklyMeeting,
                                               WeeklyTemplateRecord::kWeeklyMeetingRows)
                 .size(),
             std::size_t(9));
    // The innermost braces form a key and value pair, and the pair around them makes a map, so
    // this is a list of two maps that lack a status.
    record["weeklyMeeting"] = Json::array({{{"text", "a"}}, {{"text", "b"}}});
    const auto rows = WeeklyTemplateRecord::readSection(
        record, WeeklyTemplateRecord::kWeeklyMeeting, WeeklyTemplateRecord::kWeeklyMeetingRows);
    QCOMPARE(rows.size(), std::size_t(9));
    // The last padded row exists and holds an empty string, not null.
    QCOMPARE(rows[8]["text"].get<std::string>(), std::string());
  }

  // readFirstText gives an empty string when the key is missing or the first entry is not a map.
  // readTexts drops "skip" but keeps the map without a text as "", so an index in the result can
  // differ from the index in the stored list.
  void readsSingleTexts() {
    const Json record = parse(R"({"dontForget": [{"text": "Launch", "status": "done"}],
      "plan_subgoals": [{"text": "a"}, "skip", {"status": "none"}], "bad": ["x"]})");
    QCOMPARE(WeeklyTemplateRecord::readFirstText(record, "dontForget"), QStringLiteral("Launch"));
    QCOMPARE(WeeklyTemplateRecord::readFirstText(record, "bad"), QString());
    QCOMPARE(WeeklyTemplateRecord::readFirstText(record, "missing"), QString());
    QCOMPARE(WeeklyTemplateRecord::readTexts(record, "plan_subgoals"), (QStringList{"a", ""}));
  }

  // The first text that is not blank is returned trimmed, so the row of two spaces is passed over
  // for "Demo". When nothing is left there is no value, which a search can tell from an empty
  // text.
  void readsFocusForSearch_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("focus");  // "<none>": none
    QTest::newRow("rows") << R"({"day_2_event": [{"text": "  "}, {"text": " Demo "}]})"
                          << "Demo";
    // Plain text in place of a list is accepted here, whereas readSection treats such a value as
    // having no rows.
    QTest::newRow("plain text of older records") << R"({"day_2_event": " Old "})"
                                                 << "Old";
    QTest::newRow("blank text") << R"({"day_2_event": "  "})"
                                << "<none>";
    QTest::newRow("missing") << "{}"
                             << "<none>";
  }
  void readsFocusForSearch() {
    QFETCH(QString, record);
    QFETCH(QString, focus);
    const auto got = WeeklyTemplateRecord::readFocusForSearch(Json::parse(record.toStdString()), 2);
    QCOMPARE(got.value_or(QStringLiteral("<none>")), focus);
  }

  // A reflection must be stored as a string: the number 4 counts as missing here, although
  // readSection turns 5 into "5". Blanks alone also count as missing.
  void readsReflectionsForTheReport() {
    const Json record = parse(R"({"day_1_reflection_wins": " Shipped ",
      "day_1_reflection_thanks": "   ", "day_1_reflection_next": 4})");
    QCOMPARE(WeeklyTemplateRecord::readReflection(record, 1, "wins").value_or("-"),
             QStringLiteral("Shipped"));
    QVERIFY(!WeeklyTemplateRecord::readReflection(record, 1, "thanks"));
    QVERIFY(!WeeklyTemplateRecord::readReflection(record, 1, "next"));
    QCOMPARE(WeeklyTemplateRecord::dayBedtimeKey(7), QStringLiteral("day_7_bedtime"));
    QCOMPARE(WeeklyTemplateRecord::dayTodoKey(2), QStringLiteral("day_2_todo"));
  }

  // A status outside the known set is shown as "none", so a row with "urgent" behaves like an
  // unmarked one.
  void unknownRowStatusReadsAsNone() {
    QCOMPARE(WeeklyTemplateRecord::effectiveRowStatus("important_done"),
             QStringLiteral("important_done"));
    QCOMPARE(WeeklyTemplateRecord::effectiveRowStatus("urgent"), QStringLiteral("none"));
  }

  // The result has 13 numbers, so the last two of the 15 are dropped. Reals are cut towards zero
  // (20.9 gives 20), while the text "30" and null read as 0.
  void readsReviewAchievements() {
    const Json record = parse(R"({"weeklyAchievement":
      [10, 20.9, "30", null, 50, 60, 70, 80, 90, 100, 0, 5, 13, 14, 15]})");
    const auto values = ReviewRecord::weeklyAchievement(record);
    QCOMPARE(values, (std::vector<int>{10, 20, 0, 0, 50, 60, 70, 80, 90, 100, 0, 5, 13}));
    QCOMPARE(ReviewRecord::weeklyAchievement(Json::object()), std::vector<int>(13, 0));
    // Integers beyond the int range read as 0, like reals beyond it, never wrapped.
    const Json huge = parse(R"({"weeklyAchievement":
      [18446744073709551615, 4294967297, -4294967297, 2147483648, 1e300, 7]})");
    // Plain narrowing would turn 4294967297 into 1, which looks like a real score. Unusable
    // entries keep their place as 0, so the 7 stays in sixth position.
    QCOMPARE(ReviewRecord::weeklyAchievement(huge),
             (std::vector<int>{0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
  }

  // The second argument sets the length, by padding with empty texts or by cutting. Null becomes
  // "" and 3 becomes "3".
  void readsReviewReflections() {
    const Json record = parse(R"({"reflections": ["a", null, 3]})");
    QCOMPARE(ReviewRecord::reflections(record, 6), (QStringList{"a", "", "3", "", "", ""}));
    QCOMPARE(ReviewRecord::reflections(record, 2), (QStringList{"a", ""}));
  }

  // An hour is used only if it is stored as an integer that fits; 6.5 and "6" are refused, not
  // converted. An empty label counts as no label.
  void readsSettings_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("start");            // -1: not usable
    QTest::addColumn<QString>("growthLabel");  // empty: not usable
    QTest::newRow("integers and label")
        << R"({"visibleStartHour": 6, "categoryLabel_growth": "Study"})" << 6 << "Study";
    QTest::newRow("real hour unusable") << R"({"visibleStartHour": 6.5})" << -1 << "";
    QTest::newRow("text hour unusable") << R"({"visibleStartHour": "6"})" << -1 << "";
    QTest::newRow("empty label unusable") << R"({"categoryLabel_growth": ""})" << -1 << "";
    // 2^64-6 would wrap to -6.
    QTest::newRow("2^64-6 hour unusable")
        << R"({"visibleStartHour": 18446744073709551610})" << -1 << "";
    // The low 32 bits of this number are 6, so narrowing before the range check would make it pass
    // as a valid hour.
    QTest::newRow("2^32+6 hour unusable") << R"({"visibleStartHour": 4294967302})" << -1 << "";
  }
  void readsSettings() {
    QFETCH(QString, settings);
    QFETCH(int, start);
    QFETCH(QString, growthLabel);
    const Json s = Json::parse(settings.toStdString());
    QCOMPARE(UserSettingsRecord::visibleStartHour(s).value_or(-1), start);
    QCOMPARE(UserSettingsRecord::categoryLabel(s, QStringLiteral("growth")).value_or(QString()),
             growthLabel);
  }

  // The result follows the program's category order, so growth comes before sleep although the
  // record lists them the other way round. The empty label is left out, and so is the one for the
  // managed sleep category.
  void collectsLabelsInCategoryOrder() {
    const Json s = parse(R"({"categoryLabel_sleep": "Rest", "categoryLabel_growth": "Study",
      "categoryLabel_life": "", "categoryLabel__managed_sleep_": "x"})");
    QCOMPARE(UserSettingsRecord::categoryLabels(s).dump(),
             std::string(R"({"growth":"Study","sleep":"Rest"})"));
  }
};

// These tests need no window either, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TemplateRecordsTest)
#include "template_records_test.moc"
