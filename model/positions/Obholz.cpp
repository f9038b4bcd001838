#include "model/positions/Obholz.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CObholz, Double, 1)

void CObholz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CObholz", ar);
    Double::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 1));
}

CArchive& operator<<(CArchive& ar, const CObholz& wert)
{
    return WriteValueCopy(ar, wert);
}

CArchive& operator>>(CArchive& ar, CObholz& wert)
{
    if (IsAlteProjektVersion())
        return ar >> static_cast<Double&>(wert);
    return ReadValueObject(ar, wert);
}
