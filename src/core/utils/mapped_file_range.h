#pragma once

#include <QByteArray>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace vt {

// An address range of the process's mappings.
struct MappedRange {
  quintptr start = 0;
  quintptr end = 0;
};

// Reads a mapping line of /proc/self/maps or /proc/self/smaps ("start-end perms offset device
// inode path"): the mapping's range when it maps one of `files` (resolved paths) without write
// permission, none for any other line (an smaps field line included).
[[nodiscard]] std::optional<MappedRange> readOnlyFileMapping(const QByteArray& line,
                                                             const QSet<QByteArray>& files);

// Gives back the resident pages of the read-only mappings of `files` (resolved paths) that hold
// no written page (relocated data is left alone): the pages stay in the system's file cache, and
// code or data used again is read again. Returns how many bytes of mappings were given back;
// 0 off Linux. Any thread.
qint64 releaseReadOnlyPages(const QSet<QByteArray>& files);

}  // namespace vt
