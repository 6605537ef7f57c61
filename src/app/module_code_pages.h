#pragma once

#include <QByteArray>
#include <QSet>

namespace vt::app {

// The code of a module loaded at run time that the rest of the process does not run: the module
// and the loaded libraries that only it needs (those no other loaded object needs, directly or
// through others). Linux with the GNU C library; elsewhere it is always empty. Its pages go back
// with releaseReadOnlyPages (core/utils/mapped_file_range.h).

// The resolved paths of the module named `fileName` (e.g. "libvt_firestore_grpc.so", as it was
// loaded) and of the libraries only it needs, as /proc/self/maps names them. Empty while the
// module is not loaded. Any thread.
[[nodiscard]] QSet<QByteArray> librariesOnlyNeededBy(const QByteArray& fileName);

}  // namespace vt::app
