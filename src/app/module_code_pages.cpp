/*
 * Works out which loaded files belong to one module alone. It lists the loaded objects with the
 * names they need, follows those names from the module and then from every object outside that
 * set, and keeps what only the first walk reached. Only needs recorded in the objects' dynamic
 * sections count, so a library opened by a call at run time is not seen as needed by its opener.
 */
#include "app/module_code_pages.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <map>
#include <vector>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#define VT_MODULE_PAGES 1
#endif

namespace vt::app {

#ifdef VT_MODULE_PAGES
namespace {

// One loaded object: its file, the name others need it by, and the names it needs.
struct LoadedObject {
  QByteArray path;
  QByteArray name;
  std::vector<QByteArray> needed;
};

// Callback of dl_iterate_phdr; returning 0 keeps the iteration going, so an object without a
// dynamic section or string table is skipped and the rest are still listed.
int collect(dl_phdr_info* info, size_t, void* data) {
  auto& objects = *static_cast<std::vector<LoadedObject>*>(data);
  LoadedObject object;
  object.path = info->dlpi_name ? QByteArray(info->dlpi_name) : QByteArray();
  // The loader reports the main program with an empty name; this link leads to its file.
  if (object.path.isEmpty()) object.path = QByteArrayLiteral("/proc/self/exe");
  const ElfW(Dyn)* dynamic = nullptr;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    if (info->dlpi_phdr[i].p_type == PT_DYNAMIC) {
      dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
    }
  }
  if (!dynamic) return 0;
  ElfW(Addr) strings = 0;
  // Names are held as offsets until the loop ends, because the string table's address may come
  // after the entries that use it.
  std::vector<ElfW(Xword)> neededAt;
  ElfW(Xword) sonameAt = 0;
  bool hasSoname = false;
  for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
    if (d->d_tag == DT_STRTAB) strings = d->d_un.d_ptr;
    if (d->d_tag == DT_NEEDED) neededAt.push_back(d->d_un.d_val);
    if (d->d_tag == DT_SONAME) {
      sonameAt = d->d_un.d_val;
      hasSoname = true;
    }
  }
  if (strings == 0) return 0;
  // The loader relocates the dynamic section's addresses where it can write them.
  if (strings < info->dlpi_addr) strings += info->dlpi_addr;
  const char* table = reinterpret_cast<const char*>(strings);
  object.name =
      hasSoname ? QByteArray(table + sonameAt) : object.path.mid(object.path.lastIndexOf('/') + 1);
  for (const ElfW(Xword) at : neededAt) object.needed.emplace_back(table + at);
  objects.push_back(std::move(object));
  return 0;
}

// Marks in `reached` every object that `from` needs, directly or through others.
void reach(std::size_t from, const std::vector<LoadedObject>& objects,
           const std::multimap<QByteArray, std::size_t>& byName, std::vector<bool>& reached) {
  // A work list instead of recursion. The check on `reached` stops libraries that need each other
  // from looping for ever.
  std::vector<std::size_t> pending{from};
  while (!pending.empty()) {
    const std::size_t at = pending.back();
    pending.pop_back();
    if (reached[at]) continue;
    reached[at] = true;
    for (const QByteArray& name : objects[at].needed) {
      const auto [first, last] = byName.equal_range(name);
      for (auto it = first; it != last; ++it) pending.push_back(it->second);
    }
  }
}

}  // namespace

QSet<QByteArray> librariesOnlyNeededBy(const QByteArray& fileName) {
  std::vector<LoadedObject> objects;
  dl_iterate_phdr(collect, &objects);
  // Several loaded objects may carry the same name; a need for it then reaches all of them.
  std::multimap<QByteArray, std::size_t> byName;
  std::vector<std::size_t> modules;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    byName.emplace(objects[i].name, i);
    if (objects[i].path.mid(objects[i].path.lastIndexOf('/') + 1) == fileName) modules.push_back(i);
  }
  if (modules.empty()) return {};
  std::vector<bool> ofModule(objects.size(), false);
  for (const std::size_t m : modules) reach(m, objects, byName, ofModule);
  // What the rest of the process needs: everything reached from an object the module does not
  // need.
  std::vector<bool> ofOthers(objects.size(), false);
  // Example: the module needs A and B, and the program needs B. The first walk marks the module, A
  // and B; this one starts at the program and marks B, so the module and A remain.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!ofModule[i]) reach(i, objects, byName, ofOthers);
  }
  QSet<QByteArray> files;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!ofModule[i] || ofOthers[i]) continue;
    // Symbolic links are resolved to the real file. An object with no file on disk gives an empty
    // path and is left out.
    const QString resolved = QFileInfo(QFile::decodeName(objects[i].path)).canonicalFilePath();
    if (!resolved.isEmpty()) files.insert(QFile::encodeName(resolved));
  }
  return files;
}

#else

QSet<QByteArray> librariesOnlyNeededBy(const QByteArray&) { return {}; }

#endif

}  // namespace vt::app
