// A file manager for tests: python3-dbusmock serving
// org.freedesktop.FileManager1 on a private bus, never the user's session.
// The mock records the calls it gets.
#pragma once

#include <QDBusConnection>
#include <string>
#include <vector>

#include "support/private_bus.h"

namespace pennant::test {

class FileManagerMock {
  public:
    FileManagerMock();
    ~FileManagerMock();

    // Empty when the mock runs; otherwise why it does not.
    const std::string& unavailable() const { return bus_.unavailable(); }
    // A connection of this process to the private bus.
    QDBusConnection connection() const;

    // The arguments of each ShowItemProperties call, as the mock logged them.
    std::vector<std::string> propertiesCalls() const;

  private:
    PrivateBus bus_;
    std::string log_;
    QString connectionName_;
};

}  // namespace pennant::test
