#include "model/roof/AMException.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/StepKnoten.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "platform/tests/Throws.h"
#include "values/identity/KennungsObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A solver with a ring of four gables round the unit square, each side its own identity.
struct AusmittlungTest : ::testing::Test
{
    // The planes hold their owners by reference count.
    CRefPointer<CKennungsObject> seiten[4] = {new CKennungsObject, new CKennungsObject, new CKennungsObject,
                                              new CKennungsObject};
    CAusmittlung ausmittlung{nullptr, FALSE};

    void Vierseit()
    {
        const CPunkt ecken[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(ausmittlung.AddFlaeche(ecken[i], i * kPi / 2, 0.0, seiten[i]));
    }
};

TEST_F(AusmittlungTest, CodesFromTheAbortOnThrowLowerOnesAreWarnings)
{
    const struct
    {
        int nCode;
        bool bAbbruch;
    } faelle[] = {{529, false}, {530, false}, {592, true}, {594, true}, {595, true}, {599, true}, {600, true}};
    for (const auto& fall : faelle)
    {
        CKennungsObject* pSeite = seiten[fall.nCode % 4];
        const bool bGeworfen = Throws<CAMException>([&] { ausmittlung.SetzeFehler(fall.nCode, pSeite); });
        EXPECT_EQ(bGeworfen, fall.bAbbruch) << fall.nCode;
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        EXPECT_EQ(ausmittlung.GetFehlerObjekt(), pSeite);
        EXPECT_EQ(g_pParameter->GetFehlerCode(), fall.nCode);
    }
    try
    {
        ausmittlung.SetzeFehler(600, static_cast<CKennungsObject*>(seiten[2]));
        FAIL();
    }
    catch (CAMException* e)
    {
        EXPECT_EQ(e->GetCode(), 600);
        EXPECT_EQ(e->GetKennung(), static_cast<CKennungsObject*>(seiten[2]));
        e->Delete();
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

TEST_F(AusmittlungTest, PointsAreFoundOrAdded)
{
    CObjPunkt* p = ausmittlung.GetPunktObjekt(CPunkt(1, 2, 3));
    EXPECT_EQ(ausmittlung.GetPunktObjekt(CPunkt(1, 2, 3 + GeoEps() / 10)), p);
    EXPECT_NE(ausmittlung.GetPunktObjekt(CPunkt(1, 2, 3 + 10 * GeoEps())), p);
    CAusmittlung ohneMenge;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { ohneMenge.GetPunktObjekt(CPunkt(0, 0, 0)); }));
}

TEST_F(AusmittlungTest, RingHeadedByTheFirstProfileAndResetEmptiesIt)
{
    Vierseit();
    EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 4);
    CEbenenProfil* pKopf = ausmittlung.GetErstesProfil();
    ASSERT_NE(pKopf, nullptr);
    EXPECT_EQ(pKopf->GetAeltestes()->GetEbene()->GetBesitzer(), static_cast<CKennungsObject*>(seiten[0]));
    EXPECT_EQ(pKopf->GetVorheriges(FALSE)->GetAeltestes()->GetEbene()->GetBesitzer(), static_cast<CKennungsObject*>(seiten[3]));
    EXPECT_EQ(pKopf->GetAusmittlung(), &ausmittlung);
    // The gable plane lies outside by the overhang.
    EXPECT_EQ(ausmittlung.FindeEbenenKnoten(pKopf->GetAeltestes()->GetEbene()), pKopf->GetAeltestes());

    EXPECT_TRUE(ausmittlung.Reset(seiten[1]));
    EXPECT_EQ(ausmittlung.GetBesitzer(), static_cast<CKennungsObject*>(seiten[1]));
    EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 0);
    EXPECT_FALSE(ausmittlung.Reset(nullptr));
}

TEST_F(AusmittlungTest, StepNodesFollowTheRingOrderOfTheirProfiles)
{
    Vierseit();
    std::vector<CEbenenProfil*> profile;
    for (CEbenenProfil* p = ausmittlung.GetErstesProfil(); profile.size() < 4; p = p->GetNaechstes(FALSE))
        profile.push_back(p);
    // Added out of order, they still line up in the order of the profile ring.
    auto* pEintrag = new CStepKnoten(nullptr, profile[2], nullptr, nullptr, FALSE);
    for (int i : {0, 3, 1})
        new CStepKnoten(pEintrag, profile[i], nullptr, nullptr, FALSE);
    CStepKnoten* p = pEintrag;
    for (int i = 0; i < 4; ++i, p = p->GetNaechstes())
    {
        EXPECT_EQ(p->GetProfil(), profile[(2 + i) % 4]);
        EXPECT_EQ(p->GetNaechstes()->GetVorheriges(), p);
        EXPECT_EQ(p->GetHoehe(), -100.0);
    }
    EXPECT_TRUE(Throws<CAMException>([&] { pEintrag->MeldeFehler(599); }));
    EXPECT_EQ(ausmittlung.GetFehlerObjekt(), static_cast<CKennungsObject*>(seiten[2]));
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
    while (pEintrag->GetNaechstes() != pEintrag)
        delete pEintrag->GetNaechstes();
    delete pEintrag;
}
} // namespace
