/*
 * Stores preferences as rows of one SQLite table and recovers when the database cannot be read or
 * written. `Load` tries several ways to open the file and keeps the connection only if the first
 * one worked; `Write` opens its own when there is none. The helpers pass SQLite's result codes up,
 * and `IsDamage` picks out those for which the file itself is to blame. `Sync` is separate from
 * `Write`, so that committing need not wait for the disk.
 */
#include "platform/preference_file.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <utility>

#include "platform/files.h"
#include "platform/http.h"

namespace dozen::platform {
namespace {

// The `value` column has no declared type, so SQLite keeps each value as it was bound, and
// `ValueColumn` can tell integers, floats and text apart again.
constexpr char kSetUp[] =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

struct Finaliser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finaliser>;

/// Null when that failed.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return Statement(statement);
}

int Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

/// A plain error means that the table is not ours.
bool IsDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length comes from SQLite, so text with a zero byte inside is kept whole. It is asked for
  // after the text, because fetching the text may convert the column.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ValueColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite's form of it.
    default: return TextColumn(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  // `SQLITE_STATIC` makes SQLite keep the pointer without copying, so the string must stay alive
  // and unchanged until the statement has been stepped.
  sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::PreferenceFile(const std::string& dataDir)
    : dataDir_(dataDir), path_(dataDir + "/preferences.db") {}

PreferenceFile::Values PreferenceFile::Load() {
  if (!FileExists(path_)) return {};

  // The usual way needs room for an index file; the second needs none; the last writes nothing at all.
  const std::pair<const char*, const char*> ways[] = {
      {"mode=rw", kSetUp}, {"mode=rw", "PRAGMA locking_mode = EXCLUSIVE"}, {"immutable=1", ""}};
  // Damage ends the attempts at once, while other failures go on to the next way. If none works,
  // the file is moved aside too.
  for (const auto& [options, setUp] : ways) {
    Values values;
    int result = Connect(options, setUp);
    if (result == SQLITE_OK) result = ReadAll(values);
    // Compares addresses, not text, so it holds for the first way alone. A connection from the
    // other ways is closed even after a good read, and the next `Write` opens one with the full
    // set-up.
    if (result != SQLITE_OK || setUp != kSetUp) database_.reset();
    if (result == SQLITE_OK) return values;
    if (IsDamage(result)) break;
  }
  MoveAside();
  return {};
}

bool PreferenceFile::Write(const Values& values, const Keys& changed) {
  int result = SQLITE_OK;
  if (!database_) {
    MakeFolders(dataDir_);
    result = Connect("mode=rwc", kSetUp);
  }
  if (result == SQLITE_OK) {
    Keys keys = changed;
    // The database that held the unchanged keys is gone. If `a`, `b` and `c` were stored and only
    // `b` changed, a new file needs all three.
    if (rewriteAll_) {
      for (const auto& entry : values) keys.insert(entry.first);
    }
    result = WriteKeys(values, keys);
  }
  if (result == SQLITE_OK) {
    rewriteAll_ = false;
    unsynced_ = true;
    return true;
  }

  failure_ = sqlite3_errstr(result);
  database_.reset();  // Rolls back, too.
  // The connection is already closed here, so the file can be moved. While a full rewrite is
  // pending, the file is left in place.
  if (IsDamage(result) && !rewriteAll_) MoveAside();
  if (!FileExists(path_)) rewriteAll_ = true;
  return false;
}

void PreferenceFile::Sync() {
  // In this journal mode commits go to the log, and `synchronous = NORMAL` does not flush it at
  // each commit. Without a new write there is nothing to wait for.
  if (std::exchange(unsynced_, false)) SyncToDisk(path_ + "-wal");
}

int PreferenceFile::Connect(const std::string& options, const char* setUp) {
  // Encoded so that a `?`, `#` or `%` in the folder's name is not read as part of the URI's
  // syntax. The `mode` option overrides the create flag below: `rw` makes no new file.
  const std::string address = "file:" + UrlEncode(path_) + "?" + options;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(address.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // SQLite usually gives a handle even when opening fails, so it is taken over before the result
  // is looked at, to be closed later.
  database_.reset(opened);
  if (result != SQLITE_OK) return result;
  // Until the database is known to be sound, closing it must leave it and its log as they are.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return Execute(opened, setUp);
}

int PreferenceFile::ReadAll(Values& values) {
  const Statement rows = Prepare(database_.get(), "SELECT key, value FROM preferences");
  if (!rows) return sqlite3_errcode(database_.get());
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
    values[TextColumn(rows.get(), 0)] = ValueColumn(rows.get(), 1);
  if (result != SQLITE_DONE) return result;
  // Every row was readable, so closing may again merge the log into the database.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return SQLITE_OK;
}

int PreferenceFile::WriteKeys(const Values& values, const Keys& keys) {
  sqlite3* database = database_.get();
  const Statement put = Prepare(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  if (!put) return sqlite3_errcode(database);
  const Statement erase = Prepare(database, "DELETE FROM preferences WHERE key = ?");
  if (!erase) return sqlite3_errcode(database);

  // Takes the write lock now, so that a database locked elsewhere fails before anything is
  // changed.
  if (const int result = Execute(database, "BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    sqlite3_stmt* statement = entry == values.end() ? erase.get() : put.get();
    Bind(statement, 1, key);
    if (entry != values.end())
      std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
    // Leaves the transaction open. Both statements are finalised on return, which lets `Write`
    // close the connection and thereby roll back.
    if (const int result = sqlite3_step(statement); result != SQLITE_DONE) return result;
    sqlite3_reset(statement);
  }
  const int result = Execute(database, "COMMIT");
  if (result == SQLITE_OK) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return result;
}

void PreferenceFile::MoveAside() {
  platform::MoveAside(path_);
  // The log belongs to a database that could not be moved, so it stays beside it.
  if (FileExists(path_)) return;
  // A log left behind would be played into the next database.
  const std::string log = path_ + "-wal";
  if (ReadFile(log) == "") {
    std::remove(log.c_str());
  } else {
    platform::MoveAside(log);
  }
  std::remove((path_ + "-shm").c_str());
}

}  // namespace dozen::platform
