/*
 * Checks how a view identifier is stored, read, compared and matched to a work area. Byte strings
 * put together by hand from little-endian pieces are set against what Serialize writes, or fed to
 * it to see which exception cause comes back. The fixture supplies the storeys, timbers and planes
 * that the identifiers refer to, and GoogleTest builds it anew for each test, so the tests need no
 * order among themselves. The comparison tests run tables of cases, with a trace naming the row
 * that fails. The last test sends an identifier through the stream of a graphic object that
 * carries it.
 */
#include "model/drawings/BereichsID.h"

#include "model/services/BereichsAnsicht.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektVersion.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

using namespace archiv_test;

namespace
{
// A work area projecting onto the plane of its kind, with its first view axis.
class FBereich : public CBereichsAnsicht
{
public:
    FBereich(int nArt, const CPunkt& x) : m_nArt(nArt), m_x(x) {}
    int GetProjektionsArt() const override { return m_nArt; }
    // Fills in the first axis and leaves *pY and *pZ as they came, yet returns 1. If any of the
    // three pointers is null it returns 0 and writes nothing, so a caller has to pass all three.
    int GetAchsen(CPunkt* pX, CPunkt* pY, CPunkt* pZ) const override
    {
        if (!pX || !pY || !pZ)
            return 0;
        *pX = m_x;
        return 1;
    }
    int m_nArt;
    CPunkt m_x;
};

const double kNull = 0.0;

// Serialize both reads and writes, so the identifier can't be const here even though it is being
// stored.
Bytes Gespeichert(CBereichsID& id)
{
    return StoreWith([&](CArchive& ar) { id.Serialize(ar); });
}

// The cause of reading the bytes into the identifier.
int Lies(CBereichsID& id, const Bytes& bytes)
{
    return LoadWith(bytes, [&](CArchive& ar) { id.Serialize(ar); });
}

// An empty list is its count alone, four zero bytes. A null object reference is shorter, two zero
// bytes, and is written as Le16(0) in the forms below.
Bytes Leer()
{
    return Le32(0);
}

struct BereichsIDTest : ::testing::Test
{
    // Storeys and roof-plane definitions store typed values.
    CAktuelleProjektVersion m_Version;
    // Members are built in the order they are declared and destroyed in reverse, so m_Version is
    // there before the first of these objects and goes after the last.
    CRefPointer<FGeschoss> erdgeschoss{new FGeschoss}, dachgeschoss{new FGeschoss};
    CRefPointer<FHolz> sparren{new FHolz}, pfette{new FHolz}, strebe{new FHolz};
    // The plane z = 1. gleicheEbene describes it by another point, (1, 1, 1), and a normal of
    // length 2, so comparing the stored numbers would call the two different; andereEbene is
    // parallel at z = 2.
    CRefPointer<CObjEbene> ebene{new CObjEbene(CEbene(CPunkt(0, 0, 1), CPunkt(0, 0, 1)))};
    // The same plane made again, and another one.
    CRefPointer<CObjEbene> gleicheEbene{new CObjEbene(CEbene(CPunkt(1, 1, 1), CPunkt(0, 0, 2)))};
    CRefPointer<CObjEbene> andereEbene{new CObjEbene(CEbene(CPunkt(0, 0, 2), CPunkt(0, 0, 1)))};

    // An identifier that has a value in every field.
    CRefPointer<CBereichsID> Voll()
    {
        // Three different values, so that swapped angles would show, and all exact in binary.
        const double a = 0.5, b = 0.25, c = 1.5;
        CRefPointer<CBereichsID> id(new CBereichsID(3, a, b, c, erdgeschoss));
        id->m_nSchnitt = 1;
        id->m_Hoelzer.Add(sparren);
        id->m_Hoelzer.Add(pfette);
        id->m_Geschosse.Add(dachgeschoss);
        id->m_Ebenen.Add(ebene);
        return id;
    }
};
} // namespace

TEST_F(BereichsIDTest, StoredFormOfVersion7)
{
    CBereichsID id(5, kNull, kNull, kNull, nullptr);
    const Bytes gespeichert = Gespeichert(id);
    // In order: version, section -1 as the constructor leaves it, no storey, two empty lists, the
    // kind, three angles of 8 bytes and four more empty lists. That makes 2 + 4 + 2 + 8 + 4 + 24 +
    // 16 = 60 bytes.
    EXPECT_EQ(gespeichert, Le16(7) + Le32(0xFFFFFFFF) + Le16(0) + Leer() + Leer() + Le32(5) + Bytes(24, '\0') +
                               Bytes(16, '\0'));
    EXPECT_EQ(gespeichert.size(), 60u);

    // Every field comes back, the objects as the same objects of the read.
    const CRefPointer<CBereichsID> voll = Voll();
    CRefPointer<CBereichsID> geladen(new CBereichsID);
    CRefPointer<CHolz> gelesenesHolz;
    EXPECT_EQ(LoadWith(Gespeichert(*voll),
                       [&](CArchive& ar)
                       {
                           geladen->Serialize(ar);
                           // Picked up while the archive is still open; the counted reference then
                           // keeps the timber beyond the end of LoadWith.
                           gelesenesHolz = geladen->m_Hoelzer.GetAt(0);
                       }),
              CArchiveException::none);
    EXPECT_EQ(geladen->m_nArt, 3);
    EXPECT_DOUBLE_EQ(geladen->m_dWinkel3, 1.5);
    EXPECT_EQ(geladen->m_nSchnitt, 1);
    EXPECT_EQ(geladen->m_Hoelzer.GetSize(), 2);
    EXPECT_NE(gelesenesHolz, nullptr);
    EXPECT_EQ(geladen->m_Ebenen.GetSize(), 1);
}

TEST_F(BereichsIDTest, OlderVersionsReadWhatTheyHold)
{
    // The kind comes first, then the three angles, 28 bytes that occur unchanged in all seven
    // versions.
    const Bytes winkel = Le32(4) + Le64(0.5) + Le64(0.0) + Le64(1.0);
    const Bytes auswahl = Leer() + Leer() + Leer() + Leer();
    // Version 4 held the planes themselves.
    const Bytes alteEbenen = StoreWith(
        [](CArchive& ar)
        {
            // The version word is already in here, which is why the row for version 4 starts
            // without Le16(4). The count of 3 is followed directly by the planes, with no class
            // information before them.
            ar << WORD(4) << DWORD(3);
            for (double d : {1.0, 2.0, 3.0})
                CEbene(CPunkt(0, 0, d), CPunkt(0, 0, 1)).Serialize(ar);
        });
    struct Fall
    {
        const char* name;
        Bytes bytes;
        // Version 7 is the one that stores a section, here 2; after the others the 8 set before
        // the read must still stand.
        int nSchnitt;
        // The plane already in the list counts too, so version 4 ends with 1 + 3 = 4 and the
        // others with 1.
        int nEbenen;
    };
    const Fall faelle[] = {
        {"version 1", Le16(1) + winkel, 8, 1},
        {"version 2", Le16(2) + winkel + auswahl + Leer(), 8, 1},
        {"version 3", Le16(3) + Leer() + winkel + auswahl + Leer(), 8, 1},
        {"version 4", alteEbenen + Leer() + winkel + auswahl, 8, 4},
        {"version 5", Le16(5) + Leer() + Leer() + winkel + auswahl, 8, 1},
        {"version 6", Le16(6) + Le16(0) + Leer() + Leer() + winkel + auswahl, 8, 1},
        {"version 7", Le16(7) + Le32(2) + Le16(0) + Leer() + Leer() + winkel + auswahl, 2, 1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // What was there before the read: a section and one plane, which a read appends to.
        CBereichsID id;
        id.m_nSchnitt = 8;
        id.m_Ebenen.Add(new CObjEbene);
        // A reference of the test's own, so this plane lives to the end of the pass whatever the
        // list does with it.
        const CRefPointer<CObjEbene> halten(id.m_Ebenen.GetAt(0));
        ASSERT_EQ(Lies(id, fall.bytes), CArchiveException::none);
        EXPECT_EQ(id.m_nArt, 4);
        EXPECT_DOUBLE_EQ(id.m_dWinkel1, 0.5);
        EXPECT_DOUBLE_EQ(id.m_dWinkel3, 1.0);
        EXPECT_EQ(id.m_nSchnitt, fall.nSchnitt);
        EXPECT_EQ(id.m_Ebenen.GetSize(), fall.nEbenen);
        for (int i = 0; i < id.m_Ebenen.GetSize(); ++i)
            EXPECT_NE(id.m_Ebenen.GetAt(i), nullptr) << "the planes made from the old form stay alive";
    }
}

TEST_F(BereichsIDTest, DamagedFormsAreRefused)
{
    for (const WORD wVersion : {WORD(0), WORD(8), WORD(0xFFFF)})
    {
        CBereichsID id;
        // The 64 zero bytes are more than the 58 that an empty version 7 form needs after its
        // version word, so the refusal comes from the version and not from running out of data.
        EXPECT_EQ(Lies(id, Le16(wVersion) + Bytes(64, '\0')), CArchiveException::badSchema) << wVersion;
    }
    // A storey that is no storey.
    CBereichsID fremd;
    EXPECT_EQ(Lies(fremd, Le16(7) + Le32(0) + NewClass("CObjEbene", 1) + Bytes(40, '\0')),
              CArchiveException::badClass);
    const CRefPointer<CBereichsID> voll = Voll();
    const Bytes gespeichert = Gespeichert(*voll);
    // Cuts the form at every length from 0 to one byte short. The cause may differ with the place
    // of the cut, so any cause but none will do.
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
    {
        CBereichsID id;
        EXPECT_NE(Lies(id, gespeichert.substr(0, n)), CArchiveException::none) << n << " bytes";
    }
}

TEST_F(BereichsIDTest, Equality)
{
    const CRefPointer<CBereichsID> a = Voll();
    const CRefPointer<CBereichsID> b(new CBereichsID(*a));
    EXPECT_TRUE(*a == *b);
    *a = *a;
    EXPECT_TRUE(*a == *b) << "assigning to itself changes nothing";

    struct Fall
    {
        const char* name;
        // Applied to a fresh copy of *a, so no row sees the change of another.
        std::function<void(CBereichsID&)> change;
        bool bEqual;
    };
    // A missing storey matches any storey, while two different ones don't match.
    const Fall faelle[] = {
        {"no storey", [](CBereichsID& id) { id.m_pGeschoss = nullptr; }, true},
        {"another storey", [&](CBereichsID& id) { id.m_pGeschoss = dachgeschoss; }, false},
        {"an angle within the tolerance", [](CBereichsID& id) { id.m_dWinkel2 += 1e-9; }, true},
        {"another angle", [](CBereichsID& id) { id.m_dWinkel2 += 0.1; }, false},
        {"another kind", [](CBereichsID& id) { id.m_nArt = 4; }, false},
        {"another section", [](CBereichsID& id) { id.m_nSchnitt = 0; }, false},
        {"the members in another order",
         [&](CBereichsID& id)
         {
             id.m_Hoelzer.RemoveAll();
             id.m_Hoelzer.Add(pfette);
             id.m_Hoelzer.Add(sparren);
         },
         true},
        // Pointer arrays of other index bases are compared by their entries all the same.
        {"another member from index 1",
         [&](CBereichsID& id)
         {
             id.m_Hoelzer.RemoveAll();
             // With entries at 1 and 2, a loop over 0 and 1 would meet pfette, which *a has as
             // well, and miss strebe at 2.
             id.m_Hoelzer.m_nBase = 1;
             id.m_Hoelzer.Add(pfette);
             id.m_Hoelzer.Add(strebe);
         },
         false},
        {"the same plane made again",
         [&](CBereichsID& id)
         {
             id.m_Ebenen.RemoveAll();
             id.m_Ebenen.Add(gleicheEbene);
         },
         true},
        {"another plane",
         [&](CBereichsID& id)
         {
             id.m_Ebenen.RemoveAll();
             id.m_Ebenen.Add(andereEbene);
         },
         false},
        {"no objects", [](CBereichsID& id) { id.LeereListen(); }, false},
        // Counted as multisets: a repeated member does not stand in for a missing one, from
        // either side.
        {"one member twice for two",
         [&](CBereichsID& id)
         {
             // Both lists have two entries and each sparren is found in *a, so neither the count
             // nor a search from this side tells them apart; pfette is missed only when searching
             // from the other.
             id.m_Hoelzer.RemoveAll();
             id.m_Hoelzer.Add(sparren);
             id.m_Hoelzer.Add(sparren);
         },
         false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CBereichsID geaendert(*a);
        fall.change(geaendert);
        EXPECT_EQ(geaendert == *a, fall.bEqual);
        EXPECT_EQ(*a == geaendert, fall.bEqual);
    }
    b->m_pGeschoss = dachgeschoss;
    EXPECT_TRUE(*a != *b);

    // One plane made twice does not stand in for another plane, from either side.
    CBereichsID zweimal(*a), zweiEbenen(*a);
    // zweimal now holds z = 1 twice, zweiEbenen z = 1 and z = 2. Both planes of zweimal have a
    // match in zweiEbenen, so a one-way search would take them for equal.
    zweimal.m_Ebenen.Add(gleicheEbene);
    zweiEbenen.m_Ebenen.Add(andereEbene);
    EXPECT_FALSE(zweimal == zweiEbenen);
    EXPECT_FALSE(zweiEbenen == zweimal);
}

TEST_F(BereichsIDTest, SameViewLooksAlongTheSameDirection)
{
    // This identifier's view is unturned; the projection onto x-y looks along z, the one onto y-z
    // along x.
    CBereichsID ansicht(2, kNull, kNull, kNull, nullptr);
    const double dGedreht = 0.7;
    // Same kind and section as ansicht but turned by 0.7, so in the rows below the angles differ
    // and the area's first axis decides.
    CBereichsID gedreht(2, dGedreht, kNull, kNull, nullptr);
    const CPunkt x(1, 0, 0), z(0, 0, 1);
    struct Fall
    {
        const char* name;
        FBereich bereich;
        BOOL bSame;
    };
    const Fall faelle[] = {
        {"plan looking along z", FBereich(0, z), TRUE},
        {"plan looking along x", FBereich(0, x), FALSE},
        {"side view looking along x", FBereich(1, x), TRUE},
        {"unknown projection", FBereich(7, z), FALSE},
        {"unknown projection against the zero axis", FBereich(7, CPunkt(0, 0, 0)), TRUE},
        // The projection onto x-z looks along -y, the one onto z-x along +y.
        {"front view looking along -y", FBereich(3, CPunkt(0, -1, 0)), TRUE},
        {"front view looking along +y", FBereich(3, CPunkt(0, 1, 0)), FALSE},
        {"end view looking along +y", FBereich(2, CPunkt(0, 1, 0)), TRUE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(ansicht.PasstZuBereich(gedreht, fall.bereich), fall.bSame);
        EXPECT_TRUE(ansicht.PasstZuBereich(ansicht, fall.bereich)) << "equal angles need no axes";
    }
    CBereichsID andereArt(3, kNull, kNull, kNull, nullptr);
    // The area is that of the first row, where the axis fits, so the refusal is due to the kind.
    EXPECT_FALSE(ansicht.PasstZuBereich(andereArt, FBereich(0, z)));
    // The section decides after the view: -1 (none) and 0 ("A-A") are other views.
    CBereichsID schnitt(ansicht);
    schnitt.m_nSchnitt = 0;
    // Kind and angles are equal here, which alone would give a match.
    EXPECT_FALSE(ansicht.PasstZuBereich(schnitt, FBereich(0, z)));
    EXPECT_FALSE(ansicht.PasstZuBereich(CBereichsID(2, dGedreht, kNull, kNull, nullptr), FBereich(0, x)));
}

TEST_F(BereichsIDTest, AGraphicObjectKeepsItsAreaIdThroughItsStream)
{
    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    EXPECT_EQ(pObjekt->GetBereichsID(), nullptr);
    const double a = 0.5, b = 0.25, c = 1.5;
    pObjekt->SetBereichsID(CBereichsID(4, a, b, c, nullptr));
    CBereichsID* pID = pObjekt->GetBereichsID();
    ASSERT_NE(pID, nullptr);
    // pID must survive this second call, since it is used again after the read; by then it points
    // to kind 5.
    pObjekt->SetBereichsID(CBereichsID(5, a, b, c, nullptr));
    EXPECT_EQ(pObjekt->GetBereichsID(), pID) << "copied into the area id the object has";
    pObjekt->SetStift(12);
    pObjekt->SetLayer(5);
    pObjekt->GetGraphObjDaten()->m_Tag = 9;

    const Bytes bytes = StoreWith([&](CArchive& ar) { pObjekt->Serialize(ar); });
    CRefPointer<CGraphObj> pGelesen = new CGraphObj;
    ASSERT_EQ(LoadWith(bytes, [&](CArchive& ar) { pGelesen->Serialize(ar); }), CArchiveException::none);
    ASSERT_NE(pGelesen->GetBereichsID(), nullptr);
    EXPECT_EQ(pGelesen->GetBereichsID()->m_nArt, 5);
    EXPECT_TRUE(*pGelesen->GetBereichsID() == *pID);
    EXPECT_EQ(pGelesen->GetStift(), 12);
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Tag, 9);
    EXPECT_EQ(pGelesen->GetStatus(), 0x80u);
    for (std::size_t nLaenge = 0; nLaenge < bytes.size(); ++nLaenge)
    {
        CRefPointer<CGraphObj> pTeil = new CGraphObj;
        // A new object for each cut, so nothing from a shorter read is left in it.
        EXPECT_NE(LoadWith(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nLaenge)),
                           [&](CArchive& ar) { pTeil->Serialize(ar); }),
                  CArchiveException::none)
            << nLaenge;
    }
}
