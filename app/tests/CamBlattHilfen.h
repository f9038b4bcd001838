// What the tests of the 3D - CAM sheet in the running program share: the computed house of a new
// project, joists on its first roof plane, and the user's click at a model point of the sheet.
#pragma once

#include "app/tests/DachRechteck.h"
#include "app/views/ProjektModell.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/positions/Balken.h"
#include "model/positions/BasePosition.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sheets/ogl/BlattHolzedit.h"

#include <gtest/gtest.h>

namespace cam_blatt
{
// The new project's house: one storey, a hipped roof of 40° over it, computed.
inline void BerechnetesHaus()
{
    ASSERT_NE(GetBauvorhaben()->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5), nullptr);
    CGeschoss* pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
    DachRechteck(*pDachgrund, 0, 40.0 * kPi / 180.0);
    ASSERT_TRUE(pDachgrund->BerechneDaecher());
    GetProjektModell().GesamtBerechnung();
    AktualisiereHausGruende();
}

// A joist 0.1 wide and 0.2 high on a roof plane, its length along the frame's x (Z up), its outline
// from a to b at the height of a and its body cut by the program from that outline downwards. The
// store keeps its position, as the program keeps every position it stores, and the position holds
// the member.
inline CHolz* Balken(const CPunkt& a, const CPunkt& b, const CPunkt& x = CPunkt(1, 0, 0))
{
    CObArray flaechen;
    GetTraegerMultiPlane()->GetDachFlaechen(flaechen, TRUE);
    EXPECT_GT(flaechen.GetSize(), 0);
    if (flaechen.GetSize() == 0)
        return nullptr;
    const CRefPointer<CBalken> pMuster(new CBalken);
    pMuster->SetDimension(new Dimension(0.1, 0.2));
    const CRefPointer<CBasePosition> pPosition(
        new CFlaechenPosition(pMuster, static_cast<CTraegerFlaeche*>(flaechen.GetAt(0)), 0));
    pPosition->AddToDataBase(FALSE);
    const CPunkt z(0, 0, 1);
    pPosition->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt(0, 0, 0)});
    CHolz* pHolz = pPosition->NeuesHolz();
    EXPECT_NE(pHolz, nullptr);
    if (!pHolz)
        return nullptr;
    pHolz->GetTraegerKoerper()->AddObjFlaeche(
        *TraegerVieleck({a, CPunkt(b.x, a.y, a.z), CPunkt(b.x, b.y, a.z), CPunkt(a.x, b.y, a.z)}));
    pHolz->Aktualisieren(0);
    EXPECT_NE(pHolz->GetKoerper(), nullptr);
    return pHolz;
}

// The user points at the model point on the sheet and clicks there.
inline void Klicke(CBlattHolzedit& blatt, const CPunkt& p)
{
    const POINT q = blatt.GetBereich(0)->ModellZuGeraet(p);
    blatt.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(q.x, q.y));
    AfxPumpMessages();
    blatt.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(q.x, q.y));
    blatt.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(q.x, q.y));
    AfxPumpMessages();
}
} // namespace cam_blatt
