// Registry of the per-model page and dialog classes.
#include "catalog/PageFactory.h"

#include "catalog/DevicePage.h"

#include <QWidget>

#include <utility>

PageFactory &PageFactory::instance()
{
    static PageFactory factory;
    return factory;
}

quint64 PageFactory::keyOf(int type, PageRole role)
{
    return (static_cast<quint64>(static_cast<quint32>(type)) << 8) | static_cast<quint64>(role);
}

void PageFactory::add(int type, PageRole role, const QString &className, Maker maker)
{
    m_entries.insert(keyOf(type, role), Entry { className, std::move(maker) });
}

void PageFactory::addWarmer(std::function<void()> warmer)
{
    m_warmers.push_back(std::move(warmer));
}

void PageFactory::warmUp()
{
    // Taken out first: a warmer runs once even if it (or a later start) asks again.
    const std::vector<std::function<void()>> warmers = std::exchange(m_warmers, {});
    for (const auto &warmer : warmers) {
        if (warmer)
            warmer();
    }
}

bool PageFactory::has(int type, PageRole role) const
{
    return m_entries.contains(keyOf(type, role));
}

QString PageFactory::className(int type, PageRole role) const
{
    auto it = m_entries.constFind(keyOf(type, role));
    return it == m_entries.cend() ? QString() : it->className;
}

QWidget *PageFactory::create(int type, PageRole role, QWidget *parent, const PageArgs &args) const
{
    auto it = m_entries.constFind(keyOf(type, role));
    if (it == m_entries.cend() || !it->maker)
        return nullptr;
    return it->maker(parent, args);
}

DevicePage *PageFactory::createPage(
    int type, PageRole role, QWidget *parent, const PageArgs &args) const
{
    QWidget *widget = create(type, role, parent, args);
    auto *page = qobject_cast<DevicePage *>(widget);
    // Every bar and page class derives from DevicePage; anything else registered under a page
    // role is a programming error, and is not left behind half-attached.
    Q_ASSERT(page || !widget);
    if (!page)
        delete widget;
    return page;
}
