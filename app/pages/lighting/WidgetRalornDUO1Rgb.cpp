/*
 * Gives the shared lighting page the settings of ralornDuo1Generation() and registers it under its
 * own device type.
 */
#include "WidgetRalornDUO1Rgb.h"

#include "catalog/PageFactory.h"

WidgetRalornDUO1Rgb::WidgetRalornDUO1Rgb(QWidget *parent, QString deviceKey)
    : LightingCore(parent, std::move(deviceKey), lighting::ralornDuo1Generation())
{
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO1, PageRole::Lighting, WidgetRalornDUO1Rgb,
    new WidgetRalornDUO1Rgb(parent, args.deviceKey));
