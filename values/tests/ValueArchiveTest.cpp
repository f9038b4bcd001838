#include "values/ValueArchive.h"

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "core/tests/LiveObjects.h"
#include "values/Listptr.h"
#include "values/numbers/Units.h"
#include "values/target/DialogTarget.h"
#include "values/tests/ArchivTestHilfen.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using namespace archiv_test;

void Load(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

Bytes BasePart(std::uint32_t state, std::uint32_t changed, std::uint32_t flag)
{
    return Le16(1) + Le32(state) + Le32(changed) + Le32(flag);
}

// Typed values are read in the object form for the duration of a test, and the file version is
// put back afterwards.
class ValueArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nSavedVersion = GetProjektVersion();
        SetProjektVersion(kTypedValueObjectVersion);
    }
    void TearDown() override
    {
        SetProjektVersion(m_nSavedVersion);
        g_WertKopien.ReleaseAll();
    }
    LONG m_nSavedVersion = 0;
};
} // namespace

TEST_F(ValueArchiveTest, ObjectFormBytes)
{
    Int count(42);
    count.m_Changed = true;
    Double width(2.5);
    Winkel pitch(0.5);
    pitch.m_Flag = true;
    Zahl factor(1.5);
    factor.m_Status = CBasisWert::kEntered;
    String empty(CString(""));
    const struct
    {
        std::function<void(CArchive&)> write;
        Bytes want;
    } cases[] = {
        {[&](CArchive& ar) { ar << count; }, NewClass("Int", 1) + BasePart(2, 1, 0) + Le16(1) + Le32(42)},
        {[&](CArchive& ar) { ar << width; },
         NewClass("Double", 2) + BasePart(2, 0, 0) + Le16(2) + Le32(1) + Le64(2.5)},
        {[&](CArchive& ar) { ar << pitch; }, NewClass("Winkel", 1) + BasePart(2, 0, 1) + Le16(1) + Le64(0.5)},
        {[&](CArchive& ar) { ar << factor; }, NewClass("Zahl", 1) + BasePart(1, 0, 0) + Le16(1) + Le64(1.5)},
        {[&](CArchive& ar) { ar << empty; },
         NewClass("String", 1) + BasePart(2, 0, 0) + Le16(1) + Bytes(1, '\0')},
        // The same member twice: two complete objects, the second with a class reference.
        {[&](CArchive& ar) { ar << count << count; }, NewClass("Int", 1) + BasePart(2, 1, 0) + Le16(1) +
                                                          Le32(42) + Le16(0x8001) + BasePart(2, 1, 0) +
                                                          Le16(1) + Le32(42)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreWith(c.write), c.want);
    EXPECT_EQ(StoreWith(
                  [](CArchive& ar)
                  {
                      Listptr index;
                      index.m_Value = 3;
                      ar.WriteObject(&index);
                  }),
              NewClass("Listptr", 1) + BasePart(0, 0, 0) + Le16(1) + Le32(3) + Le16(1) + Le32(3));
}

TEST_F(ValueArchiveTest, ObjectFormReadsBack)
{
    Double area(12.0);
    area.m_Unit = kUnitArea;
    Winkel pitch(1.0);
    String name(CString("Kehlbalken"));
    const Bytes bytes = StoreWith([&](CArchive& ar) { ar << area << pitch << name; });

    Double readArea;
    Winkel readPitch;
    String readName;
    Load(bytes, [&](CArchive& ar) { ar >> readArea >> readPitch >> readName; });
    EXPECT_TRUE(readArea == area);
    EXPECT_EQ(readArea.m_Unit, kUnitArea);
    EXPECT_DOUBLE_EQ(readPitch.m_Degrees, 57.29577951308232);
    EXPECT_STREQ(readName.m_Text, "Kehlbalken");
    EXPECT_EQ(readName.m_Status, CBasisWert::kSet);

    // A Double of version 1 holds only the number and is a length, whatever the member held.
    Double v1;
    v1.m_Unit = kUnitVolume;
    Load(NewClass("Double", 1) + BasePart(2, 0, 0) + Le16(1) + Le64(3.0), [&](CArchive& ar) { ar >> v1; });
    EXPECT_DOUBLE_EQ(v1.m_Value, 3.0);
    EXPECT_EQ(v1.m_Unit, kUnitLength);

    // A stored null object leaves the member as it was.
    Zahl kept(7.0);
    kept.m_Changed = true;
    Load(Le16(0), [&](CArchive& ar) { ar >> kept; });
    EXPECT_EQ(kept.m_Value, 7.0);
    EXPECT_TRUE(kept.m_Changed);

    // A Listptr stored its integer twice; the second is kept.
    Int fromList;
    Load(NewClass("Listptr", 1) + BasePart(2, 0, 0) + Le16(1) + Le32(3) + Le16(1) + Le32(4),
         [&](CArchive& ar) { ar >> fromList; });
    EXPECT_EQ(fromList.m_Value, 4);
}

TEST_F(ValueArchiveTest, DamagedStreamsRaiseArchiveErrors)
{
    const struct
    {
        Bytes bytes;
        int cause;
    } cases[] = {
        {NewClass("Int", 1) + BasePart(2, 0, 0) + Le16(2) + Le32(1), CArchiveException::badSchema},
        {NewClass("Int", 1) + Le16(9) + Le32(2) + Le32(0) + Le32(0), CArchiveException::badSchema},
        {NewClass("Zahl", 1) + BasePart(2, 0, 0) + Le16(1) + Le64(1.0), CArchiveException::badClass},
        {NewClass("Int", 1) + BasePart(2, 0, 0), CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
    {
        Int value;
        try
        {
            Load(c.bytes, [&](CArchive& ar) { ar >> value; });
            ADD_FAILURE() << "no exception";
        }
        catch (CArchiveException* e)
        {
            EXPECT_EQ(e->m_cause, c.cause);
            e->Delete();
        }
    }
}

TEST_F(ValueArchiveTest, BareFormOfOlderFiles)
{
    SetProjektVersion(165209);
    const struct
    {
        WORD flags;
        LONG state;
        bool changed;
        bool flag;
    } cases[] = {
        {0x0006, CBasisWert::kSet, false, true},
        {0x0002, CBasisWert::kEntered, false, true},
        {0x0080, CBasisWert::kUnset, true, true},
        {0x0001, CBasisWert::kUnset, true, true},
        {0x0100, CBasisWert::kUnset, false, false},
        {0xFE78, CBasisWert::kUnset, false, true}, // only ignored bits
        {0x0208, CBasisWert::kUnset, false, true},
    };
    for (const auto& c : cases)
    {
        Int n;
        n.m_Status = CBasisWert::kSet;
        n.m_Flag = true;
        Load(Le32(static_cast<std::uint32_t>(-5)) + Le16(c.flags), [&](CArchive& ar) { ar >> n; });
        EXPECT_EQ(n.m_Value, -5);
        EXPECT_EQ(n.m_Status, c.state) << c.flags;
        EXPECT_EQ(n.m_Changed, c.changed) << c.flags;
        EXPECT_EQ(n.m_Flag, c.flag) << c.flags;
    }
    Winkel w;
    w.m_Degrees = 99.0;
    Double d;
    d.m_Unit = kUnitVolume;
    String s;
    Load(Le64(3.141592653589793) + Le16(4) + Le64(2.0) + Le16(2) + Bytes{3, 'a', 'b', 'c'} + Le16(4),
         [&](CArchive& ar) { ar >> w >> d >> s; });
    EXPECT_DOUBLE_EQ(w.m_Degrees, 180.0);
    EXPECT_EQ(d.m_Unit, kUnitVolume);
    EXPECT_EQ(d.m_Status, CBasisWert::kEntered);
    EXPECT_STREQ(s.m_Text, "abc");
    EXPECT_EQ(g_WertKopien.GetSize(), 0);
}

// Each written value leaves an ownerless copy of its own in the kept list; the list's references
// keep the copies alive until it is emptied, even when other holders let go of them.
TEST_F(ValueArchiveTest, WrittenValuesAreKeptAsOwnerlessCopies)
{
    CRefPointer<CDialogTarget> target = new CDialogTarget;
    Double width(2.5);
    width.m_Owner = target;
    String name("Pfette");
    name.m_Owner = target;
    StoreWith([&](CArchive& ar) { ar << width << name << width; });

    ASSERT_EQ(g_WertKopien.GetSize(), 3);
    EXPECT_NE(g_WertKopien.GetAt(0), g_WertKopien.GetAt(2));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NE(g_WertKopien.GetAt(i), static_cast<CBasisWert*>(&width));
        EXPECT_EQ(g_WertKopien.GetAt(i)->m_Owner, nullptr) << i;
    }
    EXPECT_EQ(static_cast<String*>(g_WertKopien.GetAt(1))->m_Text, "Pfette");

    {
        CRefPointer<CBasisWert> held = g_WertKopien.GetAt(0);
    } // a released extra holder leaves the copy to the list
    EXPECT_EQ(static_cast<Double*>(g_WertKopien.GetAt(0))->m_Value, 2.5);

    target = nullptr;
    EXPECT_EQ(width.m_Owner, nullptr);
    g_WertKopien.ReleaseAll();
    EXPECT_EQ(g_WertKopien.GetSize(), 0);
}

// A damaged file that refers back to a value read before finds it alive, also once the archive is
// gone, and gives the value stored; the value is kept once.
TEST_F(ValueArchiveTest, AReferenceBackToAValueFindsItAlive)
{
    Double first;
    Double second;
    Load(NewClass("Double", 2) + BasePart(2, 0, 0) + Le16(2) + Le32(1) + Le64(2.5) + Le16(2),
         [&](CArchive& ar) { ar >> first >> second; });
    EXPECT_EQ(first.m_Value, 2.5);
    EXPECT_EQ(second.m_Value, 2.5);
    EXPECT_EQ(second.m_Status, CBasisWert::kSet);
    ASSERT_EQ(g_WertKopien.GetSize(), 1);
    EXPECT_EQ(static_cast<Double*>(g_WertKopien.GetAt(0))->m_Value, 2.5);
}

// A reference back to a value read into its member gets a copy of what was read, made once and kept,
// whatever the member holds meanwhile; one that asks for another class is refused.
TEST_F(ValueArchiveTest, AReferenceBackToAValueReadIntoItsMemberGetsWhatWasRead)
{
    Int count;
    Double width;
    Winkel pitch;
    Zahl factor;
    String name;
    Int countAgain;
    Double widthAgain;
    Winkel pitchAgain;
    Zahl factorAgain;
    String nameAgain;
    Double widthOnceMore;
    Load(NewClass("Int", 1) + BasePart(2, 1, 0) + Le16(1) + Le32(42) + NewClass("Double", 2) +
             BasePart(1, 0, 1) + Le16(2) + Le32(kUnitArea) + Le64(2.5) + NewClass("Winkel", 1) +
             BasePart(2, 0, 0) + Le16(1) + Le64(0.5) + NewClass("Zahl", 1) + BasePart(3, 1, 1) + Le16(1) +
             Le64(1.5) + NewClass("String", 1) + BasePart(2, 0, 0) + Le16(1) + Bytes{3, 'a', 'b', 'c'} +
             Le16(2) + Le16(4) + Le16(6) + Le16(8) + Le16(10) + Le16(4),
         [&](CArchive& ar)
         {
             ar >> count >> width >> pitch >> factor >> name;
             count.m_Value = 0;
             width.m_Value = 0.0;
             name.m_Text = "";
             ar >> countAgain >> widthAgain >> pitchAgain >> factorAgain >> nameAgain >> widthOnceMore;
         });
    EXPECT_EQ(countAgain.m_Value, 42);
    EXPECT_TRUE(countAgain.m_Changed);
    EXPECT_EQ(widthAgain.m_Value, 2.5);
    EXPECT_EQ(widthAgain.m_Unit, kUnitArea);
    EXPECT_EQ(widthAgain.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(widthAgain.m_Flag);
    EXPECT_DOUBLE_EQ(pitchAgain.m_Degrees, 28.64788975654116);
    EXPECT_EQ(factorAgain.m_Value, 1.5);
    EXPECT_EQ(factorAgain.m_Status, CBasisWert::kTakenOver);
    EXPECT_STREQ(nameAgain.m_Text, "abc");
    EXPECT_EQ(widthOnceMore.m_Value, 2.5);
    EXPECT_EQ(g_WertKopien.GetSize(), 5);

    Int wrongClass;
    try
    {
        Load(NewClass("Double", 2) + BasePart(2, 0, 0) + Le16(2) + Le32(1) + Le64(2.5) + Le16(2),
             [&](CArchive& ar) { ar >> width >> wrongClass; });
        ADD_FAILURE() << "no exception";
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::badClass);
        e->Delete();
    }
}

// A value that a load made and another holder still keeps when the copies are let go of stays
// alive and among the living objects, where the live-object report finds it; the others die.
TEST_F(ValueArchiveTest, ALoadedValueHeldBeyondTheLoadIsAmongTheLiving)
{
    const int nLivingBefore = CountLiveObjects<Double>();
    CRefPointer<CBasisWert> held;
    Load(NewClass("Double", 2) + BasePart(2, 0, 0) + Le16(2) + Le32(1) + Le64(2.5) + Le16(0x8001) +
             BasePart(2, 0, 0) + Le16(2) + Le32(1) + Le64(4.0),
         [&](CArchive& ar)
         {
             held = static_cast<CBasisWert*>(ar.ReadObject(RUNTIME_CLASS(Double)));
             ar.ReadObject(RUNTIME_CLASS(Double));
         });
    ASSERT_EQ(g_WertKopien.GetSize(), 2);
    g_WertKopien.ReleaseAll();
    ASSERT_TRUE(held);
    EXPECT_EQ(static_cast<Double&>(*held).m_Value, 2.5);
    EXPECT_EQ(CountLiveObjects<Double>(), nLivingBefore + 1);
    held = nullptr;
    EXPECT_EQ(CountLiveObjects<Double>(), nLivingBefore);
}

// An installed holder of the file version decides the form in which values are read; the project
// store's version, set before, is in force again once the holder is gone.
TEST_F(ValueArchiveTest, InstalledVersionHolderDecidesTheForm)
{
    class StoreVersion : public CFileVersionHolder
    {
    public:
        LONG GetProjektVersion() const override { return 165000; }
    } store;
    Int n;
    {
        const CScopedInstall<CFileVersionHolder> installed(&store);
        Load(Le32(7) + Le16(0x0004), [&](CArchive& ar) { ar >> n; });
    }
    EXPECT_EQ(n.m_Value, 7);
    EXPECT_EQ(n.m_Status, CBasisWert::kSet);
    EXPECT_EQ(GetProjektVersion(), kTypedValueObjectVersion);
    EXPECT_FALSE(IsAlteProjektVersion());
}
