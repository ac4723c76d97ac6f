// One registry of the per-model bars, pages and dialogs, keyed by model and role, so the main
// window, the device list and the settings pages build a model's page set and EDID dialog
// without knowing their classes.
#pragma once

#include "catalog/CommonDefine.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class DevicePage;
class QWidget;

enum class PageRole {
    Bar, // Widget<Model>Taskbar (parent)
    DevInfo, // Widget<Model>DevInfo (parent, device key[, second key])
    Settings, // Widget<Model>Settings (parent, device key)
    Lighting, // Widget<Model>Rgb (parent, device key)
    Performance, // WidgetYadornPerformanceTest (parent)
    EdidDialog // Dlg<Model>Hdmi (parent, device key)
};

// What a page's constructor may take besides its parent.
struct PageArgs
{
    QString deviceKey;
    QString secondKey; // the multi-port card's information page: the 07ca7501 function's key
};

class PageFactory
{
public:
    using Maker = std::function<QWidget *(QWidget *parent, const PageArgs &args)>;

    static PageFactory &instance();

    // Registers the class of a model's role; a later registration of the same pair replaces it.
    void add(int type, PageRole role, const QString &className, Maker maker);

    bool has(int type, PageRole role) const;
    // The class name registered for the pair, or empty.
    QString className(int type, PageRole role) const;

    // Builds the registered class; nullptr when none is registered.
    QWidget *create(int type, PageRole role, QWidget *parent, const PageArgs &args = {}) const;
    // Builds a bar or page (not a dialog) as the face the window and the device list call;
    // nullptr when none is registered.
    DevicePage *createPage(
        int type, PageRole role, QWidget *parent, const PageArgs &args = {}) const;

    // Work that readies what every page of a family draws whatever the device is (pictures
    // decoded into the pixmap cache, say), run once by warmUp(); registered like the classes.
    void addWarmer(std::function<void()> warmer);
    // Runs each registered warmer once (GUI thread); later calls do nothing.
    void warmUp();

    // Registers at static-initialisation time; the pages library is linked whole, so every
    // family's registrars run without a central list.
    struct Registrar
    {
        Registrar(int type, PageRole role, const char *className, Maker maker)
        {
            PageFactory::instance().add(
                type, role, QString::fromLatin1(className), std::move(maker));
        }
    };

    struct WarmerRegistrar
    {
        explicit WarmerRegistrar(std::function<void()> warmer)
        {
            PageFactory::instance().addWarmer(std::move(warmer));
        }
    };

private:
    struct Entry
    {
        QString className;
        Maker maker;
    };
    static quint64 keyOf(int type, PageRole role);
    QHash<quint64, Entry> m_entries;
    std::vector<std::function<void()>> m_warmers;
};

#define TAVRIN_PAGE_CONCAT2(a, b) a##b
#define TAVRIN_PAGE_CONCAT(a, b) TAVRIN_PAGE_CONCAT2(a, b)
// Registers `Class` for (type, role); `expr` builds it from `parent` and `args`.
#define TAVRIN_REGISTER_PAGE(type, role, Class, expr)                                              \
    static const PageFactory::Registrar TAVRIN_PAGE_CONCAT(s_pageRegistrar_, __LINE__)(            \
        type, role, #Class, [](QWidget *parent, const PageArgs &args) -> QWidget * {               \
            Q_UNUSED(args);                                                                        \
            return expr;                                                                           \
        })
// Registers `fn` (a function taking nothing) as a warmer of the page factory.
#define TAVRIN_REGISTER_PAGE_WARMER(fn)                                                            \
    static const PageFactory::WarmerRegistrar TAVRIN_PAGE_CONCAT(s_pageWarmer_, __LINE__)(fn)
