// CTypedHolzList: the program's list of members that it does not own (the computation's queue of
// members waiting for their machinings, the members of a machining). A member that dies leaves an
// empty node, which EntferneTote removes. Stored as a 32-bit count and the members' references,
// empty nodes as the null reference.
#pragma once

#include "core/ListPtr.h"
#include "model/members/Holz.h"
#include "platform/base/File.h"

class CTypedHolzList : public CList_Ptr<CHolz>
{
public:
    CTypedHolzList() = default;
    // Whether a node names the member.
    BOOL Enthaelt(const CHolz* pHolz) const
    {
        for (POSITION position = GetHeadPosition(); position;)
            if (*GetNext(position) == pHolz)
                return TRUE;
        return FALSE;
    }

    // Loading refuses (end of file) a count that the bytes left in the file cannot hold, before
    // any node is made, so that a damaged count neither runs long nor fills the list with nulls.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            return CList_Ptr<CHolz>::Serialize(ar);
        DWORD dwCount = 0;
        ar >> dwCount;
        PruefeAnzahl(ar, dwCount);
        for (; dwCount > 0; --dwCount)
            AddTail(ReadObjectOf<CHolz>(ar));
    }

private:
    // The shortest member reference is the null tag.
    static constexpr LONGLONG kKleinsterVerweis = sizeof(WORD);

    static void PruefeAnzahl(CArchive& ar, DWORD dwCount)
    {
        // The bytes read ahead go back to the file, so that its position is the archive's.
        ar.Flush();
        const CFile* pFile = ar.GetFile();
        if (pFile && static_cast<LONGLONG>(dwCount) * kKleinsterVerweis > pFile->GetLength() - pFile->GetPosition())
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
};
