#pragma once

#include "support/ReplyPace.h"
#include "support/SimulatedMeter.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace kiv::test {

struct Result {
    int status = -1;
    QString out;
    QString err;
    // As written, for a locale whose encoding is not UTF-8.
    QByteArray outBytes;
    QByteArray errBytes;
};

// kivmeter as a user runs it, with the simulated meter served meanwhile by
// this process's event loop.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override;

    void makeTable(const QByteArray& csv) { makeTableIn(db(), csv); }
    void makeTableIn(const QString& folder, const QByteArray& csv);
    // Changes a table as another tool might.
    static void alterTable(const QString& folder, const char* sql);

    QString db() const { return work.filePath("db"); }
    // The bytes as a file of the work folder; its path.
    QString workFile(const QByteArray& bytes, const char* name);

    // Raw bytes as the value of an option, e.g. {"name", "\xA1\xA0"}, or as
    // an argument of its own when the option is empty.
    using RawOption = std::pair<QString, QByteArray>;

    // Starts kivmeter with the arguments, then the raw options (through a
    // shell: QProcess passes arguments as UTF-8), with more in its
    // environment; its standard output goes to output when given, and the
    // shell runs first before it (say, "ulimit -f 0").
    void start(QProcess& process, const QStringList& arguments,
               const QProcessEnvironment& more = {}, const QList<RawOption>& raw = {},
               const QString& output = {}, const QString& first = {});
    static Result finish(QProcess& process);
    Result run(const QStringList& arguments, const QProcessEnvironment& more = {},
               const QList<RawOption>& raw = {}, const QString& output = {},
               const QString& first = {});

    // A meter that answers is waited for as long as it takes, so that no
    // scheduling delay of either process turns an answer into none.
    static QStringList answeredPace() { return test::answeredPaceOptions(); }
    // A meter that stays silent gives the same verdict after any wait.
    static QStringList silentPace() { return {"--pace", "fixed", "--frame-wait-ms", "5"}; }

    QStringList sendTo(const test::SimulatedMeter& meter, const QStringList& more);
    static QList<int> addresses(const test::SimulatedMeter& meter);
    // The stored name or unit of the channel, as table export gives it.
    QByteArray stored(const char* column, int td);

    QTemporaryDir work;
    QTemporaryDir fonts;
};

} // namespace kiv::test
