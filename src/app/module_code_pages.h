#pragma once

#include <QByteArray>
#include <QSet>

namespace vt::app {

// The code of a module loaded at run time that the rest of the process does not run: the module
// and the loaded libraries that only it needs (those no other loaded object needs, directly or
// through others). Linux with the GNU C library; elsewhere both calls do nothing.

// The resolved paths of the module named `fileName` (e.g. "libvt_firestore_grpc.so", as it was
// loaded) and of the libraries only it needs, as /proc/self/maps names them. Empty while the
// module is not loaded. Any thread.
[[nodiscard]] QSet<QByteArray> librariesOnlyNeededBy(const QByteArray& fileName);

// Gives back the resident pages of the read-only mappings of `files` that hold no written page
// (relocated data is left alone): the pages stay in the system's file cache, and code that runs
// again reads its pages again. Returns how many bytes of mappings were given back. Any thread.
qint64 releaseReadOnlyPages(const QSet<QByteArray>& files);

}  // namespace vt::app
