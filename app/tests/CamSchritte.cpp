/*
 * Builds a computed hipped roof with members on it, then opens and drives the sheets through menu
 * commands and window messages. The project is shared global state: the roof must be computed
 * before a member can be laid on one of its planes, and members are found again by walking the
 * store. The fixtures keep that order, with File > New first and the sheet last.
 */
#include "app/tests/CamSchritte.h"

#include "app/tests/DachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattFreiesHolz.h"
#include "app/views/ProjektModell.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/positions/Balken.h"
#include "model/positions/BasePosition.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sheets/tools/WZBase.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace cam_schritte
{
bool BerechnetesDach()
{
    if (!GetBauvorhaben()->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5))
        return false;
    CGeschoss* pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
    // Sides count from 1, so 0 joins none of them to side 1; the pitch is in radians, 40 degrees
    // being about 0.698.
    DachRechteck(*pDachgrund, 0, 40.0 * kPi / 180.0);
    if (!pDachgrund->BerechneDaecher())
        return false;
    GetProjektModell().GesamtBerechnung();
    AktualisiereHausGruende();
    return true;
}

CHolz* DachHolz(const CPunkt& a, const CPunkt& b, const CPunkt& x)
{
    CObArray flaechen;
    GetTraegerMultiPlane()->GetDachFlaechen(flaechen, TRUE);
    EXPECT_GT(flaechen.GetSize(), 0);
    // EXPECT_GT records the failure but does not leave the function, so this return keeps GetAt(0)
    // off an empty array.
    if (flaechen.GetSize() == 0)
        return nullptr;
    const CRefPointer<CBalken> pMuster(new CBalken);
    pMuster->SetDimension(new Dimension(0.1, 0.2));
    const CRefPointer<CBasePosition> pPosition(
        new CFlaechenPosition(pMuster, static_cast<CTraegerFlaeche*>(flaechen.GetAt(0)), 0));
    pPosition->AddToDataBase(FALSE);
    const CPunkt z(0, 0, 1);
    // x must be level and of unit length for the axes to stand square: x = (0, 1, 0) gives (-1, 0,
    // 0) as the second axis.
    pPosition->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt(0, 0, 0)});
    CHolz* pHolz = pPosition->NeuesHolz();
    EXPECT_NE(pHolz, nullptr);
    if (!pHolz)
        return nullptr;
    // a and b are opposite corners and b.z is ignored: (12, 0, 0) and (16, 0.1, 0) give a strip 4
    // long and 0.1 wide at height 0.
    pHolz->GetTraegerKoerper()->AddObjFlaeche(
        *TraegerVieleck({a, CPunkt(b.x, a.y, a.z), CPunkt(b.x, b.y, a.z), CPunkt(a.x, b.y, a.z)}));
    pHolz->Aktualisieren(0);
    EXPECT_NE(pHolz->GetKoerper(), nullptr);
    return pHolz->GetKoerper() ? pHolz : nullptr;
}

bool ParalleleHoelzer(CHolz*& pErster, CHolz*& pZweiter)
{
    const CPunkt x(1, 0, 0);
    pErster = DachHolz(CPunkt(12, 0, 0), CPunkt(14.5, 0.1, 0), x);
    pZweiter = DachHolz(CPunkt(12, 1, 0), CPunkt(14.5, 1.1, 0), x);
    return pErster && pZweiter;
}

bool KreuzendeHoelzer(CHolz*& pLaengs, CHolz*& pQuer)
{
    pLaengs = DachHolz(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0), CPunkt(1, 0, 0));
    // The 0.1 width now lies along x, and the outlines overlap from x 14.5 to 14.6 and y 0 to 0.1.
    pQuer = DachHolz(CPunkt(14.5, -1, 0), CPunkt(14.6, 1, 0), CPunkt(0, 1, 0));
    return pLaengs && pQuer;
}

std::pair<double, double> AusdehnungX(const CHolz& holz)
{
    CPunkt minimum, maximum;
    holz.GetKoerper()->HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return {minimum.x, maximum.x};
}

CHolz* HolzAb(double x)
{
    CTypIter<CHolz> hoelzer;
    // The body is tested first because AusdehnungX dereferences it. The first match in store order
    // wins, so of two members that both begin at x 12 the other is never returned.
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        if (pHolz->GetKoerper() && std::fabs(AusdehnungX(*pHolz).first - x) < 0.05)
            return pHolz;
    return nullptr;
}

bool ZeigtHintergrund(CBlattHolzedit& blatt, const CPunkt& p, const char* pszBild)
{
    const erstes_haus::Bildschirmbild bild = erstes_haus::NeuesBild(blatt, pszBild);
    // The colours found must be exactly white: one further colour, or no colour at all, gives
    // false.
    return erstes_haus::FarbenBei(bild, *blatt.GetBereich(0), p, pszBild) ==
           std::set<COLORREF>{RGB(255, 255, 255)};
}

void BestaetigeDialog(CGenericDialog& dialog)
{
    CWnd* pOk = dialog.GetDlgItem(IDOK);
    ASSERT_NE(pOk, nullptr);
    dialog.GotoDlgCtrl(pOk);
    // The click waits until the button really has the focus, so the control left behind has
    // handled losing it before OK arrives.
    PumpUntil([&] { return CWnd::GetFocus() == pOk; });
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
    AfxPumpMessages();
}

::testing::AssertionResult LaeuftSchritt(const CArbeitsBlatt& blatt, UINT nToolId)
{
    const CWZBase* pWerkzeug = blatt.GetAktuellesWerkzeug();
    if (!pWerkzeug)
        return ::testing::AssertionFailure() << "no step runs, " << nToolId << " expected";
    if (pWerkzeug->GetToolID() != nToolId)
        return ::testing::AssertionFailure()
               << "step " << pWerkzeug->GetToolID() << " runs, " << nToolId << " expected";
    return ::testing::AssertionSuccess();
}

bool CamTest::NeuesDach()
{
    Menu(ID_FILE_NEW);
    return BerechnetesDach();
}

CBlattHolzedit* CamTest::CamBlatt()
{
    Menu(ID_EDIT_CAM);
    auto* pBlatt = dynamic_cast<CBlattHolzedit*>(m_pFrame->GetAktivesBlatt());
    EXPECT_NE(pBlatt, nullptr) << "Edit > 3D - CAM opened the member-editing sheet";
    return pBlatt;
}

CBlattHolzedit* CamTest::CamBlattAmBalken(CHolz*& pHolz)
{
    // Cleared first so that the caller holds null when the roof fails; if only the sheet fails to
    // open, the joist stays set.
    pHolz = nullptr;
    if (!NeuesDach())
    {
        ADD_FAILURE() << "the roof of the new project";
        return nullptr;
    }
    pHolz = DachHolz(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0), CPunkt(1, 0, 0));
    return pHolz ? CamBlatt() : nullptr;
}

void FreiesHolzBlattTest::SetUp()
{
    CamTest::SetUp();
    // A fatal failure or skip in the base SetUp only returns from that function, so it is checked
    // before the frame is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(NeuesDach());
    Menu(ID_EDIT_FREE_TIMBER);
    m_pBlatt = dynamic_cast<CBlattFreiesHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(m_pBlatt, nullptr);
}

UINT FreiesHolzBlattTest::WerkzeugId() const
{
    const CWZBase* pWerkzeug = m_pBlatt->GetAktuellesWerkzeug();
    return pWerkzeug ? pWerkzeug->GetToolID() : 0;
}
} // namespace cam_schritte
