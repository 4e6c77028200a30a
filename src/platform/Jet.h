#pragma once

// Reading Jet files, which are never written. Their tables are loaded into a temporary SQLite database, so
// that the rest of the program sees one kind of database. Failures are thrown as Errors.

#include "platform/Database.h"

/// Whether the file can be read and begins with the Jet signature.
bool isJetFile(const QString& path);

QStringList jetTables(const QString& path);

/// A temporary database with those of the `wanted` tables that the file has, whatever the case of their
/// names. Columns and rows keep their order. The reader cannot tell a Null text from an empty one, and gives
/// both as empty. A table that cannot be read to its last row is a failure.
///
/// `meanwhile` is called often while the file is being read.
Database loadJetFile(
    const QString& path, const QStringList& wanted, const std::function<void()>& meanwhile = [] {});
