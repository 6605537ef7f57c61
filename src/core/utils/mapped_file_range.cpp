#include "core/utils/mapped_file_range.h"

#include <QList>

namespace vt {

std::optional<MappedRange> readOnlyFileMapping(const QByteArray& line,
                                               const QSet<QByteArray>& files) {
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

}  // namespace vt
