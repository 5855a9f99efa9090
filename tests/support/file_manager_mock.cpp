/*
 * Writes a dbusmock template into the private bus's folder, starts the mock from it and reads the
 * recorded calls back from a log file. The order of the class's members matters: log_ takes its
 * path from bus_, so bus_ must be declared first.
 */
#include "support/file_manager_mock.h"

namespace pennant::test {
namespace {

// dbusmock has no file manager of its own: this template is one.
constexpr const char* kTemplate = R"(BUS_NAME = 'org.freedesktop.FileManager1'
MAIN_OBJ = '/org/freedesktop/FileManager1'
MAIN_IFACE = 'org.freedesktop.FileManager1'
SYSTEM_BUS = False

def load(mock, parameters):
    mock.AddMethods(MAIN_IFACE, [
        ('ShowFolders', 'ass', '', ''),
        ('ShowItems', 'ass', '', ''),
        ('ShowItemProperties', 'ass', '', ''),
    ])
)";

}  // namespace

FileManagerMock::FileManagerMock()
    : log_(bus_.folder() / "file-manager.log"),
      connectionName_(QStringLiteral("pennant-file-manager-%1").arg(qintptr(this))) {
    const std::string source = bus_.folder() / "file_manager1.py";
    WriteWholeFile(source, kTemplate);
    bus_.startMock({"--template", source, "--logfile", log_}, "org.freedesktop.FileManager1");
}

// Qt keeps connections by name. The name holds this object's address, so two mocks alive at once
// do not share a connection.
FileManagerMock::~FileManagerMock() { QDBusConnection::disconnectFromBus(connectionName_); }

QDBusConnection FileManagerMock::connection() const {
    return QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), connectionName_);
}

std::vector<std::string> FileManagerMock::propertiesCalls() const { return LoggedCalls(log_, "ShowItemProperties"); }

}  // namespace pennant::test
