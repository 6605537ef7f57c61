#pragma once

// The defaults of a column list's cloud fields that are no plain value (see
// local_table_columns.h): written VT_CLOUD(documentId), VT_CLOUD(now), VT_CLOUD(absent),
// VT_CLOUD(separate).
#define VT_CLOUD(name) ::vt::cloud_field::name

namespace vt::cloud_field {

// The document's id, not one of its fields: readers take the id from the document's path.
struct DocumentId {};
// The time of the read, as a UTC date-time text.
struct Now {};
// No default: a missing field stays absent, and the reader decides.
struct Absent {};
// No default, like Absent, and not part of a block's whole document: the field is written by
// its own operations only (the notes, the calendar export's event id and fingerprint).
struct Separate {};

inline constexpr DocumentId documentId{};
inline constexpr Now now{};
inline constexpr Absent absent{};
inline constexpr Separate separate{};

}  // namespace vt::cloud_field
