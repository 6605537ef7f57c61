/*
 * Implements the tagged Firestore value: building it, reading it by kind, ordering it and
 * converting it to and from JSON, plus two helpers that repair malformed text. The kind follows
 * from which alternative the variant holds, and type() is the one place that translates it for the
 * switches elsewhere. Accessors throw when asked for a kind the value does not hold, so callers
 * check the type first. Ordering, JSON conversion and the search for write-only markers recurse
 * through arrays and maps.
 */
#include "platform/firebase/firestore/value.h"

#include "platform/errors/error.h"

#include <QByteArray>

#include <cmath>
#include <limits>

namespace vt::firestore {

// Replaces each unpaired surrogate with U+FFFD before encoding, since a lone one has no valid
// UTF-8 form. One code unit replaces another, so the index i stays valid in both strings.
std::string utf8Text(const QString& text) {
  QString fixed;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (!c.isSurrogate()) continue;
    if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      ++i;
      continue;
    }
    // The null string means nothing has needed repair yet; well-formed text is never modified or
    // detached.
    if (fixed.isNull()) fixed = text;
    fixed[i] = QChar::ReplacementCharacter;
  }
  return (fixed.isNull() ? text : fixed).toStdString();
}

// Checks the bytes one character at a time and puts U+FFFD in place of each malformed sequence.
// The narrowed ranges for the first continuation byte refuse overlong forms (E0, F0), encoded
// surrogates (ED) and code points above U+10FFFF (F4).
std::string wellFormedUtf8(std::string_view bytes) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  bool changed = false;
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;  // continuation bytes the lead byte asks for
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // range of the first continuation byte
    if (lead < 0x80) {
      length = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 1;
    } else if (lead == 0xE0) {
      length = 2;
      low = 0xA0;
    } else if (lead == 0xED) {
      length = 2;
      high = 0x9F;
    } else if (lead >= 0xE1 && lead <= 0xEF) {
      length = 2;
    } else if (lead == 0xF0) {
      length = 3;
      low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      length = 3;
    } else if (lead == 0xF4) {
      length = 3;
      high = 0x8F;
    } else {
      // C0, C1, F5 to FF and stray continuation bytes land here, each replaced on its own.
      length = std::string::npos;  // never starts a character
    }
    std::size_t end = i + 1;
    bool ok = length != std::string::npos;
    for (std::size_t k = 0; ok && k < length; ++k, ++end) {
      const auto next = end < n ? static_cast<unsigned char>(bytes[end]) : 0;
      // On a mismatch the loop stops with end at the offending byte, which is then examined as a
      // new lead. For E2 82 41, the first two bytes become one replacement and 41 survives as the
      // letter A.
      if (end >= n || next < (k == 0 ? low : 0x80) || next > (k == 0 ? high : 0xBF)) ok = false;
      if (!ok) break;
    }
    if (ok) {
      if (changed) out.append(bytes.substr(i, end - i));
    } else {
      // The first error copies the valid prefix; from then on good characters must be appended as
      // well, which is why the branch above tests changed.
      if (!changed) {
        out.assign(bytes.substr(0, i));
        changed = true;
      }
      out.append(kReplacement);
    }
    i = end;
  }
  return changed ? out : std::string(bytes);
}

namespace {

[[noreturn]] void wrongKind(const char* wanted) {
  throw Error(std::string("Firestore value is not ") + wanted);
}

// Rank of a kind in the service's ordering of values of different kinds.
int typeRank(Value::Type type) {
  switch (type) {
    case Value::Type::nullValue:
      return 0;
    case Value::Type::booleanValue:
      return 1;
    // Integers and reals share a rank so that compare goes on to their numeric values instead of
    // separating them by type.
    case Value::Type::integerValue:
    case Value::Type::doubleValue:
      return 2;
    case Value::Type::timestampValue:
      return 3;
    case Value::Type::stringValue:
      return 4;
    case Value::Type::bytesValue:
      return 5;
    case Value::Type::referenceValue:
      return 6;
    case Value::Type::geoPointValue:
      return 7;
    case Value::Type::arrayValue:
      return 8;
    case Value::Type::mapValue:
      return 9;
    case Value::Type::serverTimestamp:
      return 10;
    case Value::Type::deleteField:
      return 11;
  }
  // Reached only by a number outside the enum, as the switch names each kind.
  return 12;
}

std::weak_ordering compareNumbers(const Value& a, const Value& b) {
  // Two integers are compared directly, with no conversion that could round.
  if (a.isInteger() && b.isInteger()) return a.asInteger() <=> b.asInteger();
  // long double holds every int64 exactly on this platform.
  const long double x = a.isInteger() ? static_cast<long double>(a.asInteger()) : a.asDouble();
  const long double y = b.isInteger() ? static_cast<long double>(b.asInteger()) : b.asDouble();
  const bool xNan = std::isnan(x);
  const bool yNan = std::isnan(y);
  // NaN sorts before all numbers and equals itself. Ordinary comparisons with NaN are all false
  // and would make it equivalent to everything, which breaks sorting.
  if (xNan || yNan) {
    if (xNan && yNan) return std::weak_ordering::equivalent;
    return xNan ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  if (x < y) return std::weak_ordering::less;
  if (x > y) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

// std::string compares bytes as unsigned, which for UTF-8 is code point order; a prefix sorts
// first, so "ab" comes before "abc".
std::weak_ordering compareTexts(const std::string& a, const std::string& b) {
  const int c = a.compare(b);
  if (c < 0) return std::weak_ordering::less;
  if (c > 0) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

}  // namespace

// The wrapper type is what tells bytes from text, since both hold a std::string; reference() works
// the same way.
Value Value::bytes(std::string data) {
  Value v;
  v.data_ = Bytes{std::move(data)};
  return v;
}

Value Value::reference(std::string resourceName) {
  Value v;
  v.data_ = Reference{std::move(resourceName)};
  return v;
}

Value Value::serverTimestamp() {
  Value v;
  v.data_ = ServerTimestampMarker{};
  return v;
}

Value Value::deleteField() {
  Value v;
  v.data_ = DeleteMarker{};
  return v;
}

// The case numbers are positions in the variant's list of alternatives. Reordering or inserting an
// alternative requires the same change here, or values report the wrong kind.
Value::Type Value::type() const {
  switch (data_.index()) {
    case 0:
      return Type::nullValue;
    case 1:
      return Type::booleanValue;
    case 2:
      return Type::integerValue;
    case 3:
      return Type::doubleValue;
    case 4:
      return Type::timestampValue;
    case 5:
      return Type::stringValue;
    case 6:
      return Type::bytesValue;
    case 7:
      return Type::referenceValue;
    case 8:
      return Type::geoPointValue;
    case 9:
      return Type::arrayValue;
    case 10:
      return Type::mapValue;
    case 11:
      return Type::serverTimestamp;
    default:
      return Type::deleteField;
  }
}

bool Value::asBool() const {
  if (const auto* v = std::get_if<bool>(&data_)) return *v;
  wrongKind("a boolean");
}

std::int64_t Value::asInteger() const {
  if (const auto* v = std::get_if<std::int64_t>(&data_)) return *v;
  wrongKind("an integer");
}

// Integers are accepted and widened, which may round beyond 2^53; code that needs the exact number
// must test isInteger and use asInteger.
double Value::asDouble() const {
  if (const auto* v = std::get_if<double>(&data_)) return *v;
  if (const auto* v = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*v);
  wrongKind("a number");
}

// Texts, bytes and reference names all come back through this accessor, so a successful call does
// not prove the value is a text. The reference points into this value and lasts no longer than its
// current content.
const std::string& Value::asString() const {
  if (const auto* v = std::get_if<String>(&data_)) return v->text;
  if (const auto* v = std::get_if<Bytes>(&data_)) return v->data;
  if (const auto* v = std::get_if<Reference>(&data_)) return v->name;
  wrongKind("a text");
}

QString Value::asQString() const { return QString::fromStdString(asString()); }

Timestamp Value::asTimestamp() const {
  if (const auto* v = std::get_if<vt::firestore::Timestamp>(&data_)) return *v;
  wrongKind("a timestamp");
}

GeoPoint Value::asGeoPoint() const {
  if (const auto* v = std::get_if<vt::firestore::GeoPoint>(&data_)) return *v;
  wrongKind("a geo point");
}

const ValueArray& Value::asArray() const {
  if (const auto* v = std::get_if<ValueArray>(&data_)) return *v;
  wrongKind("an array");
}

const ValueMap& Value::asMap() const {
  if (const auto* v = std::get_if<ValueMap>(&data_)) return *v;
  wrongKind("a map");
}

// Gives write access to the stored map itself, so edits through the reference change this value.
ValueMap& Value::asMap() {
  if (auto* v = std::get_if<ValueMap>(&data_)) return *v;
  wrongKind("a map");
}

// Stricter than compare: variants are equal only when they hold the same alternative. Integer 1
// and real 1.0 are unequal here but equivalent in compare, and a real NaN is not equal to itself
// here.
bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

std::weak_ordering Value::compare(const Value& a, const Value& b) {
  const Type ta = a.type();
  const Type tb = b.type();
  const int ra = typeRank(ta);
  const int rb = typeRank(tb);
  // Different ranks settle the order without looking at the contents: any number sorts before any
  // text. Past this line both kinds are the same, except that an integer may meet a real, so
  // switching on the kind of a alone is enough.
  if (ra != rb) return ra <=> rb;
  switch (ta) {
    case Type::nullValue:
    case Type::serverTimestamp:
    case Type::deleteField:
      return std::weak_ordering::equivalent;
    case Type::booleanValue:
      return a.asBool() <=> b.asBool();
    case Type::integerValue:
    case Type::doubleValue:
      return compareNumbers(a, b);
    case Type::timestampValue:
      return a.asTimestamp() <=> b.asTimestamp();
    case Type::stringValue:
    case Type::bytesValue:
    case Type::referenceValue:
      return compareTexts(a.asString(), b.asString());
    case Type::geoPointValue: {
      const GeoPoint pa = a.asGeoPoint();
      const GeoPoint pb = b.asGeoPoint();
      // Latitude decides first and longitude breaks ties; going through compareNumbers gives NaN a
      // fixed place here too.
      const auto lat = compareNumbers(Value(pa.latitude), Value(pb.latitude));
      if (lat != 0) return lat;
      return compareNumbers(Value(pa.longitude), Value(pb.longitude));
    }
    case Type::arrayValue: {
      const ValueArray& xa = a.asArray();
      const ValueArray& xb = b.asArray();
      // The first differing element decides, so [1, 9] comes before [2]. If one array runs out
      // first, the shorter one sorts first: [1] before [1, 0].
      for (std::size_t i = 0; i < xa.size() && i < xb.size(); ++i) {
        const auto c = compare(xa[i], xb[i]);
        if (c != 0) return c;
      }
      return xa.size() <=> xb.size();
    }
    case Type::mapValue: {
      const ValueMap& ma = a.asMap();
      const ValueMap& mb = b.asMap();
      auto ia = ma.begin();
      auto ib = mb.begin();
      // Entries are paired in iteration order and the key is compared before the value, so {"a":
      // 2} comes before {"b": 1}. When all pairs agree, the smaller map sorts first.
      for (; ia != ma.end() && ib != mb.end(); ++ia, ++ib) {
        const auto k = compareTexts(ia->first, ib->first);
        if (k != 0) return k;
        const auto c = compare(ia->second, ib->second);
        if (c != 0) return c;
      }
      return ma.size() <=> mb.size();
    }
  }
  return std::weak_ordering::equivalent;
}

Value Value::fromJson(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return Value();
    case Json::value_t::boolean:
      return Value(json.get<bool>());
    case Json::value_t::number_integer:
      return Value(json.get<std::int64_t>());
    // The JSON parser stores non-negative whole numbers as unsigned, so an ordinary 5 arrives here
    // and must still become an integer.
    case Json::value_t::number_unsigned: {
      const auto u = json.get<std::uint64_t>();
      // 9223372036854775807 still fits and stays an integer; 9223372036854775808 becomes a real,
      // since a cast to int64 would turn it negative.
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Value(static_cast<double>(u));
      }
      return Value(static_cast<std::int64_t>(u));
    }
    case Json::value_t::number_float:
      return Value(json.get<double>());
    case Json::value_t::string:
      return Value(json.get<std::string>());
    case Json::value_t::array: {
      ValueArray items;
      items.reserve(json.size());
      for (const auto& item : json) items.push_back(fromJson(item));
      return Value(std::move(items));
    }
    case Json::value_t::object:
      return Value(mapFromJson(json));
    case Json::value_t::binary: {
      const auto& bin = json.get_binary();
      return bytes(std::string(bin.begin(), bin.end()));
    }
  }
  return Value();
}

// Anything that is not an object yields an empty map instead of an error, so callers that must
// tell the two apart have to check beforehand.
ValueMap Value::mapFromJson(const Json& object) {
  ValueMap map;
  if (!object.is_object()) return map;
  for (const auto& [key, item] : object.items()) map.emplace(key, fromJson(item));
  return map;
}

// The conversion does not keep all kinds apart: timestamps, bytes and references become plain JSON
// strings, which fromJson reads back as texts, and a geo point comes back as a map.
Json Value::toJson() const {
  switch (type()) {
    case Type::nullValue:
      return Json();
    case Type::booleanValue:
      return Json(asBool());
    case Type::integerValue:
      return Json(asInteger());
    case Type::doubleValue:
      return Json(asDouble());
    case Type::timestampValue:
      // Precision ends at the millisecond: 1 second and 500000000 nanoseconds gives
      // "1970-01-01T00:00:01.500Z", and smaller fractions are dropped.
      return Json(asTimestamp().toDateTime().toString(Qt::ISODateWithMs).toStdString());
    case Type::stringValue:
    case Type::referenceValue:
      return Json(asString());
    case Type::bytesValue:
      return Json(QByteArray::fromStdString(asString()).toBase64().toStdString());
    case Type::geoPointValue: {
      Json point = Json::object();
      point["latitude"] = asGeoPoint().latitude;
      point["longitude"] = asGeoPoint().longitude;
      return point;
    }
    case Type::arrayValue: {
      Json items = Json::array();
      for (const Value& item : asArray()) items.push_back(item.toJson());
      return items;
    }
    case Type::mapValue:
      return mapToJson(asMap());
    // Markers leave the switch for the throw below. Because arrays and maps convert their items
    // recursively, one nested marker makes the whole conversion fail.
    case Type::serverTimestamp:
    case Type::deleteField:
      break;
  }
  throw Error(std::string("A write-only Firestore value has no JSON form"));
}

Json Value::mapToJson(const ValueMap& map) {
  Json object = Json::object();
  for (const auto& [key, item] : map) object[key] = item.toJson();
  return object;
}

// Searches depth first and stops at the first marker found; empty arrays and maps contain none.
// Query::where relies on this to refuse filter values with a marker at any depth.
bool containsWriteOnlyValue(const Value& value) {
  switch (value.type()) {
    case Value::Type::serverTimestamp:
    case Value::Type::deleteField:
      return true;
    case Value::Type::arrayValue:
      for (const Value& item : value.asArray()) {
        if (containsWriteOnlyValue(item)) return true;
      }
      return false;
    case Value::Type::mapValue:
      for (const auto& [key, item] : value.asMap()) {
        if (containsWriteOnlyValue(item)) return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace vt::firestore
