// The logo page: the information page of devices that have nothing to show but the maker's logo
// (the Davorn capture card and the microphones). One class, shown under each model's name.
//
// To add a model: declare a thin subclass in its own header,
//
//     class WidgetVarondDevInfo : public DevInfoLogoPage
//     {
//         Q_OBJECT
//     public:
//         explicit WidgetVarondDevInfo(QWidget *parent) : DevInfoLogoPage(parent) { finishPage(); }
//     };
//
// and register it in its source file with
//
//     TAVRIN_REGISTER_PAGE(CORV_DEVICE_VAROND, PageRole::DevInfo, WidgetVarondDevInfo,
//         new WidgetVarondDevInfo(parent));
//
// The subclass needs its own Q_OBJECT: the page's object name is its class name, and the device
// list finds an existing page among the container's children by that class.
#pragma once

#include "catalog/DevicePage.h"

class QLabel;

// Thread-bound (GUI thread). No device access, no timer, no texts to translate.
class DevInfoLogoPage : public DevicePage
{
    Q_OBJECT

public:
    ~DevInfoLogoPage() override;

    QLabel *logo() const { return m_logo; }

protected:
    explicit DevInfoLogoPage(QWidget *parent);
    // Called by each model's constructor once the object is of the model's class, so the page
    // carries the model's class name as its object name.
    void finishPage();

private:
    QLabel *m_logo = nullptr;
};
