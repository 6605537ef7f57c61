#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt::firestore {

// A path to a field, possibly inside nested maps: a list of field names. Written in code as a
// dotted text ("settings.theme"); sent to the service in its canonical form, where a name that is
// not a plain identifier is quoted with backticks ("settings.`2024-01-01`").
class FieldPath {
 public:
  FieldPath() = default;
  explicit FieldPath(std::vector<std::string> segments) : segments_(std::move(segments)) {}

  // Splits a dotted text at every "."; throws FirestoreError("invalid-argument") for an empty
  // text or an empty name.
  [[nodiscard]] static FieldPath fromDotted(std::string_view dotted);
  // Parses the canonical form (backtick quoting with backslash escapes), as the service sends it.
  [[nodiscard]] static FieldPath fromCanonical(std::string_view canonical);
  // The document's name as a field path ("__name__"), used in orderings.
  [[nodiscard]] static FieldPath documentId();

  [[nodiscard]] const std::vector<std::string>& segments() const { return segments_; }
  [[nodiscard]] bool empty() const { return segments_.empty(); }
  [[nodiscard]] bool isDocumentId() const;
  [[nodiscard]] std::string canonical() const;
  [[nodiscard]] FieldPath child(const std::string& name) const;
  // True when `other` equals this path or lies inside it.
  [[nodiscard]] bool isPrefixOf(const FieldPath& other) const;

  friend bool operator==(const FieldPath&, const FieldPath&) = default;
  friend auto operator<=>(const FieldPath&, const FieldPath&) = default;

 private:
  std::vector<std::string> segments_;
};

}  // namespace vt::firestore
