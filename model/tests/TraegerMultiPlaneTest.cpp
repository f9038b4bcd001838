/*
 * Drives one carrier body through batches of delivered faces and checks which face objects
 * survive, under which identification they are filed and what closing the batch leaves. A batch
 * opens with BeginneAktualisierung, takes faces through AddObjFlaeche and is settled by
 * AktualisiereKennungen or Abschliessen; the fixture's Lauf covers opening, delivering and
 * updating. Body and roof definition are shared by the runs within a test, so a second Lauf meets
 * the faces of the first, and the order of runs matters. Further tests store and reload bodies,
 * copy faces between bodies, and hold the body's two indexes against plain walks down its list of
 * identifications.
 */
#include "model/carriers/TraegerMultiPlane.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/tests/ProjektVersion.h"

#include "geometry/SetElemente.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <algorithm>
#include <random>
#include <typeinfo>
#include <vector>

// A roof-plane definition of a given kind and number, with the point it fixes.
class CTestDefinition : public CDachflaechenDialogTyp
{
    DECLARE_SERIAL(CTestDefinition)
public:
    // Both arguments have defaults because the archive creates the object without arguments and
    // then lets Serialize fill in kind and number.
    explicit CTestDefinition(int nArt = 0, int nNummer = 0) : m_nArt(nArt), m_nNummer(nNummer) {}
    int GetKennungsTyp() const override { return m_nArt; }
    int GetNummer() const override { return m_nNummer; }
    void GetBezugspunkt(CPunkt& punkt) const override { punkt = m_Bezugspunkt; }
    void Serialize(CArchive& ar) override
    {
        // The base part comes first in both directions; loading has to read in exactly the order
        // of storing. The reference point is not written, so a loaded definition has the default
        // one.
        CDachflaechenDialogTyp::Serialize(ar);
        if (ar.IsStoring())
            ar << static_cast<LONG>(m_nArt) << static_cast<LONG>(m_nNummer);
        else
        {
            // Read into LONG locals, the width that was written, and then copied into the int
            // members.
            LONG nArt = 0, nNummer = 0;
            ar >> nArt >> nNummer;
            m_nArt = nArt;
            m_nNummer = nNummer;
        }
    }

    int m_nArt;
    int m_nNummer;
    // Above the middle of the strip [0, 1] × [0, 1] and well off its plane, so a reference point
    // at z = 0 shows that the point was brought down onto the face.
    CPunkt m_Bezugspunkt{0.5, 0.5, 9.0};
};
IMPLEMENT_SERIAL(CTestDefinition, CDachflaechenDialogTyp, 1)

namespace
{
constexpr int ArtDach = 1;

// A roof-plane computation: each run delivers the level unit-deep strips [x0, x1] × [0, 1] of its
// source into the carrier body, as the building computation does in one batch.
struct TraegerFixture : ::testing::Test
{
    // Storeys and roof-plane definitions store typed values.
    CAktuelleProjektVersion m_Version;
    // Held by a counted pointer so that a test can let the body go before its faces by assigning
    // nullptr.
    CRefPointer<CTraegerMultiPlane> koerper{new CTraegerMultiPlane};
    CRefPointer<CTestDefinition> dach{new CTestDefinition(ArtDach, 7)};

    // Corners run counterclockwise seen from above, at z = 0. The area is (x1 - x0) · y1, so a
    // unit strip with y1 = 2 has area 2 while the x of its centroid stays the same.
    static CRefObjectArray<CObjPunkt> Streifen(double x0, double x1, double y1 = 1.0)
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        for (const CPunkt& p : {CPunkt(x0, 0, 0), CPunkt(x1, 0, 0), CPunkt(x1, y1, 0), CPunkt(x0, y1, 0)})
            punkte.Add(new CObjPunkt(p));
        return punkte;
    }
    // Each definition goes in wrapped in a new CMittlungsEbene, yet the tests expect the
    // definition itself from GetKennungsObjekt and GetAt: faces are filed under what the wrapper
    // stands for. The order counts, since the first source decides which identification a face
    // goes into.
    static CRefObjectArray<CKennungsObject> Quellen(std::initializer_list<CDachflaechenDialogTyp*> objekte)
    {
        CRefObjectArray<CKennungsObject> quellen(1);
        for (CDachflaechenDialogTyp* pObjekt : objekte)
            quellen.Add(new CMittlungsEbene(pObjekt));
        return quellen;
    }
    // One batch; the faces as AddObjFlaeche handed them back.
    std::vector<CTraegerFlaeche*> Lauf(const std::vector<std::pair<double, double>>& streifen,
                                       double y1 = 1.0)
    {
        // Opened before the first strip, so the faces already in the body become candidates for
        // pairing with the new ones instead of simply staying beside them.
        koerper->BeginneAktualisierung(TRUE);
        std::vector<CTraegerFlaeche*> flaechen;
        for (const auto& [x0, x1] : streifen)
        {
            CRefObjectArray<CObjPunkt> punkte = Streifen(x0, x1, y1);
            CTraegerFlaeche* pFlaeche = nullptr;
            EXPECT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({dach}), &pFlaeche));
            flaechen.push_back(pFlaeche);
        }
        // The pairing happens here, after the pointers were collected. On a repeated run a
        // returned pointer may therefore name a face object that was consumed in favour of an old
        // one; use such a pointer for comparing addresses, not for access.
        koerper->AktualisiereKennungen(FALSE, TRUE);
        return flaechen;
    }
    // Faces count from 1 up to and including GetAnzahlFlaechen; 0 is what FindFlaeche gives for a
    // face that is not in the body.
    std::vector<CTraegerFlaeche*> Flaechen() const
    {
        std::vector<CTraegerFlaeche*> flaechen;
        for (int i = 1; i <= koerper->GetAnzahlFlaechen(); ++i)
            flaechen.push_back(koerper->GetFlaeche(i));
        return flaechen;
    }
    // Tells the strips apart whatever their depth: [2, 3] gives 2.5, [0, 1] gives 0.5.
    static double SchwerpunktX(const CFlaeche* pFlaeche)
    {
        CPunkt s;
        EXPECT_TRUE(pFlaeche->GetSchwerpunkt(s));
        return s.x;
    }
};
} // namespace

TEST_F(TraegerFixture, ARecomputedRoofPlaneKeepsItsFaceObjectsInOrder)
{
    // The second run delivers the strips in another order; pairing goes by position along the plane.
    const std::vector<CTraegerFlaeche*> erste = Lauf({{2, 3}, {0, 1}, {4, 5}});
    // The result is the number of faces left in the body. Closing the first batch also gives the
    // runs below settled old faces to pair with.
    ASSERT_EQ(koerper->Abschliessen(), 3);
    for (CTraegerFlaeche* pFlaeche : erste)
    {
        EXPECT_EQ(pFlaeche->GetArt(), ArtDach);
        EXPECT_EQ(pFlaeche->GetNummer(), 7);
        EXPECT_EQ(pFlaeche->GetKennungsObjekt(), dach);
    }
    struct Fall
    {
        const char* name;
        std::vector<std::pair<double, double>> streifen;
        double y1;
        int nZustand;
    };
    // The cases build on each other: the first leaves depth 1 in the body, so depth 2 in the
    // second is a change. Swapped, the repeated strips would meet deeper faces and no longer count
    // as unchanged.
    const Fall faelle[] = {
        {"the same faces again", {{4, 5}, {0, 1}, {2, 3}}, 1.0, CTraegerFlaeche::Unveraendert},
        {"every face grown", {{0, 1}, {2, 3}, {4, 5}}, 2.0, CTraegerFlaeche::Geaendert},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const std::vector<CTraegerFlaeche*> zweite = Lauf(fall.streifen, fall.y1);
        // The body keeps the order of the first delivery, [2, 3], [0, 1], [4, 5], although the
        // pairing goes by position along the plane and the strips arrive in another order.
        EXPECT_EQ(Flaechen(), (std::vector<CTraegerFlaeche*>{erste[0], erste[1], erste[2]}));
        for (CTraegerFlaeche* pFlaeche : zweite)
            EXPECT_EQ(koerper->FindFlaeche(pFlaeche), 0) << "the new face objects are consumed";
        for (CTraegerFlaeche* pFlaeche : Flaechen())
        {
            EXPECT_EQ(pFlaeche->GetZustand(), fall.nZustand);
            EXPECT_NEAR(pFlaeche->GetInhalt(), fall.y1, 1e-9);
        }
        // Shows that the partners were the right ones: erste[0] was made from [2, 3] and still
        // lies there, though [4, 5] or [0, 1] was delivered first this time. Pairing by order of
        // delivery would move it to 4.5 or 0.5.
        EXPECT_NEAR(SchwerpunktX(erste[0]), 2.5, 1e-9);
        EXPECT_NEAR(SchwerpunktX(erste[1]), 0.5, 1e-9);
        koerper->Abschliessen();
    }
}

TEST_F(TraegerFixture, FewerOrMoreFacesDeleteTheLastOldOnesOrAddNewOnes)
{
    const std::vector<CTraegerFlaeche*> erste = Lauf({{0, 1}, {2, 3}, {4, 5}});
    koerper->Abschliessen();
    CTraegerPtrArray* pListe = CTraegerMultiPlane::GetKennungsListe(erste[0]);
    ASSERT_NE(pListe, nullptr);
    const CRefPointer<CPfannenLage> lage(new CPfannenLage);
    // The layout belongs to the identification, reached here through a face that survives the next
    // run, so the loss of erste[2] has to show on a layout set through erste[0].
    erste[0]->GetKennung()->SetPfannenLage(lage);

    // Three old faces meet two new ones. Paired along the plane, [0, 1] and [2, 3] find their
    // partners, and erste[2] at [4, 5] is left over and leaves the body.
    Lauf({{0, 1}, {2, 3}});
    EXPECT_EQ(Flaechen(), (std::vector<CTraegerFlaeche*>{erste[0], erste[1]}));
    // Only the address is asked about, as the face object need not exist any more.
    EXPECT_EQ(koerper->FindFlaeche(erste[2]), 0);
    EXPECT_NE(lage->GetFlags() & CPfannenLage::RasterPruefen, 0) << "the tiles lay on the lost face";
    koerper->Abschliessen();

    const std::vector<CTraegerFlaeche*> dritte = Lauf({{0, 1}, {2, 3}, {6, 7}});
    // The first two strips are taken over by old faces; the third has no old partner, so the
    // delivered object itself is filed and this pointer stays good.
    CTraegerFlaeche* pNeu = dritte[2];
    EXPECT_EQ(Flaechen(), (std::vector<CTraegerFlaeche*>{erste[0], erste[1], pNeu}));
    // Has to be read before the batch is closed: Abschliessen below turns Neu into Unveraendert.
    EXPECT_EQ(pNeu->GetZustand(), CTraegerFlaeche::Neu);
    // The identification keeps its faces in order along the plane.
    pListe = CTraegerMultiPlane::GetKennungsListe(pNeu);
    ASSERT_NE(pListe, nullptr);
    ASSERT_EQ(pListe->GetSize(), 3);
    EXPECT_EQ(pListe->GetAt(2), pNeu);
    EXPECT_EQ(koerper->Abschliessen(), 3);
    EXPECT_EQ(pNeu->GetZustand(), CTraegerFlaeche::Unveraendert);
}

TEST_F(TraegerFixture, EmptyingASourceDeletesItsFacesAndIdentification)
{
    Lauf({{0, 1}, {2, 3}, {4, 5}});
    koerper->Abschliessen();
    ASSERT_NE(koerper->GetErsteKennung(), nullptr);
    // Acts at once, without an open batch. The identification leaves the list together with its
    // three faces, so a pointer to it taken earlier should not be used after this call.
    EXPECT_FALSE(koerper->LeereKennung(dach));
    EXPECT_EQ(koerper->GetAnzahlFlaechen(), 0);
    EXPECT_EQ(koerper->GetErsteKennung(), nullptr);
    // A source without faces yields nullptr, not an empty list; callers have to check before
    // asking for the size.
    EXPECT_EQ(koerper->FindKennungsListe(dach), nullptr);
}

// A face held beyond its body, as a division of its definition holds it, leaves its identification
// when the body goes: the identification no longer holds the definition through the face.
TEST_F(TraegerFixture, AFaceThatOutlivesItsBodyLeavesItsIdentificationWhichGoesWithTheBody)
{
    // This counted pointer is what keeps the face alive once the body has gone.
    const CRefPointer<CTraegerFlaeche> gehalten(Lauf({{0, 1}}).front());
    koerper->Abschliessen();
    // The two CPtr only observe: they hold nothing alive and become null when their object goes,
    // which makes the end of the identification and of the definition visible below.
    const CPtr<CTraegerKennung> kennung(gehalten->GetKennung());
    const CPtr<CTestDefinition> definition(dach);
    ASSERT_TRUE(kennung && gehalten->GetKennungsObjekt() == dach);

    // The body goes first, while the fixture still holds the definition. That separates the two
    // effects: the face loses its identification here, and the definition goes only with the last
    // reference, below.
    koerper = nullptr;
    EXPECT_EQ(gehalten->GetKennung(), nullptr);
    EXPECT_EQ(gehalten->GetKennungsObjekt(), nullptr);
    EXPECT_FALSE(kennung);
    dach = nullptr;
    EXPECT_FALSE(definition) << "nothing holds the definition any more";
}

// A member's contour face names the roof plane it lies on but is none of its planes: the
// identification's faces and state stay as they were while the contour face lives and when it goes.
TEST_F(TraegerFixture, AFaceSharingAnIdentificationIsNotFiledUnderIt)
{
    CTraegerFlaeche* pDach = Lauf({{0, 1}}).front();
    koerper->Abschliessen();
    CTraegerKennung* pKennung = pDach->GetKennung();
    ASSERT_NE(pKennung, nullptr);
    // Taken before the contour face exists, so that a flag set by its coming or its going shows in
    // the comparison at the end.
    const DWORD dwZustand = pKennung->GetZustandsWort();
    {
        // The inner block ends the contour face's life before the second round of checks; its
        // destruction must not take pDach out of the identification or mark it for an update.
        const CRefPointer<CTraegerFlaeche> pKontur(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> punkte = Streifen(0.25, 0.75);
        ASSERT_TRUE(pKontur->SetPunkte(punkte));
        // Takes over the identification of the roof face without being entered in its list: the
        // contour face names dach as its source, but the count stays 1.
        pKontur->TeileKennung(*pDach);
        EXPECT_EQ(pKontur->GetKennungsObjekt(), dach);
        ASSERT_EQ(pKennung->GetAnzahlFlaechen(), 1);
        EXPECT_EQ(pKennung->GetFlaeche(0), pDach);
    }
    ASSERT_EQ(pKennung->GetAnzahlFlaechen(), 1);
    EXPECT_EQ(pKennung->GetFlaeche(0), pDach);
    EXPECT_EQ(pKennung->GetZustandsWort(), dwZustand) << "no update is pending for a face it never had";
}

TEST_F(TraegerFixture, ADegenerateFaceIsNotFiled)
{
    struct Fall
    {
        const char* name;
        std::vector<CPunkt> ecken;
    };
    const Fall faelle[] = {
        {"collinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"one point", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CRefObjectArray<CObjPunkt> punkte(1);
        for (const CPunkt& p : fall.ecken)
            punkte.Add(new CObjPunkt(p));
        // The pointer starts at a real face, so the nullptr expected afterwards proves that a
        // refused face clears the output and does not merely leave it as it was.
        CTraegerFlaeche dummy;
        CTraegerFlaeche* pFlaeche = &dummy;
        EXPECT_FALSE(koerper->AddObjFlaeche(punkte, Quellen({dach}), &pFlaeche));
        EXPECT_EQ(pFlaeche, nullptr);
        EXPECT_EQ(koerper->GetAnzahlFlaechen(), 0);
        // Even the source leaves no trace: an identification created before the face was refused
        // would remain in the list without faces.
        EXPECT_EQ(koerper->GetErsteKennung(), nullptr);
    }
}

TEST_F(TraegerFixture, SourcesOfOneFirstSourceMeetInOneIdentification)
{
    // Computations deliver {dach, a, b}, then {dach, b, c}: the sources become ({dach, a, b} ∩
    // {dach, b, c}) ∪ {dach, b, c} in order.
    const CRefPointer<CTestDefinition> a(new CTestDefinition), b(new CTestDefinition), c(new CTestDefinition);
    CRefObjectArray<CObjPunkt> erste = Streifen(0, 1), zweite = Streifen(2, 3);
    koerper->BeginneAktualisierung(TRUE);
    ASSERT_TRUE(koerper->AddObjFlaeche(erste, Quellen({dach, a, b})));
    // Settles the first delivery before the second arrives, so that {dach, b, c} meets an
    // identification that already carries {dach, a, b}.
    koerper->AktualisiereKennungen(TRUE, TRUE);
    ASSERT_TRUE(koerper->AddObjFlaeche(zweite, Quellen({dach, b, c})));
    koerper->Abschliessen();

    CTraegerKennung* pKennung = koerper->GetErsteKennung();
    ASSERT_NE(pKennung, nullptr);
    EXPECT_EQ(pKennung->GetNaechste(), nullptr);
    // Worked through: the sources common to both are {dach, b}; joined with {dach, b, c} they give
    // dach, b, c. The source a, missing from the later delivery, drops out.
    ASSERT_EQ(pKennung->GetCount(), 3);
    EXPECT_EQ(pKennung->GetAt(0), dach);
    EXPECT_EQ(pKennung->GetAt(1), b);
    EXPECT_EQ(pKennung->GetAt(2), c);
    // Lookup works by any source of the identification, not just the first, and both questions
    // lead to the same list object.
    EXPECT_EQ(koerper->FindKennungsListe(c), koerper->FindKennungsListe(dach));
}

TEST_F(TraegerFixture, FacesFiledUnderASourceReplaceItsFacesInOrder)
{
    // A wall computation hands over faces of its own; the next run pairs with them.
    const CRefPointer<CTestDefinition> wand(new CTestDefinition(5, 2));
    const Koerper vorlage = AusFlaechen({{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}});
    ASSERT_TRUE(koerper->ZuordnenFlaeche(wand, *vorlage->GetFlaeche(1), TRUE));
    ASSERT_EQ(koerper->GetAnzahlFlaechen(), 1);
    CTraegerFlaeche* pAlt = koerper->GetFlaeche(1);
    // The body files a copy with a geometry set of its own; the template stays with its own body
    // and can be handed over again below.
    EXPECT_NE(pAlt->GetGeoSet(), vorlage->GetGeoSet());
    // The same geometry under the same source pairs with the face already there: the object pAlt
    // stays, the count stays 1 and nothing counts as changed.
    ASSERT_TRUE(koerper->ZuordnenFlaeche(wand, *vorlage->GetFlaeche(1), TRUE));
    EXPECT_EQ(Flaechen(), (std::vector<CTraegerFlaeche*>{pAlt}));
    EXPECT_EQ(pAlt->GetZustand(), CTraegerFlaeche::Unveraendert);
}

TEST_F(TraegerFixture, StoringRunsPendingUpdatesAndKeepsTheIdentifications)
{
    const std::vector<CTraegerFlaeche*> erste = Lauf({{0, 1}, {2, 3}});
    koerper->Abschliessen();
    // Left open: the old faces wait for pairing with the new one.
    koerper->BeginneAktualisierung(TRUE);
    CRefObjectArray<CObjPunkt> punkte = Streifen(0, 1);
    ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({dach})));
    ASSERT_TRUE(koerper->IsAufgeschoben());
    // Two old faces and the new one stand side by side as long as the update is pending.
    ASSERT_EQ(koerper->GetAnzahlFlaechen(), 3);

    // Storing changes the body: it first carries out the pending update. The new [0, 1] is taken
    // over by erste[0], and erste[1], which got no partner, is dropped, so one face is written.
    const std::string bytes = Speichere(koerper);
    EXPECT_FALSE(koerper->IsAufgeschoben());
    EXPECT_EQ(Flaechen(), (std::vector<CTraegerFlaeche*>{erste[0]}));

    const CRefPointer<CMultiPlane> geladen(Lade(bytes));
    auto* pGeladen = dynamic_cast<CTraegerMultiPlane*>(static_cast<CMultiPlane*>(geladen));
    ASSERT_NE(pGeladen, nullptr);
    ASSERT_EQ(pGeladen->GetAnzahlFlaechen(), 1);
    CTraegerKennung* pKennung = pGeladen->GetErsteKennung();
    ASSERT_NE(pKennung, nullptr);
    // The link back to the body must point to the loaded body, which shows that loading sets it
    // anew.
    EXPECT_EQ(pKennung->GetBesitzer(), pGeladen);
    EXPECT_EQ(pKennung->GetKennungsTyp(), ArtDach);
    EXPECT_EQ(pGeladen->GetFlaeche(1)->GetKennung(), pKennung);
    EXPECT_EQ(CTraegerMultiPlane::GetKennungsListe(pGeladen->GetFlaeche(1)), &pKennung->GetFlaechen());
}

TEST_F(TraegerFixture, AnUnknownVersionIsRefused)
{
    // One face under one identification, because the byte positions below count on a list with a
    // single entry.
    Lauf({{0, 1}});
    koerper->Abschliessen();
    const std::string bytes = Speichere(koerper);
    const std::string::size_type nName = bytes.find("CTraegerKennung");
    ASSERT_NE(nName, std::string::npos);
    // The body's version word stands before its list, the record's last bytes: the count and a
    // reference to the identification that its face wrote already.
    const std::string::size_type nKoerper = bytes.size() - 6;
    // The identification's version word is followed by the empty tile layout and the 16-bit count
    // of one face.
    const std::string::size_type nKennung = bytes.find(std::string("\x03\x00\x00\x00\x01\x00", 6), nName);
    // The length 6 is given to std::string because the pattern contains zero bytes; without it the
    // string would end after the first byte. The six bytes are three 16-bit values, and likewise
    // the body's version word with its count and reference fills the last six bytes of the record.
    ASSERT_NE(nKennung, std::string::npos);
    struct Fall
    {
        const char* name;
        std::string::size_type nVersion;
        char cGespeichert;
    };
    const Fall faelle[] = {{"carrier body", nKoerper, 2}, {"identification", nKennung, 3}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        std::string verdorben = bytes;
        // Confirms that the position really holds the version before it is overwritten. If the
        // stored layout changes, the test stops here instead of spoiling some other byte.
        ASSERT_EQ(verdorben[fall.nVersion], fall.cGespeichert);
        verdorben[fall.nVersion] = 9;
        try
        {
            const CRefPointer<CMultiPlane> geladen(Lade(verdorben));
            ADD_FAILURE() << "loaded";
        }
        catch (CArchiveException* e)
        {
            // MFC throws its exceptions by pointer, so the handler has to release the object with
            // Delete after reading the cause.
            EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
            e->Delete();
        }
    }
}

TEST_F(TraegerFixture, ProfiledPlanesAreUpdatedLastAndLeaveWithTheirFacesWhenABatchBegins)
{
    const CRefPointer<CTestDefinition> profil(new CTestDefinition(CTraegerKennung::ArtProfiliert, 1));
    const CRefPointer<CTestDefinition> wand(new CTestDefinition(5, 2));
    struct Eintrag
    {
        CTestDefinition* pQuelle;
        double x0;
    };
    // The profiled source is delivered first and still expected last in the list, behind the wall
    // and the roof plane.
    for (const Eintrag& eintrag : {Eintrag{profil, 0}, Eintrag{dach, 2}, Eintrag{wand, 4}})
    {
        CRefObjectArray<CObjPunkt> punkte = Streifen(eintrag.x0, eintrag.x0 + 1);
        ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({eintrag.pQuelle})));
    }
    std::vector<int> arten;
    for (CTraegerKennung* pKennung = koerper->GetErsteKennung(); pKennung; pKennung = pKennung->GetNaechste())
        arten.push_back(pKennung->GetKennungsTyp());
    EXPECT_EQ(arten, (std::vector<int>{5, ArtDach, CTraegerKennung::ArtProfiliert}));

    // Opening the batch alone already removes the profiled identification, before any face is
    // delivered or an update runs.
    koerper->BeginneAktualisierung(TRUE);
    arten.clear();
    for (CTraegerKennung* pKennung = koerper->GetErsteKennung(); pKennung; pKennung = pKennung->GetNaechste())
        arten.push_back(pKennung->GetKennungsTyp());
    EXPECT_EQ(arten, (std::vector<int>{5, ArtDach}));
    // The roof plane delivered nothing this time and loses its face, the profiled plane's faces
    // left with its identification; the wall keeps its face.
    EXPECT_EQ(koerper->Abschliessen(), 1);
    EXPECT_EQ(koerper->FindKennungsListe(dach), nullptr);
    EXPECT_EQ(koerper->FindKennungsListe(profil), nullptr);
    EXPECT_NE(koerper->FindKennungsListe(wand), nullptr);

    // Run after run the profiled plane delivers its face again: the body holds the last one only.
    for (int nLauf = 0; nLauf < 3; ++nLauf)
    {
        koerper->BeginneAktualisierung(TRUE);
        CRefObjectArray<CObjPunkt> punkte = Streifen(0, 1);
        ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({profil})));
        koerper->AktualisiereKennungen(FALSE, FALSE);
    }
    // The wall's face and one profiled face: of the three delivered in the loop, two went when the
    // next batch began.
    EXPECT_EQ(koerper->GetAnzahlFlaechen(), 2);
    ASSERT_NE(koerper->FindKennungsListe(profil), nullptr);
    EXPECT_EQ(koerper->FindKennungsListe(profil)->GetSize(), 1);
}

TEST_F(TraegerFixture, RoofFacesAndFacesOfAnotherCarrierBody)
{
    const CRefPointer<CTestDefinition> kehle(new CTestDefinition(3, 4));
    const CRefPointer<CTestDefinition> wand(new CTestDefinition(5, 2));
    CTestDefinition* const quellen[] = {dach, kehle, wand};
    CTraegerMultiPlane andere;
    for (CTestDefinition* pQuelle : quellen)
    {
        // The kind serves as position, which gives the separate strips [1, 2], [3, 4] and [5, 6].
        CRefObjectArray<CObjPunkt> punkte = Streifen(pQuelle->m_nArt, pQuelle->m_nArt + 1);
        ASSERT_TRUE(andere.AddObjFlaeche(punkte, Quellen({pQuelle})));
    }
    koerper->AddFlaechenVon(andere);
    ASSERT_EQ(koerper->GetAnzahlFlaechen(), 3);
    // Each face arrives as a copy filed under its own source.
    for (CTestDefinition* pQuelle : quellen)
    {
        const CTraegerPtrArray* pListe = koerper->FindKennungsListe(pQuelle);
        ASSERT_NE(pListe, nullptr);
        ASSERT_EQ(pListe->GetSize(), 1);
        // Found in this body and not in the other: the filed face is an object of its own, so it
        // does not depend on the source body, which ends with the test.
        EXPECT_NE(koerper->FindFlaeche(pListe->GetAt(0)), 0);
        EXPECT_EQ(andere.FindFlaeche(pListe->GetAt(0)), 0);
    }
    struct Fall
    {
        BOOL bMitArt3;
        int nAnzahl;
    };
    // Of the kinds 1, 3 and 5, kind 1 is delivered in either case and kind 3 only on request; the
    // wall of kind 5 is left out both times.
    for (const Fall& fall : {Fall{FALSE, 1}, Fall{TRUE, 2}})
    {
        CObArray dachflaechen;
        andere.GetDachFlaechen(dachflaechen, fall.bMitArt3);
        EXPECT_EQ(dachflaechen.GetSize(), fall.nAnzahl) << fall.bMitArt3;
    }
    const Koerper einfach = NeuerKoerper();
    // A body that is no carrier body has no identifications to file by; it is refused with an
    // exception rather than copied without sources.
    EXPECT_THROW(koerper->AddFlaechenVon(*einfach), std::bad_cast);

    koerper->RemoveAll();
    EXPECT_EQ(koerper->GetAnzahlFlaechen(), 0);
    EXPECT_EQ(koerper->GetErsteKennung(), nullptr);
}

TEST_F(TraegerFixture, ARoofPlaneDefinitionFixesTheReferencePoint)
{
    // The vertical through the definition's point pierces the face; other sources leave the
    // first corner.
    CRefObjectArray<CObjPunkt> punkte = Streifen(0, 1);
    CTraegerFlaeche* pFlaeche = nullptr;
    ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({dach}), &pFlaeche));
    // The definition's point (0.5, 0.5, 9) dropped along the vertical onto the face at z = 0; the
    // first corner would be (0, 0, 0).
    EXPECT_TRUE(pFlaeche->GetBezugspunkt() == CPunkt(0.5, 0.5, 0.0));

    const CRefPointer<CKennungsObject> wand(new CKennungsObject);
    const Koerper vorlage = AusFlaechen({{{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}}});
    ASSERT_TRUE(koerper->ZuordnenFlaeche(wand, *vorlage->GetFlaeche(1), TRUE));
    EXPECT_EQ(koerper->FindKennungsListe(wand)->GetAt(0)->GetKennungsObjekt(), wand);
}

// The walk down the identifications is the oracle of the index that answers FindKennungsListe:
// seeded steps of every change the list and its identifications know, each source asked after
// each step, and asked again without a change without walking.
TEST_F(TraegerFixture, TheFacesOfASourceAreThoseTheWalkDownTheIdentificationsFinds)
{
    // Each answer of the body's indexes is checked against the walk it stands for: the faces of a
    // source, and the identification a new face of a source goes into.
    std::vector<CRefPointer<CTestDefinition>> quellen;
    // Few sources for many steps, so that the same ones are filed, emptied and moved again and
    // again. They share one kind and differ in number, but are told apart as objects.
    for (int i = 0; i < 6; ++i)
        quellen.emplace_back(new CTestDefinition(ArtDach, i));
    const auto durchlauf = [this](const CKennungsObject* pQuelle) -> CTraegerPtrArray*
    {
        for (POSITION position = koerper->GetKennungen().GetHeadPosition(); position;)
        {
            CTraegerKennung* pKennung = koerper->GetKennungen().GetNext(position);
            // The source may stand at any place among the sources, and identifications without
            // faces are passed over. With several matches the one nearest the head of the list
            // answers.
            if (pKennung->GetAnzahlFlaechen() > 0 && pKennung->IndexOf(pQuelle) >= 0)
                return &pKennung->GetFlaechen();
        }
        return nullptr;
    };
    // Differs from the walk above in two ways: only the first source counts, and an identification
    // without faces qualifies too, since a new face may go into it.
    const auto ersteMitErsterQuelle = [this](const CKennungsObject* pQuelle) -> CTraegerKennung*
    {
        for (POSITION position = koerper->GetKennungen().GetHeadPosition(); position;)
            if (CTraegerKennung* pKennung = koerper->GetKennungen().GetNext(position); pKennung->GetFirst() == pQuelle)
                return pKennung;
        return nullptr;
    };
    // Picks an identification by a random number. The max with 1 avoids a division by zero on an
    // empty list; FindIndex(0) then finds nothing and the result is nullptr, which the callers
    // check.
    const auto eineKennung = [this](unsigned nWurf) -> CTraegerKennung*
    {
        CRefObjectList<CTraegerKennung>& kennungen = koerper->GetKennungen();
        POSITION position =
            kennungen.FindIndex(static_cast<INT_PTR>(nWurf % std::max<INT_PTR>(kennungen.GetCount(), 1)));
        return position ? kennungen.GetAt(position) : nullptr;
    };
    const Koerper vorlage = AusFlaechen({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    // The fixed seed and the plain remainders instead of library distributions give the same steps
    // on each run, so a reported step number can be replayed.
    std::mt19937 zufall(20261231);
    int nGefunden = 0;
    for (int nSchritt = 0; nSchritt < 400; ++nSchritt)
    {
        CTestDefinition* pQuelle = quellen[zufall() % quellen.size()];
        switch (zufall() % 10)
        {
        case 0:
        case 1:
            koerper->ZuordnenFlaeche(pQuelle, *vorlage->GetFlaeche(1), zufall() % 2 == 0);
            break;
        case 2:
            koerper->LeereKennung(pQuelle);
            break;
        case 3:
            // Adds the source to an identification chosen at random, so that one source can come
            // to stand in several and the order of the list decides the answer.
            if (CTraegerKennung* pKennung = eineKennung(zufall()))
                pKennung->Insert(pQuelle, TRUE);
            break;
        case 4:
            // Asks for more than one source so that an identification does not lose its last one
            // here.
            if (CTraegerKennung* pKennung = eineKennung(zufall()); pKennung && pKennung->GetCount() > 1)
                pKennung->Remove(pKennung->GetAt(static_cast<int>(zufall() % pKennung->GetCount())), TRUE);
            break;
        case 5:
            // Face numbers run from 1, so the remainder 0 to n - 1 is shifted to 1 to n.
            if (koerper->GetAnzahlFlaechen() > 0)
                koerper->RemoveFlaecheAt(1 + static_cast<int>(zufall() % koerper->GetAnzahlFlaechen()));
            break;
        case 6:
            // The identification that answers for the source goes behind the others.
            for (POSITION position = koerper->GetKennungen().GetHeadPosition(); position;)
                if (CRefPointer<CTraegerKennung> pKennung(koerper->GetKennungen().GetNext(position));
                    &pKennung->GetFlaechen() == durchlauf(pQuelle))
                {
                    // The counted pointer from the condition keeps the identification alive
                    // between leaving the list and being appended. The loop ends right after, as
                    // the list it walks has changed. If the source has no faces the walk gives
                    // nullptr, no address matches and nothing moves.
                    koerper->GetKennungen().Remove(pKennung);
                    koerper->GetKennungen().AddTail(pKennung);
                    break;
                }
            break;
        case 7:
            koerper->EntferneLeereKennungen();
            break;
        case 8:
        {
            const double x = static_cast<double>(zufall() % 20);
            CRefObjectArray<CObjPunkt> punkte = Streifen(x, x + 1.0);
            // Asked before the face is added, because the call may itself create an
            // identification. Holding it also keeps its address from being reused by a new one,
            // which would make the comparison meaningless.
            const CRefPointer<CTraegerKennung> pErwartet(ersteMitErsterQuelle(pQuelle));
            CTraegerFlaeche* pFlaeche = nullptr;
            ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({pQuelle}), &pFlaeche));
            ASSERT_NE(pFlaeche, nullptr);
            // If an identification with this first source existed, the face must go into it;
            // otherwise a new one must have been made that the walk now finds.
            if (pErwartet)
                EXPECT_EQ(pFlaeche->GetKennung(), pErwartet) << "step " << nSchritt;
            else
                EXPECT_EQ(pFlaeche->GetKennung(), ersteMitErsterQuelle(pQuelle)) << "step " << nSchritt;
            break;
        }
        default:
            // One step in ten comes here and one in eight of those empties the body, about five
            // times in 400 steps: enough to cover it without keeping the body empty.
            if (zufall() % 8 == 0)
                koerper->RemoveAll();
            break;
        }
        for (const CRefPointer<CTestDefinition>& pJede : quellen)
        {
            EXPECT_EQ(koerper->FindKennungsListe(pJede), durchlauf(pJede)) << "step " << nSchritt;
            nGefunden += durchlauf(pJede) ? 1 : 0;
        }
        // Read after the first round of questions, which may rebuild the index after a change. The
        // second round changes nothing, so it has to be answered without another rebuild.
        const int nAufbauten = koerper->GetAnzahlKennungsAufbauten();
        for (const CRefPointer<CTestDefinition>& pJede : quellen)
            koerper->FindKennungsListe(pJede);
        EXPECT_EQ(koerper->GetAnzahlKennungsAufbauten(), nAufbauten) << "asked again, step " << nSchritt;
    }
    // Guards against an idle test, in which both sides agree on nullptr. Of 400 · 6 = 2400
    // answers, more than 400 must name faces, on average more than one source per step.
    EXPECT_GT(nGefunden, 400) << "the steps leave sources with faces";
}

TEST_F(TraegerFixture, AHandoverOfFacesOfSourcesOfTheirOwnWalksTheIdentificationsOnce)
{
    // As a round building's roof hands over its faces, each of a source of its own, and then one
    // more of the first source, which goes into that source's identification.
    std::vector<CRefPointer<CTestDefinition>> quellen;
    for (int i = 0; i < 40; ++i)
        quellen.emplace_back(new CTestDefinition(ArtDach, i));
    koerper->BeginneAktualisierung(TRUE);
    // Read after the batch was opened, so that a rebuild caused by the opening is not counted.
    const int nAufbauten = koerper->GetAnzahlQuellenAufbauten();
    std::vector<CTraegerKennung*> kennungen;
    for (int i = 0; i < 40; ++i)
    {
        CRefObjectArray<CObjPunkt> punkte = Streifen(i, i + 1.0);
        CTraegerFlaeche* pFlaeche = nullptr;
        ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({quellen[i]}), &pFlaeche));
        kennungen.push_back(pFlaeche->GetKennung());
    }
    CRefObjectArray<CObjPunkt> punkte = Streifen(40, 41);
    CTraegerFlaeche* pFlaeche = nullptr;
    ASSERT_TRUE(koerper->AddObjFlaeche(punkte, Quellen({quellen[0]}), &pFlaeche));
    EXPECT_EQ(pFlaeche->GetKennung(), kennungen[0]);
    // 41 faces were added and 40 identifications created, yet one rebuild is allowed: each new
    // identification has to be entered in the existing index, not make it start over.
    EXPECT_EQ(koerper->GetAnzahlQuellenAufbauten(), nAufbauten + 1);
    EXPECT_EQ(koerper->GetKennungen().GetCount(), 40);
    koerper->AktualisiereKennungen(FALSE, TRUE);
}

TEST(TraegerKoerper, TheCarrierInstanceMakesCarrierFacesAndEdges)
{
    // There is no fixture here, so the test makes for itself the version object that
    // TraegerFixture holds as a member; it stays in force for the storing and loading below.
    const CAktuelleProjektVersion version;
    CTMultiPlane<CTraegerFlaeche> koerper;
    // From here on the body is used through the pointer to its clone, so the classes checked below
    // come from the object itself and not from the declared type.
    const Koerper klon(koerper.Clone());
    EXPECT_STREQ(klon->GetRuntimeClass()->m_lpszClassName, "CTMultiPlane_CTraegerFlaeche");
    ASSERT_TRUE(klon->CreateQuader(1, 2, 3));
    for (int i = 1; i <= klon->GetAnzahlFlaechen(); ++i)
        EXPECT_EQ(klon->GetFlaeche(i)->GetRuntimeClass(), RUNTIME_CLASS(CTraegerFlaeche));
    for (CObjKante* e : SetElemente(klon->GetKantenSet()))
        EXPECT_EQ(e->GetRuntimeClass(), RUNTIME_CLASS(CTraegerKante));
    // The way through the archive must keep the class of the body and its faces as well as the
    // geometry, so both are compared.
    const Koerper geladen(Lade(Speichere(klon)));
    EXPECT_EQ(geladen->GetRuntimeClass(), klon->GetRuntimeClass());
    EXPECT_TRUE(geladen->IsGleich(*klon));
    EXPECT_EQ(geladen->GetFlaeche(1)->GetRuntimeClass(), RUNTIME_CLASS(CTraegerFlaeche));
}
