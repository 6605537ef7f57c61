#pragma once

#include <QString>
#include <QStringList>

namespace vt::test {

// Runs fixed SQL on the file at `path` with SQLite directly (fixtures); false, with a warning, on
// an error.
bool rawExec(const QString& path, const char* sql);

// The rows of `sql` on the file at `path`, read with SQLite directly: columns joined by "|",
// NULL as "NULL"; {"<cannot open>"} when the file cannot be opened.
QStringList rawRows(const QString& path, const QString& sql);

}  // namespace vt::test
