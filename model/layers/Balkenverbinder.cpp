/*
 * Gives a joist-hanger record its group in the record tree and its stored form, in which a version
 * word precedes the values.
 */
#include "model/layers/Balkenverbinder.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(Datensatz_Balkenverbinder, CRefObject, VERSIONABLE_SCHEMA | 1)

CString Datensatz_Balkenverbinder::GetBaumPfad() const
{
    switch (Formtyp.m_Value)
    {
    case kBalkenschuh:
        return "Balkenschuh";
    case kTypI:
        return "Balkenschuh_Typ_I";
    case kTypT:
        return "Balkenschuh_Typ_T";
    case kVerdecktHolz:
        return "Balkenschuh_NHT_H";
    case kVerdecktStahl:
        return "Balkenschuh_NHT_S";
    default:
        return CString();
    }
}

void Datensatz_Balkenverbinder::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    SerializeItems(ar, ID, BEZ, Formtyp, a, Breite, d, Hoehe, Staerke);
    // The count below lies between the two arrays in the stream, so six values, the count and four
    // values must keep this order.
    for (Double& wert : Weitere)
        SerializeItems(ar, wert);
    SerializeItems(ar, WeitereAnzahl);
    for (Double& wert : WeitereNach)
        SerializeItems(ar, wert);
}
