// The infill fields of a carrier plane rebuilt on a set: what the bounding positions and the
// openings take out of the set first, and the members the rebuild gets beside the fields.
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/tests/TraegerKoerperTest.h"
#include "model/walls/Gefach.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace traeger_flaeche_gefache_test
{
namespace
{
// Accepts a plane of whatever kind, so the same set serves the wall, the roof plane and the joist
// layer.
struct FSet : CGesbeFla
{
    BOOL IsTraegerArt(const CTraegerFlaeche&) const override { return TRUE; }
};

// The rebuild of the fields, recorded.
struct FDienste : CTraegerFlaechenDienste
{
    // Notes the plane and the members of the latest call only, as the set is cleared first. The
    // loop starts at the array's own base index, and the field added gives GetGefache something to
    // find.
    void BaueGefache(CTraegerFlaeche& flaeche, CGesbeFla&, const Feld_Ptr<CHolz>& hoelzer) const override
    {
        m_pFlaeche = &flaeche;
        m_Hoelzer.clear();
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            m_Hoelzer.insert(hoelzer.GetAt(i));
        flaeche.AddGefach(new CGefach);
    }
    mutable CTraegerFlaeche* m_pFlaeche = nullptr;
    mutable std::set<const CHolz*> m_Hoelzer;
    // Makes this object the service in use while the fixture lives; the tests never pass it on
    // themselves. As the last member it is constructed after the recording fields and destroyed
    // before them.
    CScopedInstall<CTraegerFlaechenDienste> m_installiert{this};
};

// An opening in the plane that takes an area out of it for its division.
struct FOeffnung : FAuswechslung
{
    using FAuswechslung::FAuswechslung;
    // Answers with the area from x = 3 to 4 and notes that it was asked, which tells an opening on
    // the wall from one elsewhere.
    BOOL GetFehlFlaeche(const CTeilung&, CRefPointer<CTraegerFlaeche>& flaeche) const override
    {
        m_bGefragt = TRUE;
        flaeche = TraegerRechteck(3, 4);
        return TRUE;
    }
    mutable BOOL m_bGefragt = FALSE;
};

struct TraegerFlaecheGefache : TraegerKoerperTest
{
    // A position of the kind on the planes with a member of its own.
    CHolz* PositionMitHolz(UINT nArt, CTraegerFlaeche* pErste, CTraegerFlaeche* pZweite = nullptr)
    {
        auto* pPosition = Speichern(new FFehlPosition<CFlaechenPosition>(nArt, pErste, pZweite));
        // The map holds one position per kind, so a later one of the same kind takes over the
        // entry. The members of both stay alive in m_Hoelzer.
        m_Positionen[nArt] = pPosition;
        auto* pHolz = new FHolz(pPosition);
        m_Hoelzer.Add(pHolz);
        pPosition->AddHolz(pHolz);
        return pHolz;
    }

    FDienste m_Dienste;
    std::map<UINT, FFehlPosition<CFlaechenPosition>*> m_Positionen;
    CRefObjectArray<CHolz> m_Hoelzer;
};
} // namespace

TEST_F(TraegerFlaecheGefache, AWallPlaneCutsItsBoundingPositionsAndOpeningsAndHandsOnTheMembersBeside)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pNachbar = Ablegen(m_pDecke, CTraegerFlaeche::kArtDach);
    const CHolz* pStiel = PositionMitHolz(1199, pWand);
    PositionMitHolz(1170, pWand);
    // The purlin's first plane is the neighbour and the wall only its second. It therefore cuts
    // nothing out of the wall's set, yet its member is still handed on.
    const CHolz* pPfette = PositionMitHolz(40006, pNachbar, pWand);
    const CHolz* pFremd = PositionMitHolz(1297, pNachbar);
    // An opening is asked for its missing area on behalf of a division, so the wall needs one
    // lying on it.
    auto* pTeilung = Speichern(new FTeilung);
    pTeilung->m_pFlaeche = pWand;
    auto* pOeffnung = Speichern(new FOeffnung(pWand));
    auto* pAnderswo = Speichern(new FOeffnung(pNachbar));
    const CRefPointer<FHolz> pMitgegeben(new FHolz);
    Feld_Ptr<CHolz> mitgegeben;
    mitgegeben.Add(pMitgegeben);

    FSet set;
    // The set has to be initialised from the plane before the fields can be computed on it.
    ASSERT_GT(set.Init(pWand, CGesbeFla::kStufeBerechnen), 0);
    EXPECT_EQ(set.BerechneGefache(*pWand, TRUE, &mitgegeben), 1);
    EXPECT_EQ(m_Positionen[1199]->m_pGefragt, pWand) << "a stud bounds the fields";
    EXPECT_EQ(m_Positionen[1170]->m_pGefragt, nullptr) << "a nog lies in them";
    EXPECT_EQ(m_Positionen[40006]->m_pGefragt, nullptr) << "a purlin lies on another plane";
    EXPECT_TRUE(pOeffnung->m_bGefragt);
    EXPECT_FALSE(pAnderswo->m_bGefragt);
    EXPECT_EQ(m_Dienste.m_pFlaeche, pWand);
    // The nog's member is absent too, although it lies on the wall: lying on the plane is not
    // enough to be handed on.
    EXPECT_EQ(m_Dienste.m_Hoelzer, (std::set<const CHolz*>{pMitgegeben, pStiel, pPfette}))
        << "the caller's, the stud on the plane and the purlin touching it, not the corner stud elsewhere";
    EXPECT_EQ(m_Dienste.m_Hoelzer.count(pFremd), 0u);
    EXPECT_EQ(mitgegeben.GetSize(), 1) << "the caller's array stays as it was";

    CRefObjectArray<CGefach>* pGefache = nullptr;
    EXPECT_EQ(pWand->GetGefache(pGefache), 1);
    EXPECT_NE(pGefache, nullptr);
    EXPECT_EQ(pNachbar->GetGefache(pGefache), 0);
    // The pointer still held the wall's fields from the call before, so a plane without fields has
    // to reset it to null.
    EXPECT_EQ(pGefache, nullptr);
}

TEST_F(TraegerFlaecheGefache, WithoutCollectingOrOnAJoistLayerOnlyTheFieldsAreRebuilt)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pDecke = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    PositionMitHolz(1199, pWand);
    PositionMitHolz(1199, pDecke);
    PositionMitHolz(1172, pDecke);

    FSet wandSet;
    ASSERT_GT(wandSet.Init(pWand, CGesbeFla::kStufeBerechnen), 0);
    wandSet.BerechneGefache(*pWand, FALSE, nullptr);
    EXPECT_EQ(m_Positionen[1199]->m_pGefragt, nullptr);
    EXPECT_TRUE(m_Dienste.m_Hoelzer.empty());

    FSet deckenSet;
    ASSERT_GT(deckenSet.Init(pDecke, CGesbeFla::kStufeBerechnen), 0);
    // Collecting is switched on here and the layer has members of two kinds, so the empty set
    // below comes from the kind of plane and not from a lack of members.
    deckenSet.BerechneGefache(*pDecke, TRUE, nullptr);
    EXPECT_EQ(m_Positionen[1172]->m_pGefragt, pDecke) << "joists bound a joist layer's fields";
    EXPECT_TRUE(m_Dienste.m_Hoelzer.empty()) << "only wall fields get members beside them";
    EXPECT_EQ(m_Dienste.m_pFlaeche, pDecke);
}
} // namespace traeger_flaeche_gefache_test
