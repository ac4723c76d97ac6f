/*
 * Gives the shared lighting page the settings of vilornGeneration() and registers it for its
 * device type.
 */
#include "WidgetVilornRgb.h"

#include "catalog/PageFactory.h"

WidgetVilornRgb::WidgetVilornRgb(QWidget *parent, QString deviceKey)
    : LightingCore(parent, std::move(deviceKey), lighting::vilornGeneration())
{
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VILORN, PageRole::Lighting, WidgetVilornRgb,
    new WidgetVilornRgb(parent, args.deviceKey));
