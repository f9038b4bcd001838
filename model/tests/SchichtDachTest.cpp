// Layered roof bodies: the two constructors, the chain with its tile layer at the head, the lookup
// by a layer's index and by its offset, the settings word and the stages it clears, the observers,
// and the stored form with every damaged read refused.
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/SchichtEditBase.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/GoldenSaetze.h"

#include "core/ScopedInstall.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Punkt.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/HobelMultiPlane.h"
#include "model/layers/Schichten.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/MittlungsEbene.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace schicht_dach_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

constexpr int kStandard = CLevelMap::kStandardEinstellung;
constexpr int kOhneFenster = kStandard & ~0x80;

// A tile layer as the chain sees it; it links itself once it is built, as the real one does.
class FPfannenSchicht : public CSchichtDach
{
public:
    FPfannenSchicht() : CSchichtDach(FALSE, nullptr, nullptr) { Einketten(FALSE); }
    CSchichtDach* AlsPfannenSchicht() override { return this; }
};

struct FBeobachter : CSchichtEditBase
{
    void SchichtDachGeaendert(CSchichtDach* pDach, CTraegerFlaeche* pFlaeche) override
    {
        m_Meldungen.push_back({pDach, pFlaeche});
    }
    std::vector<std::pair<CSchichtDach*, CTraegerFlaeche*>> m_Meldungen;
};

// An identity object of a roof plane.
struct FDachflaeche : CKennungsObject
{
    int GetKennungsTyp() const override { return kKonstruktionsflaeche; }
};

struct FDienste : CGesamtBerechnungsDienste
{
    void VermerkeFehler(LPCTSTR pszWas) const override { m_Vermerkt.emplace_back(pszWas); }
    mutable std::vector<CString> m_Vermerkt;
};

class SchichtDachTest : public DachProjektTest
{
protected:
    void TearDown() override
    {
        EntferneSchichtDaecher();
        DachProjektTest::TearDown();
    }
    // The chain from the head.
    static std::vector<CSchichtDach*> Kette()
    {
        std::vector<CSchichtDach*> kette;
        for (CSchichtDach* pDach = GetSchichtDachKopf(); pDach; pDach = pDach->GetNaechstes())
            kette.push_back(pDach);
        return kette;
    }
};

TEST_F(SchichtDachTest, TheWorkingBodyIsLinkedWithItsContainerAndTheReadingOneHasNothing)
{
    CSchichten schichten;
    schichten.SetStaerke(1, 0.03);
    CRefPointer<CSchichtDach> pDach(new CSchichtDach(TRUE, nullptr, schichten.GetSchicht(1)));
    EXPECT_EQ(pDach->GetFlags(), CSchichtDach::kStandardFlags | CSchichtDach::Eingekettet);
    EXPECT_EQ(pDach->GetEbenen().GetEinstellung(), 5u);
    EXPECT_EQ(pDach->GetEbenen().GetStandard(), nullptr);
    ASSERT_NE(pDach->GetOeffnungen(), nullptr);
    EXPECT_EQ(pDach->GetOeffnungen()->GetBesitzer(), pDach);
    EXPECT_EQ(pDach->GetSchicht(), schichten.GetSchicht(1));
    EXPECT_TRUE(pDach->IsInDataBase());
    EXPECT_FALSE(pDach->IsTraegerKoerper());
    EXPECT_EQ(Kette(), std::vector<CSchichtDach*>{pDach});

    const CRefPointer<CSchichtDach> pLeer(new CSchichtDach);
    EXPECT_EQ(pLeer->GetFlags(), 0u);
    EXPECT_EQ(pLeer->GetOeffnungen(), nullptr);
    EXPECT_EQ(pLeer->GetEbenen().GetEinstellung(), 5u);
    EXPECT_FALSE(pLeer->IsInDataBase());
}

TEST_F(SchichtDachTest, TheTileLayerHeadsTheChainAndASecondOneUnlinksTheFirst)
{
    EXPECT_EQ(GetSchichtDach(FALSE, nullptr), nullptr);
    const CRefPointer<CSchichtDach> pErste(new FPfannenSchicht);
    EXPECT_EQ(GetSchichtDach(FALSE, nullptr), nullptr) << "only a tile layer";
    EXPECT_EQ(GetPfannenSchicht(FALSE, nullptr), pErste);

    CSchichtDach* pSchlicht = GetSchichtDach(TRUE, nullptr);
    ASSERT_NE(pSchlicht, nullptr);
    EXPECT_EQ(Kette(), (std::vector<CSchichtDach*>{pErste, pSchlicht})) << "behind the tile layer";
    CSchichtDach* pZweiterSchlicht = new CSchichtDach(TRUE, nullptr, nullptr);
    EXPECT_EQ(Kette(), (std::vector<CSchichtDach*>{pErste, pZweiterSchlicht, pSchlicht}));

    const CRefPointer<CSchichtDach> pZweite(new FPfannenSchicht);
    EXPECT_EQ(Kette(), (std::vector<CSchichtDach*>{pZweite, pZweiterSchlicht, pSchlicht}));
    EXPECT_EQ(pErste->GetFlags() & CSchichtDach::Eingekettet, 0u);
    EXPECT_EQ(pErste->GetNaechstes(), nullptr);

    EXPECT_TRUE(EntferneSchichtDach(pZweiterSchlicht)) << "a body follows where it stood";
    EXPECT_FALSE(EntferneSchichtDach(pSchlicht)) << "the last one";
    EXPECT_FALSE(EntferneSchichtDach(pErste)) << "not in the chain";
    EXPECT_EQ(Kette(), std::vector<CSchichtDach*>{pZweite});
    EntferneSchichtDaecher();
    EXPECT_TRUE(Kette().empty());
    EXPECT_TRUE(GetDataBase()->IsEmpty()) << "the plain bodies went with the chain";
}

TEST_F(SchichtDachTest, ALayerFindsTheBodyOfItsIndexAndItsOffset)
{
    FDienste dienste;
    const CScopedInstall<CGesamtBerechnungsDienste> install(&dienste);
    CSchichten aufbau, anderer;
    for (CSchichten* pSatz : {&aufbau, &anderer})
    {
        pSatz->SetStaerke(0, 0.024);
        pSatz->SetStaerke(1, 0.03);
        pSatz->SetStaerke(2, 0.04);
    }
    anderer.SetStaerke(0, 0.05);

    CSchichtDach* pZweite = GetSchichtDach(TRUE, aufbau.GetSchicht(2));
    ASSERT_NE(pZweite, nullptr);
    EXPECT_EQ(pZweite->GetSchicht(), aufbau.GetSchicht(2));
    EXPECT_EQ(GetSchichtDach(FALSE, aufbau.GetSchicht(1)), nullptr);
    EXPECT_EQ(GetSchichtDach(FALSE, aufbau.GetSchicht(2)), pZweite);
    EXPECT_TRUE(dienste.m_Vermerkt.empty());
    // Another build-up's layer at the same index shares the body; its other offset is told.
    EXPECT_EQ(GetSchichtDach(FALSE, anderer.GetSchicht(2)), pZweite);
    EXPECT_EQ(pZweite->GetSchicht(), aufbau.GetSchicht(2)) << "the layer is bound once";
    EXPECT_EQ(dienste.m_Vermerkt.size(), 1u);

    // By offset: zero is the building's carrier body, any other the body whose default matches.
    const CRefPointer<CTraegerMultiPlane> pGebaeude(new CTraegerMultiPlane);
    pGebaeude->AddToDataBase(FALSE);
    EXPECT_EQ(FindeSchichtDach(aufbau.GetSchicht(0)), pGebaeude);
    EXPECT_EQ(FindeSchichtDach(aufbau.GetSchicht(2)), nullptr) << "no default level";
    const CLevelData level(0.054);
    EXPECT_TRUE(pZweite->SetStandardEbene(&level));
    EXPECT_FALSE(pZweite->SetStandardEbene(&level));
    EXPECT_EQ(FindeSchichtDach(aufbau.GetSchicht(2)), pZweite);
    EXPECT_EQ(FindeSchichtDach(aufbau.GetSchicht(1)), nullptr);
    EXPECT_EQ(FindeSchichtDach(nullptr), nullptr);
    pGebaeude->RemoveFromDataBase();
}

TEST_F(SchichtDachTest, TheDormerModeNeedsBothBitsAndSwitchedOffWindowsCountAsMade)
{
    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    pDach->Aktualisieren(nullptr, kStandard);
    for (const auto& [nBits, nModus] : {std::pair{0x20, 0}, {0x40, 0}, {0x60, 1}, {0x00, 0}})
    {
        pDach->SetEinstellung((kStandard & ~0x60) | nBits);
        EXPECT_EQ(pDach->GetGaupenModus(), nModus) << nBits;
    }
    pDach->Aktualisieren(nullptr, kStandard);
    ASSERT_FALSE(pDach->Aktualisieren(nullptr, -1));

    // Off: the window openings go at once and count as made, so no update makes them.
    EXPECT_TRUE(pDach->SetEinstellung(kOhneFenster));
    EXPECT_NE(pDach->GetFlags() & CSchichtDach::FensterErzeugt, 0u);
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::Fenster, 0u);
    pDach->Aktualisieren(nullptr, -1);
    EXPECT_FALSE(pDach->Aktualisieren(nullptr, kOhneFenster));
    // On: the mark is cleared and the next update makes them.
    EXPECT_TRUE(pDach->SetEinstellung(kStandard));
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::FensterErzeugt, 0u);
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, -1));
    EXPECT_NE(pDach->GetFlags() & CSchichtDach::FensterErzeugt, 0u);
}

TEST_F(SchichtDachTest, ASecondUpdateWithoutChangeRedoesNoStage)
{
    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, kStandard));
    const DWORD dwFlags = pDach->GetFlags();
    EXPECT_EQ(dwFlags & CSchichtDach::Berechnet, DWORD{CSchichtDach::Berechnet});
    EXPECT_FALSE(pDach->Aktualisieren(nullptr, kStandard));
    EXPECT_FALSE(pDach->Aktualisieren(nullptr, -1));
    EXPECT_EQ(pDach->GetFlags(), dwFlags);

    // A changed map mode resets the body; a reset body computes every stage again.
    EXPECT_TRUE(pDach->SetEinstellung(kStandard ^ 1));
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::Berechnet, 0u);
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, -1));
    EXPECT_EQ(pDach->GetFlags(), dwFlags);

    // An unlinked body is reset at every update, its openings included.
    const CRefPointer<CSchichtDach> pFrei(new CSchichtDach(FALSE, nullptr, nullptr));
    EXPECT_TRUE(pFrei->Aktualisieren(nullptr, kStandard));
    EXPECT_TRUE(pFrei->Aktualisieren(nullptr, -1));
}

// The owner of the ground plan the roof is made for.
struct FGrund : CKennungsObject
{
    int GetKennungsTyp() const override { return kHausGrund; }
};

TEST_F(SchichtDachTest, TheHippedRoofAtALevelHasItsFacesMovedAlongTheirNormals)
{
    // The 10 x 8 hipped roof at 45 degrees with its eaves at 3.0, one roof plane for each side.
    const CRefPointer<CKennungsObject> pGrund(new FGrund);
    pGrund->AddToDataBase(FALSE);
    CRefObjectArray<CKennungsObject> seiten;
    CEinzelDach& dach = *GetEinzelDach(pGrund);
    dach.Reset(nullptr);
    const CPunkt ecken[] = {{0, 0, 3}, {10, 0, 3}, {10, 8, 3}, {0, 8, 3}};
    for (int i = 0; i < 4; ++i)
    {
        CPunkt richtung = ecken[(i + 1) % 4] - ecken[i];
        richtung.Normiere();
        C3DProfil profil(pGrund, &ecken[i], &richtung);
        profil.GetKurve()->AddPunkt(1.0, 1.0, seiten.GetAt(seiten.Add(new FDachflaeche)));
        ASSERT_TRUE(dach.AddProfil(profil, 0.0, 0.0));
    }
    ASSERT_TRUE(GetDachObjekt()->Aktualisieren(FALSE));
    const CDachKoerper& gebaeude = *GetDachObjekt()->m_Koerper;
    ASSERT_EQ(gebaeude.GetAnzahlFlaechen(), 4);
    // The building's carrier planes of the roof, which the layer's faces join by identity.
    const CRefPointer<CTraegerMultiPlane> pTraeger(new CTraegerMultiPlane);
    pTraeger->AddToDataBase(FALSE);
    BerechneDachTraegerFlaechen(*pTraeger);
    ASSERT_EQ(pTraeger->GetAnzahlFlaechen(), 4);

    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    const CLevelData level(0.1);
    pDach->SetStandardEbene(&level);
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, kStandard));
    // One face for each roof plane, in its building face's plane moved 0.1 along the normal.
    ASSERT_EQ(pDach->GetAnzahlFlaechen(), 4);
    for (int i = 1; i <= 4; ++i)
    {
        const CEbene& ebene = *gebaeude.GetFlaeche(i)->GetEbene();
        int nTreffer = 0;
        for (int k = 1; k <= 4; ++k)
        {
            const CEbene& schicht = *pDach->GetFlaeche(k)->GetEbene();
            if (schicht.GetNormale().Skalarprodukt(ebene.GetNormale()) > 1.0 - 1e-9)
            {
                ++nTreffer;
                EXPECT_NEAR(schicht.GetD() - ebene.GetD(), 0.1, 1e-9) << i;
            }
        }
        EXPECT_EQ(nTreffer, 1) << i;
    }
    // The ridge over (4, 4)-(6, 4), raised by 0.1 / cos 45 degrees.
    double dFirst = 0.0;
    CRefObjectArray<CObjPunkt> punkte;
    pDach->GetPunkte(punkte);
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        dFirst = std::max(dFirst, punkte.GetAt(i)->z);
    EXPECT_NEAR(dFirst, 7.141421, 1e-6);

    // Nothing changed: no stage runs again.
    const DWORD dwFlags = pDach->GetFlags();
    EXPECT_FALSE(pDach->Aktualisieren(nullptr, -1));
    EXPECT_EQ(pDach->GetFlags(), dwFlags);
    ASSERT_EQ(pDach->GetAnzahlFlaechen(), 4);

    // The layer's plane over each carrier plane of the building.
    for (int i = 1; i <= 4; ++i)
    {
        const CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
        const CEbene* pEbene = pDach->GetEbene(pFlaeche);
        ASSERT_NE(pEbene, nullptr) << i;
        EXPECT_NEAR(pEbene->GetD() - pFlaeche->GetEbene()->GetD(), 0.1, 1e-9) << i;
    }
    EXPECT_EQ(pDach->GetFlags(), dwFlags);
    // A changed roof carrier plane redoes the faces, and only them.
    MeldeTraegerFlaecheGeaendert(pTraeger->GetFlaeche(1));
    EXPECT_EQ(pDach->GetFlags(), dwFlags & ~DWORD{CSchichtDach::FlaechenFertig | CSchichtDach::Abgeglichen});
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, -1));
    EXPECT_EQ(pDach->GetFlags(), dwFlags);
    EXPECT_EQ(pDach->GetAnzahlFlaechen(), 4);

    // The faces into another body, one roof plane for each.
    const CRefPointer<CDachKoerper> pZiel(new CDachKoerper(new CTGeoSet<CObjKante>(17, 10)));
    EXPECT_TRUE(pDach->UebertrageFlaechen(pZiel));
    EXPECT_EQ(pZiel->GetAnzahlFlaechen(), 4);
    EntferneSchichtDaecher();
    pTraeger->RemoveFromDataBase();
    SchliesseDach();
}

TEST_F(SchichtDachTest, ObserversAreToldAndDetachWhicheverGoesFirst)
{
    FBeobachter beobachter;
    {
        const CRefPointer<CSchichtDach> pDach(new CSchichtDach(FALSE, nullptr, nullptr));
        EXPECT_TRUE(beobachter.Beobachte(pDach));
        EXPECT_FALSE(beobachter.Beobachte(pDach));
        ASSERT_EQ(beobachter.m_Meldungen.size(), 1u);
        pDach->Zuruecksetzen(FALSE);
        EXPECT_EQ(beobachter.m_Meldungen.size(), 2u);
        // Level areas are on: a changed roof carrier plane redoes the faces.
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        pDach->Aktualisieren(nullptr, -1);
        pDach->TraegerFlaecheGeaendert(pFlaeche);
        EXPECT_EQ(pDach->GetFlags() & (CSchichtDach::FlaechenFertig | CSchichtDach::Abgeglichen), 0u);
        beobachter.m_Meldungen.clear();
        pDach->TraegerFlaecheGeaendert(nullptr);
        EXPECT_TRUE(beobachter.m_Meldungen.empty());
    }
    // The body went first and told it once more.
    EXPECT_TRUE(beobachter.GetDaecher().empty());
    EXPECT_FALSE(beobachter.m_Meldungen.empty());

    auto pFrueh = std::make_unique<FBeobachter>();
    const CRefPointer<CSchichtDach> pDach(new CSchichtDach(FALSE, nullptr, nullptr));
    pFrueh->Beobachte(pDach);
    pFrueh.reset();
    pDach->BenachrichtigeBeobachter(nullptr);
    EXPECT_FALSE(pDach->RemoveBeobachter(nullptr)) << "the observer detached as it went";
}

TEST_F(SchichtDachTest, TheBuildingsRebuildWithChangedIdentitiesResetsEveryBody)
{
    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    pDach->Aktualisieren(nullptr, kStandard);
    ASSERT_EQ(pDach->GetFlags() & CSchichtDach::Berechnet, DWORD{CSchichtDach::Berechnet});

    // The building's carrier body rebuilt with one roof face, then with two for the same plane.
    const CRefPointer<CTraegerMultiPlane> pGebaeude(new CTraegerMultiPlane);
    pGebaeude->AddToDataBase(FALSE);
    const CRefPointer<CKennungsObject> pEbene(new FDachflaeche);
    CRefObjectArray<CKennungsObject> quellen;
    quellen.Add(new CMittlungsEbene(pEbene));
    const auto neubau = [&](int nFlaechen)
    {
        pGebaeude->BeginneAktualisierung(TRUE);
        for (int i = 0; i < nFlaechen; ++i)
        {
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : {CPunkt(i, 0, 3), CPunkt(i + 1, 0, 3), CPunkt(i + 0.5, 1, 4)})
                punkte.Add(new CObjPunkt(p));
            pGebaeude->AddObjFlaeche(punkte, quellen);
        }
        return pGebaeude->AktualisiereKennungen(FALSE, FALSE);
    };
    neubau(1);
    pDach->Aktualisieren(nullptr, -1);
    ASSERT_TRUE(neubau(2));
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::Berechnet, 0u);

    // The layered bodies' own rebuilds reset nothing.
    pDach->Aktualisieren(nullptr, -1);
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::Berechnet, DWORD{CSchichtDach::Berechnet});
    pGebaeude->RemoveFromDataBase();
}

// A linked body with a default level and its container, as the golden record holds it.
CRefPointer<CSchichtDach> GoldenDach()
{
    CRefPointer<CSchichtDach> pDach(new CSchichtDach(FALSE, nullptr, nullptr));
    const CLevelData level(0.03);
    pDach->SetStandardEbene(&level);
    return pDach;
}

TEST_F(SchichtDachTest, TheBodyAsItsGoldenRecord)
{
    const CRefPointer<CSchichtDach> pGelesen = WieGolden<CSchichtDach>(*GoldenDach(), "SchichtDach-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetFlags(), CSchichtDach::kStandardFlags);
    ASSERT_NE(pGelesen->GetOeffnungen(), nullptr);
    EXPECT_EQ(pGelesen->GetOeffnungen()->GetBesitzer(), pGelesen);
    ASSERT_NE(pGelesen->GetEbenen().GetStandard(), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetEbenen().GetStandard()->GetLevel(), 0.03);
    EXPECT_TRUE(Kette().empty()) << "an unlinked body stays unlinked";
}

// A body of the given version as it was written: the map, (from version 2) the layer, the roof
// body, the flags, the container slot and the next body.
Bytes Fassung(
    WORD wVersion, DWORD dwFlags, const std::function<void(CArchive&)>& behaelter,
    const std::function<void(CArchive&)>& naechstes = [](CArchive& ar) { ar << CRefPointer<CSchichtDach>(); })
{
    return AlteFassung<CSchichtDach, CTraegerMultiPlane>(wVersion,
                                                         [&](CArchive& ar)
                                                         {
                                                             CTraegerMap().Serialize(ar);
                                                             if (wVersion >= 2)
                                                                 ar << CRefPointer<CSchicht>();
                                                             ar << CRefPointer<CDachKoerper>() << dwFlags;
                                                             behaelter(ar);
                                                             naechstes(ar);
                                                         });
}

void KeinBehaelter(CArchive& ar)
{
    ar << CRefPointer<CLochContainer>();
}

TEST_F(SchichtDachTest, AnOldBodyLoadsWithoutLayerAndLinksInLoadOrder)
{
    // The head names the second body as its next; each links itself once it is read.
    const Bytes kette =
        Fassung(1, CSchichtDach::kStandardFlags | CSchichtDach::Eingekettet, KeinBehaelter,
                [](CArchive& ar)
                {
                    const CRefPointer<CSchichtDach> pZweites(new CSchichtDach(TRUE, nullptr, nullptr));
                    ar << pZweites;
                    EntferneSchichtDaecher();
                });
    EXPECT_TRUE(Kette().empty());
    const CRefPointer<CSchichtDach> pErstes = Load<CSchichtDach>(kette);
    ASSERT_NE(pErstes, nullptr);
    EXPECT_EQ(pErstes->GetSchicht(), nullptr);
    const std::vector<CSchichtDach*> geladen = Kette();
    ASSERT_EQ(geladen.size(), 2u);
    EXPECT_EQ(geladen.front(), pErstes);
    EXPECT_NE(pErstes->GetFlags() & CSchichtDach::Eingekettet, 0u);

    // Stored without a container, it gets an empty one and computes.
    ASSERT_NE(pErstes->GetOeffnungen(), nullptr);
    EXPECT_NO_THROW(pErstes->Aktualisieren(nullptr, -1));
}

TEST_F(SchichtDachTest, DamagedBodiesAreRefusedWithTheArchivesErrorAndNothingLeaks)
{
    const CRefPointer<CObjPunkt> pPunkt(new CObjPunkt(CPunkt(1.0, 2.0, 3.0)));
    const CRefPointer<CRefObject> pKopf(new CLochContainer);
    const struct
    {
        const char* pszWas;
        Bytes bytes;
        int nUrsache;
    } faelle[] = {
        {"version 3", Fassung(3, 0, KeinBehaelter), CArchiveException::badSchema},
        {"version 0", Fassung(0, 0, KeinBehaelter), CArchiveException::badSchema},
        {"a container slot holding a point",
         Fassung(2, CSchichtDach::Eingekettet, [&](CArchive& ar) { ar << pPunkt; }),
         CArchiveException::badClass},
        {"a next slot holding a container",
         Fassung(2, CSchichtDach::Eingekettet, KeinBehaelter, [&](CArchive& ar) { ar << pKopf; }),
         CArchiveException::badClass},
    };
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(Ursache<CSchichtDach>(fall.bytes), fall.nUrsache) << fall.pszWas;
        EXPECT_TRUE(GetDataBase()->IsEmpty()) << fall.pszWas;
        EXPECT_TRUE(Kette().empty()) << fall.pszWas;
    }
}

// A body class derived from one with a run-time class of its own is of that class too, so that a
// read asking for the base takes it: the layered roof for its groups' owner among them.
TEST(KoerperKlassen, EachBodyIsOfItsBasesClass)
{
    struct SFall
    {
        CRuntimeClass* pKlasse;
        CRuntimeClass* pBasis;
    };
    const SFall faelle[] = {
        {RUNTIME_CLASS(CSchichtDach), RUNTIME_CLASS(CTraegerMultiPlane)},
        {RUNTIME_CLASS(CPfannenSchicht), RUNTIME_CLASS(CTraegerMultiPlane)},
        {RUNTIME_CLASS(CBohrMultiPlane), RUNTIME_CLASS(CHolzMultiPlane)},
        {RUNTIME_CLASS(CHobelMultiPlane), RUNTIME_CLASS(CHolzMultiPlane)},
        {RUNTIME_CLASS(CTraegerMultiPlane), RUNTIME_CLASS(CMultiPlane)},
    };
    for (const SFall& fall : faelle)
        EXPECT_TRUE(fall.pKlasse->IsDerivedFrom(fall.pBasis))
            << fall.pKlasse->m_lpszClassName << " of " << fall.pBasis->m_lpszClassName;
}
} // namespace
} // namespace schicht_dach_test
