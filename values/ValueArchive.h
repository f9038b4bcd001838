// The typed values as members of persistent objects. A member is written as an object of its own
// class; it is read in that form or, from project and macro files older than version 165210, as
// the bare number followed by the old 16-bit flag word.
#pragma once

#include "core/KeptObjects.h"
#include "core/ReadObjectOf.h"
#include "platform/base/Archive.h"
#include "values/Double.h"
#include "values/FileVersion.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

// The value objects written or made during one save or load. The archive knows objects by address,
// so each written copy stays alive until the project store empties the list after the archive is
// closed (registered with core/ArchiveKeepers.h); no two values of one save share an address. A load
// reads a value into its member, making a copy only for a reference back to it, which a damaged
// file may hold, and for a value of a class derived from the member's.
extern CKeptObjectsOf<CBasisWert> g_WertKopien;

CArchive& operator<<(CArchive& ar, const Int& value);
CArchive& operator<<(CArchive& ar, const Double& value);
CArchive& operator<<(CArchive& ar, const Winkel& value);
CArchive& operator<<(CArchive& ar, const Zahl& value);
CArchive& operator<<(CArchive& ar, const String& value);
CArchive& operator>>(CArchive& ar, Int& value);
CArchive& operator>>(CArchive& ar, Double& value);
CArchive& operator>>(CArchive& ar, Winkel& value);
CArchive& operator>>(CArchive& ar, Zahl& value);
CArchive& operator>>(CArchive& ar, String& value);

// Writes a copy of the value as an object of its own class; the copy lives in g_WertKopien.
template <class T> CArchive& WriteValueCopy(CArchive& ar, const T& value)
{
    T* pCopy = new T(value);
    try
    {
        g_WertKopien.Keep(pCopy);
    }
    catch (...)
    {
        delete pCopy;
        throw;
    }
    ar.WriteObject(pCopy);
    return ar;
}

// Keeps a value object that the archive made: when no room can be had to keep it, it is let go of
// as a refused object is, and the failure passes on.
void KeepRead(CBasisWert* pRead);

// Reads a value stored as an object that must be of class T; a stored null leaves it unchanged.
template <class T> CArchive& ReadValueObject(CArchive& ar, T& value)
{
    if (T* pRead = ReadObjectOf<T>(ar))
    {
        KeepRead(pRead);
        value = *pRead;
    }
    return ar;
}

// Writes or reads the items in order, by the archive's direction: values, numbers, words and
// pointers alike.
template <class... Items> void SerializeItems(CArchive& ar, Items&... items)
{
    if (ar.IsStoring())
        (ar << ... << items);
    else
        (ar >> ... >> items);
}
