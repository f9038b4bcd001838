// The carrier plane: its stored form against a golden record, older versions, refused damage; its
// pens and layers by kind; the bays it deletes when it goes; its codes, net area and list order.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/LastFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKennung.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/walls/Gefach.h"

#include "core/GraphObjArray.h"
#include "core/RefObjectArray.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/KopfMuster.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace traeger_flaeche_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// What the subsystems around the plane answer in these tests; the bays deleted are recorded.
class FDienste : public CTraegerFlaechenDienste
{
public:
    // Notes the address and leaves the bay itself alone. A test that finds a bay gone afterwards
    // has therefore seen the plane let go of it, not this service.
    void LoescheGefach(CGefach& gefach) const override { m_geloescht.push_back(&gefach); }
    // The two limits lie on either side of the 0.3 hole in the net-area test: 0.3 is below the
    // general 0.5 but above the joist layers' 0.1.
    double GetMinLochInhalt(BOOL bBalkenlage) const override { return bBalkenlage ? 0.1 : 0.5; }
    int GetDefinitionsTyp(const CBesitzerWand&) const override { return 3; }
    // Read afresh at each call, so a test can change m_nSeite between two questions to the same
    // plane.
    int GetSeitenCode(const CBesitzerWand&) const override { return m_nSeite; }

    // Mutable because the service interface is const. The entries are good for comparing addresses
    // only, since the bays may be gone by the time a test looks at them.
    mutable std::vector<const CGefach*> m_geloescht;
    // Side code 1 makes a dormer roof plane neither the right nor the left one; the dormer test
    // also sets 2 and 4.
    int m_nSeite = 1;
};

// A wall of a ground plan on a storey, with its own number.
class FWand : public CWand
{
public:
    // The ground plan handed in decides which storey the wall, and a plane that names the wall,
    // belongs to. The number is fixed here so that the expected codes and the list order do not
    // depend on how a model would number its walls.
    FWand(CHausGrund* pHausGrund, int nNummer) : CWand(0.3, 4.0, kPi / 2, pHausGrund), m_nNummer(nNummer) {}
    int GetNummer() const override { return m_nNummer; }
    int m_nNummer;
};

// A dormer with a fixed number. It can be passed where a ground plan is expected, which is how a
// roof-plane definition gets attached to it below.
class FGaupe : public CGaupe
{
public:
    explicit FGaupe(int nNummer) : m_nNummer(nNummer) {}
    int GetNummer() const override { return m_nNummer; }
    int m_nNummer;
};

// A roof-plane definition tied to a ground plan from the start. With a dormer as the ground plan,
// the storey code of its planes comes from the dormer's number instead of a storey name.
class FDefinition : public CDachflaechenDialogTyp
{
public:
    explicit FDefinition(CHausGrund* pHausGrund) { SetHausGrund(pHausGrund); }
};

// Installs the recording services for the length of one test. Planes held by local variables of a
// test body are destroyed before the fixture's members, so a plane that goes at the end of a test
// still finds the services in place.
class TraegerFlaecheTest : public ::testing::Test
{
protected:
    // A plane of the kind whose identity names the object.
    static CRefPointer<CTraegerFlaeche> Flaeche(int nArt, CKennungsObject* pObjekt = nullptr, int nNummer = 0)
    {
        // The outline is 4 × 3, so the planes made here have an area of 12 until a test alters
        // them.
        CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 3);
        // The sub-kind comes first and the kind second; swapping the two arguments compiles
        // without complaint.
        pFlaeche->SetArt(0, nArt);
        pFlaeche->SetNummer(nNummer);
        // Without an object the plane gets no identity at all, which differs from an identity that
        // names nothing. The tests for missing storeys and missing walls rely on this.
        if (pObjekt)
            pFlaeche->SetKennung(new CTraegerKennung(nullptr, pObjekt));
        return pFlaeche;
    }
    static CRefPointer<CGeschoss> Geschoss(const char* pszName, double dHoehe)
    {
        // Name and height vary between the storeys of these tests; the remaining values are the
        // same for each, so they cannot influence an order or a code.
        return new CGeschoss(pszName, dHoehe, 0.2, 2.5, 2.4);
    }

    const CAktuelleProjektVersion m_Version;
    FDienste m_Dienste;
    // Declared after m_Dienste because members are destroyed in reverse order: the installation is
    // undone first, and the services it points to go afterwards.
    CScopedInstall<CTraegerFlaechenDienste> m_Install{&m_Dienste};
};

// The plane of the golden record: a 4 × 3 rectangle of kind 1, sub-kind 2, number 5, reference
// point (1, 1, 0), a high flag bit that the plane keeps without reading it, and stored words.
CRefPointer<CTraegerFlaeche> GoldenFlaeche()
{
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 3);
    pFlaeche->SetArt(2, CTraegerFlaeche::kArtDach);
    pFlaeche->SetNummer(5);
    // A point off the origin, so that a reference point lost in the archive would show as a
    // difference.
    pFlaeche->SetBezugspunkt(CPunkt(1, 1, 0));
    return pFlaeche;
}
} // namespace

TEST_F(TraegerFlaecheTest, Version10IsWrittenAsTheGoldenRecord)
{
    const CRefPointer<CTraegerFlaeche> pGelesen =
        WieGolden<CTraegerFlaeche>(*GoldenFlaeche(), "TraegerFlaeche-v10.hex", false);
    // Stops the test here when nothing was read, since the lines below dereference the pointer.
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetArt(), CTraegerFlaeche::kArtDach);
    EXPECT_EQ(pGelesen->GetUnterArt(), 2);
    EXPECT_EQ(pGelesen->GetZustand(), CTraegerFlaeche::Neu);
    EXPECT_EQ(pGelesen->GetNummer(), 5);
    EXPECT_TRUE(pGelesen->GetBezugspunkt() == CPunkt(1, 1, 0));
    EXPECT_NEAR(pGelesen->GetInhalt(), 12.0, 1e-9);
}

// Takes each kind from 0 up to and including the highest one through store and load, with the
// other fields varied along with the kind so that a mix-up between fields becomes visible.
TEST_F(TraegerFlaecheTest, EveryKindSurvivesTheArchive)
{
    for (int nArt = 0; nArt <= CTraegerFlaeche::kArtHoechste; ++nArt)
    {
        SCOPED_TRACE(nArt);
        const CRefPointer<CTraegerFlaeche> pFlaeche = Flaeche(nArt, nullptr, 10 + nArt);
        // The remainder keeps the sub-kind within the three bits it has in the flag word. Kind 10,
        // for example, gets sub-kind 2 here and status 2 in the next line.
        pFlaeche->SetArt(nArt % 8, nArt);
        pFlaeche->SetStatus(nArt % 4);
        pFlaeche->SetBezugspunkt(CPunkt(nArt, 2, 3));
        // An identity without an object, to show that the identity itself is stored even when it
        // names nothing.
        pFlaeche->SetKennung(new CTraegerKennung);
        // Replaces the outline by one of 2 × 3 = 6 while the former one of 4 × 3 = 12 stays as the
        // computed plane. The two different areas checked below prove that both outlines are
        // archived and not exchanged.
        pFlaeche->ManuellAendern(*TraegerRechteck(0, 2, 0, 3));
        const CRefPointer<CTraegerFlaeche> pGelesen = Load<CTraegerFlaeche>(Store(pFlaeche));
        ASSERT_NE(pGelesen, nullptr);
        // Kind, sub-kind and status share the flag word, so one comparison covers all three.
        EXPECT_EQ(pGelesen->GetFlags(), pFlaeche->GetFlags());
        EXPECT_EQ(pGelesen->GetNummer(), 10 + nArt);
        EXPECT_TRUE(pGelesen->GetBezugspunkt() == CPunkt(nArt, 2, 3));
        ASSERT_NE(pGelesen->GetBerechneteFlaeche(), nullptr);
        EXPECT_NEAR(pGelesen->GetBerechneteFlaeche()->GetInhalt(), 12.0, 1e-9);
        EXPECT_NEAR(pGelesen->GetInhalt(), 6.0, 1e-9);
        EXPECT_NE(pGelesen->GetKennung(), nullptr);
    }
}

TEST_F(TraegerFlaecheTest, OlderVersionsAreRead)
{
    // Builds a record that carries the given version number, with the callback writing the plane's
    // own fields. The order and width of what a callback writes must match what the reader expects
    // for that version, or the later fields are read from the wrong bytes.
    const auto alt = [](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    { return AlteFassung<CTraegerFlaeche, CFlaeche>(wVersion, schreibe); };
    // A typed null, so that the stream operator picks the overload for object pointers and writes
    // an empty object reference. A bare nullptr would not name that overload.
    const CObject* const pNichts = nullptr;
    // Works on a copy because the point arrives as const and Serialize, which also reads, needs an
    // object it may change.
    const auto punkt = [](CArchive& ar, const CPunkt& p) { CPunkt(p).Serialize(ar); };
    // Flag word of kind 5, sub-kind 1, state 3.
    const DWORD dwFlags = (5u << 6) | (1u << 3) | 3u;

    // Version 9 has no stored value: it stays 0.
    const CRefPointer<CTraegerFlaeche> p9 =
        Load<CTraegerFlaeche>(alt(9,
                                  [&](CArchive& ar)
                                  {
                                      // The record begins directly with the reference point. The
                                      // version 10 record built in the next test has an integer
                                      // ahead of it, and that is the field missing here.
                                      punkt(ar, CPunkt(1, 2, 3));
                                      ar << pNichts << pNichts << DWORD{7} << DWORD{8} << pNichts << pNichts
                                         << dwFlags << pNichts << LONG{4} << pNichts;
                                  }));
    ASSERT_NE(p9, nullptr);
    EXPECT_EQ(p9->GetGespeicherterWert().m_Value, 0);
    // The flag word is 320 + 8 + 3 = 331. Shifted right by 6 it gives kind 5; shifted right by 3
    // it is 41, whose low three bits give sub-kind 1.
    EXPECT_EQ(p9->GetArt(), 5);
    EXPECT_EQ(p9->GetUnterArt(), 1);
    EXPECT_EQ(p9->GetNummer(), 4);

    // Version 3 put the bays in an array of any objects: only the bays stay, in an array from 0.
    const CRefPointer<CGefach> pGefach(new CGefach);
    // An object that is no bay. It goes into the array ahead of the bay, so the bay sits at index
    // 1 in the record and must move to index 0 when the stranger is dropped.
    const CRefPointer<CKopfMuster> pFremd(new CKopfMuster(1.0, 0.0));
    const CRefPointer<CTraegerFlaeche> p3 =
        Load<CTraegerFlaeche>(alt(3,
                                  [&](CArchive& ar)
                                  {
                                      punkt(ar, CPunkt(1, 2, 3));
                                      // Different from the first point on purpose: if the reader
                                      // kept the second one, the reference point below would be
                                      // (9, 9, 9).
                                      punkt(ar, CPunkt(9, 9, 9));
                                      // CObArray holds plain pointers and owns nothing. The two
                                      // entries stay alive through the reference pointers outside
                                      // the callback.
                                      CObArray feld;
                                      feld.Add(pFremd);
                                      feld.Add(pGefach);
                                      ar << static_cast<const CObject*>(&feld) << pNichts << dwFlags
                                         << pNichts << LONG{6} << pNichts;
                                  }));
    ASSERT_NE(p3, nullptr);
    EXPECT_TRUE(p3->GetBezugspunkt() == CPunkt(1, 2, 3)) << "the second point is dropped";
    EXPECT_EQ(p3->GetGefachAnzahl(), 1);
    // Index 0 finds the bay although it was stored second, behind the foreign object.
    EXPECT_NE(p3->GetGefach(0), nullptr);
    EXPECT_EQ(p3->GetNummer(), 6);

    // Version 6 gives its load areas their carrier.
    CRefObjectArray<CLastFlaeche> lasten;
    // The load area is added without a carrier, so the link found after loading can only have been
    // made by the read.
    lasten.Add(new CLastFlaeche);
    const CRefPointer<CTraegerFlaeche> p6 =
        Load<CTraegerFlaeche>(alt(6,
                                  [&](CArchive& ar)
                                  {
                                      punkt(ar, CPunkt());
                                      punkt(ar, CPunkt());
                                      ar << static_cast<const CObject*>(&lasten) << pNichts << DWORD{0}
                                         << DWORD{0} << pNichts << pNichts << dwFlags << pNichts << LONG{1}
                                         << pNichts;
                                  }));
    ASSERT_NE(p6, nullptr);
    ASSERT_NE(p6->GetLastFlaechen(), nullptr);
    // This array counts from 1, unlike the array of bays above, which counts from 0.
    EXPECT_EQ(p6->GetLastFlaechen()->GetAt(1)->GetTraeger(), p6);
}

TEST_F(TraegerFlaecheTest, DamagedRecordsAreRefused)
{
    const Bytes golden = Golden("TraegerFlaeche-v10.hex");
    const auto alt = [](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    { return AlteFassung<CTraegerFlaeche, CFlaeche>(wVersion, schreibe); };
    const CObject* const pNichts = nullptr;
    // Only the flag word varies between the records built here. A different outcome for two of
    // them therefore comes from the kind and from nothing else in the record.
    const auto version10 = [&](DWORD dwFlags)
    {
        return alt(10,
                   [&](CArchive& ar)
                   {
                       ar << Int(0);
                       CPunkt().Serialize(ar);
                       ar << pNichts << pNichts << DWORD{0} << DWORD{0} << pNichts << pNichts << dwFlags
                          << pNichts << LONG{1} << pNichts;
                   });
    };
    // The counterpart to the refusal below: 18 is the highest kind and is accepted, which also
    // shows that the handwritten record is well formed. One step further, 19, is refused.
    EXPECT_EQ(Ursache<CTraegerFlaeche>(version10(18u << 6)), CArchiveException::none);
    EXPECT_EQ(Ursache<CTraegerFlaeche>(version10(19u << 6)), CArchiveException::badIndex)
        << "an unknown kind";
    // The callbacks write no fields, so the reader has to reject the version number itself instead
    // of stumbling over the contents. Version 11 lies above the current 10, and 0 below the
    // oldest.
    EXPECT_EQ(Ursache<CTraegerFlaeche>(alt(11, [](CArchive&) {})), CArchiveException::badSchema);
    EXPECT_EQ(Ursache<CTraegerFlaeche>(alt(0, [](CArchive&) {})), CArchiveException::badSchema);

    // A plane whose reference plane refers back to it.
    CRefPointer<CTraegerFlaeche> a = Flaeche(1), b = Flaeche(8);
    a->SetBezugsObjekt(b);
    // Closes the circle: a refers to b and b back to a. Storing succeeds, and the refusal comes
    // when the record is read.
    b->SetBezugsObjekt(a);
    EXPECT_EQ(Ursache<CTraegerFlaeche>(Store(a)), CArchiveException::badIndex);
    // Opens the circle again, so that the two planes no longer refer to each other when a and b go
    // out of scope.
    a->SetBezugsObjekt(nullptr);
}

// Version 3's array of bays is taken apart by the read; a damaged record whose later entry names
// it again finds it alive, and the plane is refused for the entry's class.
TEST_F(TraegerFlaecheTest, AnEntryNamingTheOldBaysArrayAgainIsRefused)
{
    const CObject* const pNichts = nullptr;
    const CRefPointer<CGefach> pGefach(new CGefach);
    CObArray feld;
    feld.Add(pGefach);
    const Bytes bytes = AlteFassung<CTraegerFlaeche, CFlaeche>(3,
                                                               [&](CArchive& ar)
                                                               {
                                                                   CPunkt().Serialize(ar);
                                                                   CPunkt().Serialize(ar);
                                                                   // The same array is written twice. An MFC archive
                                                                   // stores an object once and writes later mentions as
                                                                   // a reference to the first, so the second entry
                                                                   // leads the reader back to the array it has already
                                                                   // taken apart.
                                                                   ar << static_cast<const CObject*>(&feld)
                                                                      << pNichts << DWORD{0} << pNichts
                                                                      << LONG{1}
                                                                      << static_cast<const CObject*>(&feld);
                                                               });
    // The last entry is expected to be of another class than an object array, hence a class error
    // and not an index or schema error.
    EXPECT_EQ(Ursache<CTraegerFlaeche>(bytes), CArchiveException::badClass);
    ReleaseDeferred();
}

TEST_F(TraegerFlaecheTest, PenAndLayerFollowTheKind)
{
    struct Fall
    {
        int nArt;
        WORD wStift;
        WORD wLayer;
    };
    // Kinds 5, 14, 15 and 16 share pen 13 and layer 33, and kind 6 has a pair of its own. The
    // other kinds listed, 0 and 7 among them, get 5 and 10, the same pair as roof planes.
    const Fall faelle[] = {{0, 5, 10},   {1, 5, 10},   {5, 13, 33},  {6, 43, 34}, {7, 5, 10},
                           {14, 13, 33}, {15, 13, 33}, {16, 13, 33}, {11, 5, 10}, {18, 5, 10}};
    for (const Fall& fall : faelle)
    {
        // The plane has no identity, so the answers can depend on the kind alone.
        const CRefPointer<CTraegerFlaeche> pFlaeche = Flaeche(fall.nArt);
        EXPECT_EQ(pFlaeche->GetDefaultStift(), fall.wStift) << fall.nArt;
        EXPECT_EQ(pFlaeche->GetDefaultLayer(), fall.wLayer) << fall.nArt;
    }
    EXPECT_FALSE(Flaeche(4)->IsDachflaeche());
    // Kind 7 has the same pen and layer as a roof plane and still is none, so the drawing defaults
    // are no way to recognise a roof plane.
    EXPECT_FALSE(Flaeche(7)->IsDachflaeche());
    EXPECT_TRUE(Flaeche(11)->IsDachflaeche());
    EXPECT_EQ(Flaeche(1)->GetZustand(), CTraegerFlaeche::Neu) << "every plane starts newly inserted";
}

TEST_F(TraegerFlaecheTest, APlaneThatGoesDeletesItsBaysFirstToLast)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = Flaeche(5);
    // These pointers do not keep a bay alive; they turn to null when it is destroyed. They are
    // what shows at the end that the bays are really gone.
    std::vector<CPtr<CGefach>> gefache;
    // Plain addresses for the comparison with the service's record, because the pointers above are
    // null by then.
    std::vector<const CGefach*> adressen;
    for (int i = 0; i < 3; ++i)
    {
        CGefach* pGefach = new CGefach;
        // From here on the plane holds the bay. The test keeps no owning reference of its own,
        // otherwise the bays would outlive the plane.
        pFlaeche->AddGefach(pGefach);
        gefache.emplace_back(pGefach);
        adressen.push_back(pGefach);
    }
    ASSERT_EQ(pFlaeche->GetGefachAnzahl(), 3);
    // Gives up the sole reference, so the plane's destructor runs within this line and the record
    // can be checked in the next.
    pFlaeche = nullptr;
    // Comparing the vectors checks the count, the identity of each bay and the order in which they
    // were reported.
    EXPECT_EQ(m_Dienste.m_geloescht, adressen);
    for (const CPtr<CGefach>& pGefach : gefache)
        EXPECT_EQ(static_cast<CGefach*>(pGefach), nullptr) << "no bay is left";
}

TEST_F(TraegerFlaecheTest, CodesOfStoreyAndPlane)
{
    // Loads the English texts for this test. The object must live as long as codes are being asked
    // for, so it stays in scope to the end.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    ASSERT_TRUE(englisch.IsLoaded());
    const CRefPointer<CGeschoss> eg = Geschoss("EG", 0.0);
    // Longer than four characters, to show that the storey code is cut; "EG" is shorter and shows
    // that it is padded.
    const CRefPointer<CGeschoss> dg = Geschoss("Dachgeschoss", 2.7);
    const CRefPointer<CHausGrund> grundEg(new CHausGrund(eg));
    const CRefPointer<CHausGrund> grundDg(new CHausGrund(dg));
    const CRefPointer<CWand> wandEg(new FWand(grundEg, 5));
    const CRefPointer<CWand> wandDg(new FWand(grundDg, 12));
    const CRefPointer<CGaupe> gaupe(new FGaupe(5));
    const CRefPointer<CDachflaechenDialogTyp> front(new FDefinition(gaupe));

    // The storey code has a fixed width of four: "EG" gets two blanks, "Dachgeschoss" becomes
    // "Dach", and a missing storey gives four blanks.
    EXPECT_EQ(Flaeche(5, wandEg)->GetGeschossKuerzel(), "EG  ");
    EXPECT_EQ(Flaeche(5, wandDg)->GetGeschossKuerzel(), "Dach");
    // The plane code has two characters, taken from the wall's number with a leading zero: 5 gives
    // "05" and 12 gives "12". Without a wall it falls back to "00".
    EXPECT_EQ(Flaeche(5, wandEg)->GetFlaechenKuerzel(), "05");
    EXPECT_EQ(Flaeche(5, wandDg)->GetFlaechenKuerzel(), "12");
    EXPECT_EQ(Flaeche(5)->GetFlaechenKuerzel(), "00");
    EXPECT_EQ(Flaeche(5)->GetGeschossKuerzel(), "    ") << "no storey at all";
    // The dormer's number 5 becomes "G05", then a blank to fill the four characters.
    EXPECT_EQ(Flaeche(3, front)->GetGeschossKuerzel(), "G05 ");
    EXPECT_EQ(Flaeche(3, front)->GetFlaechenKuerzel(), "Fr");
}

TEST_F(TraegerFlaecheTest, NetAreaLeavesOutSmallHoles)
{
    // Outer area 10 with holes of 0.3 and 2.0.
    const auto flaeche = [](int nArt)
    {
        CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 5, 0, 2);
        pFlaeche->SetArt(0, nArt);
        auto klein = PunkteAus({{0.5, 0.5, 0}, {0.5, 1.1, 0}, {1.0, 1.1, 0}, {1.0, 0.5, 0}});
        auto gross = PunkteAus({{2, 0.5, 0}, {2, 1.5, 0}, {4, 1.5, 0}, {4, 0.5, 0}});
        pFlaeche->AddLochAusPunkten(klein);
        pFlaeche->AddLochAusPunkten(gross);
        return pFlaeche;
    };
    // Kind 1 is measured against 0.5, so 0.3 is ignored and 10 - 2 = 8 remains. Kind 6 is measured
    // against 0.1, so both holes count: 10 - 2 - 0.3 = 7.7.
    EXPECT_NEAR(flaeche(1)->GetNettoInhalt(), 8.0, 1e-9) << "the general minimum 0.5 keeps the small hole";
    EXPECT_NEAR(flaeche(6)->GetNettoInhalt(), 7.7, 1e-9) << "the joist layers' minimum 0.1 does not";
}

TEST_F(TraegerFlaecheTest, ListOrderRanksKindsThenStoreys)
{
    const CRefPointer<CGeschoss> eg = Geschoss("EG", 0.0);
    const CRefPointer<CGeschoss> og = Geschoss("OG", 2.7);
    // The same height as the ground storey but a later name, which forces the comparison to fall
    // back on the name.
    const CRefPointer<CGeschoss> eg2 = Geschoss("EH", 0.0);
    const CRefPointer<CHausGrund> grundEg(new CHausGrund(eg));
    const CRefPointer<CHausGrund> grundOg(new CHausGrund(og));
    const CRefPointer<CHausGrund> grundEg2(new CHausGrund(eg2));
    // The numbers run against the storeys: wall 2 is on the lowest storey and walls numbered 1
    // stand on the others. A comparison that looked at the number too early would put them the
    // wrong way round.
    const CRefPointer<CWand> w1(new FWand(grundEg, 1)), w2(new FWand(grundEg, 2)), w3(new FWand(grundOg, 1)),
        w4(new FWand(grundEg2, 1));

    const CRefPointer<CTraegerFlaeche> dach3 = Flaeche(1, w3, 3), dach4 = Flaeche(1, w1, 4),
                                       aufschiebling4 = Flaeche(11, w1, 4), wandEg1 = Flaeche(5, w1),
                                       wandEg2 = Flaeche(5, w2), wandOg = Flaeche(5, w3),
                                       wandEh = Flaeche(5, w4), balken = Flaeche(6, w1),
                                       kante = Flaeche(16, w1), ohneGeschoss = Flaeche(1),
                                       ohneGeschoss2 = Flaeche(16);
    struct Fall
    {
        const char* was;
        const CTraegerFlaeche* a;
        const CTraegerFlaeche* b;
        bool bVor;
    };
    // A missing storey is looked at first: ohneGeschoss is a roof plane and still comes after the
    // unranked kante. Then the kind decides. Roof planes go by their own number and not by storey:
    // dach3 lies on the upper storey and precedes dach4 on the lower one. Walls go by storey
    // height, then storey name, then wall number.
    const Fall faelle[] = {
        {"roof before wall", dach4, wandOg, true},
        {"wall before joist layer", wandOg, balken, true},
        {"joist layer before the unranked", balken, kante, true},
        {"two unranked", kante, kante, false},
        {"roof planes by number", dach3, dach4, true},
        {"a sprocket before its roof plane", aufschiebling4, dach4, true},
        {"walls by storey height", wandEg2, wandOg, true},
        {"the same height by storey name", wandEg2, wandEh, true},
        {"the same storey by number", wandEg1, wandEg2, true},
        {"a plane without storey after one with", ohneGeschoss, kante, false},
        {"one with a storey before one without", kante, ohneGeschoss, true},
        {"two without storey still by rank", ohneGeschoss, ohneGeschoss2, true},
    };
    for (const Fall& fall : faelle)
    {
        EXPECT_EQ(fall.a->IstVor(*fall.b), fall.bVor) << fall.was;
        // The reverse is checked for the rows that expect "before", as a sort needs a strict
        // order. The other rows are skipped because false may be right both ways: an equal pair
        // has no order in either direction.
        if (fall.bVor)
        {
            EXPECT_FALSE(fall.b->IstVor(*fall.a)) << fall.was << ", turned round";
        }
    }
}

// The 3D data come from the plane's pen once; an inner layer face turns over for it, once.
TEST_F(TraegerFlaecheTest, ThreeDDataComeFromThePenAndTurnAnInnerLayerFaceOnce)
{
    for (const int nArt : {CTraegerFlaeche::kArtDach, CTraegerFlaeche::kArtSchichtInnen})
    {
        const CRefPointer<CTraegerFlaeche> pPlane = TraegerRechteck(0, 4);
        pPlane->SetArt(0, nArt);
        // Taken before the first request for 3D data, since that request is what turns the inner
        // layer face.
        const double dVorher = pPlane->GetNormale()->z;
        COGLDaten* pDaten = pPlane->GetOGLDaten();
        ASSERT_NE(pDaten, nullptr);
        EXPECT_EQ(pDaten->m_TexturNummer, pPlane->GetStift()) << "kind " << nArt;
        // The same pointer again means the data are kept on the plane. This second call also
        // matters for the next check: a face turned at each call would be back in its old
        // direction by then.
        EXPECT_EQ(pPlane->GetOGLDaten(), pDaten) << "kind " << nArt << ": made once";
        EXPECT_DOUBLE_EQ(pPlane->GetNormale()->z,
                         nArt == CTraegerFlaeche::kArtSchichtInnen ? -dVorher : dVorher)
            << "kind " << nArt;
    }
}

TEST_F(TraegerFlaecheTest, FaceAndLabels)
{
    const CRefPointer<CGeschoss> eg = Geschoss("EG", 0.0);
    const CRefPointer<CHausGrund> grund(new CHausGrund(eg));
    const CRefPointer<CWand> wand(new FWand(grund, 2));
    const CTestBereich bereich;
    // Builds the plane's drawing objects and returns the label texts in their order. Building uses
    // up a pending label request, so calling this twice on one wall plane gives different results.
    const auto texte = [&](const CTraegerFlaeche& f)
    {
        CGraphObjArray objekte;
        EXPECT_TRUE(f.BuildGOArray(&bereich, &objekte));
        // The array need not start at 0, so positions are counted from its base.
        const auto* pGesicht = dynamic_cast<CGOFlaeche*>(objekte.GetAt(objekte.m_nBase));
        EXPECT_NE(pGesicht, nullptr) << "the face first";
        // Guards against a missing face, so that the test reports a failure instead of crashing.
        EXPECT_EQ(pGesicht ? pGesicht->GetOwner() : nullptr, &f) << "the face belongs to the plane";
        std::vector<CString> ergebnis;
        for (int i = 1; i < objekte.GetSize(); ++i)
            if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(objekte.m_nBase + i)))
                ergebnis.push_back(pText->GetText());
        return ergebnis;
    };
    const CRefPointer<CTraegerFlaeche> wandFlaeche = Flaeche(5, wand);
    // Taken before the outline is changed by hand; the expected texts below add the asterisk to
    // this unmarked form.
    const CString kurz = wandFlaeche->GetKurzText();
    // Looks at the last object, where the label is found, and returns -1 if that is no text.
    const auto kennzahl = [&](const CTraegerFlaeche& f)
    {
        CGraphObjArray objekte;
        f.BuildGOArray(&bereich, &objekte);
        const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(objekte.GetUpperBound()));
        return pText ? pText->GetGraphObjDaten()->m_Tag : -1;
    };
    EXPECT_EQ(kennzahl(*Flaeche(1, wand)), 2440) << "the roof-plane label's kind number";
    EXPECT_TRUE(texte(*wandFlaeche).empty()) << "a wall plane is labelled on request only";
    wandFlaeche->SetBeschriftungAnfordern(TRUE);
    EXPECT_EQ(kennzahl(*wandFlaeche), 2186) << "the wall-plane label's kind number";
    // Asked for a second time because reading the kind number has just used up the first request.
    wandFlaeche->SetBeschriftungAnfordern(TRUE);
    // A manual change of the outline adds " *" to the label.
    wandFlaeche->ManuellAendern(*TraegerRechteck(0, 2, 0, 3));
    EXPECT_EQ(texte(*wandFlaeche), std::vector<CString>{kurz + " *"});
    EXPECT_TRUE(texte(*wandFlaeche).empty()) << "and once";
    // Roof planes are labelled without a request, and the text matches that of the wall plane
    // because both name the same wall.
    EXPECT_EQ(texte(*Flaeche(1, wand)), std::vector<CString>{kurz});
    EXPECT_TRUE(texte(*Flaeche(1)).empty()) << "a roof plane without a wall";
}

TEST_F(TraegerFlaecheTest, PlanAndReversedPlanesAndRectangles)
{
    // A 4 × 3 plane rising at a slope of 0.8 over 0.6 from the eaves along +x at y = 1.
    const CRefPointer<CTraegerFlaeche> pDach =
        TraegerRechteck(0, 4, 0, 3, CPunkt(0, 1, 0), CPunkt(1, 0, 0), CPunkt(0, 0.6, 0.8));
    pDach->SetBezugspunkt(CPunkt(0, 1, 0));

    const CRefPointer<CTraegerFlaeche> pGrundriss = pDach->GetGrundriss();
    ASSERT_NE(pGrundriss, nullptr);
    // The slope direction has length 1 and a horizontal part of 0.6, so 3 up the slope covers 1.8
    // in plan, and the area shrinks from 12 to 7.2.
    EXPECT_NEAR(pGrundriss->GetInhalt(), 4 * 1.8, 1e-9);
    // The minimum starts above the maximum, so the zeros expected below cannot be left over from
    // the start values.
    double dMin = 1, dMax = -1;
    ASSERT_TRUE(pGrundriss->GetHoehenbereich(dMin, dMax));
    EXPECT_NEAR(dMin, 0.0, 1e-12);
    EXPECT_NEAR(dMax, 0.0, 1e-12);
    EXPECT_EQ(TraegerRechteck(0, 4, 0, 3, CPunkt(), CPunkt(1, 0, 0), CPunkt(0, 0, 1))->GetGrundriss(), nullptr)
        << "a vertical plane has no plan";

    const CRefPointer<CTraegerFlaeche> pUmgekehrt = pDach->GetUmgekehrteFlaeche();
    ASSERT_NE(pUmgekehrt, nullptr);
    EXPECT_NEAR(pUmgekehrt->GetInhalt(), 12.0, 1e-9);
    // Both normals have length 1, so a scalar product of -1 means exactly opposite directions.
    EXPECT_NEAR(pUmgekehrt->GetNormale()->Skalarprodukt(*pDach->GetNormale()), -1.0, 1e-12);
    EXPECT_EQ(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche)->GetUmgekehrteFlaeche(), nullptr);

    CPunkt unten, oben;
    // The corners come back in the plane's own coordinates, measured from the reference point. The
    // upper one is (4, 3, 0) although in space that corner lies at (4, 2.8, 2.4).
    ASSERT_TRUE(pDach->GetRechteck(unten, oben));
    EXPECT_NEAR(unten.Abstand(CPunkt(0, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(oben.Abstand(CPunkt(4, 3, 0)), 0.0, 1e-9) << "along the level lines and up the slope";
    double dXMin = 0, dXMax = 0, dYMin = 0, dYMax = 0;
    // In contrast to the rectangle above, these are plan coordinates of the building: y runs from
    // the eaves at 1 to 1 + 1.8 = 2.8.
    ASSERT_TRUE(pDach->GetGrundrissRechteck(dXMin, dXMax, dYMin, dYMax));
    EXPECT_NEAR(dXMin, 0.0, 1e-9);
    EXPECT_NEAR(dXMax, 4.0, 1e-9);
    EXPECT_NEAR(dYMin, 1.0, 1e-9);
    EXPECT_NEAR(dYMax, 2.8, 1e-9);
    // A plane without an outline reports failure, so callers must check the result before they use
    // the two corners.
    EXPECT_FALSE(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche)->GetRechteck(unten, oben));
}

TEST_F(TraegerFlaecheTest, DormerSidesAndWhatTheIdentityIs)
{
    const CRefPointer<CGaupe> gaupe(new FGaupe(5));
    const CRefPointer<CDachflaechenDialogTyp> definition(new FDefinition(gaupe));
    const CRefPointer<CTraegerFlaeche> pGaupenDach = Flaeche(3, definition);
    // Shares the definition with the dormer roof plane and differs in kind only, so the negative
    // answers below are down to the kind.
    const CRefPointer<CTraegerFlaeche> pDach = Flaeche(1, definition);
    struct Fall
    {
        int nSeite;
        bool bRechts, bLinks;
    };
    for (const Fall& fall : {Fall{1, false, false}, Fall{2, true, false}, Fall{4, false, true}})
    {
        // The planes are made once and asked under each side code, which shows that they do not
        // remember an earlier answer.
        m_Dienste.m_nSeite = fall.nSeite;
        EXPECT_EQ(pGaupenDach->IsGaupenDachflaecheRechts() != FALSE, fall.bRechts) << fall.nSeite;
        EXPECT_EQ(pGaupenDach->IsGaupenDachflaecheLinks() != FALSE, fall.bLinks) << fall.nSeite;
        EXPECT_FALSE(pDach->IsGaupenDachflaecheRechts() || pDach->IsGaupenDachflaecheLinks())
            << "only dormer roof planes";
    }
    EXPECT_EQ(pDach->GetDachflaechenDialogTyp(), definition);
    // The identity names a plain definition, and that is not enough for the constructed kind. Each
    // of these getters returns null when the identity's object is of another class.
    EXPECT_EQ(pDach->GetKonstruktionsDachflaechenDialogTyp(), nullptr);
    EXPECT_EQ(pDach->GetBoden(), nullptr);
    const CRefPointer<CBoden> boden(new CBoden);
    EXPECT_EQ(Flaeche(6, boden)->GetBoden(), boden);
}

TEST_F(TraegerFlaecheTest, CornerPointsAndTheirOrientation)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 5, 0, 2);
    auto loch = PunkteAus({{1, 0.5, 0}, {1, 1.5, 0}, {2, 1.5, 0}, {2, 0.5, 0}});
    pFlaeche->AddLochAusPunkten(loch);
    CRefObjectArray<CObjPunkt> ecken;
    pFlaeche->GetEckpunkte(ecken);
    // Four corners of the outline come first, then four of the hole; that is why the hole's first
    // point is found four places after the base.
    ASSERT_EQ(ecken.GetSize(), 8) << "the outline's corners and the hole's";
    EXPECT_TRUE(*ecken.GetAt(ecken.m_nBase) == CPunkt(0, 0, 0));
    EXPECT_TRUE(*ecken.GetAt(ecken.m_nBase + 4) == CPunkt(1, 0.5, 0));

    // Counter-clockwise seen from above, the way the plane faces, so the order is left alone.
    auto gleich = PunkteAus({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    pFlaeche->RichtePunkteAus(gleich);
    EXPECT_TRUE(*gleich.GetAt(gleich.m_nBase) == CPunkt(0, 0, 0)) << "already facing the plane's way";
    // Clockwise seen from above, against the plane, so the whole list is reversed: the last point
    // (0.5, -1) comes first and the former first point ends up last. The array is changed in
    // place.
    auto gegen = PunkteAus({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0.5, -1, 0}});
    pFlaeche->RichtePunkteAus(gegen);
    EXPECT_TRUE(*gegen.GetAt(gegen.m_nBase) == CPunkt(0.5, -1, 0));
    EXPECT_TRUE(*gegen.GetAt(gegen.m_nBase + 1) == CPunkt(1, 0, 0));
    EXPECT_TRUE(*gegen.GetAt(gegen.m_nBase + 3) == CPunkt(0, 0, 0)) << "turned round";
}
} // namespace traeger_flaeche_test
