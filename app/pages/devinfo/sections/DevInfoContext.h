// What the page core and its sections share: the row, the current controller and worker, the
// page for translations and boxes, and the keys of the form's static texts.
#pragma once

#include "pages/devinfo/DevInfoRow.h"
#include "pages/devinfo/sections/DevInfoHost.h"

#include "wybsdk/WybWYBDeviceController.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class DeviceStateWorker;
class QScrollArea;

// Owned by the page core and borrowed by its sections; GUI thread only. The controller and the
// worker change when the card relinks, so the sections read them here at each use.
class DevInfoContext
{
public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;

    DevInfoContext(const DevInfoRow &row, QWidget &page, DevInfoHost &host, QString deviceKey)
        : row(row)
        , page(page)
        , host(host)
        , deviceKey(std::move(deviceKey))
    {
    }

    // A text of the page's model class, so each model's translations apply.
    QString tr(const char *key) const
    {
        return QCoreApplication::translate(page.metaObject()->className(), key);
    }
    // Registers a widget's static text, tooltip or screen-reader name (of a control without a
    // caption of its own) for the retranslation.
    void text(QWidget *widget, const char *key) { texts.emplace_back(widget, key); }
    void toolTip(QWidget *widget, const char *key) { toolTips.emplace_back(widget, key); }
    void accessibleName(QWidget *widget, const char *key) { names.emplace_back(widget, key); }

    const DevInfoRow &row;
    QWidget &page;
    DevInfoHost &host;
    const QString deviceKey;
    Controller *controller = nullptr;
    DeviceStateWorker *worker = nullptr;
    QScrollArea *scrollArea = nullptr;
    std::vector<std::pair<QWidget *, const char *>> texts;
    std::vector<std::pair<QWidget *, const char *>> toolTips;
    std::vector<std::pair<QWidget *, const char *>> names;
};
