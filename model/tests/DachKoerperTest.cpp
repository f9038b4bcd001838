// The roof body's stored form and the pointer that tells the roof editors of every new body.
#include "model/roof/DachPartPtr.h"
#include "model/tests/ArchivFassungen.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;

TEST(CDachKoerperTest, StoresVersion1WithoutItsGroup)
{
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    // The group is set so that its absence from the record shows: the expected record's writer
    // adds nothing, and the body read back has the group unset.
    pKoerper->m_Gruppe = Int(2);
    const Bytes record = Store(pKoerper);
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ(record, (AlteFassung<CDachKoerper, CMultiPlane>(1, [](CArchive&) {})));
    const CRefPointer<CDachKoerper> gelesen = Load<CDachKoerper>(record);
    ASSERT_TRUE(gelesen);
    EXPECT_TRUE(gelesen->m_Gruppe.IsUnset());
    JederAbschnittScheitert<CDachKoerper>(record);
    for (WORD wVersion : {0, 2})
        EXPECT_EQ(Ursache<CDachKoerper>(AlteFassung<CDachKoerper, CMultiPlane>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST(CDachKoerperTest, ACloneIsAnEmptyRoofBodyOnTheSameSet)
{
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    // Gives the original a face, so that the clone's count of 0 shows that faces are not taken
    // over.
    pKoerper->AddObjFlaeche();
    const CRefPointer<CMultiPlane> pKlon(pKoerper->Clone());
    ASSERT_TRUE(dynamic_cast<CDachKoerper*>(static_cast<CMultiPlane*>(pKlon)));
    EXPECT_EQ(pKlon->GetGeoSet(), pKoerper->GetGeoSet());
    EXPECT_EQ(pKlon->GetAnzahlFlaechen(), 0);
}

// Records every body it is told of.
class CAufzeichnenderEditor : public CDachEditBase
{
public:
    // Null is recorded too, as the notice that no body is held. The pointers are only compared and
    // own nothing.
    void KoerperGeaendert(CDachKoerper* pKoerper) override { m_Koerper.push_back(pKoerper); }
    std::vector<CDachKoerper*> m_Koerper;
};

TEST(CDachPartPtrTest, EditorsAreToldOfEveryNewBody)
{
    CDachPartPtr ptr;
    CAufzeichnenderEditor editor;
    EXPECT_EQ(ptr.EditorAnmelden(&editor), 1);
    EXPECT_EQ(ptr.EditorAnmelden(&editor), 0) << "already attached";
    CRefPointer<CDachKoerper> pErster(new CDachKoerper);
    ptr.Setzen(pErster);
    ptr.Setzen(pErster);
    ptr.Setzen(nullptr);
    // The first null comes from attaching to an empty pointer; setting the same body twice tells
    // the editor once, and clearing it adds the last null.
    EXPECT_EQ(editor.m_Koerper, (std::vector<CDachKoerper*>{nullptr, pErster, nullptr}));

    ptr.SetzenStill(pErster);
    EXPECT_EQ(editor.m_Koerper.size(), 3u) << "a loaded body is taken silently";
    // Detaching returns the body still held, and TRUE sends the editor a final null.
    EXPECT_EQ(ptr.EditorAbmelden(&editor, TRUE), pErster);
    EXPECT_EQ(editor.m_Koerper.back(), nullptr);
    EXPECT_EQ(editor.GetPartPtr(), nullptr);
    EXPECT_FALSE(ptr.HatEditoren());
}

TEST(CDachPartPtrTest, ABodyIsWantedWhenNoneIsHeld)
{
    CDachPartPtr ptr;
    EXPECT_TRUE(ptr.MussBerechnetWerden(FALSE));
    // With TRUE a missing body is wanted only while an editor is attached; with FALSE the missing
    // body is enough.
    EXPECT_FALSE(ptr.MussBerechnetWerden(TRUE)) << "nobody shows it";
    CAufzeichnenderEditor editor;
    ptr.EditorAnmelden(&editor);
    EXPECT_TRUE(ptr.MussBerechnetWerden(TRUE));
    ptr.Setzen(new CDachKoerper);
    EXPECT_FALSE(ptr.MussBerechnetWerden(FALSE));
    EXPECT_FALSE(ptr.MussBerechnetWerden(TRUE));
}

TEST(CDachPartPtrTest, EditorsMoveBetweenPointersAndUnlinkWhenEitherGoes)
{
    CDachPartPtr erster;
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    erster.Setzen(pKoerper);
    CAufzeichnenderEditor a;
    CAufzeichnenderEditor b;
    erster.EditorAnmelden(&a);
    erster.EditorAnmelden(&b);
    {
        CDachPartPtr zweiter;
        zweiter.EditorAnmelden(&a);
        // The two entries are the bodies held at each attachment, pKoerper and then none; a notice
        // on leaving the first pointer would have made three.
        EXPECT_EQ(a.m_Koerper, (std::vector<CDachKoerper*>{pKoerper, nullptr})) << "moved without notice";
        EXPECT_EQ(a.GetPartPtr(), &zweiter);
        // Only b still hangs on this pointer, so a's count stays at 2.
        erster.Setzen(nullptr);
        EXPECT_EQ(a.m_Koerper.size(), 2u);
        EXPECT_EQ(b.m_Koerper.back(), nullptr);
    }
    // The second pointer's destructor sent a the third entry and cleared its link.
    EXPECT_EQ(a.m_Koerper.size(), 3u) << "told that the body is gone";
    EXPECT_EQ(a.GetPartPtr(), nullptr);
    {
        // Goes before the pointer it is attached to, so its destructor has to take it off that
        // pointer's list.
        CAufzeichnenderEditor kurz;
        erster.EditorAnmelden(&kurz);
    }
    EXPECT_TRUE(erster.HatEditoren()) << "b stays";
    erster.EditorAbmelden(&b, FALSE);
    EXPECT_FALSE(erster.HatEditoren()) << "the short-lived editor unlinked itself";
}
} // namespace
