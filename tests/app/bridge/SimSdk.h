// Starts the SDK once for the whole test program on a simulated bus holding the all-models
// scenario; the SDK cannot be started again in one process once it has been stopped.
#pragma once

#include "core/sdk/UtilityToolSdkManager.h"

#include "sim/SimMakerFirmware.h"
#include "sim/SimScenario.h"
#include "sim/SimUsbBus.h"
#include "wybsdk/WybCore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace apptest {

class SimSdkEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        bus = std::make_shared<wyb::platform::sim::SimUsbBus>();
        const QString scenario = QString::fromLocal8Bit(std::getenv("TAVRIN_SOURCE_DIR"))
            + QStringLiteral("/tools/scenarios/all-models.json");
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString error;
        ASSERT_GT(wyb::platform::sim::SimScenario::loadJson(withFirmware(file.readAll()), *bus,
                                                            &error),
                  0)
            << error.toStdString();
        wyb::platform::sim::SimUsbBus::install(bus);
        ASSERT_TRUE(UtilityToolSdkManager::getInstance()->initSdk());
    }
    void TearDown() override { WYBSDK::WybCore::uninit(); }

    static inline std::shared_ptr<wyb::platform::sim::SimUsbBus> bus;

private:
    // The scenario's maker cards with the extension unit their firmware answers on, so state
    // reads and pings reach a device.
    static QByteArray withFirmware(const QByteArray &json)
    {
        QJsonObject root = QJsonDocument::fromJson(json).object();
        QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
        QJsonArray controls;
        for (std::uint8_t byte : wyb::platform::sim::SimMakerFirmware::extensionControls())
            controls.append(byte);
        for (QJsonValueRef value : devices) {
            QJsonObject device = value.toObject();
            const auto number = [&](const char *name) {
                return device.value(QLatin1String(name)).toString().toUShort(nullptr, 16);
            };
            const std::uint8_t unit = wyb::platform::sim::SimMakerFirmware::unitIdFor(
                number("vendorId"), number("productId"));
            if (unit == 0 || device.contains(QStringLiteral("extensionUnits"))
                || device.value(QStringLiteral("kind")).toString() == QStringLiteral("pci"))
                continue;
            device[QStringLiteral("extensionUnits")]
                = QJsonArray{QJsonObject{{QStringLiteral("id"), unit},
                                         {QStringLiteral("controls"), controls}}};
            value = device;
        }
        root[QStringLiteral("devices")] = devices;
        return QJsonDocument(root).toJson();
    }
};

// The attached simulated device with this USB product id, or null.
inline std::shared_ptr<wyb::platform::sim::SimUsbDevice> simDevice(std::uint16_t productId)
{
    for (const auto &device : SimSdkEnvironment::bus->devices()) {
        if (device->description().vendorId == 0x07ca
            && device->description().productId == productId)
            return device;
    }
    return nullptr;
}

} // namespace apptest
