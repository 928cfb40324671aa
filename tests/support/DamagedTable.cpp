/*
 * Builds a sound SQLite database through SQL, closes it, and only then spoils the raw bytes of the
 * file. The damage relies on the page layout that the inserts produced, so page size, number of
 * rows and row width must change together with the offsets.
 */
#include "DamagedTable.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace kiv::test {

void writeDamagedTable(const QString& folder, Damage damage) {
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Kiv_ChanDisplay.db");
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        // sqlite3_open usually hands out a handle even when it fails, and that handle must still
        // be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot make the table");
    }
    // The page size has to be set before the first table is written; the offsets below count in
    // pages of 4096 bytes.
    QByteArray sql = "PRAGMA page_size=4096; BEGIN; CREATE TABLE Kiv_ChanDisplay (td INTEGER, "
                     "nameaddr TEXT, unitaddr TEXT, puaddr TEXT, name BLOB, unit BLOB);";
    for (int td = 1; td <= 400; ++td) {
        sql += QStringLiteral("INSERT INTO Kiv_ChanDisplay VALUES (%1, '%2', '0140', '0180', "
                              "'AB', 'kg');")
                   .arg(td)
                   .arg(td, 4, 16, QLatin1Char('0'))
                   .toLatin1();
    }
    sql += "COMMIT;";
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        throw std::runtime_error("cannot fill the table");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        throw std::runtime_error("cannot open the table");
    }
    constexpr qint64 kPage = 4096;
    if (damage == Damage::CutShort) {
        file.resize(3 * kPage);
        return;
    }
    // Page 2 is the table's root, page 3 its first leaf; a leaf's header
    // gives where its cells start (bytes 5 and 6).
    QByteArray leaf = (file.seek(2 * kPage), file.read(kPage));
    const int cells =
        (static_cast<unsigned char>(leaf[5]) << 8) | static_cast<unsigned char>(leaf[6]);
    // 13 marks a table leaf, whose header takes 8 bytes. Zeroing starts at the first cell, so the
    // header and the cell pointers survive and SQLite still counts the rows.
    if (leaf[0] != 13 || cells <= 8 || cells >= kPage) {
        throw std::runtime_error("the table's first leaf is not where it was expected");
    }
    leaf.replace(cells, kPage - cells, QByteArray(kPage - cells, '\0'));
    file.seek(2 * kPage);
    file.write(leaf);
}

} // namespace kiv::test
