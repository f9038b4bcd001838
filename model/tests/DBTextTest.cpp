// The stored text: its stored form against golden records and its older versions, the hidden mark
// carried in the mark type, pens out of the table, and the search for an equal stored label.
#include "model/annotations/DBText.h"
#include "model/drawings/BereichsID.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// Every label made here shares one window identity, pen, layer, position and angle, so two of them
// differ only in the text, the kind and whatever a test changes afterwards.
class DBTextTest : public ProjektSpeicherTest
{
protected:
    // A label of a window as the sheets make it: kind 19001, pen 3, layer 5, centred on its point.
    CRefPointer<CDBText> Beschriftung(const char* psz, int nArt = 19001)
    {
        return new CDBText(m_ID, nArt, 3, 5, CString(psz), CPunkt(1.5, 2.0, 0.25), kPi / 2, 2,
                           TextFlags::kMitteH | TextFlags::kUnten, 0);
    }

    CBereichsID m_ID{1, 0.0, 0.0, 0.0, nullptr};
};

// The fields of a version 1 to 6 text after the graphic-object part, as that version wrote them.
Bytes AlterText(WORD wVersion, WORD wStift = 4)
{
    // Fields were added over the versions and are written ahead of the text. Version 1 therefore
    // goes from its point straight to "Alt", while version 5 puts 0.004, 0 and 2 in between.
    return AlteFassung<CDBText, CDataBaseObject>(wVersion,
                                                 [&](CArchive& ar)
                                                 {
                                                     CRefPointer<CDBText> pTeil(new CDBText);
                                                     // The qualified call writes just the graphic-object
                                                     // part; an unqualified one would go to the text's
                                                     // own Serialize and write its present form.
                                                     pTeil->CGraphObj::Serialize(ar);
                                                     // Version 1 has a point with two coordinates, later
                                                     // ones three, so the reader must know the version
                                                     // before it can find the next field.
                                                     if (wVersion >= 2)
                                                         CPunkt(1.0, 2.0, 3.0).Serialize(ar);
                                                     else
                                                         CPunkt2D(1.0, 2.0).Serialize(ar);
                                                     if (wVersion >= 6)
                                                         ar.WriteObject(nullptr);
                                                     if (wVersion >= 5)
                                                         ar << 0.004;
                                                     if (wVersion >= 4)
                                                         ar << static_cast<LONG>(0);
                                                     if (wVersion >= 3)
                                                         ar << static_cast<LONG>(2);
                                                     // The casts fix how many bytes each number takes in
                                                     // the record. 0x10 reads back as the flags, and
                                                     // wStift as the pen.
                                                     ar << CString("Alt") << static_cast<DWORD>(0x10) << 0.5
                                                        << static_cast<DWORD>(0) << static_cast<DWORD>(0)
                                                        << static_cast<DWORD>(0) << wStift
                                                        << static_cast<WORD>(3);
                                                 });
}
} // namespace

// Stores two labels, compares them with their golden records and checks the fields of the texts
// read back. The second covers the hidden state, which travels inside the mark type.
TEST_F(DBTextTest, StoredFormsAreTheGoldenRecords)
{
    CRefPointer<CDBText> pText = Beschriftung("BRH 0,90");
    pText->SetHoehenkote(1, 1, 0);
    // Sets the height limits to their standard values; the lower one is read back as 150 below.
    pText->SetStandardHoehenGrenzen();
    CRefPointer<CDBText> pGelesen = WieGolden(*pText, "DBText-v7.hex");
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->GetText(), pText->GetText());
    EXPECT_EQ(pGelesen->GetHoehenkote(), 1);
    EXPECT_EQ(pGelesen->GetKotenSeite(), 1);
    EXPECT_EQ(pGelesen->GetMinHoehe(), 150u);
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Tag, 19001);
    EXPECT_FALSE(pGelesen->GetStatus() & CGraphObjDaten::GO_GESPERRT);

    // Hidden by the user: written with the mark type raised by 1000, read back hidden.
    CRefPointer<CDBText> pVerborgen = Beschriftung("Verborgen");
    // The third argument is the mark type. With the status bit set it is stored as 1 + 1000 =
    // 1001, and reading takes the 1000 off again and sets the bit.
    pVerborgen->SetHoehenkote(1, 0, 1);
    pVerborgen->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
    CRefPointer<CDBText> pWieder = WieGolden(*pVerborgen, "DBText-verborgen-v7.hex");
    ASSERT_TRUE(pWieder);
    EXPECT_EQ(pWieder->GetKotenTyp(), 1) << "stored 1001 reads as type 1";
    EXPECT_TRUE(pWieder->GetStatus() & CGraphObjDaten::GO_GESPERRT);
    EXPECT_EQ(pVerborgen->GetKotenTyp(), 1) << "writing leaves the text's own type";
}

TEST_F(DBTextTest, OlderVersionsReadWithTheirDefaults)
{
    // Version 5 carries its own height, position kind and readability, so these come from the
    // record. The font is not in it and stays empty.
    CRefPointer<CDBText> pV5 = Load<CDBText>(AlterText(5));
    ASSERT_TRUE(pV5);
    EXPECT_EQ(pV5->GetPositionsArt(), 2);
    EXPECT_EQ(pV5->GetLesbarkeit(), 0);
    EXPECT_DOUBLE_EQ(pV5->GetHoehe(), 0.004);
    EXPECT_FALSE(pV5->GetLogfont());
    EXPECT_EQ(pV5->GetHoehenkote(), 0);
    EXPECT_EQ(pV5->GetSchriftStift(), 3);
    JederAbschnittScheitert<CDBText>(AlterText(5));

    // The oldest form: its point is dropped and the text is neither painted nor picked.
    CRefPointer<CDBText> pV1 = Load<CDBText>(AlterText(1));
    // The record holds x = 1.0, yet the position reads as 0. Readability is missing from version 1
    // and becomes 2, whereas version 5 brings its own 0.
    ASSERT_TRUE(pV1);
    EXPECT_EQ(pV1->GetGraphObjDaten()->m_Tag, CGOText::kArtUnsichtbar);
    EXPECT_EQ(pV1->GetPosition().x, 0.0);
    EXPECT_EQ(pV1->GetLesbarkeit(), 2);
    EXPECT_EQ(pV1->GetFlags(), 0x10u);
    const CTestArbeitsBereich bereich;
    CDC dc;
    // A working device context is needed so that Paint's false comes from the text's kind and not
    // from a missing device.
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_FALSE(pV1->Paint(&bereich, &dc, FALSE));
    JederAbschnittScheitert<CDBText>(AlterText(1));

    // Versions 1 to 7 are known. The numbers on either side, 0 and 8, are refused as a bad schema.
    EXPECT_EQ(Ursache<CDBText>(AlterText(8)), CArchiveException::badSchema);
    EXPECT_EQ(Ursache<CDBText>(AlterText(0)), CArchiveException::badSchema);
}

// A pen number the program cannot use is replaced by 0, on reading as well as on writing.
TEST_F(DBTextTest, APenOutOfTheTableBecomesPenZeroAfterReadAndWrite)
{
    const struct
    {
        // The pairs sit on the borders: 66 is kept and 67 is not, while 9998 is kept although it
        // lies far above and 9999 is not.
        WORD wGespeichert, wDanach;
    } faelle[] = {{70, 0}, {67, 0}, {66, 66}, {9998, 9998}, {9999, 0}};
    for (const auto& fall : faelle)
    {
        CRefPointer<CDBText> pGelesen = Load<CDBText>(AlterText(4, fall.wGespeichert));
        ASSERT_TRUE(pGelesen);
        EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Stift, fall.wDanach) << fall.wGespeichert;
    }
    CRefPointer<CDBText> pText = Beschriftung("x");
    pText->SetStift(70);
    // Storing also changes the text in memory: pen 70 is already 0 afterwards, not just in the
    // record.
    const Bytes gespeichert = Store(pText);
    EXPECT_EQ(pText->GetGraphObjDaten()->m_Stift, 0) << "after writing";
    CRefPointer<CDBText> pGelesen = Load<CDBText>(gespeichert);
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Stift, 0);
}

// Two labels count as equal when text, kind and linked objects agree. The search then hands back
// the one already stored and takes the new one out, so only one remains.
TEST_F(DBTextTest, EqualLabelsCollapseIntoOneStoredText)
{
    CRefPointer<CDBText> pWand(new CDBText);
    pWand->AddToDataBase(FALSE);
    CRefPointer<CDBText> pErste = Beschriftung("BRH 0,90");
    pErste->GetBezugsObjekte().Add(pWand);
    CRefPointer<CDBText> pZweite = Beschriftung("BRH 0,90");
    pZweite->GetBezugsObjekte().Add(pWand);
    // The pointer is both input and output: it goes in as the second label and comes back as the
    // first. pZweite keeps its own reference, so the label taken out can still be examined.
    CRefPointer<CDBText> pGesucht = pZweite;
    EXPECT_TRUE(CDBText::FindInDataBase(pGesucht, TRUE));
    EXPECT_EQ(static_cast<CDBText*>(pGesucht), static_cast<CDBText*>(pErste));
    EXPECT_FALSE(pZweite->IsInDataBase()) << "the new label left the store";

    // Any difference keeps the label apart: letter case, kind number, linked objects.
    CRefPointer<CDBText> pKlein = Beschriftung("brh 0,90");
    pKlein->GetBezugsObjekte().Add(pWand);
    CRefPointer<CDBText> pAndereArt = Beschriftung("BRH 0,90", 19002);
    pAndereArt->GetBezugsObjekte().Add(pWand);
    CRefPointer<CDBText> pOhneBezug = Beschriftung("BRH 0,90");
    for (CDBText* pText : {static_cast<CDBText*>(pKlein), static_cast<CDBText*>(pAndereArt),
                           static_cast<CDBText*>(pOhneBezug)})
    {
        // Each search gets its own copy of the pointer. Without a match that copy still points to
        // the same label, and the label stays in the store.
        CRefPointer<CDBText> p = pText;
        EXPECT_FALSE(CDBText::FindInDataBase(p, TRUE)) << static_cast<const char*>(pText->GetText());
        EXPECT_EQ(static_cast<CDBText*>(p), pText);
        EXPECT_TRUE(pText->IsInDataBase());
    }

    // The search needs a label to compare with; a null pointer throws and does not count as not
    // found.
    CRefPointer<CDBText> pLeer;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { CDBText::FindInDataBase(pLeer, FALSE); }));
}
