/*
 * Checks the value layer under the Firestore client: text cleaning, JSON conversion, value
 * ordering, field paths, write validation, filters, query order, references and generated ids. The
 * cases run in memory; collection references get a null client because nothing here is sent. Most
 * checks are table driven: a slot ending in `_data` fills rows, and the slot of the same name
 * without that ending runs once per row, fetching the columns by name. A column's name and type
 * must therefore match in both slots.
 */
#include "platform/firebase/firestore/auto_id.h"
#include "platform/firebase/firestore/collection_reference.h"
#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/firebase/firestore/field_path.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/value.h"
#include "platform/firebase/firestore/write.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Lets a Value travel through the test tables, whose cells are stored by metatype. It has to stand
// at global scope and before the first `addColumn<Value>`.
Q_DECLARE_METATYPE(vt::firestore::Value)

using namespace vt::firestore;

namespace {

// Keeps the order of the paths, so a comparison with an expected list checks their order as well
// as their names.
QStringList canonical(const std::vector<FieldPath>& paths) {
  QStringList out;
  for (const FieldPath& path : paths) out << QString::fromStdString(path.canonical());
  return out;
}

// Turns the outcome of validation into a comparable text: the error's code, or a null string when
// the writes are accepted. A null QString equals an empty one, so tables write "" for accepted. An
// exception of another type passes through and fails the test.
QString refusal(const std::vector<Write>& writes) {
  try {
    validateWrites(writes);
  } catch (const FirestoreError& error) {
    return QString::fromStdString(error.code());
  }
  return QString();
}

}  // namespace

class FirestoreValuesTest : public QObject {
  Q_OBJECT

 private slots:
  // A lone surrogate becomes U+FFFD; the characters after it stay.
  void textsBecomeWellFormedUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const QChar replacement(QChar::ReplacementCharacter);
    QTest::newRow("plain") << QString::fromUtf8("Fokus \xec\xa7\x91\xec\xa4\x91")
                           << QString::fromUtf8("Fokus \xec\xa7\x91\xec\xa4\x91");
    // Starting from a QString makes each `+` a string append; a bare literal plus a QChar would
    // not build this text.
    QTest::newRow("lone high inside")
        << QString("x") + high + "y" << QString("x") + replacement + "y";
    QTest::newRow("lone low inside")
        << QString("x") + low + "y" << QString("x") + replacement + "y";
    QTest::newRow("high at the end") << QString("x") + high << QString("x") + replacement;
    // The first high surrogate is followed by another high one, so it alone is replaced. The
    // second pairs with the low one and survives as U+10000.
    QTest::newRow("two highs before a low")
        << QString(high) + high + low << QString(replacement) + QChar(0xD800) + QChar(0xDC00);
    QTest::newRow("pair") << QString::fromUtf8("\xf0\x9f\x98\x80")
                          << QString::fromUtf8("\xf0\x9f\x98\x80");
  }
  void textsBecomeWellFormedUtf8() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QByteArray::fromStdString(utf8Text(text)), expected.toUtf8());
    // The same text goes through a Value as well, which shows that the constructor path cleans it
    // too and not just the free function.
    QCOMPARE(Value(text).asQString(), expected);
  }

  // Each maximal ill-formed part becomes one U+FFFD; the well-formed bytes around it stay.
  void bytesBecomeWellFormedUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("well-formed") << QByteArray("a\xc3\xa9\xf0\x9f\x98\x80")
                                 << QByteArray("a\xc3\xa9\xf0\x9f\x98\x80");
    // The explicit length matters: without it the array would end at the NUL and the row would
    // test just "a".
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3);
    // After ED a second byte above 9F is ill-formed, so ED, A0 and 80 each count as a separate
    // part and give three replacements. The closing letter is z because a hex digit there would be
    // read into the escape.
    QTest::newRow("encoded surrogate")
        << QByteArray("a\xed\xa0\x80z") << QByteArray("a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz");
    QTest::newRow("stray continuation") << QByteArray("a\x80z") << QByteArray("a\xef\xbf\xbdz");
    QTest::newRow("truncated at the end") << QByteArray("a\xe2\x82") << QByteArray("a\xef\xbf\xbd");
    // E2 82 is a valid start of a three-byte sequence, so the two bytes together give one
    // replacement, and the z that interrupts them is kept.
    QTest::newRow("truncated before a letter")
        << QByteArray("a\xe2\x82z") << QByteArray("a\xef\xbf\xbdz");
    // C0 can't begin a sequence and AF is then a stray continuation, hence two replacements.
    QTest::newRow("overlong") << QByteArray("\xc0\xafz") << QByteArray("\xef\xbf\xbd\xef\xbf\xbdz");
    // After F4 the second byte may go up to 8F. With 90 there the lead stands alone and the three
    // continuations are stray, which makes four replacements.
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80z")
        << QByteArray("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz");
    QTest::newRow("never a lead byte") << QByteArray("\xffz") << QByteArray("\xef\xbf\xbdz");
  }
  void bytesBecomeWellFormedUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(wellFormedUtf8(bytes.toStdString())), expected);
  }

  void jsonRoundTripKeepsKinds_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("type");
    QTest::newRow("integer") << "3" << int(Value::Type::integerValue);
    QTest::newRow("real with zero fraction") << "3.0" << int(Value::Type::doubleValue);
    QTest::newRow("negative real") << "-0.5" << int(Value::Type::doubleValue);
    // This is 2^53 + 1, which a double can't hold: a detour through one would come back as
    // 9007199254740992.
    QTest::newRow("integer beyond 2^53") << "9007199254740993" << int(Value::Type::integerValue);
    // 2^64 - 1 does not fit a signed 64-bit integer, so it is kept as a real and loses precision.
    QTest::newRow("unsigned beyond int64")
        << "18446744073709551615" << int(Value::Type::doubleValue);
    QTest::newRow("null") << "null" << int(Value::Type::nullValue);
    QTest::newRow("text") << "\"x\"" << int(Value::Type::stringValue);
    QTest::newRow("list") << "[1,2.5]" << int(Value::Type::arrayValue);
    QTest::newRow("object") << "{\"a\":{\"b\":1}}" << int(Value::Type::mapValue);
  }
  void jsonRoundTripKeepsKinds() {
    QFETCH(QString, json);
    QFETCH(int, type);
    const vt::Json parsed = vt::Json::parse(json.toStdString());
    const Value value = Value::fromJson(parsed);
    QCOMPARE(int(value.type()), type);
    // The dumps are compared except where an integer had to become a real: 18446744073709551615
    // can't come back with the same digits. For lists and objects the dump also covers the inner
    // kinds, as an inner 1 turned real would print as 1.0.
    if (type != int(Value::Type::doubleValue) || parsed.is_number_float()) {
      QCOMPARE(QString::fromStdString(value.toJson().dump()),
               QString::fromStdString(parsed.dump()));
    }
  }

  void timestampJsonIsUtcTextWithMilliseconds() {
    const Value value(Timestamp::fromMillis(1704067200123));
    QCOMPARE(QString::fromStdString(value.toJson().get<std::string>()),
             QStringLiteral("2024-01-01T00:00:00.123Z"));
    // Nanoseconds count forward from the second below, even before the epoch: -1 ms is second -1
    // plus 999 ms. Truncating toward zero would give a negative nanosecond part instead.
    QCOMPARE(Timestamp::fromMillis(-1).nanos, 999000000);
    QCOMPARE(Timestamp::fromMillis(-1).toMillis(), -1);
  }

  void valueOrderingFollowsTheService_data() {
    QTest::addColumn<Value>("lower");
    QTest::addColumn<Value>("higher");
    QTest::newRow("null before false") << Value() << Value(false);
    // The kind decides before the content does: true sorts below -5, and further down 1e300 sorts
    // below the timestamp at zero.
    QTest::newRow("bool before number") << Value(true) << Value(-5);
    // Integers and reals share one number line. Cutting 2.5 down to an integer would make this
    // pair equal.
    QTest::newRow("integer below real") << Value(2) << Value(2.5);
    QTest::newRow("real below integer") << Value(1.5) << Value(2);
    QTest::newRow("number before timestamp") << Value(1e300) << Value(Timestamp{0, 0});
    QTest::newRow("timestamp before text") << Value(Timestamp{99, 0}) << Value("");
    // Z is byte 5A and a is 61, so capitals come first; a locale-aware comparison would reverse
    // them.
    QTest::newRow("texts by bytes") << Value("Z") << Value("a");
    QTest::newRow("array before map") << Value(ValueArray{Value(9)}) << Value(ValueMap{});
  }
  void valueOrderingFollowsTheService() {
    QFETCH(Value, lower);
    QFETCH(Value, higher);
    QVERIFY(Value::compare(lower, higher) < 0);
    // The swapped call catches a comparison that answers "less" both ways, which would break
    // sorting.
    QVERIFY(Value::compare(higher, lower) > 0);
  }

  // `compare` and `==` answer different questions, so one can't replace the other: a result of 0
  // from `compare` does not mean that the values have the same kind.
  void integerAndRealAreEqualForQueriesButNotForValues() {
    QVERIFY(Value::compare(Value(1), Value(1.0)) == 0);
    QVERIFY(!(Value(1) == Value(1.0)));
  }

  // A snapshot's id is its path's last segment, whatever the path's shape.
  void snapshotIdIsThePathsLastSegment_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::newRow("nested") << QStringLiteral("users/u1/timeBlocks/b-7") << QStringLiteral("b-7");
    QTest::newRow("top level") << QStringLiteral("users/u1") << QStringLiteral("u1");
    QTest::newRow("no slash") << QStringLiteral("lonely") << QStringLiteral("lonely");
    // The text after the last slash is taken as it is, so a trailing slash gives an empty id and
    // not "u1".
    QTest::newRow("trailing slash") << QStringLiteral("users/u1/") << QStringLiteral("");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("unicode") << QStringLiteral("users/u/reviews/\u00e9t\u00e9")
                             << QStringLiteral("\u00e9t\u00e9");
  }
  void snapshotIdIsThePathsLastSegment() {
    QFETCH(QString, path);
    QFETCH(QString, id);
    QCOMPARE(DocumentSnapshot(path).id(), id);
  }

  void fieldPathCanonicalForm_data() {
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("plain") << QStringList{"settings", "theme_mode"} << "settings.theme_mode";
    QTest::newRow("date key") << QStringList{"days", "2024-01-05"} << "days.`2024-01-05`";
    QTest::newRow("leading digit") << QStringList{"1a"} << "`1a`";
    // Unescaped, the expected text is `a\`b\\c`: inside the quotes a backslash goes before the
    // backtick and before the backslash.
    QTest::newRow("backtick and backslash") << QStringList{"a`b\\c"} << "`a\\`b\\\\c`";
    // Without the quotes this single name would read back as two segments, a and b.
    QTest::newRow("dot inside name") << QStringList{"a.b"} << "`a.b`";
  }
  void fieldPathCanonicalForm() {
    QFETCH(QStringList, segments);
    QFETCH(QString, canonical);
    std::vector<std::string> parts;
    for (const QString& s : segments) parts.push_back(s.toStdString());
    const FieldPath path(parts);
    QCOMPARE(QString::fromStdString(path.canonical()), canonical);
    // Parsing the text must give the same segments again, so the quoting loses nothing.
    QCOMPARE(FieldPath::fromCanonical(canonical.toStdString()), path);
  }

  // Covers how a merge splits its fields. The mask descends into maps to their leaves, but names a
  // list or an empty map as a whole. A deletion is in the mask and has no plain value; server
  // timestamps are left out of both and listed by their own paths.
  void mergeMaskNamesEveryLeaf() {
    Write write;
    write.mode = SetMode::merge;
    write.fields = ValueMap{
        {"title", "A"},
        {"settings", ValueMap{{"theme", "dark"}, {"labels", ValueMap{{"work", "W"}}}}},
        {"goalTodos", ValueArray{Value(ValueMap{{"t", 1}})}},
        {"empty", ValueMap{}},
        {"gone", Value::deleteField()},
        {"updatedAt", Value::serverTimestamp()},
        {"nested", ValueMap{{"at", Value::serverTimestamp()}}},
    };
    QCOMPARE(canonical(write.mergeMask()),
             (QStringList{"empty", "goalTodos", "gone", "settings.labels.work", "settings.theme",
                          "title"}));
    QCOMPARE(canonical(write.serverTimestampPaths()), (QStringList{"nested.at", "updatedAt"}));
    const ValueMap plain = write.plainFields();
    QVERIFY(!plain.contains("gone"));
    QVERIFY(!plain.contains("updatedAt"));
    // The map around a server timestamp stays in the plain fields, emptied, though "nested" is not
    // in the mask.
    QVERIFY(plain.at("nested").asMap().empty());
  }

  void invalidWritesAreRefused_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("code");
    const int overwrite = int(SetMode::overwrite);
    const int merge = int(SetMode::merge);
    // 500 is the largest accepted count; the next row goes one over it.
    QTest::newRow("500 writes") << 500 << "c/d" << overwrite << Value(1) << "";
    QTest::newRow("501 writes") << 501 << "c/d" << overwrite << Value(1) << "invalid-argument";
    // A document's path alternates collection and document, so a single segment names a collection
    // and can't be written to.
    QTest::newRow("collection path") << 1 << "c" << overwrite << Value(1) << "invalid-argument";
    QTest::newRow("empty segment") << 1 << "c//d" << overwrite << Value(1) << "invalid-argument";
    QTest::newRow("deletion in merge") << 1 << "c/d" << merge << Value::deleteField() << "";
    QTest::newRow("deletion in overwrite")
        << 1 << "c/d" << overwrite << Value::deleteField() << "invalid-argument";
    // A server timestamp is refused as a list element but accepted inside a map, as the next row
    // shows.
    QTest::newRow("server timestamp in list")
        << 1 << "c/d" << merge << Value(ValueArray{Value::serverTimestamp()}) << "invalid-argument";
    QTest::newRow("server timestamp in map")
        << 1 << "c/d" << overwrite << Value(ValueMap{{"t", Value::serverTimestamp()}}) << "";
  }
  void invalidWritesAreRefused() {
    QFETCH(int, count);
    QFETCH(QString, path);
    QFETCH(int, mode);
    QFETCH(Value, value);
    QFETCH(QString, code);
    // The copies share one path, so the accepted row of 500 also shows that repeated writes to one
    // document are not refused.
    std::vector<Write> writes(static_cast<std::size_t>(count),
                              Write{path, ValueMap{{"f", value}}, SetMode(mode)});
    QCOMPARE(refusal(writes), code);
  }

  void filterMatchesLikeTheService_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<Value>("operand");
    QTest::addColumn<Value>("field");
    QTest::addColumn<bool>("matches");
    const int eq = int(Query::Op::equal);
    const int ge = int(Query::Op::greaterThanOrEqual);
    const int lt = int(Query::Op::lessThan);
    QTest::newRow("equal across integer and real") << eq << Value(5) << Value(5.0) << true;
    // Text sorts above numbers, so ordering alone would let "9" pass as at least 5. The range
    // filter must also require the same kind.
    QTest::newRow("range needs the same kind") << ge << Value(5) << Value("9") << false;
    QTest::newRow("range on numbers") << ge << Value(5) << Value(7.5) << true;
    QTest::newRow("upper bound exclusive") << lt << Value(10) << Value(10) << false;
    QTest::newRow("equal null") << eq << Value() << Value() << true;
  }
  void filterMatchesLikeTheService() {
    QFETCH(int, op);
    QFETCH(Value, operand);
    QFETCH(Value, field);
    QFETCH(bool, matches);
    const Query::Filter filter{FieldPath::fromDotted("f"), Query::Op(op), operand};
    QCOMPARE(filter.matches(&field), matches);
    // A null pointer stands for a field the document lacks. It matches no row's filter, the one
    // for equality with null included: absent is not null.
    QVERIFY(!filter.matches(nullptr));
  }

  void rangeQueryOrdersByItsFieldThenName() {
    // No order is given, so the range field becomes the first order and the document's name the
    // second, to break ties.
    const Query query = CollectionReference(nullptr, "users/u/timeBlocks")
                            .where("startAtMs", Query::Op::greaterThanOrEqual, 10);
    const auto orders = query.effectiveOrders();
    QCOMPARE(orders.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(orders[0].field.canonical()), QStringLiteral("startAtMs"));
    QVERIFY(orders[1].field.isDocumentId());
    // The names run against the values on purpose: `a` has path b and 20, `b` has path a and 30.5.
    // Ordering by name first would therefore fail the first comparison, while `a` and `c` tie at
    // 20 and fall to their names.
    const DocumentSnapshot a("users/u/timeBlocks/b", ValueMap{{"startAtMs", 20}}, {}, {});
    const DocumentSnapshot b("users/u/timeBlocks/a", ValueMap{{"startAtMs", 30.5}}, {}, {});
    const DocumentSnapshot c("users/u/timeBlocks/c", ValueMap{{"startAtMs", 20}}, {}, {});
    QVERIFY(query.compare(a, b) < 0);
    QVERIFY(query.compare(a, c) < 0);
    const Query descending = query.orderBy("startAtMs", Query::Direction::descending);
    QVERIFY(descending.compare(a, b) > 0);
    // The tie-break follows the direction of the field: at equal 20, path c now comes before path
    // b.
    QVERIFY(descending.compare(a, c) > 0);
  }

  void referencesCheckTheirPaths() {
    // Two segments name a document, so the constructor throws instead of building a reference that
    // fails later.
    QVERIFY_THROWS_EXCEPTION(FirestoreError, CollectionReference(nullptr, "users/u"));
    const CollectionReference blocks(nullptr, "users/u/timeBlocks");
    QCOMPARE(blocks.parentPath(), QStringLiteral("users/u"));
    QCOMPARE(blocks.id(), QStringLiteral("timeBlocks"));
    // A top-level collection has no document above it, and its parent path is empty.
    QCOMPARE(CollectionReference(nullptr, "users").parentPath(), QString());
  }

  void autoIdsAreTwentyAlphanumerics() {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{20}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
      const QString id = autoId();
      QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
      seen.insert(id);
    }
    // The set drops duplicates, so a size of 200 means that no id was repeated.
    QCOMPARE(seen.size(), 200);
  }
};

// Runs the slots under a core application without a GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FirestoreValuesTest)
#include "firestore_values_test.moc"
