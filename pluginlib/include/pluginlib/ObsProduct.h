// The library's product enumeration, passed in queued signals between library and host.
#pragma once

#include <QDataStream>
#include <QMetaType>

namespace Corvane {

enum ObsProduct {
    ObsProductNone = 0,
    ObsCorvaneCenter = 1,
    ObsJasorn = 4,
    ObsNevornG2 = 5,
    ObsKelorn = 6,
    ObsLamorn = 7,
    ObsCorvaneCenterPro = 8,
    ObsCorvaneSorrine = 10,
    ObsCorvaneTrelline = 11,
    ObsCorvaneDuvessa = 12,
    ObsCorvaneNimbrel = 13,
    ObsCorvaneVelintra = 14,
    ObsJasornFirmware = 16,
    ObsCorvanePelmora = 17,
    ObsTavrin = 18,
    ObsOstrelle = 19,
};

inline QDataStream &operator<<(QDataStream &stream, ObsProduct product)
{
    return stream << static_cast<qint32>(product);
}

inline QDataStream &operator>>(QDataStream &stream, ObsProduct &product)
{
    qint32 value = 0;
    stream >> value;
    product = static_cast<ObsProduct>(value);
    return stream;
}

// Registers the type for queued connections; safe to call more than once.
void registerObsProductMetaType();

} // namespace Corvane

Q_DECLARE_METATYPE(Corvane::ObsProduct)
