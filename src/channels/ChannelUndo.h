#pragma once

#include "ChannelChange.h"

#include <QList>
#include <QString>
#include <optional>

namespace kiv {

class SqliteConnection;

// The last import or delete of the table window, kept so that it can be
// taken back: the rows it replaced, every column as stored, and the rows it
// added, in tables of kivmeter's own beside Kiv_ChanDisplay in the same file,
// written in the change's own transaction. Kiv_ChanDisplay stays as other
// tools read it, and nothing else in the file is touched. Any other change of
// the window forgets it. Raises DatabaseError.
class ChannelUndo {
public:
    ChannelUndo(SqliteConnection& db, QString doing);

    // Within the change's transaction, before it is written: keeps the rows
    // an import or a delete replaces, or forgets what was kept.
    void before(const ChannelChange& change);
    // Within it, once written: the rows the change added.
    void after(const ChannelChange& change, const QList<qint64>& added);

    // What taking back would undo, in the operator's words; nothing when
    // there is nothing to take back.
    std::optional<QString> last();
    // Takes the last import or delete back, in one transaction: the rows it
    // added go, those it replaced come back as they were stored.
    void takeBack();

private:
    bool kept();
    void forget();

    SqliteConnection& db_;
    QString doing_;
};

} // namespace kiv
