// Registry of the per-model page classes and the by-name calls the window makes on them.
#include "core/PageFactory.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QWidget>

// Keeps a map from a model and a page role to the function that makes the page, and reaches into
// pages by method name, so a caller needs no page class. add() fills the map and create() reads
// it, falling back to a blank named widget. The PageCalls functions look a method or signal up
// before using it, so a page without it gives false.
PageFactory &PageFactory::instance()
{
    static PageFactory factory;
    return factory;
}

quint64 PageFactory::keyOf(int type, PageRole role)
{
    // The role takes the low 8 bits and the type the bits above: type 3 with role 1 gives 0x301.
    // The step through quint32 keeps a negative type from spreading its sign over the upper half.
    return (static_cast<quint64>(static_cast<quint32>(type)) << 8) | static_cast<quint64>(role);
}

void PageFactory::add(int type, PageRole role, const QString &className, Maker maker)
{
    // A second add() for the same type and role replaces the first.
    m_entries.insert(keyOf(type, role), Entry{className, std::move(maker)});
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

QWidget *PageFactory::create(int type, PageRole role, QWidget *parent, const PageArgs &args,
                             const QString &placeholderName) const
{
    auto it = m_entries.constFind(keyOf(type, role));
    // An entry with an empty maker is treated like a missing one.
    if (it != m_entries.cend() && it->maker)
        return it->maker(parent, args);
    if (placeholderName.isEmpty())
        return nullptr;
    auto *page = new QWidget(parent);
    page->setObjectName(placeholderName);
    return page;
}

namespace PageCalls {

bool invoke(QObject *object, const char *method)
{
    if (!object)
        return false;
    // indexOfMethod() needs the whole signature, such as "updateTranslate()", not the bare name.
    const QByteArray signature = QByteArray(method) + "()";
    if (object->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(object, method, Qt::DirectConnection);
}

bool invoke(QObject *object, const char *method, QGenericArgument a0)
{
    if (!object)
        return false;
    // a0.name() is the type as spelled in Q_ARG, so it must match the spelling in the method's
    // declaration.
    const QByteArray signature = QByteArray(method) + '(' + a0.name() + ')';
    if (object->metaObject()->indexOfMethod(
            QMetaObject::normalizedSignature(signature.constData()).constData())
        < 0)
        return false;
    return QMetaObject::invokeMethod(object, method, Qt::DirectConnection, a0);
}

bool connectIfPresent(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (!sender || !receiver)
        return false;
    const QByteArray sig = QMetaObject::normalizedSignature(signal);
    const QByteArray sl = QMetaObject::normalizedSignature(slot);
    const int si = sender->metaObject()->indexOfSignal(sig.constData());
    const int ri = receiver->metaObject()->indexOfMethod(sl.constData());
    if (si < 0 || ri < 0)
        return false;
    // A pair that is already connected is not connected twice and gives false.
    return static_cast<bool>(QObject::connect(sender, sender->metaObject()->method(si), receiver,
                                              receiver->metaObject()->method(ri),
                                              Qt::UniqueConnection));
}

} // namespace PageCalls
