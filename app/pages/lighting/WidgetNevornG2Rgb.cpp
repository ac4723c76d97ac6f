/*
 * Gives the shared lighting page the settings of nevornG2Generation() and registers it for its
 * device type.
 */
#include "WidgetNevornG2Rgb.h"

#include "catalog/PageFactory.h"

WidgetNevornG2Rgb::WidgetNevornG2Rgb(QWidget *parent, QString deviceKey)
    : LightingCore(parent, std::move(deviceKey), lighting::nevornG2Generation())
{
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNG2, PageRole::Lighting, WidgetNevornG2Rgb,
    new WidgetNevornG2Rgb(parent, args.deviceKey));
