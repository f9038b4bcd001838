// CTypedBearbeitungsList: a member's machinings in the order they are applied; it does not own them.
#pragma once

#include "core/ListPtr.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/BearbeitungsFolge.h"

class CTypedBearbeitungsList : public CList_Ptr<CBaseBearbeitung>
{
public:
    void AddBearbeitung(CBaseBearbeitung* pBearbeitung) { AddTail(pBearbeitung); }
    // The machinings in list order, the gone ones left out, each held while the caller works on them.
    CBearbeitungsFolge GetFolge() const
    {
        CBearbeitungsFolge folge;
        for (POSITION position = GetHeadPosition(); position;)
            if (CBaseBearbeitung* pBearbeitung = *GetNext(position))
                folge.emplace_back(pBearbeitung);
        return folge;
    }
};
