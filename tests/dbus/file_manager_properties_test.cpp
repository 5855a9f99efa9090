// An object's settings as the file manager's properties window, asked for
// over D-Bus from a mock FileManager1 on a private bus: never the session's.
#include "pm/dbus/file_manager_properties.h"

#include <gtest/gtest.h>

#include "pm/posix/posix_object_service.h"
#include "support/file_manager_mock.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

TEST(FileManagerProperties, AsksTheFileManagerForTheObjectsPropertiesByUri) {
    FileManagerMock fileManager;
    PENNANT_REQUIRE_SERVICE(fileManager.unavailable().empty(), fileManager.unavailable());
    TempFolder folder;
    const std::string file = folder / "two words.txt";
    WriteWholeFile(file, "");
    pm::dbus::FileManagerProperties properties(fileManager.connection());
    pm::posix::ProgramStarter starter;
    pm::posix::PosixObjectService objects{starter};
    objects.showProperties = [&](const std::string& path) { return properties.show(path); };

    EXPECT_TRUE(objects.setObjectData(objects.queryObject(file), "OPEN=SETTINGS"));

    const std::vector<std::string> calls = fileManager.propertiesCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("file://" + folder.path() + "/two%20words.txt"), std::string::npos) << calls[0];
}

TEST(FileManagerProperties, FailsWhenNoFileManagerAnswers) {
    TempFolder folder;
    // A bus address where nothing listens.
    const QString name = QStringLiteral("pennant-no-bus");
    pm::dbus::FileManagerProperties properties(
        QDBusConnection::connectToBus(QString::fromStdString("unix:path=" + (folder / "nothing")), name));
    EXPECT_FALSE(properties.show("/tmp"));
    QDBusConnection::disconnectFromBus(name);

    // And an object service that has nothing to show it with.
    pm::posix::ProgramStarter starter;
    pm::posix::PosixObjectService objects{starter};
    EXPECT_FALSE(objects.setObjectData(objects.queryObject("/tmp"), "OPEN=SETTINGS"));
}

}  // namespace
}  // namespace pennant::test
