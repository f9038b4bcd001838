// The members a dormer places itself: on its front wall the head plate, bottom plate, studs and
// window, on its cheeks the verge nogs and cheek rails, and the dormer purlin in the main roof.
#include "model/openings/Gaupe.h"

#include "core/GraphObjArray.h"
#include "model/openings/WandFenster.h"

CWandFenster* CGaupe::GetWandFenster() const
{
    return dynamic_cast<CWandFenster*>(static_cast<CAuswechslung*>(m_pFenster));
}

void CGaupe::AktualisiereWandflaechen() {}

void CGaupe::LoescheHoelzer() {}

void CGaupe::SetzeGaupenpfette() {}

void CGaupe::KappeBackenwand(CKennungsObject& wand) const
{
    (void)wand;
}

void CGaupe::FrontSchnittLinien(CGraphObjArray& linien) const
{
    (void)linien;
}
