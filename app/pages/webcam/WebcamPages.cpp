// The seven webcam page classes and their registration with the page factory.
#include "pages/webcam/WebcamPages.h"

#include "catalog/PageFactory.h"

// Writes a page's constructor and its factory registration from one line, so the type that selects
// the model row and the type the page is registered under cannot differ. While the core's
// constructor runs, virtual calls still resolve to the core, hence build() in the subclass body.
#define TAVRIN_WEBCAM_CONSTRUCTOR(Class, type)                                                     \
    Class::Class(QWidget *parent, const QString &deviceKey)                                        \
        : WebcamPageCore(parent, deviceKey, type)                                                  \
    {                                                                                              \
        build();                                                                                   \
    }                                                                                              \
    TAVRIN_REGISTER_PAGE(type, PageRole::DevInfo, Class, new Class(parent, args.deviceKey));

// No semicolon follows, since the macro ends with its own. A further model needs a line here, a
// class declaring this constructor in WebcamPages.h and a row of WebcamModel.
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetDarreskDevInfo, CORV_DEVICE_DARRESK)
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetFeneskDevInfo, CORV_DEVICE_FENESK)
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetHoleskDevInfo, CORV_DEVICE_HOLESK)
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetMirreskDevInfo, CORV_DEVICE_MIRRESK)
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetBoleskDevInfo, CORV_DEVICE_BOLESK)
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetDarreskRDevInfo, CORV_DEVICE_DARRESKR)
TAVRIN_WEBCAM_CONSTRUCTOR(WidgetDarreskLDevInfo, CORV_DEVICE_DARRESKL)
