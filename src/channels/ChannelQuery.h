#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace kiv {

class SqliteConnection;

// A query object as the statements of the channel table use it: statement
// lines, parameters set by name, then opened or executed. An opened result is
// read whole and the statement finished at once, so that no read transaction
// stays open between runs (one would hold back our own updates and lock out
// every other writer).
class ChannelQuery {
public:
    ChannelQuery() = default;

    void close();
    void clearSql();
    void addSql(const QString& line);
    void setInteger(const QByteArray& name, qint64 value);
    void setBytes(const QByteArray& name, const QByteArray& value);

    // A select: the rows of its result replace the last ones. doing names the
    // work in an error text.
    void open(SqliteConnection& connection, const QString& doing);
    // A statement without result, inside a transaction of its own; first
    // and then, when given, run inside the same transaction before and after
    // the statement.
    void execSql(SqliteConnection& connection, const QString& doing,
                 const std::function<void()>& first = {}, const std::function<void()>& then = {});

    QString sql() const { return lines_.join(u'\n'); }
    bool active() const { return active_; }
    int recordCount() const { return static_cast<int>(rows_.size()); }
    // The named column of the current (first) row; DatabaseError when there is none.
    QByteArray field(const QByteArray& column) const;

private:
    struct Parameter {
        QByteArray name;
        std::variant<qint64, QByteArray> value;
    };

    QString doing_;
    QStringList lines_;
    QList<Parameter> parameters_;
    QList<QByteArray> columns_;
    QList<QList<QByteArray>> rows_;
    bool active_ = false;
};

} // namespace kiv
