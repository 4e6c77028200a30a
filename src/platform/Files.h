#pragma once

// Folders, and writing files so that a failure or a crash leaves the earlier file whole.

#include <QString>
#include <functional>

class QFileDevice;
class QIODevice;

/// The folder of the executable, ending in a separator.
QString OhjelmanHakemisto();

/// Where working files go, ending in a separator: `programFolder` if it can be written, else the user's own
/// data folder for the program.
QString workFolderFor(const QString& programFolder);

/// The folder of `path`, ending in a separator; empty when that folder is missing or holds no files.
QString HakemistoPolusta(const QString& path);

/// Whether the user may write the file or folder, and it is not marked read-only.
bool isWritable(const QString& path);

/// Has `write` fill a temporary file beside `path`, syncs it and renames it to `path`. A file that was there
/// keeps its permissions, and a symbolic link is followed. Throws Error::NotWritable.
void writeFile(const QString& path, const std::function<void(QIODevice&)>& write);

/// Replaces `target` by a copy of the closed database `source` as writeFile() does, and leaves no journal of
/// the earlier file to be played back into the new one.
void copyDatabaseFile(const QString& source, const QString& target);

/// Whether the write to `file` that has just failed found no room on the disk. A write that the disk takes
/// only in part tells of no error of its own.
bool lacksRoom(const QFileDevice& file);

/// Removes a closed database and its journal, if they are there.
void removeDatabaseFile(const QString& path);

/// Makes an empty file at `path` unless there is a file, which is left as it is. Throws Error::NotWritable.
void createFile(const QString& path);

/// Empties the closed database at `path` and removes its journal, so that SQLite takes it for a new database
/// while the file itself stays. Throws Error::NotWritable.
void emptyDatabaseFile(const QString& path);
