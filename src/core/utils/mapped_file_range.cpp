/*
 * Walks the process's own smaps text and releases the mappings that qualify. A mapping line makes
 * a candidate, the field lines below it can rule it out, and the next mapping line or the end of
 * the text settles it, so release() has to run before range is overwritten.
 */
#include "core/utils/mapped_file_range.h"

#include <QFile>
#include <QList>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace vt {

std::optional<MappedRange> readOnlyFileMapping(const QByteArray& line,
                                               const QSet<QByteArray>& files) {
  // The path starts at the first slash, so a mapping without one, such as [heap], is turned away.
  const int slash = line.indexOf('/');
  if (slash < 0 || !files.contains(line.mid(slash))) return std::nullopt;
  const QList<QByteArray> fields = line.left(slash).simplified().split(' ');
  if (fields.size() < 2 || fields[1].contains('w')) return std::nullopt;
  const QList<QByteArray> range = fields[0].split('-');
  bool startOk = false;
  bool endOk = false;
  const MappedRange mapped{quintptr(range.value(0).toULongLong(&startOk, 16)),
                           quintptr(range.value(1).toULongLong(&endOk, 16))};
  if (!startOk || !endOk || mapped.end <= mapped.start) return std::nullopt;
  return mapped;
}

qint64 releaseReadOnlyPages(const QSet<QByteArray>& files) {
#ifdef Q_OS_LINUX
  if (files.isEmpty()) return 0;
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return 0;
  qint64 released = 0;
  // Each mapping: "start-end perms offset device inode path", then its "Key: value kB" lines.
  MappedRange range;
  bool candidate = false;
  const auto release = [&] {
    if (candidate && madvise(reinterpret_cast<void*>(range.start), range.end - range.start,
                             MADV_DONTNEED) == 0) {
      // Counts the mapping's whole length, not just the pages that were resident.
      released += static_cast<qint64>(range.end - range.start);
    }
    candidate = false;
  };
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    const int colon = line.indexOf(':');
    // A mapping line also holds a colon, in its device number (such as 08:01), but the dash of its
    // address range comes before it; a field name has no dash.
    if (colon > 0 && !line.left(colon).contains('-')) {
      // A written page (relocated data made read-only afterwards) is the mapping's own copy.
      if (line.startsWith("Anonymous:") && line.mid(colon + 1).trimmed() != "0 kB") {
        candidate = false;
      }
      continue;
    }
    release();
    if (const auto mapped = readOnlyFileMapping(line, files)) {
      range = *mapped;
      candidate = true;
    }
  }
  release();
  return released;
#else
  Q_UNUSED(files);
  return 0;
#endif
}

}  // namespace vt
