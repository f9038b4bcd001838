// The project's roof object: its sequences of single and dormer roofs and its mode word.
#include "model/openings/Gaupe.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/DachProjektTest.h"

#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/TGeoSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Four owners made anew for each test. GoogleTest destroys them after TearDown, so an owner dies
// during a test body only where the test makes one itself.
class Dach : public DachProjektTest
{
protected:

    CRefPointer<CHausGrund> m_pErster{new CHausGrund};
    CRefPointer<CHausGrund> m_pZweiter{new CHausGrund};
    CRefPointer<CGaupe> m_pGaupe{new CGaupe};
    CRefPointer<CGaupe> m_pZweiteGaupe{new CGaupe};
};

TEST_F(Dach, RoofsAreMadeForGroundPlansAndDormersOnly)
{
    EXPECT_EQ(GetEinzelDach(m_pGaupe), nullptr) << "no dormer roof before a ground plan has a roof";
    // An object that is neither ground plan nor dormer: it gets null rather than a roof, just as a
    // null owner does.
    CKonstruktionsDachflaechenDialogTyp ebene;
    EXPECT_EQ(GetEinzelDach(&ebene), nullptr);
    EXPECT_EQ(GetEinzelDach(nullptr), nullptr);

    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    ASSERT_NE(pErster, nullptr);
    EXPECT_EQ(GetEinzelDach(m_pErster), pErster) << "the same roof again";
    CEinzelDach* pZweiter = GetEinzelDach(m_pZweiter);
    EXPECT_EQ(pZweiter->GetNaechstes(), pErster) << "a new roof goes in front";
    EXPECT_EQ(pErster->GetVorheriges(), pZweiter);
    CEinzelDach* pGaupe = GetEinzelDach(m_pGaupe);
    ASSERT_NE(pGaupe, nullptr);
    EXPECT_NE(dynamic_cast<CGaupenDach*>(pGaupe), nullptr);
    EXPECT_EQ(pGaupe->GetBesitzer(), m_pGaupe);
}

TEST_F(Dach, RemovingARoofInTheMiddleKeepsTheSequenceLinked)
{
    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    CEinzelDach* pZweiter = GetEinzelDach(m_pZweiter);
    CRefPointer<CHausGrund> pDritterGrund(new CHausGrund);
    CEinzelDach* pDritter = GetEinzelDach(pDritterGrund);
    // New roofs go in front, so the sequence now runs third, second, first. That puts m_pZweiter's
    // roof in the middle, where removing it has to mend a link on both sides.
    ASSERT_EQ(pDritter->GetNaechstes(), pZweiter);
    EXPECT_EQ(EntferneEinzelDach(m_pZweiter), 1);
    EXPECT_EQ(EntferneEinzelDach(m_pZweiter), 0) << "gone already";
    EXPECT_EQ(pDritter->GetNaechstes(), pErster);
    EXPECT_EQ(pErster->GetVorheriges(), pDritter);
    // A roof is still left, so the removal marks the roof object as out of date. Removing the last
    // one does not, as the next test shows.
    EXPECT_EQ(IstDachVeraltet(), 1);
}

TEST_F(Dach, RemovingTheLastSingleRoofDeletesTheDormerRoofsAndResetsTheMode)
{
    GetEinzelDach(m_pErster);
    GetEinzelDach(m_pGaupe);
    GetEinzelDach(m_pZweiteGaupe);
    // Moves the mode away from its starting value 0x1D0, so that the reset after the removal can
    // be seen.
    SetDachModus(0x10);
    ASSERT_EQ(GetDachModus(), 0x10);
    EXPECT_EQ(EntferneEinzelDach(m_pErster), 1);
    EXPECT_EQ(GetDachModus(), 0x1D0);
    EXPECT_EQ(IstDachVeraltet(), 0);
    EXPECT_EQ(GetEinzelDach(m_pGaupe), nullptr) << "no ground plan has a roof any more";

    // The emptied roof object can be filled again. Null as the owner then removes the single roof
    // and the dormer roof in one call, and a second call finds nothing and returns 0.
    GetEinzelDach(m_pErster);
    GetEinzelDach(m_pGaupe);
    EXPECT_EQ(EntferneEinzelDach(nullptr), 1) << "every roof";
    EXPECT_EQ(EntferneEinzelDach(nullptr), 0);
}

TEST_F(Dach, ADeletedGroundPlanTakesItsRoofWithIt)
{
    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    {
        // The sole reference to this ground plan ends with the block. The roof must not keep its
        // owner alive, or the ground plan would never be deleted and its roof would stay in front
        // of pErster.
        CRefPointer<CHausGrund> pKurz(new CHausGrund);
        ASSERT_NE(GetEinzelDach(pKurz), nullptr);
        ASSERT_NE(pErster->GetVorheriges(), nullptr);
    }
    EXPECT_EQ(pErster->GetVorheriges(), nullptr);
    EXPECT_EQ(IstDachVeraltet(), 1);
}

TEST_F(Dach, TheModeWordWithoutAndWithRoofObject)
{
    EXPECT_EQ(GetDachModus(), 0);
    // Without a roof object this setting is lost: the object made by the next GetEinzelDach starts
    // at 0x1D0, not at 0x10.
    SetDachModus(0x10);
    EXPECT_EQ(IstDachVeraltet(), 0);
    GetEinzelDach(m_pErster);
    EXPECT_EQ(GetDachModus(), 0x1D0);
    SetDachModus(0x10);
    EXPECT_EQ(GetDachModus(), 0x10) << "nestling and cleaning off";
    EXPECT_EQ(IstDachVeraltet(), 1);
}

TEST_F(Dach, ChangingTheIntersectionModeDropsEveryRoofsBody)
{
    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    CEinzelDach* pGaupe = GetEinzelDach(m_pGaupe);
    for (CEinzelDach* pDach : {pErster, pGaupe})
    {
        // Gives each roof a body and an error mark, so that dropping both can be told from their
        // never having been set.
        pDach->m_Koerper.Setzen(new CDachKoerper);
        pDach->m_bFehler = 1;
    }
    SetDachModus(0x1C0);
    // Coming from 0x1D0, the call switches 0x10 off. The 0x40 asked for does not come back without
    // it, so 0x1C0 reads as 0x180.
    EXPECT_EQ(GetDachModus(), 0x180);
    for (CEinzelDach* pDach : {pErster, pGaupe})
    {
        EXPECT_EQ(static_cast<CDachKoerper*>(pDach->m_Koerper), nullptr);
        EXPECT_EQ(pDach->m_bFehler, 0);
    }
    pErster->m_Koerper.Setzen(new CDachKoerper);
    // From 0x180 to 0x100 just the bit 0x80 changes, which leaves the bodies valid; they need not
    // be computed again.
    SetDachModus(0x100);
    EXPECT_NE(static_cast<CDachKoerper*>(pErster->m_Koerper), nullptr) << "only cleaning changed";
}

using namespace archiv_test;
using namespace archiv_fassung;

// The roof object with its two empty sequences as version v stored it.
Bytes LeererDach(WORD wVersion, DWORD nWort)
{
    CRefPointer<CGeoSet> pKanten(new CTGeoSet<CObjKante>(17, 10));
    // An empty sequence takes 12 bytes, two zero words and two zero double words.
    const Bytes leereFolge = Le16(0) + Le16(0) + Le32(0) + Le32(0);
    // The order is that of the stored record: single roofs, dormer roofs, edge set, a zero word
    // and the state word last. The test compares version 4 byte by byte, so a change to the stored
    // form shows up here.
    const Bytes felder = leereFolge + leereFolge + Store(pKanten) + Le16(0) + Le32(nWort);
    return AlteFassung<CDach, CDataBaseObject>(
        wVersion, [&](CArchive& ar) { ar.Write(felder.data(), static_cast<UINT>(felder.size())); });
}

TEST_F(Dach, StoresVersion4WithItsSequencesAndReadsOlderStateWords)
{
    // Making a roof and removing it again leaves a roof object with two empty sequences. The
    // object has to exist before the mode is set, or the setting would be lost.
    GetEinzelDach(m_pErster);
    EntferneEinzelDach(nullptr);
    SetDachModus(0x10);
    CRefPointer<CDach> pLeer(GetDachObjekt());
    ASSERT_TRUE(pLeer);
    const DWORD nWort = pLeer->m_Zustand.GetWort();
    // The project store keeps its roof object: the record's keep word is 1.
    Bytes gehalten = LeererDach(4, nWort);
    // The index is the length of the class header: new-class tag, schema and name length at two
    // bytes each, then five letters, 11 in all. The length is passed explicitly because the zero
    // bytes in the literal would otherwise end the string. Byte 11 is the low byte of the keep
    // word.
    gehalten[Bytes("\xFF\xFF\x1\0\x5\0CDach", 11).size()] = 1;
    EXPECT_EQ(Store(pLeer), gehalten);
    JederAbschnittScheitert<CDach>(LeererDach(4, nWort));

    // A loaded roof object is the project's; older state words come to today's meaning.
    const struct
    {
        WORD wVersion;
        // The same stored word means different things by version: 0x00 gives mode 0x1D0 in version
        // 1 but 0x000 in version 4, where the word is taken as it stands.
        DWORD nGespeichert;
        int nModus;
        int bVeraltet;
    } alte[] = {
        {1, 0x02, 0x1D0, 1}, {1, 0x00, 0x1D0, 0}, {2, 0x49, 0x1D0, 1}, {3, 0x08, 0x190, 0}, {4, 0x00, 0x000, 0},
    };
    for (const auto& alt : alte)
    {
        // The pointer returned by Load is gone at the end of this statement. The mode can be asked
        // for afterwards because loading has already made the object the project's own.
        ASSERT_TRUE(Load<CDach>(LeererDach(alt.wVersion, alt.nGespeichert))) << alt.wVersion;
        EXPECT_EQ(GetDachModus(), alt.nModus) << alt.wVersion;
        EXPECT_EQ(IstDachVeraltet(), alt.bVeraltet) << alt.wVersion;
    }
    // Issue cases: a version-1 word 0x02 becomes 0xED, 0 becomes 0xE8.
    for (const auto& [nGespeichert, nErwartet] : {std::pair<DWORD, DWORD>{0x02, 0xED}, {0x00, 0xE8}})
    {
        ASSERT_TRUE(Load<CDach>(LeererDach(1, nGespeichert)));
        // Compares the whole word, since mode and out-of-date flag need not show each bit: 0xED
        // and 0xE8 differ by 0x05, which is two bits.
        EXPECT_EQ(GetDachObjekt()->m_Zustand.GetWort(), nErwartet);
    }
    for (WORD wVersion : {0, 5})
        EXPECT_EQ(Ursache<CDach>(LeererDach(wVersion, 0)), CArchiveException::badSchema) << wVersion;
}

} // namespace

// An owner that answers as a ground plan and stores only its identity.
class CGrundAttrappe : public CKennungsObject
{
    // The MFC archive creates objects by their class name, so an owner inside a stored roof record
    // needs the serial macros to be written and made again on loading.
    DECLARE_SERIAL(CGrundAttrappe)
public:
    // GetEinzelDach goes by this answer and not by the C++ class, which is why this owner gets a
    // single roof.
    int GetKennungsTyp() const override { return kHausGrund; }
};
DECLARE_RUNTIME_CLASS_OF(CGrundAttrappe)
IMPLEMENT_SERIAL(CGrundAttrappe, CKennungsObject, 1)

namespace
{
TEST_F(Dach, StoredRoofsComeBackInTheirSequences)
{
    // Dormers cannot store themselves yet, so their roofs stay out of this record.
    CRefPointer<CKennungsObject> pErster(new CGrundAttrappe);
    CRefPointer<CKennungsObject> pZweiter(new CGrundAttrappe);
    GetEinzelDach(pErster);
    GetEinzelDach(pZweiter);
    CRefPointer<CDach> pDach(GetDachObjekt());
    const Bytes record = Store(pDach);
    {
        int nUrsache = 0;
        const CRefPointer<CDach> pGelesen = Load<CDach>(record, &nUrsache);
        ASSERT_TRUE(pGelesen) << nUrsache;
        EXPECT_EQ(GetDachObjekt(), pGelesen) << "the project's roof object now";
        ASSERT_EQ(pGelesen->m_EinzelDaecher.m_nAnzahl, 2);
        const CEinzelDach* pErstes = pGelesen->m_EinzelDaecher.m_pErstes;
        ASSERT_NE(pErstes, nullptr);
        ASSERT_NE(pErstes->GetNaechstes(), nullptr);
        EXPECT_EQ(pErstes->GetNaechstes()->GetVorheriges(), pErstes);
        // The link back to the roof object must point to the loaded one, not to pDach, which is
        // still alive here.
        EXPECT_EQ(pErstes->GetNaechstes()->GetDach(), pGelesen);
        EXPECT_EQ(&pErstes->GetPunktMenge(), pGelesen->GetKantenSet()) << "the roofs share the object's set";
        EXPECT_EQ(pGelesen->m_GaupenDaecher.m_pErstes, nullptr);
    }
    JederAbschnittScheitert<CDach>(record);
}

TEST_F(Dach, ALoadedSequenceThatDoesNotHoldTogetherIsRefused)
{
    GetEinzelDach(m_pErster);
    GetEinzelDach(m_pZweiter);
    CRefPointer<CDach> pDach(GetDachObjekt());
    // A count that does not match the roofs linked.
    ++pDach->m_EinzelDaecher.m_nAnzahl;
    // The count says three while two roofs are linked.
    EXPECT_EQ(Ursache<CDach>(Store(pDach)), CArchiveException::badIndex);
    // Puts the count right again, so that the next record can fail for its own reason alone.
    --pDach->m_EinzelDaecher.m_nAnzahl;
    // The single roofs stored as dormer roofs.
    pDach->m_GaupenDaecher.m_pErstes = pDach->m_EinzelDaecher.m_pErstes;
    // The count fits the two linked roofs, so what gets refused is their kind and not their
    // number.
    pDach->m_GaupenDaecher.m_nAnzahl = 2;
    const Bytes falsch = Store(pDach);
    // The bytes are already taken. The links are undone at once because two sequences must not go
    // on sharing the same roofs.
    pDach->m_GaupenDaecher.m_pErstes = nullptr;
    pDach->m_GaupenDaecher.m_nAnzahl = 0;
    EXPECT_EQ(Ursache<CDach>(falsch), CArchiveException::badIndex);
}
TEST_F(Dach, TheRoofObjectIsSavedAndLoadedWithTheProject)
{
    // A 10 x 8 hipped roof at 45 degrees over a ground plan of the store.
    CRefPointer<CKennungsObject> pGrund(new CGrundAttrappe);
    // The ground plan has to be in the database, or Save would not write it and the iterator below
    // would not find it after loading.
    pGrund->AddToDataBase(FALSE);
    CEinzelDach& dach = *GetEinzelDach(pGrund);
    // As the ground plan does before it feeds its planes.
    dach.Reset(nullptr);
    const CPunkt ecken[] = {{0, 0, 3}, {10, 0, 3}, {10, 8, 3}, {0, 8, 3}};
    for (int i = 0; i < 4; ++i)
    {
        // The modulo closes the outline: for i = 3 the side runs from (0, 8, 3) back to (0, 0, 3).
        CPunkt richtung = ecken[(i + 1) % 4] - ecken[i];
        richtung.Normiere();
        C3DProfil profil(pGrund, &ecken[i], &richtung);
        // One unit inwards and one up gives the 45 degrees. Over the width of 8 the slopes meet
        // after 4, so the ridge lies at 3 + 4 = 7.
        profil.GetKurve()->AddPunkt(1.0, 1.0, pGrund);
        ASSERT_TRUE(dach.AddProfil(profil, 0.0, 0.0));
    }
    ASSERT_TRUE(GetDachObjekt()->Aktualisieren(FALSE));
    // A roof computed on its own is built open: its four sloped faces.
    const int nFlaechen = GetDachObjekt()->m_Koerper->GetAnzahlFlaechen();
    ASSERT_EQ(nFlaechen, 4);
    const CString pfad(m_folder.Path() + "/Haus.tam");
    GetDataBase()->Save(pfad);
    // The test's own reference goes first, then the roof object, then the store's contents, so
    // that whatever is found after loading comes from the file. The reference dach must not be
    // used from here on.
    pGrund = nullptr;
    SchliesseDach();
    GetDataBase()->Clear();

    ASSERT_TRUE(GetDataBase()->Load(pfad));
    const CDach* pDach = GetDachObjekt();
    ASSERT_NE(pDach, nullptr);
    ASSERT_EQ(pDach->m_EinzelDaecher.m_nAnzahl, 1);
    const CEinzelDach& gelesen = *pDach->m_EinzelDaecher.m_pErstes;
    CTypIter<CGrundAttrappe> gruende(TRUE);
    ASSERT_EQ(gruende.Count(), 1);
    // Comparing pointers shows that the roof and the store share one loaded ground plan, rather
    // than the roof bringing a second copy.
    EXPECT_EQ(gelesen.GetBesitzer(), gruende.GetNext()) << "the roof of the loaded ground plan";
    EXPECT_EQ(gelesen.GetProfilAnzahl(), 4);
    ASSERT_TRUE(pDach->m_Koerper);
    // Nothing has called Aktualisieren since the load, so these faces were read and not computed.
    EXPECT_EQ(pDach->m_Koerper->GetAnzahlFlaechen(), nFlaechen) << "the body as stored";
    EXPECT_FALSE(IstDachVeraltet());
}
} // namespace

namespace
{
// An owner of planes that answers the kind of a dormer front's plane.
class CFrontAttrappe : public CKennungsObject
{
public:
    // This kind is how the postprocessing finds the front; a gable owned by a plain
    // CKennungsObject is left standing.
    int GetKennungsTyp() const override { return kKonstruktionsflaecheArt5; }
};

// A dormer body's front: its gable rises from the lower bound to a ridge at z = 5 above the vertical
// face below it, both vertical first planes of their profiles.
TEST(GaupenDach, TheFrontGableGoesAndTheFaceBelowClosesTheFrontUpToItsRidge)
{
    const struct Fall
    {
        const char* pszName;
        bool bFront;
        bool bUntenSenkrecht;
        int nFlaechen;
        // The highest z of the lower face afterwards: 5 when it has taken over the gable's ridge,
        // −100 when it is unchanged.
        double dOben;
    } faelle[] = {
        {"a front gable", true, true, 1, 5.0},
        {"no face of the front's plane", false, true, 2, -100.0},
        {"below it no vertical first plane", true, false, 2, -100.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CKennungsObject> pFront(new CFrontAttrappe);
        CRefPointer<CKennungsObject> pWand(new CKennungsObject);
        std::vector<CRefPointer<CMittlungsEbene>> ebenen;
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        const auto flaeche = [&](const std::vector<CPunkt>& ecken, CKennungsObject* pBesitzer,
                                 bool bSenkrecht)
        {
            ebenen.emplace_back(new CMittlungsEbene(CPunkt(0, -1, 0), 0.0, pBesitzer, 0));
            // The normal is horizontal in all the cases and just this call is left out, so the
            // postprocessing must go by the determined state of the plane and not by its normal.
            if (bSenkrecht)
                ebenen.back()->BestimmeZustand(nullptr, 0.0);
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : ecken)
                punkte.Add(new CObjPunkt(p));
            CObArray kennung;
            kennung.Add(ebenen.back());
            CFlaeche* pNeu = nullptr;
            // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
            // function that returns a value.
            EXPECT_TRUE(pKoerper->AddFlaecheMitKennung(punkte, kennung, &pNeu));
            return dynamic_cast<CDachFlaeche*>(pNeu);
        };
        flaeche({{0, 0, -100}, {2, 0, -100}, {2, 0, 3}, {1, 0, 5}, {0, 0, 3}}, fall.bFront ? pFront : pWand,
                true);
        // Shares the edge at z = −100 with the gable above it. The pointer is read again after the
        // postprocessing, so the face has to be extended in place and not replaced.
        const CDachFlaeche* pUnten =
            flaeche({{0, 0, -103}, {2, 0, -103}, {2, 0, -100}, {0, 0, -100}}, pWand, fall.bUntenSenkrecht);
        CGaupenDach dach;
        dach.KoerperNachbearbeiten(*pKoerper);
        EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), fall.nFlaechen);
        const CKurve& aussen = *pUnten->GetAussenKurve();
        double zMax = -1000.0;
        // Edges count from 1, and on a closed curve their start points cover each corner once.
        for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
            zMax = std::max(zMax, aussen.GetKante(i)->GetAnfangsPunkt()->z);
        EXPECT_NEAR(zMax, fall.dOben, 1e-9);
    }
}
} // namespace
