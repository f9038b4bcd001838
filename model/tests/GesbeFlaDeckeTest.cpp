/*
 * Checks how ceiling and tie-plane sets react to positions at the successive computation stages:
 * which ones they ask for areas, which ones they delete and how far an edge joist moves the
 * layer's edge. The fixture puts planes into a carrier body and positions into an object list, and
 * a set then gets just a plane and a stage through Init and finds the rest itself. Positions write
 * to a shared log when they are asked, so the log has to be cleared before Init and compared after
 * it. Moved edges are judged by the area left in the set.
 */
#include "model/tests/DachHoelzerTestHilfen.h"

#include "model/computation/ZangenTeilung.h"
#include "model/positions/Randbalken.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "model/tests/ModellAttrappen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gesbefla_decke_test
{
// A position of the class that notes when a set asks it for its areas.
template <class Base> class FMeldePosition : public FPosition<Base>
{
public:
    FMeldePosition(Protokoll& protokoll, const char* pszName, UINT nNameID, CTraegerFlaeche* pFlaeche)
        : FPosition<Base>(nNameID, pFlaeche), m_Protokoll(protokoll), m_strName(pszName)
    {
    }
    // Adds nothing to the array, so the set's geometry stays as it was and the log entry is the
    // sole trace of the call.
    void FehlFlaechen_Pos(CTraegerArray&, CTraegerFlaeche*) const override
    {
        m_Protokoll.push_back(m_strName);
    }
    Protokoll& m_Protokoll;
    std::string m_strName;
};

// An edge-joist pattern of the offset and cross-section.
CRandbalken* Randbalken(double dAbstand, double dBreite = 0.12, double dStaerke = 0.2)
{
    // Nothing here holds the new pattern; the callers hand it on to a position through m_pMuster.
    auto* pMuster = new CRandbalken;
    pMuster->m_Abstand = Double(dAbstand);
    pMuster->SetBreite(dBreite);
    pMuster->SetStaerke(dStaerke);
    return pMuster;
}

// Adds to the roof fixture one ceiling identity, under which the joist layer is filed and from
// which the sets collect their planes.
struct GesbeFlaDeckeTest : DachFlaechenTest
{
    // The joist layer over [0, 4] × [0, 3], level.
    CTraegerFlaeche* Balkenlage()
    {
        return Dachflaeche(m_pDecke, 0, 3, 0, 0.0, CTraegerFlaeche::kArtBalkenlage);
    }
    FKantenPosition* Kantenposition(const char* pszName, CTraegerFlaeche* pFlaeche, CTraegerKante* pKante,
                                    CHolzMuster* pMuster, UINT nNameID = IDS_KIND_EDGE_JOIST)
    {
        auto* pPosition = Speichern(new FKantenPosition(m_Protokoll, pszName, nNameID, pKante, pFlaeche));
        pPosition->m_pMuster = pMuster;
        return pPosition;
    }
    // Sums the areas of the planes in the set, not of those in the carrier body, so a moved edge
    // shows as a difference to the plane's own area. An empty set gives 0.
    double Inhalt(const CGesbeFla& set) const
    {
        double d = 0.0;
        for (int i = set.m_nBase; i <= set.GetUpperBound(); ++i)
            d += set.GetAt(i)->GetInhalt();
        return d;
    }
    CRefPointer<CKennungsObject> m_pDecke{new CKennungsObject};
};
} // namespace gesbefla_decke_test

using namespace gesbefla_decke_test;

TEST_F(GesbeFlaDeckeTest, AnEdgeJoistBeyondTheToleranceMovesTheLayersEdgeInAtTheJoistStages)
{
    // The last column is the distance the edge really moves. It differs from the offset where the
    // offset is within the tolerance or the pattern is no edge joist.
    const struct
    {
        const char* pszFall;
        double dAbstand;
        BOOL bRandbalken;
        double dVerschoben;
    } faelle[] = {
        {"offset", 0.25, TRUE, 0.25},
        {"no offset", 0.0, TRUE, 0.0},
        {"offset within the tolerance", 1e-9, TRUE, 0.0},
        {"a pattern of another kind", 0.25, FALSE, 0.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // Planes and positions of the previous case have to go first. A leftover plane has the
        // same identity, so the set would take it in as well and the area would be wrong.
        m_pKoerper->RemoveAll();
        m_Objekte.RemoveAll();
        CTraegerFlaeche* pFlaeche = Balkenlage();
        CHolzMuster* pMuster = fall.bRandbalken ? static_cast<CHolzMuster*>(Randbalken(fall.dAbstand))
                                                : new FFlugSparren(fall.dAbstand, 0.12);
        // The rafter pattern gets its thickness here because a position without a full
        // cross-section is deleted at the joist stages. With it, the case depends on the kind of
        // the pattern alone.
        if (!fall.bRandbalken)
            pMuster->SetStaerke(0.2);
        Kantenposition("Rand", pFlaeche, Kante(*pFlaeche, 0, 0, 4, 0), pMuster);
        // Taken once for the three stages. This holds only if a stage leaves the carrier body's
        // plane alone: were the edge moved there, the next stage would start from a smaller area.
        const double dVorher = pFlaeche->GetInhalt();
        for (const DWORD dwStufe :
             {CGesbeFla::kStufeRandbalken, CGesbeFla::kStufeBerechnen, CGesbeFla::kStufeWechselbalken})
        {
            CGesbeFla_Decke set;
            ASSERT_EQ(set.Init(pFlaeche, dwStufe), 1);
            // The edge is 4 long, so an offset of 0.25 takes 4 * 0.25 = 1 off the layer's 12. The
            // edge-joist stage still sees the full area.
            const double dErwartet = dwStufe == CGesbeFla::kStufeRandbalken ? 0.0 : 4 * fall.dVerschoben;
            EXPECT_NEAR(dVorher - Inhalt(set), dErwartet, 1e-9) << dwStufe;
        }
    }
}

TEST_F(GesbeFlaDeckeTest, AnEdgePositionWithoutPatternOrCrossSectionGoesAtEitherJoistStageWhereverItLies)
{
    CTraegerFlaeche* pFlaeche = Balkenlage();
    // A roof plane of another identity, sloped and away from the ceiling, to show that the
    // clean-up is not limited to the set's own planes.
    CTraegerFlaeche* pDach = Dachflaeche(m_pDach, 5, 6, 0, kPi / 6);
    CTraegerKante* pKante = Kante(*pFlaeche, 0, 0, 4, 0);
    for (const DWORD dwStufe :
         {CGesbeFla::kStufeRandbalken, CGesbeFla::kStufeBerechnen, CGesbeFla::kStufeWechselbalken})
    {
        SCOPED_TRACE(dwStufe);
        // The positions are made anew for each stage, since the joist stages take the invalid ones
        // out of the database.
        m_Objekte.RemoveAll();
        // The counterpart to the others: an offset of 0 is valid as long as width and thickness
        // are set, so this position has to survive the three stages.
        FKantenPosition* pGueltig = Kantenposition("gueltig", pFlaeche, pKante, Randbalken(0.0));
        FKantenPosition* pOhneMuster = Kantenposition("ohne Muster", pFlaeche, pKante, nullptr);
        FKantenPosition* pOhneBreite = Kantenposition("ohne Breite", pFlaeche, pKante, Randbalken(0.0, 0.0));
        FKantenPosition* pOhneStaerke =
            Kantenposition("ohne Staerke", pFlaeche, pKante, Randbalken(0.0, 0.12, 0.0));
        // This one is of another kind, on another plane and has a pattern of zero width, yet it
        // has to go like the edge joists.
        FKantenPosition* pAufDemDach = Kantenposition("auf dem Dach", pDach, Kante(*pDach, 0, 5, 4, 5),
                                                      new FFlugSparren(0.0, 0.0), IDS_KIND_EDGE_RAFTER);
        CGesbeFla_Decke set;
        ASSERT_EQ(set.Init(pFlaeche, dwStufe), 1);
        const BOOL bLoescht = dwStufe != CGesbeFla::kStufeRandbalken;
        EXPECT_TRUE(pGueltig->IsInDataBase());
        // Being in the database must be the opposite of bLoescht: still there at the edge-joist
        // stage, gone at the two others.
        for (const FKantenPosition* pUngueltig : {pOhneMuster, pOhneBreite, pOhneStaerke, pAufDemDach})
            EXPECT_NE(pUngueltig->IsInDataBase(), bLoescht) << pUngueltig->m_strName;
        // Whatever survived the stage is taken out of the database by hand, so that the next pass
        // does not meet it again.
        for (int i = m_Objekte.m_nBase; i <= m_Objekte.GetUpperBound(); ++i)
            if (m_Objekte.GetAt(i)->IsInDataBase())
                m_Objekte.GetAt(i)->RemoveFromDataBase();
    }
}

TEST_F(
    GesbeFlaDeckeTest,
    EdgeJoistsAndBearersTakeTheirAreasAtTheJoistStageAndTheLayersEdgeJoistsBoundItsFieldsAtTheTailBeamStage)
{
    CTraegerFlaeche* pFlaeche = Balkenlage();
    // A second identity keeps the other joist layer out of the set, although it is of the same
    // kind.
    CRefPointer<CKennungsObject> pAndereDecke(new CKennungsObject);
    CTraegerFlaeche* pAndere = Dachflaeche(pAndereDecke, 5, 6, 0, 0.0, CTraegerFlaeche::kArtBalkenlage);
    CTraegerKante* pKante = Kante(*pFlaeche, 0, 0, 4, 0);
    Kantenposition("Randbalken", pFlaeche, pKante, Randbalken(0.0));
    Kantenposition("fremder Randbalken", pAndere, Kante(*pAndere, 0, 5, 4, 5), Randbalken(0.0));
    // Same edge and same pattern as the valid edge joist, but the purlin kind, so the set must not
    // ask it.
    Kantenposition("Pfette", pFlaeche, pKante, Randbalken(0.0), IDS_KIND_PURLIN);
    // The bearer lies on the other ceiling and is expected in the log all the same: at the compute
    // stage bearers count wherever they lie.
    Speichern(new FMeldePosition<FUnterzugPosition>(m_Protokoll, "Unterzug", 33997, pAndere));
    for (const DWORD dwStufe :
         {CGesbeFla::kStufeRandbalken, CGesbeFla::kStufeBerechnen, CGesbeFla::kStufeWechselbalken})
    {
        m_Protokoll.clear();
        CGesbeFla_Decke set;
        ASSERT_EQ(set.Init(pFlaeche, dwStufe), 1);
        // Sorting makes the comparison independent of the order in which the set visits the
        // positions.
        std::sort(m_Protokoll.begin(), m_Protokoll.end());
        // The tail-beam stage asks the layer's own edge joists again, for its infill fields.
        const Protokoll erwartet =
            dwStufe == CGesbeFla::kStufeBerechnen       ? Protokoll{"Randbalken Fehlflaeche", "Unterzug"}
            : dwStufe == CGesbeFla::kStufeWechselbalken ? Protokoll{"Randbalken Fehlflaeche"}
                                                        : Protokoll{};
        EXPECT_EQ(m_Protokoll, erwartet) << dwStufe;
    }
}

TEST_F(GesbeFlaDeckeTest, ATiePlaneTakesOutPurlinsOnlyAtTheComputeStageWithPurlinJointsAndBearersAlways)
{
    CTraegerFlaeche* pFlaeche = Dachflaeche(m_pDecke, 0, 3, 2.5, 0.0, CTraegerFlaeche::kArtZangen);
    CRefPointer<CKennungsObject> pFremd(new CKennungsObject);
    CTraegerFlaeche* pAndere = Dachflaeche(pFremd, 0, 3, 0, kPi / 6);
    CZangenTeilung* pZangen = Speichern(new CZangenTeilung(FALSE));
    pZangen->SetTraegerFlaeche(pFlaeche);
    // The value map has to be created before it is fetched; the test then works directly on the
    // purlin-joint value inside it.
    pZangen->CreateValueMap();
    const CValueMap* pWerte = pZangen->GetValueMap();
    ASSERT_TRUE(pWerte);
    // The pointer leads into the map itself, so assigning to it in the loop switches the joints
    // without storing the object again.
    auto* pStoss = dynamic_cast<Int*>(pWerte->GetValue(pWerte->FindId(IDS_ZANGEN_PFETTENSTOSS)));
    ASSERT_TRUE(pStoss);
    // A purlin anywhere in the project counts, other kinds do not.
    Speichern(new FMeldePosition<CFlaechenPosition>(m_Protokoll, "Pfette", IDS_KIND_PURLIN, pAndere));
    // Lies on the very plane of the set and still must not be asked, while the purlin on a foreign
    // plane is: the kind decides, not the place.
    Speichern(new FMeldePosition<CFlaechenPosition>(m_Protokoll, "Sparren", 1203, pFlaeche));
    Speichern(new FMeldePosition<FUnterzugPosition>(m_Protokoll, "Unterzug", 33997, pAndere));
    for (const int nStoss : {0, 1})
        for (const DWORD dwStufe : {CGesbeFla::kStufeRandsparren, CGesbeFla::kStufeRandbalken,
                                    CGesbeFla::kStufeBerechnen, CGesbeFla::kStufeWechselbalken})
        {
            m_Protokoll.clear();
            *pStoss = Int(nStoss);
            CGesbeFla_Zange set;
            ASSERT_EQ(set.Init(pFlaeche, dwStufe), 1);
            std::sort(m_Protokoll.begin(), m_Protokoll.end());
            // Of the eight combinations, just joints set to 1 at the compute stage bring in the
            // purlin. The bearer is asked in all eight, unlike in the ceiling set, which asks it
            // at one stage.
            EXPECT_EQ(m_Protokoll, nStoss && dwStufe == CGesbeFla::kStufeBerechnen
                                       ? (Protokoll{"Pfette", "Unterzug"})
                                       : Protokoll{"Unterzug"})
                << nStoss << " " << dwStufe;
        }
}
