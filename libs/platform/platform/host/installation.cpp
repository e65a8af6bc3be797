/*
 * Works out the folders of this copy of the app and the device that it claims to be. open() takes
 * the program's folder from the QCoreApplication, which must exist by then, and the data folder
 * from the options or the standard locations. It then fills in the device id, which is read from
 * the data folder or made there.
 */
#include "platform/host/installation.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUuid>

namespace platform {
namespace {

std::string standardLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

std::string deviceIdIn(const std::string& dataDirectory)
{
    // The data directory itself serves as the documents root here, while the app's own documents
    // root lies one level deeper. An empty id file counts as a missing one and is overwritten.
    DiskFiles files{{.documents = dataDirectory}};
    const FileName file{"device-id", Directory::documents};
    if (const auto id = files.read(file); id && !id->empty())
        return *id;

    const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Going on without a stored id would give the phone a new one at each launch, and the keychain
    // entries named after the old id would not be found again.
    if (!files.write(file, id))
        throw std::runtime_error("cannot write to the data directory " + dataDirectory);
    return id;
}

} // namespace

Installation Installation::open(const HostOptions& options)
{
    const std::string programs = QCoreApplication::applicationDirPath().toStdString();
    // A relative directory is resolved once, against the current folder: data, given in /home/me,
    // leads to /home/me/data/documents and /home/me/data/temporary.
    const std::string data = options.dataDirectory
                                 ? QDir{QString::fromStdString(*options.dataDirectory)}.absolutePath().toStdString()
                                 : standardLocation(QStandardPaths::AppDataLocation);
    const std::string cache = options.dataDirectory ? data : standardLocation(QStandardPaths::CacheLocation);

    SystemInfo info = describeDevice(options.device, options.environment);
    info.deviceId = deviceIdIn(data);
    if (info.platform == OperatingSystem::ios)
        info.vendorDeviceId = info.deviceId;

    return {.roots = {programs + "/resources", data + "/documents", cache + "/temporary"},
            .info = std::move(info),
            .webProgram = programs + "/fuvo-web"};
}

} // namespace platform
