/*
 * Translates between the client's own Firestore types and the protobuf messages of the service, in
 * both directions. Names, timestamps and values are the base: documents and writes are built from
 * field maps, field maps from values, and a map or array value leads back into the same functions,
 * so nesting is followed by recursion. Queries go one way only, from the client's form to a
 * StructuredQuery. The functions keep no state between calls; those that handle document names
 * take the DatabaseNames to use as an argument.
 */
#include "platform/firebase/firestore/proto_convert.h"

#include "platform/firebase/firestore/firestore_error.h"

namespace vt::firestore::proto {

// `documents` is built from `database`, so `database` has to be declared before it in the class.
// Project "p" and database "d" give "projects/p/databases/d" and
// "projects/p/databases/d/documents".
DatabaseNames::DatabaseNames(const QString& projectId, const QString& databaseId)
    : database("projects/" + projectId.toStdString() + "/databases/" + databaseId.toStdString()),
      documents(database + "/documents") {}

std::string DatabaseNames::name(const QString& relativePath) const {
  // The empty path stands for the root itself; joined like the others, its name would end in a
  // slash. relative() maps the root back to an empty path.
  if (relativePath.isEmpty()) return documents;
  return documents + "/" + relativePath.toStdString();
}

QString DatabaseNames::relative(const std::string& name) const {
  if (name == documents) return QString();
  // The slash belongs to the prefix, so a name that merely begins with the same letters as the
  // root does not match. Below the root, ".../documents/rooms/a" becomes "rooms/a".
  const std::string prefix = documents + "/";
  if (name.compare(0, prefix.size(), prefix) == 0) {
    return QString::fromStdString(name.substr(prefix.size()));
  }
  // A name outside this database is handed back whole instead of raising an error.
  return QString::fromStdString(name);
}

google::protobuf::Timestamp toProto(Timestamp timestamp) {
  google::protobuf::Timestamp out;
  out.set_seconds(timestamp.seconds);
  out.set_nanos(timestamp.nanos);
  return out;
}

Timestamp fromProto(const google::protobuf::Timestamp& timestamp) {
  // Both parts must survive exactly: ListenView takes an equal update time for an unchanged
  // version, so without the nanos a second change within the same second would be dropped.
  return Timestamp{timestamp.seconds(), timestamp.nanos()};
}

v1::Value toProto(const Value& value) {
  v1::Value out;
  switch (value.type()) {
    case Value::Type::nullValue:
      out.set_null_value(google::protobuf::NULL_VALUE);
      break;
    case Value::Type::booleanValue:
      out.set_boolean_value(value.asBool());
      break;
    case Value::Type::integerValue:
      out.set_integer_value(value.asInteger());
      break;
    case Value::Type::doubleValue:
      out.set_double_value(value.asDouble());
      break;
    case Value::Type::timestampValue:
      *out.mutable_timestamp_value() = toProto(value.asTimestamp());
      break;
    case Value::Type::stringValue:
      // A protobuf string field has to hold valid UTF-8. Bytes, below, may hold anything and go
      // out untouched.
      out.set_string_value(wellFormedUtf8(value.asString()));
      break;
    case Value::Type::bytesValue:
      out.set_bytes_value(value.asString());
      break;
    case Value::Type::referenceValue:
      out.set_reference_value(value.asString());
      break;
    case Value::Type::geoPointValue:
      out.mutable_geo_point_value()->set_latitude(value.asGeoPoint().latitude);
      out.mutable_geo_point_value()->set_longitude(value.asGeoPoint().longitude);
      break;
    case Value::Type::arrayValue: {
      auto* values = out.mutable_array_value()->mutable_values();
      for (const Value& item : value.asArray()) *values->Add() = toProto(item);
      break;
    }
    case Value::Type::mapValue:
      fieldsToProto(value.asMap(), out.mutable_map_value()->mutable_fields());
      break;
    // These two are instructions rather than data, so they throw, also when nested in an array or
    // map, which reach this point by recursion.
    case Value::Type::serverTimestamp:
    case Value::Type::deleteField:
      throw FirestoreError(FirestoreError::kInvalidArgument,
                           "A server timestamp or field deletion cannot be sent as a value");
  }
  return out;
}

Value fromProto(const v1::Value& value) {
  switch (value.value_type_case()) {
    case v1::Value::kBooleanValue:
      return Value(value.boolean_value());
    case v1::Value::kIntegerValue:
      return Value(value.integer_value());
    case v1::Value::kDoubleValue:
      return Value(value.double_value());
    case v1::Value::kTimestampValue:
      return Value(fromProto(value.timestamp_value()));
    case v1::Value::kStringValue:
      return Value(value.string_value());
    case v1::Value::kBytesValue:
      // Protobuf hands out strings and bytes alike as std::string, so bytes and references need
      // their named constructors to keep their type.
      return Value::bytes(value.bytes_value());
    case v1::Value::kReferenceValue:
      return Value::reference(value.reference_value());
    case v1::Value::kGeoPointValue:
      return Value(
          GeoPoint{value.geo_point_value().latitude(), value.geo_point_value().longitude()});
    case v1::Value::kArrayValue: {
      ValueArray items;
      items.reserve(static_cast<std::size_t>(value.array_value().values_size()));
      for (const v1::Value& item : value.array_value().values()) items.push_back(fromProto(item));
      return Value(std::move(items));
    }
    case v1::Value::kMapValue:
      return Value(fieldsFromProto(value.map_value().fields()));
    // Null, an unset value and kinds without a case above all end as a default Value, so reading a
    // document does not fail on them.
    default:
      return Value();
  }
}

void fieldsToProto(const ValueMap& fields, google::protobuf::Map<std::string, v1::Value>* out) {
  for (const auto& [name, value] : fields) (*out)[wellFormedUtf8(name)] = toProto(value);
}

ValueMap fieldsFromProto(const google::protobuf::Map<std::string, v1::Value>& fields) {
  ValueMap out;
  for (const auto& [name, value] : fields) out.emplace(name, fromProto(value));
  return out;
}

DocumentSnapshot snapshotFromProto(const v1::Document& document, const DatabaseNames& names) {
  // A time missing from the message reads as 0 seconds and 0 nanos, the protobuf default.
  return DocumentSnapshot(names.relative(document.name()), fieldsFromProto(document.fields()),
                          fromProto(document.create_time()), fromProto(document.update_time()));
}

v1::Write writeToProto(const Write& write, const DatabaseNames& names) {
  v1::Write out;
  v1::Document* document = out.mutable_update();
  document->set_name(names.name(write.path));
  fieldsToProto(write.plainFields(), document->mutable_fields());
  if (write.mode == SetMode::merge) {
    // Created before the loop, so the mask is present even when it names no path. Without a mask
    // the service replaces the whole document; with one it touches only the paths named.
    auto* mask = out.mutable_update_mask();
    for (const FieldPath& path : write.mergeMask()) {
      mask->add_field_paths(wellFormedUtf8(path.canonical()));
    }
  }
  // Server timestamps travel as transforms beside the fields, since toProto() throws for them as
  // values.
  for (const FieldPath& path : write.serverTimestampPaths()) {
    auto* transform = out.add_update_transforms();
    transform->set_field_path(wellFormedUtf8(path.canonical()));
    transform->set_set_to_server_value(v1::DocumentTransform_FieldTransform::REQUEST_TIME);
  }
  return out;
}

namespace {

v1::StructuredQuery_FieldFilter_Operator operatorToProto(Query::Op op) {
  using Op = v1::StructuredQuery_FieldFilter_Operator;
  switch (op) {
    case Query::Op::equal:
      return Op::StructuredQuery_FieldFilter_Operator_EQUAL;
    case Query::Op::lessThan:
      return Op::StructuredQuery_FieldFilter_Operator_LESS_THAN;
    case Query::Op::lessThanOrEqual:
      return Op::StructuredQuery_FieldFilter_Operator_LESS_THAN_OR_EQUAL;
    case Query::Op::greaterThan:
      return Op::StructuredQuery_FieldFilter_Operator_GREATER_THAN;
    case Query::Op::greaterThanOrEqual:
      return Op::StructuredQuery_FieldFilter_Operator_GREATER_THAN_OR_EQUAL;
  }
  return Op::StructuredQuery_FieldFilter_Operator_OPERATOR_UNSPECIFIED;
}

void fillFieldFilter(const Query::Filter& filter, v1::StructuredQuery_FieldFilter* out) {
  out->mutable_field()->set_field_path(filter.field.canonical());
  out->set_op(operatorToProto(filter.op));
  *out->mutable_value() = toProto(filter.value);
}

}  // namespace

v1::StructuredQuery queryToProto(const Query& query) {
  v1::StructuredQuery out;
  out.add_from()->set_collection_id(query.collectionId().toStdString());
  const auto& filters = query.filters();
  // One filter stands alone and several are joined by AND; with none, `where` stays unset and
  // nothing is filtered out.
  if (filters.size() == 1) {
    fillFieldFilter(filters.front(), out.mutable_where()->mutable_field_filter());
  } else if (filters.size() > 1) {
    auto* composite = out.mutable_where()->mutable_composite_filter();
    composite->set_op(v1::StructuredQuery_CompositeFilter_Operator_AND);
    for (const Query::Filter& filter : filters) {
      fillFieldFilter(filter, composite->add_filters()->mutable_field_filter());
    }
  }
  // The sequence matters: the first order is the main one, and later ones decide between equals.
  for (const Query::Order& order : query.orders()) {
    auto* o = out.add_order_by();
    o->mutable_field()->set_field_path(order.field.canonical());
    o->set_direction(order.direction == Query::Direction::ascending
                         ? v1::StructuredQuery_Direction_ASCENDING
                         : v1::StructuredQuery_Direction_DESCENDING);
  }
  // The limit is a wrapper message whose presence counts: touching it without a value would mean a
  // limit of 0, not no limit.
  if (query.limitCount()) out.mutable_limit()->set_value(*query.limitCount());
  return out;
}

}  // namespace vt::firestore::proto
