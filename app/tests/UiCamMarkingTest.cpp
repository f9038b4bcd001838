// "Timber Marking" in the running program: a purlin beside the computed house with two rafters
// lying across it. Edit > 3D - CAM, Timber Marking, the purlin clicked (the one member to mark ends
// its step), then both rafters clicked, the second with Ctrl, and Enter: each rafter marks the purlin with
// the cross lines and diagonals of its contact rectangle, which the sheet's 3D view shows as the purlin's
// edges.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOKante.h"
#include "model/machining/Marker.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sheets/ogl/WZMarker.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <set>

namespace cam_marking_test
{
class UiCamMarking : public cam_schritte::CamTest
{
protected:
    // The edges the sheet's drawing shows for the member apart from its body.
    static std::set<const CObjKante*> GezeigteKanten(CBlattHolzedit& blatt, const CHolz& holz)
    {
        std::set<const CObjKante*> kanten;
        const CGraphObjArray& objekte = blatt.GetBereich(0)->GetZeichnung()->GetGOListe();
        for (int i = 0; i < objekte.GetSize(); ++i)
            if (const auto* pKante = dynamic_cast<const CGOKante*>(objekte.GetAt(i));
                pKante && pKante->GetRootObjekt() == &holz)
                kanten.insert(pKante->GetKante());
        return kanten;
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiCamMarking, TheClickedRaftersMarkThePurlinTheyLieOn)
{
    ASSERT_TRUE(NeuesDach());
    // The purlin's top at 0, the rafters' bottoms on it.
    CHolz* pPfette = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0), CPunkt(1, 0, 0));
    CHolz* pErster = cam_schritte::DachHolz(CPunkt(13, -1, 0.2), CPunkt(13.1, 1, 0.2), CPunkt(0, 1, 0));
    CHolz* pZweiter = cam_schritte::DachHolz(CPunkt(15, -1, 0.2), CPunkt(15.1, 1, 0.2), CPunkt(0, 1, 0));
    ASSERT_TRUE(pPfette && pErster && pZweiter);

    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_EDIT_CAM));
    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_HE_MARKER)) << "two members shown";
    Menu(ID_HE_MARKER);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_MARKER_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.0, 0.05, 0.0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_MARKER_SCHRITT))
        << "the pick of the crossing members runs";
    // The second one with Ctrl held, which adds it to the first.
    erstes_haus::Klicke(*pBlatt, CPunkt(13.05, 0.6, 0.2));
    pBlatt->SendMessage(WM_KEYDOWN, VK_CONTROL, MAKELPARAM(1, 0));
    erstes_haus::Klicke(*pBlatt, CPunkt(15.05, 0.6, 0.2));
    pBlatt->SendMessage(WM_KEYUP, VK_CONTROL, MAKELPARAM(1, KF_UP | KF_REPEAT));
    auto* pKreuzende = dynamic_cast<CWZMarkerHolzWahl*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pKreuzende, nullptr);
    EXPECT_EQ(pKreuzende->GetAuswahlObjekte(), (std::vector<CHolz*>{pErster, pZweiter}));
    erstes_haus::Taste(*pBlatt, VK_RETURN);

    std::set<const CObjKante*> markierungen;
    for (CHolz* pSparren : {pErster, pZweiter})
    {
        const CBearbeitungsFolge folge = pSparren->GetBearbeitungen().GetFolge();
        ASSERT_EQ(folge.size(), 1u);
        const auto* pMarker = dynamic_cast<const CMarker*>(static_cast<CBaseBearbeitung*>(folge[0]));
        ASSERT_NE(pMarker, nullptr);
        EXPECT_EQ(pMarker->GetZweitesHolz(), pPfette);
        for (int i = 1; i <= 4; ++i)
        {
            ASSERT_NE(pMarker->GetMarkerKante(i), nullptr);
            EXPECT_NEAR(pMarker->GetMarkerKante(i)->GetAnfangsPunkt()->z, 0.0, 1e-9)
                << "in the contact plane";
            markierungen.insert(pMarker->GetMarkerKante(i));
        }
    }
    EXPECT_EQ(GezeigteKanten(*pBlatt, *pPfette), markierungen)
        << "the 3D view shows the purlin's marking lines";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-marking.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_marking_test
