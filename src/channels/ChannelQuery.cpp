/*
 * Collects the lines and parameters of a statement, runs it, and for a select keeps the whole
 * result in memory. The statement and its result are cleared separately: close drops the rows and
 * leaves the SQL ready to run again, while clearSql drops the SQL with its parameters and leaves
 * the rows. Call clearSql before building another statement, since lines and parameters only add
 * up.
 */
#include "ChannelQuery.h"

#include "DatabaseError.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "SqliteTransaction.h"

#include <QCoreApplication>

namespace kiv {

void ChannelQuery::close() {
    active_ = false;
    columns_.clear();
    rows_.clear();
}

void ChannelQuery::clearSql() {
    lines_.clear();
    parameters_.clear();
}

void ChannelQuery::addSql(const QString& line) {
    lines_ << line;
}

// The name comes without its colon, which bindAll adds. Setting a name again adds a second entry
// and does not replace the first.
void ChannelQuery::setInteger(const QByteArray& name, qint64 value) {
    parameters_.append({name, value});
}

void ChannelQuery::setBytes(const QByteArray& name, const QByteArray& value) {
    parameters_.append({name, value});
}

namespace {

// The list type is left to auto because Parameter is private to ChannelQuery and cannot be named
// here.
void bindAll(SqliteStatement& statement, const auto& parameters) {
    for (const auto& p : parameters) {
        const QByteArray name = ':' + p.name;
        if (const auto* number = std::get_if<qint64>(&p.value)) {
            statement.bindInteger(name, *number);
        } else {
            statement.bindBytes(name, std::get<QByteArray>(p.value));
        }
    }
}

} // namespace

void ChannelQuery::open(SqliteConnection& connection, const QString& doing) {
    close();
    doing_ = doing;
    SqliteStatement statement(connection, sql(), doing_);
    bindAll(statement, parameters_);
    // Rows gather in a local list, so a step that throws halfway leaves the query closed and
    // empty, not holding part of a result.
    QList<QList<QByteArray>> rows;
    while (statement.step()) {
        QList<QByteArray> row;
        for (int c = 0; c < statement.columnCount(); ++c) {
            row << statement.bytes(c);
        }
        rows << row;
    }
    // Lower-cased here and in field, so column names match in any case. They are read even when no
    // row came back.
    for (int c = 0; c < statement.columnCount(); ++c) {
        columns_ << statement.columnName(c).toLower();
    }
    rows_ = std::move(rows);
    active_ = true;
}

void ChannelQuery::execSql(SqliteConnection& connection, const QString& doing,
                           const std::function<void()>& first, const std::function<void()>& then) {
    close();
    doing_ = doing;
    // The update is all or nothing.
    SqliteTransaction transaction(connection, doing_);
    if (first) {
        first();
    }
    {
        // The block destroys the statement before then runs and the transaction commits. An
        // exception from first, the statement or then skips the commit.
        SqliteStatement statement(connection, sql(), doing_);
        bindAll(statement, parameters_);
        while (statement.step()) {
        }
    }
    if (then) {
        then();
    }
    transaction.commit();
}

// A closed query, an empty result and an unknown column raise the same error, which carries the
// work named in the last open or execSql.
QByteArray ChannelQuery::field(const QByteArray& column) const {
    const qsizetype index = columns_.indexOf(column.toLower());
    if (!active_ || rows_.isEmpty() || index < 0) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelQuery", "%1 failed: the result has no row")
                .arg(doing_));
    }
    return rows_.first().at(index);
}

} // namespace kiv
