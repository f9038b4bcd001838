// CTraufAbschnitte: the eaves cut-off of a rafter whose lower end its head pattern cannot build,
// as a list of planes that cut the member's body. The member's body computation makes it anew for
// every new body, deleting the old one first.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjEbene.h"
#include "model/machining/BaseBearbeitung.h"

class CTraufAbschnitte : public CBaseBearbeitung
{
    DECLARE_SERIAL(CTraufAbschnitte)
public:
    // For reading: an empty plane list.
    CTraufAbschnitte();
    // The cut of the member by the planes (shared with the caller's list), made by the computation:
    // the member's older eaves sections go, the new one joins the member and the project store.
    CTraufAbschnitte(const CRefObjectArray<CObjEbene>& ebenen, CBearbeitetesHolz& holz);

    const CRefObjectArray<CObjEbene>* GetEbenen() const { return m_pEbenen; }

    // "TraufAbschnitte Flaechen = " and the number of planes; 0 without a plane list.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Cuts the first member's body by every plane, each turned in the list to face against the
    // member's length axis, as end faces of kind 5; the region in front of them all goes. TRUE
    // without change for another member or one without a body; FALSE when the cut failed.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    // Deletes the first eaves sections of the member's list with what depends on them; a failure
    // ends the walk and is shown in catch mode.
    static void KillAlteTraufAbschnitte(CBearbeitetesHolz& holz);

    // The machining's part, version 1 and the plane list as one object; only version 1 is read.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CRefObjectArray<CObjEbene>> m_pEbenen;
};
DECLARE_RUNTIME_CLASS_OF(CTraufAbschnitte)
