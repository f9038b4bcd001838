// The drawings of the computed 10 x 8 house that the program made (four roof planes of a hipped
// roof, 64 rafters), opened as File > Open opens it.
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/hidden/HideKante.h"
#include "drawings/hidden/HideRechner.h"
#include "drawings/kinds/ZeichnungArchitekturSchnitt.h"
#include "drawings/tests/TestBlatt.h"
#include "drawings/tests/TestUmgebung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjEbene.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace berechnetes_haus_test
{
// The objects of a kind in a list.
template <class T> std::vector<T*> Objekte(const CGraphObjArray& liste)
{
    std::vector<T*> objekte;
    for (int i = 0; i < liste.GetSize(); ++i)
        if (auto* p = dynamic_cast<T*>(liste.GetAt(i)))
            objekte.push_back(p);
    return objekte;
}

// The section with every member of the store: the stored house's rafter patterns answer no kind,
// so that the section's own groups, which select members by kind, find none of them.
class CHausSchnitt : public CZeichnungArchitekturSchnitt
{
protected:
    void AddModell(const CArbeitsBereich* pBereich) override
    {
        CZeichnungArchitekturSchnitt::AddModell(pBereich);
        CTypIter<CHolz> hoelzer;
        while (CHolz* pHolz = hoelzer.GetNext())
            AddGO(pBereich, pHolz);
    }
};

// The hidden-line view of the drawings, installed for the test.
struct SVerdeckt
{
    SVerdeckt() : pVorher(CVerdecktRechner::Install(&hide)) {}
    ~SVerdeckt() { CVerdecktRechner::Install(pVorher); }
    CHideRechner hide;
    CVerdecktRechner* pVorher;
};

class BerechnetesHaus : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Einstellungen.m_Settings.ReadProfile();
        ASSERT_TRUE(m_Sprache.IsLoaded());
        ASSERT_TRUE(GetDataBase()->Load(ProjektDatei("seed-rect-house.tam").c_str()));
        ASSERT_TRUE(StarteGeladenesProjekt(m_Modell));
        ASSERT_TRUE(KompletteNeuberechnung());
        m_Umgebung.m_Bereiche = {&m_Bereich};
        m_Umgebung.m_pBlattProjekt = m_Modell.m_pProjekt;
    }
    void TearDown() override
    {
        SchliesseProjekt(m_Modell);
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }
    // The depth axis of the area's view.
    CPunkt Tiefe() const
    {
        CPunkt u, w, v;
        m_Bereich.GetAchsen(&u, &w, &v);
        return v;
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CAufzeichnendeUmgebung m_Modell;
    CTestBlatt m_Blatt;
    // Seen from the front, along y.
    CArbeitsBereich m_Bereich{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, kPi / 2, 0, 0};
    CTestUmgebung m_Umgebung;
};

// The section across the house between y = 3.9 and y = 4.1: what lies outside the slab is gone, the rafters
// cut by the planes show their cut lines on both, and the visible faces are filled, although the area asks
// for no filled view: members in their own pen without a hatch.
TEST_F(BerechnetesHaus, TheSectionShowsTheSlabBetweenItsPlanesWithTheCutLinesAndTheFilledFaces)
{
    const SVerdeckt verdeckt;
    const CPunkt v = Tiefe();
    ASSERT_TRUE(IsZero(std::fabs(v.y) - 1.0)) << "the front view looks along y";

    // The drawing names its planes without holding them.
    std::vector<CRefPointer<CObjEbene>> ebenen;
    const auto schnitt = [&](std::vector<double> lagen)
    {
        CRefPointer<CHausSchnitt> pSchnitt(new CHausSchnitt);
        for (double y : lagen)
        {
            ebenen.emplace_back(new CObjEbene(CEbene(CPunkt(5, y, 0), v)));
            pSchnitt->MerkeEbene(ebenen.back());
        }
        m_Bereich.SetZeichnung(pSchnitt);
        pSchnitt->ForceGO(&m_Bereich);
        m_Bereich.SetZeichnung(nullptr);
        return pSchnitt;
    };
    const CRefPointer<CHausSchnitt> pGanzeZeichnung = schnitt({});
    const CRefPointer<CHausSchnitt> pSchnittZeichnung = schnitt({3.9, 4.1});
    const CGraphObjArray* pGanz = pGanzeZeichnung->GetCache();
    const CGraphObjArray* pSchnitt = pSchnittZeichnung->GetCache();
    ASSERT_TRUE(pGanz && pSchnitt);

    EXPECT_TRUE(Objekte<CGOFlaeche>(*pGanz).empty()) << "without planes the area's flag alone fills";
    ASSERT_FALSE(Objekte<CGO_Intervallkante>(*pGanz).empty());

    // Every visible piece lies in the slab; the cut lines lie on the planes (the roof planes' edges
    // only cross them).
    int nAufErster = 0, nAufZweiter = 0;
    for (const CGO_Intervallkante* pObjekt : Objekte<CGO_Intervallkante>(*pSchnitt))
    {
        const auto* pKante = dynamic_cast<const CHideIntervallKante*>(pObjekt->GetIntervallKante());
        ASSERT_NE(pKante, nullptr);
        for (POSITION pos = pKante->GetIntervalle().GetHeadPosition(); pos;)
        {
            const CIntervall* i = pKante->GetIntervalle().GetNext(pos);
            for (const CPunkt& p : {pKante->GetPunkt(i->m_anfang), pKante->GetPunkt(i->m_ende)})
                EXPECT_TRUE(p.y > 3.9 - 1e-6 && p.y < 4.1 + 1e-6) << p.x << " " << p.y << " " << p.z;
        }
        const CPunkt a = pKante->GetAnfangspunkt(), b = pKante->GetPunkt(pKante->GetLaenge());
        nAufErster += std::fabs(a.y - 3.9) < 1e-6 && std::fabs(b.y - 3.9) < 1e-6;
        nAufZweiter += std::fabs(a.y - 4.1) < 1e-6 && std::fabs(b.y - 4.1) < 1e-6;
    }
    EXPECT_GT(nAufErster, 0);
    EXPECT_GT(nAufZweiter, 0);

    const std::vector<CGOFlaeche*> fuellung = Objekte<CGOFlaeche>(*pSchnitt);
    ASSERT_FALSE(fuellung.empty());
    for (const CGOFlaeche* pFlaeche : fuellung)
    {
        EXPECT_FALSE(pFlaeche->HatUmriss());
        EXPECT_GT(std::fabs(pFlaeche->GetFlaeche()->GetInhalt()), 0.0001);
        const auto* pHolz = dynamic_cast<const CHolz*>(pFlaeche->GetRootObjekt());
        ASSERT_NE(pHolz, nullptr) << "only the rafters stand in the slab";
        EXPECT_EQ(pFlaeche->GetSchraffur(), 0);
        EXPECT_EQ(pFlaeche->GetStift(), pHolz->GetStift());
    }
}
} // namespace berechnetes_haus_test
