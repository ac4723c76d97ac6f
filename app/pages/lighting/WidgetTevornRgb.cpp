/*
 * Gives the shared lighting page the settings of tevornGeneration() and registers it for its
 * device type.
 */
#include "WidgetTevornRgb.h"

#include "catalog/PageFactory.h"

WidgetTevornRgb::WidgetTevornRgb(QWidget *parent, QString deviceKey)
    : LightingCore(parent, std::move(deviceKey), lighting::tevornGeneration())
{
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_TEVORN, PageRole::Lighting, WidgetTevornRgb,
    new WidgetTevornRgb(parent, args.deviceKey));
