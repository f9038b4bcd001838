// The change of material: the pattern that gives the member its cross-section takes the record's,
// a second change replaces the first, deleting the change gives the changed pattern its old
// cross-section back (a strut trestle's shared pattern, not the position's), a cancelled choice
// changes nothing, and the stored form.
#include "model/machining/MaterialAendern.h"
#include "core/iter/SimpleIter.h"
#include "model/crosssections/Querschnitt.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/trusses/StrebenBock.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace material_aendern_test
{
// A strut trestle whose members share a pattern, counting its recomputations.
class FStrebenBock : public CStrebenBock
{
public:
    // Hands out exactly one member and reports one, so m_pHolz has to be set before anything asks
    // the trestle for its timbers.
    int GetHoelzer(std::vector<CHolz*>& hoelzer) const override
    {
        hoelzer.push_back(m_pHolz);
        return 1;
    }
    // Returning a pattern here is what turns the change away from the position's own pattern to
    // the shared one.
    CHolzMuster* GetGemeinsamesMuster() const override { return m_pMuster; }
    // Stands in for the real recomputation and only counts, so the test can tell how often the
    // change asked for it.
    void Neuberechnen() override { ++m_nBerechnet; }

    // A plain pointer that keeps nothing alive: the test holds the member in its own CRefPointer,
    // declared before the trestle and so released after it.
    CHolz* m_pHolz = nullptr;
    CRefPointer<CHolzMuster> m_pMuster;
    int m_nBerechnet = 0;
};

class MaterialAendern : public ProjektSpeicherTest
{
protected:
    // Only the width differs between patterns, the other size staying at 0.24, so a test
    // recognises a cross-section by its width alone.
    static CRefPointer<CHolzMuster> Muster(double dBreite)
    {
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
        pMuster->SetDimension(new Dimension(CBreite(2, dBreite), CStaerke(2, 0.24)));
        return pMuster;
    }
    CRefPointer<CHolz> Holz(CHolzMuster* pMuster)
    {
        return GespeichertesHolz(HolzPosition(1203, pMuster), CPunkt(0, 0, 0), CPunkt(2, 0.12, 0.24));
    }
    // Walks every change the type iterator finds, so a first change left behind by a second one
    // would show as 2.
    static int Aenderungen()
    {
        int n = 0;
        for (CTypIter<CMaterial_aendern> iter; iter.GetNext();)
            ++n;
        return n;
    }
    CBerechnungEingeschaltet m_Berechnung;
    // Both records have widths (0.1 and 0.08) that no pattern in these tests starts with (0.12 and
    // 0.14), so a width read back tells where it came from.
    CRefPointer<Datensatz_Querschnitt> m_pRecord{new Datensatz_Querschnitt("KVH 10/20", 0.1, 0.2)};
    CRefPointer<Datensatz_Querschnitt> m_pZweiter{new Datensatz_Querschnitt("KVH 8/16", 0.08, 0.16)};
};

TEST_F(MaterialAendern, DeletingTheChangeRestoresThePatternThatWasChanged)
{
    const CRefPointer<CHolzMuster> pEigenes = Muster(0.12);
    const CRefPointer<CHolz> pHolz = Holz(pEigenes);
    const CRefPointer<FStrebenBock> pBock(new FStrebenBock);
    pBock->m_pHolz = pHolz;
    pBock->m_pMuster = Muster(0.14);
    pBock->AddToDataBase(FALSE);
    // Kept as an address, not a value: the comparison after the deletion then proves that the same
    // object came back, not an equal copy.
    const Dimension* pGeteilt = pBock->m_pMuster->GetDimension();

    CRefPointer<CMaterial_aendern> pAenderung = CMaterial_aendern::Aendere(pHolz, m_pRecord, 1);
    ASSERT_NE(pAenderung, nullptr);
    EXPECT_EQ(pAenderung->GetAlterQuerschnitt(), pGeteilt);
    EXPECT_DOUBLE_EQ(pBock->m_pMuster->GetDimension()->GetBreite().GetWert(), 0.1);
    EXPECT_EQ(pBock->m_nBerechnet, 1) << "the trestle is recomputed instead of the computation";
    // The position's pattern stays at 0.12 while the shared one goes from 0.14 to 0.1, so only one
    // of the two was touched.
    EXPECT_DOUBLE_EQ(pEigenes->GetDimension()->GetBreite().GetWert(), 0.12);

    CLoeschDienste::Get().LoescheBearbeitung(pAenderung);
    // The test drops its own reference before the checks, so the restored cross-section must be
    // held by the pattern and not by the change.
    pAenderung = nullptr;
    EXPECT_EQ(pBock->m_pMuster->GetDimension(), pGeteilt);
    EXPECT_DOUBLE_EQ(pEigenes->GetDimension()->GetBreite().GetWert(), 0.12);
}

TEST_F(MaterialAendern, ASecondChangeReplacesTheFirstAndACancelledChoiceChangesNothing)
{
    const CRefPointer<CHolzMuster> pMuster = Muster(0.12);
    const CRefPointer<CHolz> pHolz = Holz(pMuster);
    const Dimension* pUrspruenglich = pMuster->GetDimension();
    // The null record stands for the cancelled choice: no change comes back and none is left among
    // the stored ones.
    EXPECT_EQ(CMaterial_aendern::Aendere(pHolz, nullptr, 1), nullptr);
    EXPECT_EQ(Aenderungen(), 0);

    // The result is not kept, so the second call has to find the first change without help from
    // the test.
    CMaterial_aendern::Aendere(pHolz, m_pRecord, 1);
    CRefPointer<CMaterial_aendern> pZweite = CMaterial_aendern::Aendere(pHolz, m_pZweiter, 1);
    ASSERT_NE(pZweite, nullptr);
    EXPECT_EQ(Aenderungen(), 1);
    // The second change carries the 0.12 original and not the 0.1 of the first record; deleting it
    // therefore leads back to the start in one step.
    EXPECT_EQ(pZweite->GetAlterQuerschnitt(), pUrspruenglich);
    {
        const ScopedLanguageLibrary englisch("SpracheE.DLL");
        CString text;
        EXPECT_TRUE(pZweite->GetText(text, pHolz));
        EXPECT_STREQ(text, "Material from database = KVH 8/16");
    }
    CLoeschDienste::Get().LoescheBearbeitung(pZweite);
    pZweite = nullptr;
    EXPECT_EQ(pMuster->GetDimension(), pUrspruenglich);
}

TEST_F(MaterialAendern, StoredFormKeepsTheOldCrossSection)
{
    const CRefPointer<CHolz> pHolz = Holz(Muster(0.12));
    const CRefPointer<CMaterial_aendern> pAenderung = CMaterial_aendern::Aendere(pHolz, m_pRecord, 1);
    ASSERT_NE(pAenderung, nullptr);
    // The member is taken off before storing, so the bytes describe the change without it.
    pAenderung->EntferneHolz(pHolz);
    const archiv_test::Bytes bytes = archiv_test::Store(pAenderung);
    const CRefPointer<CMaterial_aendern> pGelesen = archiv_test::Load<CMaterial_aendern>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_NE(pGelesen->GetAlterQuerschnitt(), nullptr);
    // Loading makes a new cross-section object, so here the width is compared and not the address.
    EXPECT_DOUBLE_EQ(pGelesen->GetAlterQuerschnitt()->GetBreite().GetWert(), 0.12);
    archiv_fassung::JederAbschnittScheitert<CMaterial_aendern>(bytes);
    // The writer adds no data of its own, so the two calls below differ only in the version
    // number: 2 loads, 3 is refused as a bad schema.
    const auto fassung = [](WORD wVersion)
    { return archiv_fassung::AlteFassung<CMaterial_aendern, CBaseBearbeitung>(wVersion, [](CArchive&) {}); };
    EXPECT_NE(archiv_test::Load<CMaterial_aendern>(fassung(2)), nullptr) << "version 2 holds nothing";
    EXPECT_EQ(archiv_fassung::Ursache<CMaterial_aendern>(fassung(3)), CArchiveException::badSchema);
}
} // namespace material_aendern_test
