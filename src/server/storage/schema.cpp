/*
 * Creates the server's tables, indexes and views where they are missing, in the SQL of either
 * dialect. The upgrade reads the highest version on record, refuses one above its own, and
 * otherwise runs all the creation steps and records the new version last. There is no separate
 * path for each old version: the same steps serve an empty database, an older one and one left
 * half done, so each must leave finished work alone. The column lists at the end feed these steps,
 * and a column's name decides its type.
 */
#include "server/storage/schema.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/statement.h"

namespace server {
namespace {

// Raise this with any change to the definitions below. A database that already records this
// version is left as it is.
constexpr int schemaVersion = 2;

// The first match wins, and the rules hold for players and reports alike: bestFinishedAccuracy
// starts as '0' in both `players` and `finishers`, while giftGold starts empty.
std::string_view columnType(std::string_view name) {
    if (name == "adsShown") return "BIGINT NOT NULL DEFAULT 0";
    // The game sends its best accuracy only when it can read a lower number here.
    if (name.starts_with("bestFinished")) return "MEDIUMTEXT NOT NULL DEFAULT '0'";
    if (name.starts_with("gift")) return "MEDIUMTEXT NOT NULL DEFAULT ''";
    // MariaDB indexes a whole column only when its length is bounded. At four bytes a character,
    // 190 make at most 760 bytes. The number repeats maxKeyLength, so change both together.
    return isKeyColumn(name) ? "VARCHAR(190)" : "MEDIUMTEXT";
}

// Gives, for example, "deviceID VARCHAR(190), lives MEDIUMTEXT". The names enter the SQL unquoted,
// so they must be plain identifiers.
std::string definitions(const auto& columns) {
    std::vector<std::string> each;
    for (const auto& name : columns) each.push_back(fmt::format("{} {}", name, columnType(name)));
    return fmt::to_string(fmt::join(each, ", "));
}

void createTable(Connection& connection, std::string_view name, std::string_view columns,
                 std::string_view sqliteOptions = "") {
    // MariaDB's usual collations would let "abc" find the row of "ABC" or "abc ".
    const std::string_view options = connection.dialect() == Dialect::sqlite
                                         ? sqliteOptions
                                         : "ENGINE InnoDB CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin";
    // A table that exists keeps the columns it has. A column added to a definition later needs a
    // step of its own for older databases, as addMailboxHash() is for `mailboxHash`.
    connection.run(fmt::format("CREATE TABLE IF NOT EXISTS {} ({}) {}", name, columns, options));
}

// The index on iOSplayerID of `players` is called players_by_iOSplayerID. SQLite keeps index names
// unique across the whole database, so the table's name has to be part of them.
void createIndex(Connection& connection, std::string_view table, std::string_view column) {
    connection.run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_by_{1} ON {0} ({1})", table, column));
}

void createPlayers(Connection& connection) {
    // Only under this type name does SQLite store the rows by their id.
    const std::string_view idType = connection.dialect() == Dialect::sqlite ? "INTEGER" : "BIGINT";
    // Skips the first column, which must therefore be `id`: it gets its own type and key below,
    // and would otherwise be defined twice.
    const std::vector<std::string> afterId(playerColumns().begin() + 1, playerColumns().end());
    // `validatedEmail` is written out here because playerColumns() lists only what the game may
    // see. UNIQUE brings its own index for deviceID, and lets any number of rows hold NULL there.
    createTable(connection, "players",
                fmt::format("id {} PRIMARY KEY, validatedEmail MEDIUMTEXT, {}, UNIQUE (deviceID)", idType,
                            definitions(afterId)));
    createIndex(connection, "players", "iOSplayerID");
}

void createReports(Connection& connection) {
    // SQLite numbers new rows of an INTEGER PRIMARY KEY by itself; MariaDB has to be told.
    const std::string_view key =
        connection.dialect() == Dialect::sqlite ? "INTEGER PRIMARY KEY" : "BIGINT PRIMARY KEY AUTO_INCREMENT";
    for (const ReportTable& table : reportTables()) {
        createTable(connection, table.name, fmt::format("id {}, {}", key, definitions(table.columns)));
        createIndex(connection, table.name, "deviceID");
        // An index on a column that the table lacks would be an error.
        if (table.hasServerId()) createIndex(connection, table.name, "DB_id");
    }
}

// server/rankings.h explains the sort key. The ranking tables are views of the standings, because a stored
// rank would have to be rewritten for everyone whom a player overtakes.
void createRankings(Connection& connection) {
    // MariaDB in strict mode refuses a text longer than maxShownLength, while SQLite ignores the
    // length, so whoever writes here must shorten it first. WITHOUT ROWID stores the rows in the
    // order of sortKey, as InnoDB does with any primary key, so that one module's rows lie
    // together.
    createTable(connection, "standings",
                fmt::format("sortKey VARCHAR(40) PRIMARY KEY, id BIGINT NOT NULL, level {0}, accuracy {0}, "
                            "nickName {0}, cityAndState {0}, facebook_ID {0}, iOSplayerName {0}, score {0}",
                            fmt::format("VARCHAR({})", maxShownLength)),
                "WITHOUT ROWID");
    createIndex(connection, "standings", "id");
    for (int module = 1; module <= protocol::moduleCount; ++module) {
        // A sort key begins with its module: the view of module 2 takes the keys from '2' up to,
        // but not including, '3'. These are comparisons of text, so they hold for modules of one
        // digit; the range from '9' to '10' would be empty.
        connection.run(
            fmt::format("CREATE VIEW IF NOT EXISTS {} AS SELECT id, ROW_NUMBER() OVER (ORDER BY sortKey) AS "
                        "`rank` FROM standings WHERE sortKey >= '{}' AND sortKey < '{}'",
                        protocol::rankingTable(module), module, module + 1));
    }
}

// Version 1 had no `mailboxHash`. Several servers may add it at once: SQLite's transaction keeps them apart.
void addMailboxHash(Connection& connection) {
    if (connection.dialect() == Dialect::mariadb) {
        connection.run("ALTER TABLE validation_mails ADD COLUMN IF NOT EXISTS mailboxHash VARCHAR(64)");
        return;
    }
    // SQLite has no IF NOT EXISTS for a column and refuses to add one twice, so it is looked up
    // first. In a table just created the count is already 1.
    const std::string count =
        connection
            .run("SELECT COUNT(*) FROM pragma_table_info('validation_mails') WHERE name = 'mailboxHash'")
            .rows.at(0)
            .at(0)
            .value_or("0");
    if (count == "0") connection.run("ALTER TABLE validation_mails ADD COLUMN mailboxHash VARCHAR(64)");
}

void createValidationMails(Connection& connection) {
    createTable(connection, "validation_mails",
                "tokenHash VARCHAR(64) PRIMARY KEY, playerId BIGINT, addressHash VARCHAR(64) NOT NULL, "
                "sentAt BIGINT NOT NULL, used INTEGER NOT NULL DEFAULT 0, mailboxHash VARCHAR(64)");
    // Has to stand between the two: a table from version 1 passes through createTable() without
    // the column, and the index on it below would then fail.
    addMailboxHash(connection);
    for (const char* column : {"playerId", "addressHash", "sentAt", "mailboxHash"}) {
        createIndex(connection, "validation_mails", column);
    }
}

// The rows that each address has made lately, by the hash of the address.
void createPlayerCreations(Connection& connection) {
    createTable(connection, "player_creations",
                "addressHash VARCHAR(64) NOT NULL, createdAt BIGINT NOT NULL");
    for (const char* column : {"addressHash", "createdAt"})
        createIndex(connection, "player_creations", column);
}

int storedVersion(Connection& connection) {
    createTable(connection, "schema_versions", "version INTEGER PRIMARY KEY");
    // MAX over an empty table gives one row holding NULL. That becomes 0, so a new database counts
    // as older than version 1.
    return std::stoi(
        connection.run("SELECT MAX(version) FROM schema_versions").rows.at(0).at(0).value_or("0"));
}

}  // namespace

// Decides which columns get the bounded type. A name added here changes only tables that are
// created afterwards.
bool isKeyColumn(std::string_view name) {
    return name == "deviceID" || name == "iOSplayerID" || name == "DB_id";
}

bool ReportTable::hasServerId() const { return std::ranges::find(columns, "DB_id") != columns.end(); }

// clang-format off
const std::vector<ReportTable>& reportTables() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<ReportTable> tables = {
        {"lives_for_gold", {"deviceID", "lives", "gold", "dateTraded"}},
        {"sessions",
         {"deviceID", "serverDateOfSession", "serverTimeOfSession", "gameVersion", "devicePlatform",
          "iOSplayerID"}},
        {"finishers",
         {"deviceID", "dateFinished", "auth_type", "friendsInvited", "firstName", "lastName", "nickName",
          "email", "devicePlatform", "deviceDetails", "cityAndState", "deviceCountry", "IPcountry",
          "deviceLanguage", "deviceManufacturer", "deviceModel", "deviceArchitecture", "gameVersion", "score",
          "level", "lives", "goldCoins", "coinsEarned", "accuracy", "bestFinishedAccuracy"}},
        {"bot_suspects",
         {"DB_id", "deviceID", "IDFA", "serverDateOfSession", "serverTimeOfSession", "gameVersion",
          "devicePlatform", "iOSplayerID", "botCount", "botScreen", "appsflyer"}},
        {"attribution",
         {"DB_id", "deviceID", "IDFA", "serverDateOfSession", "serverTimeOfSession", "gameVersion",
          "devicePlatform", "iOSplayerID", "appsflyer"}},
    };
    return tables;
}

// What a ranking shows comes first and the long texts last, since a row is read only as far as needed.
const std::vector<std::string>& playerColumns() {
    // The order in which a new table gets its columns. A table that exists is not rearranged.
    static const std::vector<std::string> columns = {
        "id", "deviceID", "firstName", "lastName", "nickName", "cityAndState", "facebook_ID", "iOSplayerName",
        "iOSplayerID", "score",
        "email", "auth_type", "emailValidationCode", "numberOfAdditionalValidationSends", "dateRegistered",
        "fbLoginAttempts",
        "lives", "level", "levels", "accuracy", "goldCoins", "coinsEarned", "friendsInvited",
        "questionsAnswered", "answeredRight", "currentModuleNumber", "bestFinishedAccuracy",
        "bestFinishedScore", "categoryIndex1", "categoryIndex2", "categoryIndex3", "categoryIndex4",
        "categoryIndex5", "certsEarned", "dateCert1Earned", "dateCert2Earned", "dateCert3Earned",
        "dateCert4Earned", "dateCert5Earned", "dateCert6Earned",
        "gameName", "gameVersion", "businessModel", "store", "dateFirstPlayed", "dateLastPlayed",
        "timeLastPlayed", "localTimeLastPlayed",
        "devicePlatform", "deviceDetails", "deviceArchitecture", "deviceCountry", "deviceLanguage",
        "deviceManufacturer", "deviceModel", "IDFA", "notificationsToken",
        "ipAddress", "ipCountry", "longitude", "latitude",
        "page", "rating", "share", "clickedKnowGod", "clickedJFP", "clickedBMR", "clickedAd", "adsShown",
        "rewardVideoCounter", "botCount", "botScreen", "botSuspect",
        "giftMessage", "giftGold", "giftLives", "giftUnlocked", "giftURL",
        "appsflyer", "gValuesEarnedOrPurchased", "gValues",
    };
    return columns;
}
// clang-format on

void upgradeSchema(Connection& connection) {
    // Read before the transaction, so two servers may both find the old version and both go on.
    // The later one then repeats steps whose work is already there.
    const int version = storedVersion(connection);
    if (version > schemaVersion) {
        throw DatabaseError(fmt::format("the database has version {}, and this program knows only {}",
                                        version, schemaVersion));
    }
    if (version == schemaVersion) return;

    // One wait for the disk in place of one for each table. MariaDB commits each definition regardless.
    connection.begin();
    createPlayers(connection);
    createReports(connection);
    createRankings(connection);
    createValidationMails(connection);
    createPlayerCreations(connection);
    // Comes last, so that an upgrade broken off earlier leaves the old version on record and is
    // done again in full. REPLACE lets a second server record the same version without a duplicate
    // key. Rows of earlier versions stay, which is why storedVersion() asks for the highest.
    connection.run("REPLACE INTO schema_versions VALUES (?)", {schemaVersion});
    connection.commit();
}

}  // namespace server
