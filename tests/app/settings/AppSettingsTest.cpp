/*
 * Settles pacing, font folder, port devices and table folder from an ini file, environment
 * variables and a command line option, and checks which of them wins. Each case writes its own
 * kivmeter.ini to a temporary folder and hands over an environment built by the test, so the
 * variables of the process running the tests are not what AppSettings is given. Values that cannot
 * be used must end in a KivError that begins with their source. The last test asks UserFiles for
 * its paths directly and compares them with what RunConfig offers.
 */
#include "app/settings/AppSettings.h"
#include "app/settings/UserFiles.h"
#include "common/KivError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// The temporary folder goes with this object, so the ini file lasts as long as it does. In
// Settings("").settings().pacing() the temporary lives to the end of the full expression, which is
// long enough for the file to be read.
struct Settings {
    explicit Settings(const QByteArray& ini,
                      const QList<std::pair<QString, QString>>& variables = {}) {
        QFile file(dir.filePath("kivmeter.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(ini);
        file.close();
        for (const auto& [name, value] : variables) {
            environment.insert(name, value);
        }
    }
    AppSettings settings() const { return AppSettings(dir.filePath("kivmeter.ini"), environment); }

    QTemporaryDir dir;
    QProcessEnvironment environment;
};

} // namespace

TEST(AppSettings, PacingComesFromTheFileAndTheEnvironmentOverTheFile) {
    // An empty file leaves the defaults: fixed pace, 800 ms, no least gap.
    EXPECT_EQ(Settings("").settings().pacing(), (FramePacing{Pace::Fixed, 800, 0}));
    EXPECT_EQ(Settings("frameWaitMs=250\npace=reply\nminGapMs=20\nretries=3\n").settings().pacing(),
              (FramePacing{Pace::Reply, 250, 20, 3}));
    // 40 from the variable beats 250 from the file, while the pace, named by neither, stays Fixed.
    EXPECT_EQ(Settings("frameWaitMs=250\n", {{"KIVMETER_FRAME_WAIT_MS", "40"}}).settings().pacing(),
              (FramePacing{Pace::Fixed, 40, 0}));
}

TEST(AppSettings, AValueOutOfItsRangeIsRefusedNamingItsSource) {
    const struct {
        QByteArray ini;
        // Null stands for a variable that is not set; "" is a variable set to nothing, which must
        // be refused like any other bad value.
        QString variable;
        QString source;
    } cases[] = {
        {"frameWaitMs=0\n", {}, "frameWaitMs in "},
        {"frameWaitMs=60001\n", {}, "frameWaitMs in "},
        {"frameWaitMs=fast\n", {}, "frameWaitMs in "},
        {"", "0", "KIVMETER_FRAME_WAIT_MS"},
        {"", "12ms", "KIVMETER_FRAME_WAIT_MS"},
        {"", "", "KIVMETER_FRAME_WAIT_MS"},
        {"pace=quick\n", {}, "pace in "},
        {"minGapMs=-1\n", {}, "minGapMs in "},
        {"retries=11\n", {}, "retries in "},
        {"retries=-1\n", {}, "retries in "},
    };
    for (const auto& c : cases) {
        Settings s(c.ini, c.variable.isNull()
                              ? QList<std::pair<QString, QString>>{}
                              : QList<std::pair<QString, QString>>{
                                    {QStringLiteral("KIVMETER_FRAME_WAIT_MS"), c.variable}});
        try {
            s.settings().pacing();
            // Reached only when pacing() did not throw; the failure is recorded and the loop goes
            // on to the next case.
            ADD_FAILURE() << "accepted: " << c.ini.constData() << c.variable.toStdString();
        } catch (const KivError& e) {
            EXPECT_TRUE(e.message().startsWith(c.source)) << e.message().toStdString();
        }
    }
}

TEST(AppSettings, FontsAndPortsFollowTheOptionThenTheEnvironment) {
    Settings s("", {{"KIVMETER_FONT_DIR", "/from/env"}, {"KIVMETER_PORT_COM2", "/dev/ttyUSB7"}});
    EXPECT_EQ(s.settings().fontFolder(QStringLiteral("/from/option")), "/from/option");
    EXPECT_EQ(s.settings().fontFolder(), "/from/env");
    const RunConfig config = s.settings().runConfig({}, QStringLiteral("/tables"));
    EXPECT_EQ(config.portMap().device(TComPortNumber::pnCOM2), "/dev/ttyUSB7");
    EXPECT_EQ(config.databaseFolder, "/tables");
}

TEST(AppSettings, TheUsersFilesLiveInTheProgramsOwnFolders) {
    // Only the end of each path is compared, since what precedes it depends on the account and the
    // platform.
    EXPECT_TRUE(UserFiles::settingsFile().endsWith(QStringLiteral("/kivmeter/kivmeter.ini")));
    EXPECT_TRUE(UserFiles::portsFile().endsWith(QStringLiteral("/kivmeter/ports.ini")));
    EXPECT_TRUE(UserFiles::databaseFolder().endsWith(QStringLiteral("/kivmeter")));
    EXPECT_EQ(UserFiles::fontFolders().value(0), UserFiles::userFontFolder());
    // A new user's table folder is the one the prompt offers.
    const RunConfig config = Settings("").settings().runConfig();
    EXPECT_EQ(config.defaultDatabaseFolder, UserFiles::databaseFolder());
    // No folder was given, so only the default to offer is filled in.
    EXPECT_TRUE(config.databaseFolder.isEmpty());
}
