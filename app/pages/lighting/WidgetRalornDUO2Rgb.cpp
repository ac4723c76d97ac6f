/*
 * Gives the shared lighting page the settings of ralornDuo2Generation() and registers it under its
 * own device type.
 */
#include "WidgetRalornDUO2Rgb.h"

#include "catalog/PageFactory.h"

WidgetRalornDUO2Rgb::WidgetRalornDUO2Rgb(QWidget *parent, QString deviceKey)
    : LightingCore(parent, std::move(deviceKey), lighting::ralornDuo2Generation())
{
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO2, PageRole::Lighting, WidgetRalornDUO2Rgb,
    new WidgetRalornDUO2Rgb(parent, args.deviceKey));
