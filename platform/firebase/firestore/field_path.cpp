/*
 * Converts field paths between dotted text written in code, the backtick-quoted canonical text of
 * the service, and the list of names a FieldPath stores. Both parsers collect the full list before
 * they build the path, and canonical() turns such a list back into text. The two text forms are
 * not interchangeable, because only the canonical one can carry a name that contains a dot.
 */
#include "platform/firebase/firestore/field_path.h"

#include "platform/firebase/firestore/firestore_error.h"

#include <cctype>

namespace vt::firestore {

namespace {

// Decides whether canonical() may write a name bare; an empty name or one starting with a digit
// gets backticks. The casts are needed because the cctype functions are undefined for negative
// char values.
bool isPlainIdentifier(const std::string& name) {
  if (name.empty()) return false;
  const auto first = static_cast<unsigned char>(name[0]);
  if (!(std::isalpha(first) || first == '_')) return false;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || u == '_')) return false;
  }
  return true;
}

}  // namespace

FieldPath FieldPath::fromDotted(std::string_view dotted) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dotted.find('.', start);
    const std::string_view part =
        dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start);
    // A trailing dot also ends here: for "a." the second round starts at 2, the length of the
    // text, where substr() still succeeds and gives an empty part.
    if (part.empty()) {
      throw FirestoreError(FirestoreError::kInvalidArgument,
                           "Invalid field path \"" + std::string(dotted) + "\"");
    }
    segments.emplace_back(part);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return FieldPath(std::move(segments));
}

FieldPath FieldPath::fromCanonical(std::string_view canonical) {
  std::vector<std::string> segments;
  std::string current;
  bool quoted = false;
  for (std::size_t i = 0; i < canonical.size(); ++i) {
    const char c = canonical[i];
    if (quoted) {
      if (c == '\\' && i + 1 < canonical.size()) {
        current += canonical[++i];
      } else if (c == '`') {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == '`') {
      quoted = true;
    } else if (c == '.') {
      // Dots split only outside quotes, so "a.`b.c`" gives the two names a and b.c.
      segments.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // No dot follows the last name, so it is added here; an empty text therefore gives one empty
  // name, not an empty path.
  segments.push_back(std::move(current));
  return FieldPath(std::move(segments));
}

FieldPath FieldPath::documentId() { return FieldPath({"__name__"}); }

bool FieldPath::isDocumentId() const { return segments_.size() == 1 && segments_[0] == "__name__"; }

std::string FieldPath::canonical() const {
  std::string out;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    if (i > 0) out += '.';
    const std::string& name = segments_[i];
    if (isPlainIdentifier(name)) {
      out += name;
      continue;
    }
    out += '`';
    for (const char c : name) {
      if (c == '`' || c == '\\') out += '\\';
      out += c;
    }
    out += '`';
  }
  return out;
}

FieldPath FieldPath::child(const std::string& name) const {
  std::vector<std::string> segments = segments_;
  segments.push_back(name);
  return FieldPath(std::move(segments));
}

bool FieldPath::isPrefixOf(const FieldPath& other) const {
  if (segments_.size() > other.segments_.size()) return false;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    if (segments_[i] != other.segments_[i]) return false;
  }
  return true;
}

}  // namespace vt::firestore
