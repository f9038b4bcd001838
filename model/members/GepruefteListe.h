// CGepruefteListe<T>: a list of objects that the program does not own. An object that dies leaves an
// empty node, which EntferneTote removes. Stored as a 32-bit count and the objects' references,
// empty nodes as the null reference; a count the file cannot hold is refused before any node is made.
#pragma once

#include "core/ListPtr.h"
#include "model/members/ArchivAnzahl.h"

template <class T> class CGepruefteListe : public CList_Ptr<T>
{
public:
    // Whether a node names the object.
    BOOL Enthaelt(const T* pObjekt) const
    {
        for (POSITION position = this->GetHeadPosition(); position;)
            if (*this->GetNext(position) == pObjekt)
                return TRUE;
        return FALSE;
    }

    // Loading refuses a count that the bytes left in the file cannot hold, before any node is
    // made, so that a damaged count neither runs long nor fills the list with nulls.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            return CList_Ptr<T>::Serialize(ar);
        DWORD dwCount = 0;
        ar >> dwCount;
        PruefeAnzahl(ar, dwCount, kKleinsterVerweis);
        for (; dwCount > 0; --dwCount)
            this->AddTail(ReadObjectOf<T>(ar));
    }
};
