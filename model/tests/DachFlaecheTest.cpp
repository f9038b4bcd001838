// Roof faces and their identities: the face tests, the carrier-sized faces and the stored forms.
#include "model/openings/Gaupe.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/EbenenVerzeichnis.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/DachTestHilfen.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;

// A plane of the roof intersection; with a state of its own when given.
CRefPointer<CMittlungsEbene> Ebene(const CPunkt& normale, double d, int nMarke,
                                   double dSenkrechtVersatz = -1.0)
{
    CRefPointer<CMittlungsEbene> pEbene(new CMittlungsEbene(normale, d, nullptr, nMarke));
    if (dSenkrechtVersatz >= 0.0)
        pEbene->BestimmeZustand(nullptr, dSenkrechtVersatz);
    return pEbene;
}

// Adds the face with these corners and planes to the body.
CDachFlaeche* Flaeche(CDachKoerper& koerper, const std::vector<CPunkt>& ecken,
                      const std::vector<CMittlungsEbene*>& ebenen)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CObArray kennung;
    for (CMittlungsEbene* pEbene : ebenen)
        kennung.Add(pEbene);
    CFlaeche* pFlaeche = nullptr;
    EXPECT_TRUE(koerper.AddFlaecheMitKennung(punkte, kennung, &pFlaeche));
    return dynamic_cast<CDachFlaeche*>(pFlaeche);
}

const double s = std::sqrt(0.5);

TEST(DachFlaecheTest, FaceTestsTellRoofFacesGablesAndTheFloorApart)
{
    const CRefPointer<CMittlungsEbene> dach = Ebene(CPunkt(0, -s, s), 0.0, 0);
    const CRefPointer<CMittlungsEbene> markiert = Ebene(CPunkt(0, -s, s), 0.0, 11);
    const CRefPointer<CMittlungsEbene> giebel = Ebene(CPunkt(0, -1, 0), 0.0, 0, 0.5);
    const CRefPointer<CMittlungsEbene> boden = Ebene(CPunkt(0, 0, -1), 100.0, 0);
    const std::vector<CPunkt> schraeg = {{0, 0, 0}, {2, 0, 0}, {2, 1, 1}, {0, 1, 1}};
    const std::vector<CPunkt> senkrecht = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}};
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<CMittlungsEbene*> ebenen;
        int bDach, bSenkrecht, bWaagrecht, bBoden;
    } faelle[] = {
        {"sloped", schraeg, {dach}, 1, 0, 0, 0},
        {"sloped from a tagged plane", schraeg, {dach, markiert}, 0, 0, 0, 0},
        {"a gable from a vertical first plane", senkrecht, {giebel}, 0, 1, 0, 0},
        {"vertical from another plane", senkrecht, {dach}, 0, 0, 0, 0},
        {"the floor at the lower bound",
         {{0, 0, -100}, {0, 1, -100}, {1, 1, -100}, {1, 0, -100}},
         {boden},
         0,
         0,
         1,
         1},
        {"horizontal above it", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, 0, 0, 1, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        const CDachFlaeche* pFlaeche = Flaeche(*pKoerper, fall.ecken, fall.ebenen);
        ASSERT_NE(pFlaeche, nullptr);
        EXPECT_EQ(pFlaeche->GetKennung().GetCount(), static_cast<int>(fall.ebenen.size()));
        EXPECT_EQ(pFlaeche->IstDachFlaeche(), fall.bDach);
        EXPECT_EQ(pFlaeche->IstSenkrechteFlaeche(), fall.bSenkrecht);
        EXPECT_EQ(pFlaeche->IstWaagrechteFlaeche(), fall.bWaagrecht);
        EXPECT_EQ(pFlaeche->IstBodenFlaeche(), fall.bBoden);
        EXPECT_EQ(pFlaeche->IstOhneKanten(), 0);
    }
}

TEST(DachFlaecheTest, OnlyFacesLargerThanTheMinimalAreaCarryMembers)
{
    const CRefPointer<CMittlungsEbene> dach = Ebene(CPunkt(0, -s, s), 0.0, 0);
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    // 0.0625 wide along the eaves, one metre up the slope.
    const CDachFlaeche* pKlein =
        Flaeche(*pKoerper, {{0, 0, 0}, {0.0625, 0, 0}, {0.0625, s, s}, {0, s, s}}, {dach});
    const CDachFlaeche* pGross =
        Flaeche(*pKoerper, {{1, 0, 0}, {1.0626, 0, 0}, {1.0626, s, s}, {1, s, s}}, {dach});
    ASSERT_TRUE(pKlein && pGross);
    ASSERT_NEAR(pKlein->GetInhalt(), 0.0625, 1e-12);
    EXPECT_EQ(CDachFlaeche::GetMinimalinhalt(), 0.0625) << "the default without settings";
    EXPECT_EQ(pGross->IstTraegerFlaeche(), 1);
    // A face exactly as large as the minimum carries nothing.
    SettingsFixture einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
    einstellungen.m_Settings.m_Minimalinhalt = pKlein->GetInhalt();
    EXPECT_EQ(pKlein->IstTraegerFlaeche(), 0);
    einstellungen.m_Settings.m_Minimalinhalt = pKlein->GetInhalt();
    // Only the larger face goes to the carriers, unless every face is asked for.
    for (const int bAlle : {0, 1})
    {
        CSimplePlaneMultiPlane traeger;
        EXPECT_EQ(pKoerper->AnTraegerUebergeben(traeger, bAlle), 1);
        EXPECT_EQ(traeger.GetAnzahlFlaechen(), bAlle ? 2 : 1) << bAlle;
    }
    einstellungen.m_Settings.m_Minimalinhalt = pKlein->GetInhalt() - 1e-9;
    EXPECT_EQ(pKlein->IstTraegerFlaeche(), 1);
}

TEST(DachFlaecheTest, TheCarrierFaceTakesTheRoofFacesHoles)
{
    const CRefPointer<CMittlungsEbene> dach = Ebene(CPunkt(0, -s, s), 0.0, 0);
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    CDachFlaeche* pFlaeche =
        Flaeche(*pKoerper, {{0, 0, 0}, {4, 0, 0}, {4, 3 * s, 3 * s}, {0, 3 * s, 3 * s}}, {dach});
    ASSERT_NE(pFlaeche, nullptr);
    CRefObjectArray<CObjPunkt> loch;
    for (const CPunkt& p :
         {CPunkt(1, s, s), CPunkt(1, 2 * s, 2 * s), CPunkt(2, 2 * s, 2 * s), CPunkt(2, s, s)})
        loch.Add(pKoerper->GetGeoSet()->InsertPunkt(p));
    ASSERT_TRUE(pFlaeche->AddLochAusPunkten(loch));
    CSimplePlaneMultiPlane traeger;
    EXPECT_EQ(pFlaeche->AnTraegerUebergeben(traeger), 1);
    ASSERT_EQ(traeger.GetAnzahlFlaechen(), 1);
    EXPECT_EQ(traeger.GetFlaeche(1)->GetAnzahlKurven(), 2);
    EXPECT_NEAR(traeger.GetFlaeche(1)->GetInhalt(), pFlaeche->GetInhalt(), 1e-9);
}

TEST(DachFlaecheTest, IdentityKeepsTheLargestOffsetOfItsVerticalFirstPlanes)
{
    const CRefPointer<CMittlungsEbene> wand1 = Ebene(CPunkt(0, -1, 0), 0.0, 0, 0.25);
    const CRefPointer<CMittlungsEbene> wand2 = Ebene(CPunkt(1, 0, 0), 0.0, 0, 0.75);
    const CRefPointer<CMittlungsEbene> dach = Ebene(CPunkt(0, -s, s), 0.0, 0);
    CObArray liste;
    liste.Add(wand1);
    liste.Add(dach);
    CDachKennung kennung(liste);
    EXPECT_EQ(kennung.IstSenkrecht(), 1);
    EXPECT_EQ(kennung.GetMaxVersatz(), 0.25);
    kennung.Insert(wand2, TRUE);
    EXPECT_EQ(kennung.GetMaxVersatz(), 0.75);
    kennung.RemoveAll(TRUE);
    EXPECT_EQ(kennung.IstSenkrecht(), 0);
    EXPECT_EQ(kennung.GetMaxVersatz(), 0.0);
}

TEST(DachFlaecheTest, FaceStoresVersion2AndDerivesAVersion1Identity)
{
    const CRefPointer<CMittlungsEbene> wand = Ebene(CPunkt(0, -1, 0), 0.0, 0, 0.5);
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    CDachFlaeche* pFlaeche = Flaeche(*pKoerper, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}, {wand});
    ASSERT_NE(pFlaeche, nullptr);
    const Bytes record = Store(pFlaeche);
    {
        const CRefPointer<CDachFlaeche> pGelesen = Load<CDachFlaeche>(record);
        ASSERT_TRUE(pGelesen);
        EXPECT_EQ(pGelesen->GetKennung().GetCount(), 1);
        EXPECT_EQ(pGelesen->GetMaxVersatz(), 0.5);
        EXPECT_EQ(pGelesen->IstSenkrechteFlaeche(), 1);
    }
    JederAbschnittScheitert<CDachFlaeche>(record);

    // The record ends in the identity's version 1, its offset and flag.
    const Bytes ende = Le16(1) + Le64(0.5) + Le32(1);
    ASSERT_EQ(record.substr(record.size() - ende.size()), ende);
    // A stored identity of version 2 is refused.
    Bytes falsch = record;
    falsch[record.size() - ende.size()] = 2;
    EXPECT_EQ(Ursache<CDachFlaeche>(falsch), CArchiveException::badSchema);

    // Version 1 stored a plain identity; the own fields are derived from its planes.
    const Bytes alt =
        AlteFassung<CDachFlaeche, CTFlaeche<CObjKante>>(1,
                                                        [&](CArchive& ar)
                                                        {
                                                            CKennung kennung;
                                                            kennung.Copy(pFlaeche->GetKennung());
                                                            kennung.Serialize(ar);
                                                        });
    const CRefPointer<CDachFlaeche> pAlt = Load<CDachFlaeche>(alt);
    ASSERT_TRUE(pAlt);
    EXPECT_EQ(pAlt->GetMaxVersatz(), 0.5);
    EXPECT_EQ(pAlt->GetKennung().IstSenkrecht(), 1);
}
} // namespace

namespace
{
TEST(DachFlaecheTest, CoplanarRoofFacesFacingOneWayMergeWithBothIdentities)
{
    const CRefPointer<CMittlungsEbene> links = Ebene(CPunkt(0, -s, s), 0.0, 0);
    const CRefPointer<CMittlungsEbene> rechts = Ebene(CPunkt(0, -s, s), 0.0, 0);
    const CRefPointer<CMittlungsEbene> gegen = Ebene(CPunkt(0, s, -s), 0.0, 0);
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    Flaeche(*pKoerper, {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}, {links});
    Flaeche(*pKoerper, {{1, 0, 0}, {2, 0, 0}, {2, 1, 1}, {1, 1, 1}}, {rechts});
    ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 2);
    EXPECT_EQ(pKoerper->FlaechenVerschmelzen(), 1);
    ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 1);
    const auto* pVereint = dynamic_cast<const CDachFlaeche*>(pKoerper->GetFlaeche(1));
    ASSERT_NE(pVereint, nullptr);
    EXPECT_NEAR(pVereint->GetInhalt(), 2 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(pVereint->GetKennung().GetCount(), 2);
    EXPECT_GE(pVereint->GetKennung().IndexOf(links), 0);
    EXPECT_GE(pVereint->GetKennung().IndexOf(rechts), 0);

    // Facing the other way, a face of the same plane stays apart.
    Flaeche(*pKoerper, {{0, 1, 1}, {2, 1, 1}, {2, 0, 0}, {0, 0, 0}}, {gegen});
    EXPECT_EQ(pKoerper->FlaechenVerschmelzen(), 0);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 2);
}
} // namespace

namespace
{
// The lowest corner height of the face's outline.
double Traufhoehe(const CDachFlaeche& flaeche)
{
    const CKurve& aussen = *flaeche.GetAussenKurve();
    double z = aussen.GetKante(1)->GetAnfangsPunkt()->z;
    for (int i = 2; i <= aussen.GetAnzahlKanten(); ++i)
        z = std::min(z, aussen.GetKante(i)->GetAnfangsPunkt()->z);
    return z;
}

// A roof of 45° rising from its eaves at y = 0, z = 0 (x from 0 to 10), next to a roof whose eaves
// lies 1 further out: the steep eaves moves up to where the planes meet, if the neighbour fits.
TEST(DachFlaecheTest, CleaningMovesAFreeEavesOntoTheNeighbourRoofOfTheSameAzimuth)
{
    const double t = std::tan(std::acos(-1.0) / 6.0);
    // The 30° roof z = (y + 1)·t meets z = y at y = t / (1 - t).
    const double dSchnitt = t / (1.0 - t);
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> nachbar;
        int nOptionen;
        int bVerschoben;
        double dTraufhoehe;
        bool bGaupe = false;
    } faelle[] = {
        {"a flatter neighbour alongside",
         {{2, -1, 0}, {12, -1, 0}, {12, 4, 5 * t}, {2, 4, 5 * t}},
         1,
         1,
         dSchnitt},
        {"eaves cleaning not asked for", {{2, -1, 0}, {12, -1, 0}, {12, 4, 5 * t}, {2, 4, 5 * t}}, 2, 0, 0.0},
        {"a neighbour of the same slope", {{2, -1, 0}, {12, -1, 0}, {12, 4, 5}, {2, 4, 5}}, 1, 0, 0.0},
        {"its eaves at another height",
         {{2, -1, 0.5}, {12, -1, 0.5}, {12, 4, 0.5 + 5 * t}, {2, 4, 0.5 + 5 * t}},
         1,
         0,
         0.0},
        {"not alongside", {{11, -1, 0}, {20, -1, 0}, {20, 4, 5 * t}, {11, 4, 5 * t}}, 1, 0, 0.0},
        // Eaves that meet end to end only share a point, wherever rounding puts it.
        {"touching its end",
         {{10 - 1e-12, -1, 0}, {20, -1, 0}, {20, 4, 5 * t}, {10 - 1e-12, 4, 5 * t}},
         1,
         0,
         0.0},
        {"touching its start", {{-10, -1, 0}, {1e-12, -1, 0}, {1e-12, 4, 5 * t}, {-10, 4, 5 * t}}, 1, 0, 0.0},
        {"facing another way", {{2, -1, 0}, {2, 9, 0}, {-3, 9, 5 * t}, {-3, -1, 5 * t}}, 1, 0, 0.0},
        {"the neighbour is a dormer's roof",
         {{2, -1, 0}, {12, -1, 0}, {12, 4, 5 * t}, {2, 4, 5 * t}},
         1,
         0,
         0.0,
         true},
    };
    // A roof plane of a dormer: its planes belong to a definition on the dormer's ground plan.
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    const CRefPointer<CDachflaechenDialogTyp> pDefinition(new CDachflaechenDialogTyp);
    pDefinition->SetHausGrund(pGaupe);
    const CRefPointer<CMittlungsEbene> gaupenEbene(
        new CMittlungsEbene(CPunkt(0, -0.5, std::sqrt(0.75)), 0.0, pDefinition, 0));
    CObArray gaupenKennung;
    gaupenKennung.Add(gaupenEbene);
    ASSERT_EQ(CDachKennung(gaupenKennung).GetGaupe(), pGaupe);
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        // Faces are cleaned last first: the steep face moves before the neighbour is looked at.
        const CDachFlaeche* pNachbar = Flaeche(*pKoerper, fall.nachbar,
                                               fall.bGaupe ? std::vector<CMittlungsEbene*>{gaupenEbene}
                                                           : std::vector<CMittlungsEbene*>{});
        const CDachFlaeche* pSteil = Flaeche(*pKoerper, {{0, 0, 0}, {10, 0, 0}, {10, 4, 4}, {0, 4, 4}}, {});
        ASSERT_NE(pSteil, nullptr);
        ASSERT_NE(pNachbar, nullptr);
        const double dNachbarHoehe = Traufhoehe(*pNachbar);
        EXPECT_EQ(pKoerper->Bereinigen(fall.nOptionen), fall.bVerschoben);
        EXPECT_NEAR(Traufhoehe(*pSteil), fall.dTraufhoehe, 1e-9);
        EXPECT_NEAR(pSteil->GetInhalt(), 10.0 * (4.0 - fall.dTraufhoehe) * std::sqrt(2.0), 1e-9);
        EXPECT_EQ(Traufhoehe(*pNachbar), dNachbarHoehe) << "the neighbour keeps its eaves";
    }
}
} // namespace

namespace
{
// Two single roofs, of two ground plans: the first of two sides, the second of one. The faces of
// the cleaning take the sides' roof planes as their identities.
class DachFlaecheZweiDaecher : public DachProjektTest
{
protected:
    void SetUp() override
    {
        DachProjektTest::SetUp();
        for (CHausGrund* pGrund : {static_cast<CHausGrund*>(m_pErster), static_cast<CHausGrund*>(m_pZweiter)})
        {
            CEinzelDach& dach = *GetEinzelDach(pGrund);
            const int nSeiten = pGrund == m_pErster ? 2 : 1;
            for (int i = 0; i < nSeiten; ++i)
            {
                CEbenenProfil* pProfil =
                    dach_test::AddSeite(dach, CPunkt(0, 10.0 * i, 0), CPunkt(10, 10.0 * i, 0), kPi / 4);
                m_ebenen.emplace_back(pProfil->GetAeltestes()->GetVorheriges()->GetEbene());
            }
        }
    }

    CRefPointer<CHausGrund> m_pErster{new CHausGrund};
    CRefPointer<CHausGrund> m_pZweiter{new CHausGrund};
    // The first roof's two planes, then the second roof's.
    std::vector<CRefPointer<CMittlungsEbene>> m_ebenen;
};

// The steep face and its flatter neighbour of the test above: the neighbour takes the eaves only
// when it is a face of another single roof.
TEST_F(DachFlaecheZweiDaecher, TheEavesCleaningTakesOnlyAFaceOfAnotherSingleRoofAsTheNeighbour)
{
    const double t = std::tan(kPi / 6);
    const struct Fall
    {
        const char* pszName;
        size_t nNachbarEbene;
        int bVerschoben;
    } faelle[] = {
        {"a face of the other roof", 2, 1},
        {"a face of the same roof", 1, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        Flaeche(*pKoerper, {{2, -1, 0}, {12, -1, 0}, {12, 4, 5 * t}, {2, 4, 5 * t}},
                {m_ebenen[fall.nNachbarEbene]});
        const CDachFlaeche* pSteil =
            Flaeche(*pKoerper, {{0, 0, 0}, {10, 0, 0}, {10, 4, 4}, {0, 4, 4}}, {m_ebenen[0]});
        ASSERT_NE(pSteil, nullptr);
        EXPECT_EQ(pKoerper->Bereinigen(1), fall.bVerschoben);
        EXPECT_EQ(Traufhoehe(*pSteil) > 0.0, fall.bVerschoben == 1);
    }
}
} // namespace

namespace
{
// An owner of sprocket planes.
class CAufschieblingAttrappe : public CKennungsObject
{
public:
    int GetKennungsTyp() const override { return kAufschiebling; }
};

class DachFlaecheImDach : public DachProjektTest
{
protected:
    // The planes of a profile over the side from (0,0,3) along +x: a sprocket rising 0.5 over the
    // first metre, the main plane above it.
    void SetUp() override
    {
        DachProjektTest::SetUp();
        m_pHaupt->SetHausGrund(m_pGrund);
        m_pHaupt->m_Traufhoehe.m_Value = 1.5;
        CEinzelDach& dach = *GetEinzelDach(m_pGrund);
        const CPunkt basis(0, 0, 3);
        const CPunkt richtung(1, 0, 0);
        C3DProfil profil(m_pGrund, &basis, &richtung);
        profil.GetKurve()->AddPunkt(1.0, 0.5, m_pAufschiebling);
        profil.GetKurve()->AddPunkt(2.0, 1.5, m_pHaupt);
        ASSERT_TRUE(dach.AddProfil(profil, 0.0, 0.0));
        const CEbenenKnoten* pUnten = dach.GetErstesProfil()->GetAeltestes();
        while (pUnten && pUnten->GetEbene()->GetBesitzer() != static_cast<CKennungsObject*>(m_pAufschiebling))
            pUnten = pUnten->GetVorheriges();
        ASSERT_NE(pUnten, nullptr);
        m_pAufschieblingsEbene = pUnten->GetEbene();
    }

    CRefPointer<CHausGrund> m_pGrund{new CHausGrund};
    CRefPointer<CKonstruktionsDachflaechenDialogTyp> m_pHaupt{new CKonstruktionsDachflaechenDialogTyp};
    CRefPointer<CKennungsObject> m_pAufschiebling{new CAufschieblingAttrappe};
    CRefPointer<CMittlungsEbene> m_pAufschieblingsEbene;
};

// The directory of the roof object as it stands answers as the walk over the roofs' profiles.
TEST_F(DachFlaecheImDach, PlanesAreFoundInTheRoofOfTheirDefinitionsGroundPlan)
{
    const auto finde = [](const CMittlungsEbene* pEbene)
    {
        CEbenenKnoten* pKnoten = FindeEbenenKnoten(pEbene);
        EXPECT_EQ(CEbenenVerzeichnis(GetDachObjekt()).Finde(pEbene), pKnoten);
        return pKnoten;
    };
    EXPECT_EQ(finde(nullptr), nullptr);
    const CEbenenKnoten* pKnoten = finde(m_pAufschieblingsEbene);
    ASSERT_NE(pKnoten, nullptr) << "an owner without ground plan: every roof is asked";
    ASSERT_NE(pKnoten->GetVorheriges(), nullptr);
    const CMittlungsEbene* pHauptEbene = pKnoten->GetVorheriges()->GetEbene();
    EXPECT_EQ(pHauptEbene->GetBesitzer(), static_cast<CKennungsObject*>(m_pHaupt));
    EXPECT_EQ(finde(pHauptEbene), pKnoten->GetVorheriges());

    // A definition of another ground plan with a roof of its own: only that roof is asked.
    CRefPointer<CHausGrund> pAnderer(new CHausGrund);
    GetEinzelDach(pAnderer);
    m_pHaupt->SetHausGrund(pAnderer);
    EXPECT_EQ(finde(pHauptEbene), nullptr);
    EXPECT_EQ(finde(m_pAufschieblingsEbene), pKnoten) << "a plane of no definition";
    SchliesseDach();
    EXPECT_EQ(finde(m_pAufschieblingsEbene), nullptr) << "no roof object";
}

// A face at 45° with its upper edge at z = 2 below a flatter face: cleaning option 1 lowers that
// edge to the eaves height of the plane above the sprocket, when the face above is a sprocket.
TEST_F(DachFlaecheImDach, AnUpperEdgeBelowASprocketGoesToTheEavesHeightAboveIt)
{
    const CRefPointer<CMittlungsEbene> andere = Ebene(CPunkt(0, -0.2425356, 0.9701425), 0.0, 0);
    const struct Fall
    {
        const char* pszName;
        int nOptionen;
        double dObenZ;
        bool bAufschiebling;
        int bVerschoben;
        double dOberkante;
    } faelle[] = {
        {"a flatter sprocket above", 2, 3.0, true, 1, 1.5},
        {"sprocket cleaning not asked for", 1, 3.0, true, 0, 2.0},
        {"the face above is no sprocket", 2, 3.0, false, 0, 2.0},
        {"the face above is steeper", 2, 8.0, true, 0, 2.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        Flaeche(*pKoerper, {{0, 2, 2}, {10, 2, 2}, {10, 6, fall.dObenZ}, {0, 6, fall.dObenZ}},
                {fall.bAufschiebling ? static_cast<CMittlungsEbene*>(m_pAufschieblingsEbene)
                                     : static_cast<CMittlungsEbene*>(andere)});
        const CDachFlaeche* pFlaeche = Flaeche(*pKoerper, {{0, 0, 0}, {10, 0, 0}, {10, 2, 2}, {0, 2, 2}}, {});
        ASSERT_NE(pFlaeche, nullptr);
        EXPECT_EQ(pKoerper->Bereinigen(fall.nOptionen), fall.bVerschoben);
        EXPECT_NEAR(pFlaeche->GetInhalt(), 10.0 * fall.dOberkante * std::sqrt(2.0), 1e-9);
    }

    // A sprocket plane of no roof leaves the edge where it is.
    SchliesseDach();
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    Flaeche(*pKoerper, {{0, 2, 2}, {10, 2, 2}, {10, 6, 3}, {0, 6, 3}}, {m_pAufschieblingsEbene});
    Flaeche(*pKoerper, {{0, 0, 0}, {10, 0, 0}, {10, 2, 2}, {0, 2, 2}}, {});
    EXPECT_EQ(pKoerper->Bereinigen(2), 0);
}
} // namespace
