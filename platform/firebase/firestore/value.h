#pragma once

#include "platform/firebase/firestore/timestamp.h"
#include "platform/json/json.h"

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vt::firestore {

class Value;

// `text` as UTF-8 where every surrogate that is not half of a pair becomes U+FFFD; every other
// character, the ones after such a surrogate included, stays as it is. (QString::toUtf8 turns a
// lone surrogate into "?".)
[[nodiscard]] std::string utf8Text(const QString& text);
// `bytes` with every ill-formed UTF-8 sequence (a stray byte, a truncated or overlong sequence, an
// encoded surrogate) replaced by U+FFFD, one for each maximal ill-formed part; well-formed
// characters, those after it included, stay. The service refuses texts that are not UTF-8.
[[nodiscard]] std::string wellFormedUtf8(std::string_view bytes);

// A document's fields and every map value: field name (UTF-8) to value, sorted by name.
using ValueMap = std::map<std::string, Value>;
using ValueArray = std::vector<Value>;

struct GeoPoint {
  double latitude = 0;
  double longitude = 0;
  friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

// One value of a Cloud Firestore document. Integers stay distinct from reals, and timestamps and
// nulls are values of their own. Two further kinds exist only in writes: the server timestamp
// (the commit time, set by the service) and the field deletion (the field is removed by a merge
// write). A plain value type; copy freely.
class Value {
 public:
  enum class Type {
    nullValue,
    booleanValue,
    integerValue,
    doubleValue,
    timestampValue,
    stringValue,
    bytesValue,
    referenceValue,
    geoPointValue,
    arrayValue,
    mapValue,
    serverTimestamp,
    deleteField,
  };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : data_(v) {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) Value(I v) : data_(static_cast<std::int64_t>(v)) {}
  Value(double v) : data_(v) {}
  Value(const char* v) : data_(String{v}) {}
  Value(std::string v) : data_(String{std::move(v)}) {}
  // The text as UTF-8, each lone surrogate as U+FFFD (utf8Text).
  Value(const QString& v) : data_(String{utf8Text(v)}) {}
  Value(vt::firestore::Timestamp v) : data_(v) {}
  Value(vt::firestore::GeoPoint v) : data_(v) {}
  Value(ValueArray v) : data_(std::move(v)) {}
  Value(ValueMap v) : data_(std::move(v)) {}

  // Raw bytes.
  [[nodiscard]] static Value bytes(std::string data);
  // A reference to another document, by its full resource name
  // ("projects/<p>/databases/<d>/documents/<path>").
  [[nodiscard]] static Value reference(std::string resourceName);
  // Write-only: the field is set to the commit time by the service. Allowed inside maps, never
  // inside arrays.
  [[nodiscard]] static Value serverTimestamp();
  // Write-only: a merge write removes the field. Allowed only in merge writes, never inside arrays.
  [[nodiscard]] static Value deleteField();

  // JSON to value: null, booleans, integers (as Integer), reals (as Double), texts, arrays and
  // objects (as Map). Unsigned integers above the int64 range become Double.
  [[nodiscard]] static Value fromJson(const Json& json);
  [[nodiscard]] static ValueMap mapFromJson(const Json& object);  // a non-object gives an empty map
  // Value to JSON: timestamps become UTC date-time texts with milliseconds ("...T...Z"), bytes
  // become base64 texts, references their resource name, geo points
  // {"latitude":..,"longitude":..}. Throws vt::Error for the write-only kinds.
  [[nodiscard]] Json toJson() const;
  [[nodiscard]] static Json mapToJson(const ValueMap& map);

  [[nodiscard]] Type type() const;
  [[nodiscard]] bool isNull() const { return type() == Type::nullValue; }
  [[nodiscard]] bool isInteger() const { return type() == Type::integerValue; }
  [[nodiscard]] bool isDouble() const { return type() == Type::doubleValue; }
  [[nodiscard]] bool isNumber() const { return isInteger() || isDouble(); }
  [[nodiscard]] bool isString() const { return type() == Type::stringValue; }
  [[nodiscard]] bool isTimestamp() const { return type() == Type::timestampValue; }
  [[nodiscard]] bool isArray() const { return type() == Type::arrayValue; }
  [[nodiscard]] bool isMap() const { return type() == Type::mapValue; }

  // Accessors throw vt::Error when the value is of another kind (asDouble accepts integers).
  [[nodiscard]] bool asBool() const;
  [[nodiscard]] std::int64_t asInteger() const;
  [[nodiscard]] double asDouble() const;
  [[nodiscard]] const std::string& asString() const;  // String, Bytes and Reference
  [[nodiscard]] QString asQString() const;
  [[nodiscard]] vt::firestore::Timestamp asTimestamp() const;
  [[nodiscard]] vt::firestore::GeoPoint asGeoPoint() const;
  [[nodiscard]] const ValueArray& asArray() const;
  [[nodiscard]] const ValueMap& asMap() const;
  [[nodiscard]] ValueMap& asMap();

  // Exact equality: same kind and same content (1 and 1.0 differ).
  friend bool operator==(const Value& a, const Value& b);

  // The service's value ordering: null < booleans < numbers (integers and reals by numeric
  // value, NaN first) < timestamps < texts (UTF-8 bytes) < bytes < references < geo points <
  // arrays < maps. Write-only kinds order after maps.
  [[nodiscard]] static std::weak_ordering compare(const Value& a, const Value& b);

 private:
  struct String {
    std::string text;
    friend bool operator==(const String&, const String&) = default;
  };
  struct Bytes {
    std::string data;
    friend bool operator==(const Bytes&, const Bytes&) = default;
  };
  struct Reference {
    std::string name;
    friend bool operator==(const Reference&, const Reference&) = default;
  };
  struct ServerTimestampMarker {
    friend bool operator==(const ServerTimestampMarker&, const ServerTimestampMarker&) = default;
  };
  struct DeleteMarker {
    friend bool operator==(const DeleteMarker&, const DeleteMarker&) = default;
  };

  using Data = std::variant<std::monostate, bool, std::int64_t, double, vt::firestore::Timestamp,
                            String, Bytes, Reference, vt::firestore::GeoPoint, ValueArray, ValueMap,
                            ServerTimestampMarker, DeleteMarker>;
  Data data_;
};

// True when `value` or anything nested in it is a server timestamp or a field deletion.
[[nodiscard]] bool containsWriteOnlyValue(const Value& value);

}  // namespace vt::firestore
