/*
 * Checks an ordered set of counted objects: what it answers for its first member, how members come
 * and go, the set operations, copying and the stored bytes. Two small object classes serve as
 * members, and a subclass of the set counts the change notifications. The fixture holds four
 * numbered members; its Set builds a set without notifying, so each counter starts at 0, and
 * Members lists the content in order for comparison. The storage tests go through the archive
 * helpers, with byte strings built by hand for the older version and for damaged input.
 */
#include "values/identity/Kennung.h"
#include "values/tests/ArchivTestHilfen.h"

#include "core/RefPointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace archiv_test;

// A house side: its number, and "W" followed by its number as its short text.
class CTestWand : public CKennungsObject
{
    DECLARE_SERIAL(CTestWand)
public:
    // The default argument also makes this the default constructor, which DECLARE_SERIAL needs to
    // create the object while loading.
    explicit CTestWand(int nNummer = 0) : m_nNummer(nNummer) {}
    int GetNummer() const override { return m_nNummer; }
    void GetBezeichnung(CString& text) const override { text.Format("Construction layer %d", m_nNummer); }
    void GetKurzBezeichnung(CString& text) const override { text.Format("W%d", m_nNummer); }
    // The base part goes first in both directions. StoredForm spells out these bytes by hand, two
    // 16-bit words and then the 32-bit number, so a change of order or width here has to be made
    // there too.
    void Serialize(CArchive& ar) override
    {
        CKennungsObject::Serialize(ar);
        if (ar.IsStoring())
            ar << static_cast<LONG>(m_nNummer);
        else
        {
            LONG nNummer = 0;
            ar >> nNummer;
            m_nNummer = nNummer;
        }
    }
    int m_nNummer;
};
IMPLEMENT_SERIAL(CTestWand, CKennungsObject, 1)
DECLARE_RUNTIME_CLASS_OF(CTestWand)

// A roof-intersection plane names the definition it was built from as its superior object.
class CTestEbene : public CKennungsObject
{
    DECLARE_DYNAMIC(CTestEbene)
public:
    // The definition may be null; the plane then has no superior object. Otherwise the counted
    // pointer keeps it alive as long as the plane.
    explicit CTestEbene(CKennungsObject* pDefinition) : m_pDefinition(pDefinition) {}
    CObject* GetBezugsObjekt() const override { return m_pDefinition; }
    int GetKennungsTyp() const override { return kKonstruktionsflaeche; }
    CRefPointer<CKennungsObject> m_pDefinition;
};
IMPLEMENT_DYNAMIC(CTestEbene, CKennungsObject)
DECLARE_RUNTIME_CLASS_OF(CTestEbene)

namespace
{

// Counts the calls of OnChanged, so that a test can tell one notification from several or from
// none.
class CZaehlendeKennung : public CKennung
{
public:
    using CKennung::CKennung;
    using CKennung::operator=;
    void OnChanged() override { ++m_nChanged; }
    int m_nChanged = 0;
};

struct KennungTest : ::testing::Test
{
    // The fixture holds one reference to each member, which is why a count of 1 later means that
    // no set refers to it any more.
    CRefPointer<CTestWand> a{new CTestWand(1)}, b{new CTestWand(2)}, c{new CTestWand(3)}, d{new CTestWand(4)};

    // A set of the given members, without notifications.
    static CRefPointer<CZaehlendeKennung> Set(std::initializer_list<CKennungsObject*> mitglieder)
    {
        CRefPointer<CZaehlendeKennung> set(new CZaehlendeKennung);
        for (CKennungsObject* p : mitglieder)
            set->Insert(p, FALSE);
        return set;
    }
    // Returns plain pointers in set order, so one comparison covers identity, order and number of
    // the members.
    static std::vector<CKennungsObject*> Members(const CKennung& set)
    {
        std::vector<CKennungsObject*> members;
        for (int i = 0; i < set.GetCount(); ++i)
            members.push_back(set.GetAt(i));
        return members;
    }
};
} // namespace

TEST_F(KennungTest, ASetAnswersForItsFirstMember)
{
    CRefPointer<CKennung> set(new CKennung);
    // Filled beforehand, so the empty texts expected below show that an empty set clears its
    // targets instead of leaving them alone.
    CString text("x"), kurz("y");
    set->GetBezeichnung(text);
    set->GetKurzBezeichnung(kurz);
    EXPECT_EQ(set->GetNummer(), 0);
    EXPECT_EQ(set->GetBezugsObjekt(), nullptr);
    EXPECT_EQ(set->GetKennungsTyp(), CKennungsObject::kNeutral);
    EXPECT_EQ(text, "");
    EXPECT_EQ(kurz, "");
    EXPECT_EQ(set->GetFirst(), nullptr);

    // The member with number 3 arrives before the one with number 1, so the answer 3 comes from
    // arrival order and not from the lowest number.
    set->Insert(c, TRUE);
    set->Insert(a, TRUE);
    set->GetBezeichnung(text);
    set->GetKurzBezeichnung(kurz);
    EXPECT_EQ(set->GetNummer(), 3);
    EXPECT_EQ(text, "Construction layer 3");
    EXPECT_EQ(kurz, "W3");

    const CRefPointer<CTestEbene> ebene(new CTestEbene(b));
    const CRefPointer<CKennung> ebenen(new CKennung(ebene));
    EXPECT_EQ(ebenen->GetKennungsTyp(), CKennungsObject::kKonstruktionsflaeche);
    EXPECT_EQ(ebenen->GetBezugsObjekt(), b);
    // A null object adds no member, so the set built from it is empty.
    EXPECT_TRUE(CKennung(nullptr).IsEmpty());
}

TEST_F(KennungTest, InsertKeepsArrivalOrderAndRefusesDuplicates)
{
    const CRefPointer<CZaehlendeKennung> set = Set({});
    EXPECT_TRUE(set->Insert(a, TRUE));
    EXPECT_TRUE(set->Insert(b, TRUE));
    EXPECT_TRUE(set->Insert(c, TRUE));
    EXPECT_EQ(set->m_nChanged, 3);
    EXPECT_EQ(Members(*set), (std::vector<CKennungsObject*>{a, b, c}));
    EXPECT_EQ(set->GetFirst(), a);
    EXPECT_EQ(set->IndexOf(c), 2);
    EXPECT_EQ(set->IndexOf(d), -1);

    // A refused insert returns FALSE and sends no notification, even though TRUE asks for one.
    EXPECT_FALSE(set->Insert(b, TRUE));
    EXPECT_FALSE(set->Insert(nullptr, TRUE)) << "nothing is added for null";
    EXPECT_EQ(set->GetCount(), 3);
    EXPECT_EQ(set->m_nChanged, 3);

    EXPECT_FALSE(set->Remove(d, TRUE));
    EXPECT_TRUE(set->Remove(b, TRUE));
    EXPECT_EQ(Members(*set), (std::vector<CKennungsObject*>{a, c}));
    // Three inserts and one successful removal make 4; the failed removal of d did not count.
    EXPECT_EQ(set->m_nChanged, 4);
    EXPECT_EQ(b->m_nRefCount, 1) << "the set let go of its member";

    // A member that dies leaves the set without a notification.
    CTestWand* pKurz = new CTestWand(9);
    // The object is deleted directly, so its destruction has to take it out of the set. Otherwise
    // Members would return a dangling pointer as its third entry.
    set->Insert(pKurz, FALSE);
    delete pKurz;
    EXPECT_EQ(Members(*set), (std::vector<CKennungsObject*>{a, c}));
    EXPECT_EQ(set->m_nChanged, 4);
}

TEST_F(KennungTest, RemoveAllNotifiesOnlyWhenThereWasAMember)
{
    const CRefPointer<CZaehlendeKennung> set = Set({a, b, c});
    set->RemoveAll(TRUE);
    EXPECT_TRUE(set->IsEmpty());
    // One notification for the whole call, not one for each of the three members.
    EXPECT_EQ(set->m_nChanged, 1);
    set->RemoveAll(TRUE);
    EXPECT_EQ(set->m_nChanged, 1);
}

TEST_F(KennungTest, SetOperationsNotifyOnceWhenTheSetChanged)
{
    using Members_t = std::vector<CKennungsObject*>;
    struct Fall
    {
        const char* name;
        // Returns the number of members left in the set, not the number changed: the union of {a,
        // b, c} with {d, b} adds one member and returns 4.
        std::function<int(CKennung&, const CKennung&)> operation;
        std::initializer_list<CKennungsObject*> other;
        Members_t expected;
        int nChanged;
    };
    // The set's own order wins over that of the other set: {a, b, c} intersected with {c, d, a}
    // gives a, c. A union skips what is already there and appends the rest, so {d, b} only adds d
    // at the end.
    const Fall faelle[] = {
        {"intersect", [](CKennung& s, const CKennung& o) { return s.IntersectWith(o); }, {c, d, a}, {a, c}, 1},
        {"intersect with nothing", [](CKennung& s, const CKennung& o) { return s.IntersectWith(o); }, {}, {}, 1},
        {"intersect with all", [](CKennung& s, const CKennung& o) { return s.IntersectWith(o); }, {c, b, a},
         {a, b, c}, 0},
        {"union", [](CKennung& s, const CKennung& o) { return s.UnionWith(o); }, {d, b}, {a, b, c, d}, 1},
        {"union with nothing", [](CKennung& s, const CKennung& o) { return s.UnionWith(o); }, {}, {a, b, c}, 0},
        {"union with members", [](CKennung& s, const CKennung& o) { return s.UnionWith(o); }, {b, a}, {a, b, c},
         0},
        {"remove all in", [](CKennung& s, const CKennung& o) { return s.RemoveAllIn(o); }, {d, b}, {a, c}, 1},
        {"remove none", [](CKennung& s, const CKennung& o) { return s.RemoveAllIn(o); }, {d}, {a, b, c}, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // Each case gets a fresh set, because the operations change it in place and its counter
        // must start at 0.
        const CRefPointer<CZaehlendeKennung> set = Set({a, b, c});
        const CRefPointer<CZaehlendeKennung> other = Set(fall.other);
        EXPECT_EQ(fall.operation(*set, *other), static_cast<int>(fall.expected.size()));
        EXPECT_EQ(Members(*set), fall.expected);
        EXPECT_EQ(set->m_nChanged, fall.nChanged);
    }
}

TEST_F(KennungTest, ContainmentAndOverlap)
{
    const CRefPointer<CZaehlendeKennung> abc = Set({a, b, c}), cb = Set({c, b}), leer = Set({}),
                                         abcd = Set({a, b, c, d}), d_ = Set({d});
    EXPECT_TRUE(abc->ContainsAll(*cb));
    // An empty set is contained in every set but overlaps with none, as the last check of this
    // test shows.
    EXPECT_TRUE(abc->ContainsAll(*leer));
    EXPECT_FALSE(abc->ContainsAll(*abcd));
    EXPECT_FALSE(cb->ContainsAll(*abc));
    EXPECT_TRUE(abc->Overlaps(*cb));
    EXPECT_FALSE(abc->Overlaps(*d_));
    EXPECT_FALSE(leer->Overlaps(*abc));
}

TEST_F(KennungTest, CopyAndAssignment)
{
    const CRefPointer<CZaehlendeKennung> set = Set({a}), other = Set({b, c});
    // The cast selects the assignment of the base class. The implicit one of the counting class
    // would copy m_nChanged along with the members and spoil the count. Assigning a set to itself
    // must neither empty it nor notify.
    static_cast<CKennung&>(*set) = *set;
    EXPECT_EQ(set->m_nChanged, 0);
    EXPECT_EQ(Members(*set), (std::vector<CKennungsObject*>{a}));
    static_cast<CKennung&>(*set) = *other;
    EXPECT_EQ(set->m_nChanged, 2) << "emptied, then assigned";
    EXPECT_EQ(Members(*set), (std::vector<CKennungsObject*>{b, c}));
    const CRefPointer<CZaehlendeKennung> leer = Set({});
    // Unlike the assignment, Copy takes over the members without a notification.
    leer->Copy(*other);
    EXPECT_EQ(leer->m_nChanged, 0);
    EXPECT_EQ(Members(*leer), (std::vector<CKennungsObject*>{b, c}));
}

TEST_F(KennungTest, FromPlanesEachDefinitionOnceInPlaneOrder)
{
    // This array counts from 1 and the set from 0, so the fourth plane is GetAt(4) here and
    // GetAt(3) in the set.
    CRefObjectArray<CTestEbene> ebenen(1);
    for (CKennungsObject* pDefinition : {b, a, b})
        ebenen.Add(new CTestEbene(pDefinition));
    ebenen.Add(new CTestEbene(nullptr));
    // With FALSE the set collects the definitions of the planes: b, a, b and null become b, a.
    // With TRUE it collects the planes themselves, and all four stay because they are different
    // objects.
    const CRefPointer<CKennung> definitionen(new CKennung(ebenen, FALSE));
    EXPECT_EQ(Members(*definitionen), (std::vector<CKennungsObject*>{b, a}));
    const CRefPointer<CKennung> selbst(new CKennung(ebenen, TRUE));
    ASSERT_EQ(selbst->GetCount(), 4);
    EXPECT_EQ(selbst->GetAt(3), ebenen.GetAt(4));
}

TEST_F(KennungTest, StoredForm)
{
    const CRefPointer<CKennung> leer(new CKennung);
    // Fixes the exact bytes of an empty set, so a change of the stored format shows up here even
    // if storing and loading still agree with each other.
    const Bytes leerForm = NewClass("CKennung", 2) + Le16(0) + Le16(1) + Le16(2) + Le16(0xFFFF) + Le32(1) +
                           Le16(0) + Le32(0);
    EXPECT_EQ(Store(leer), leerForm);

    const CRefPointer<CKennung> set(new CKennung(a));
    set->Insert(b, FALSE);
    const Bytes gespeichert = Store(set);
    const CRefPointer<CKennung> geladen = Load<CKennung>(gespeichert);
    ASSERT_NE(geladen, nullptr);
    ASSERT_EQ(geladen->GetCount(), 2);
    EXPECT_EQ(geladen->GetNummer(), 1);
    EXPECT_EQ(geladen->GetAt(1)->GetNummer(), 2);

    // Version 1: the framework's pointer array, a 16-bit count and the members.
    const Bytes wand = NewClass("CTestWand", 1) + Le16(0) + Le16(1) + Le32(5);
    // The count of 3 covers a wall, a null entry and a second wall. The archive numbers classes
    // and objects as they appear: 1 is the set's class, 2 the set, 3 the wall class. 0x8003
    // therefore names class 3 again instead of repeating its header.
    const Bytes alt = NewClass("CKennung", 2) + Le16(0) + Le16(1) + Le16(1) + Le16(3) + wand + Le16(0) +
                      Le16(0x8003) + Le16(0) + Le16(1) + Le32(6);
    const CRefPointer<CKennung> altGeladen = Load<CKennung>(alt);
    ASSERT_NE(altGeladen, nullptr);
    EXPECT_EQ(altGeladen->GetCount(), 2) << "the null entry is skipped";
    EXPECT_EQ(altGeladen->GetAt(0)->GetNummer(), 5);
    EXPECT_EQ(altGeladen->GetAt(1)->GetNummer(), 6);
}

TEST_F(KennungTest, DamagedStoredSetsAreRefused)
{
    const CRefPointer<CKennung> set(new CKennung(a));
    const Bytes gespeichert = Store(set);
    struct Fall
    {
        const char* name;
        Bytes bytes;
        int nCause;
    };
    // The version follows the class header and the two 16-bit words of the base part, hence the 4.
    // It is stored low byte first, so changing this one byte turns version 2 into 3.
    const std::size_t nVersion = NewClass("CKennung", 2).size() + 4;
    Bytes version3 = gespeichert;
    version3[nVersion] = 3;
    const Fall faelle[] = {
        {"version 3", version3, CArchiveException::badSchema},
        {"a member of another class", NewClass("CKennung", 2) + Le16(0) + Le16(1) + Le16(2) + Le16(0xFFFF) +
                                          Le32(1) + Le16(1) + Le32(0) + NewClass("CDialogTarget", 1) + Le16(0) +
                                          Le16(1),
         CArchiveException::badClass},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // Starts with a value that is no archive cause, so a load that reports nothing cannot
        // pass.
        int nCause = -1;
        EXPECT_EQ(Load<CKennung>(fall.bytes, &nCause), nullptr);
        EXPECT_EQ(nCause, fall.nCause);
    }
    // Tries each proper prefix, from no bytes to all but the last one. The complete form is left
    // out because it loads.
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
        EXPECT_EQ(Load<CKennung>(gespeichert.substr(0, n)), nullptr) << n << " bytes";
}
