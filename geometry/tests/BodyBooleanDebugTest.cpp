// The inspection copies of the body and planar booleans: with their switches on, the faces of each
// operation land in the project store, each tagged with what it was; with them off, nothing does.
#include "core/ScopedInstall.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/StoreHost.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "geometry/bodybooleans/InfoKante.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/tests/ScratchFolder.h"

#include <map>

namespace
{
// The debug switches, the attempt hook and the store are reached through global calls and outlast
// a single test. SetUp therefore starts from an empty store, and TearDown puts everything back so
// that no test sees what another one left.
class DebugKopienTest : public ::testing::Test
{
protected:
    // A document in a scratch folder, so that the store can take objects.
    class Host : public CStoreHost
    {
    public:
        BOOL HasDocument() const override { return TRUE; }
        CString GetDocumentTitle() const override { return "Projekt"; }
        CString GetProjectExtension() const override { return ".tam"; }
        CString GetUserDataFolder() const override { return m_strFolder; }
        CString m_strFolder;
    };

    void SetUp() override
    {
        m_host.m_strFolder = CString(m_folder.Path() + "/");
        m_store.Clear();
    }
    void TearDown() override
    {
        DebugKoerperschnitt::Setze(false);
        DebugFlaechenschnitt::Setze(false);
        // The hook set in PlanarBooleanRecordsEveryAttempt refers to locals of that test, so it
        // must be gone before another operation runs.
        SetFlaechenVersuchsHaken(nullptr);
        m_store.Clear();
        ReleaseDeferred();
    }

    // Gives -1 for a face without a CMatheInfo, since the cast of a missing info yields null. The
    // last test relies on this to tell an untagged face from the records.
    static int Wert(const CFlaeche& f)
    {
        const auto* pInfo =
            dynamic_cast<const CMatheInfo*>(f.GetInfo(CInfoBase::ClassNameOf(typeid(CMatheInfo))));
        return pInfo != nullptr ? pInfo->m_value : -1;
    }

    // The faces in the store by their tag.
    std::map<int, std::vector<CFlaeche*>> GespeicherteFlaechen()
    {
        // The expectations in the loop run on every face found, so each call also checks that
        // stored faces are kept and have info edges. The map only borrows its pointers: they must
        // not be used after the store is cleared.
        std::map<int, std::vector<CFlaeche*>> nachWert;
        CTypIter<CFlaeche> iter(FALSE);
        while (auto* pFlaeche = static_cast<CFlaeche*>(iter.GetNext()))
        {
            EXPECT_TRUE(pFlaeche->IsKept());
            EXPECT_EQ(pFlaeche->GetRuntimeClass(), CTFlaeche<CInfoKante>::GetThisClass());
            nachWert[Wert(*pFlaeche)].push_back(pFlaeche);
        }
        return nachWert;
    }

    static double Inhalt(const std::vector<CFlaeche*>& flaechen)
    {
        double d = 0.0;
        for (const CFlaeche* f : flaechen)
            d += f->GetInhalt();
        return d;
    }

    ScratchFolder m_folder;
    Host m_host;
    // Declared after m_host because it takes its address. Members are destroyed in reverse order,
    // so the host is uninstalled before it and its folder go away.
    CScopedInstall<CStoreHost> m_hostInstall{&m_host};
    CDataBase& m_store = *GetDataBase();
};

// A box with a corner cut off by another box.
CKoerperArray EckeAbgeschnitten()
{
    CKoerperArray set1(1), set3(1), ergebnis(1);
    set1.Add(Quader({0, 0, 0, 2, 2, 2}));
    set3.Add(Quader({1, 1, 1, 3, 3, 3}));
    // The first set is cut and the third cuts. The boxes share the unit cube from 1 to 2, so 8 - 1
    // = 7 is left, in one body.
    CKoerperOperation operation(&set1, nullptr, &set3, nullptr);
    operation.GetErgebnis(ergebnis);
    return ergebnis;
}

// The planar difference of the square 0..4 and the square 1..2: one face of area 15 with a hole.
// Answers how many faces it gave.
int QuadratMitLoch()
{
    CRefObjectArray<CFlaeche> aussen(1), innen(1);
    aussen.Add(Rechteck(0, 0, 4, 4));
    innen.Add(Rechteck(1, 1, 2, 2));
    // The faces themselves are dropped on return, so the tests can look at them only through the
    // records.
    KantenFlaechenArray ergebnis;
    return FlaechenDifferenz(ergebnis, &aussen, nullptr, &innen, nullptr, nullptr, nullptr);
}
} // namespace

TEST_F(DebugKopienTest, BodyBooleanStoresItsInputAndResultFaces)
{
    // The switch has to be on before the operation runs, because the copies are made during it.
    DebugKoerperschnitt::Setze(true);
    const CKoerperArray ergebnis = EckeAbgeschnitten();
    ASSERT_EQ(ergebnis.GetSize(), 1);
    const CMultiPlane& koerper = *ergebnis.GetAt(1);
    double dErgebnisInhalt = 0.0;
    for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
        dErgebnisInhalt += koerper.GetFlaeche(f)->GetInhalt();

    auto nachWert = GespeicherteFlaechen();
    // Checked before the lookups below, because operator[] adds an empty entry for a missing tag
    // and would change the size.
    EXPECT_EQ(nachWert.size(), 2u) << "only input and result faces";
    // Two boxes of six faces each; a cube of side 2 has an area of 6 * 4 = 24.
    EXPECT_EQ(nachWert[CMatheInfo::KoerperEingabe].size(), 12u);
    EXPECT_NEAR(Inhalt(nachWert[CMatheInfo::KoerperEingabe]), 2 * 24.0, 1e-9);
    EXPECT_EQ(nachWert[CMatheInfo::KoerperErgebnis].size(), static_cast<size_t>(koerper.GetAnzahlFlaechen()));
    EXPECT_NEAR(Inhalt(nachWert[CMatheInfo::KoerperErgebnis]), dErgebnisInhalt, 1e-9);
    // The body switch alone creates no record object; that belongs to the planar booleans.
    EXPECT_EQ(CDebugMathMain::Finde(), nullptr);
}

TEST_F(DebugKopienTest, PlanarBooleanRecordsEveryAttempt)
{
    DebugFlaechenschnitt::Setze(true);
    const struct
    {
        const char* name;
        // The number of attempts that the hook makes fail. With 2, attempts 1 and 2 throw, the
        // third succeeds, and three records are expected.
        int nFehlversuche;
    } faelle[] = {{"first attempt", 0}, {"third attempt", 2}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // Without this the second case would still find the record object of the first and count
        // its attempts too.
        m_store.Clear();
        SetFlaechenVersuchsHaken(
            [&](int nVersuch)
            {
                // Attempts count from 1, so a value of 0 lets the very first one pass.
                if (nVersuch <= fall.nFehlversuche)
                    throw 1;
            });
        // The failed attempts stay hidden from the caller, who still gets the one face.
        ASSERT_EQ(QuadratMitLoch(), 1);

        const CDebugMathMain* pMain = CDebugMathMain::Finde();
        ASSERT_NE(pMain, nullptr);
        EXPECT_TRUE(pMain->IsKept());
        const auto& versuche = pMain->GetVersuche();
        ASSERT_EQ(versuche.size(), static_cast<size_t>(fall.nFehlversuche + 1));
        for (size_t i = 0; i < versuche.size(); ++i)
        {
            const CDebugFlaechenSchnitt& versuch = *versuche[i];
            // A failed attempt keeps both of its input squares as well; only its result list stays
            // empty.
            ASSERT_EQ(versuch.eingaben.GetSize(), 2);
            for (int e = 1; e <= 2; ++e)
                EXPECT_EQ(Wert(*versuch.eingaben.GetAt(e)), CMatheInfo::FlaechenEingabe);
            // Only the attempt that succeeded has a result: the square with its hole.
            const bool bLetzter = i + 1 == versuche.size();
            ASSERT_EQ(versuch.ergebnisse.GetSize(), bLetzter ? 1 : 0);
            if (bLetzter)
            {
                const CFlaeche& f = *versuch.ergebnisse.GetAt(1);
                EXPECT_EQ(Wert(f), CMatheInfo::FlaechenErgebnis);
                // One curve is the outer boundary, the other the hole: 16 - 1 = 15.
                EXPECT_EQ(f.GetAnzahlKurven(), 2);
                EXPECT_NEAR(f.GetInhalt(), 15.0, 1e-9);
            }
        }
        EXPECT_TRUE(GespeicherteFlaechen().empty()) << "the records hold their areas themselves";
    }
}

TEST_F(DebugKopienTest, SwitchedOffNothingIsStored)
{
    // Neither switch is touched here, so the test depends on TearDown having turned them off after
    // the others. The operation must still give its body.
    EXPECT_EQ(EckeAbgeschnitten().GetSize(), 1);
    EXPECT_TRUE(m_store.IsEmpty());
}

TEST_F(DebugKopienTest, RecordsGoIntoTheProjectFileAndComeBack)
{
    DebugFlaechenschnitt::Setze(true);
    ASSERT_EQ(QuadratMitLoch(), 1);
    CDebugMathMain* pMain = CDebugMathMain::Finde();
    ASSERT_NE(pMain, nullptr);

    CMemFile datei;
    {
        // The archive buffers what it stores. Leaving this block destroys it and so writes out the
        // rest before GetData reads the bytes.
        CArchive ar(&datei, CArchive::store);
        ar << static_cast<CObject*>(pMain);
    }
    // Must live as long as gelesen, which is given only a pointer and a length.
    const std::string bytes = datei.GetData();
    CMemFile gelesen(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&gelesen, CArchive::load);
    const CRefPointer<CDebugMathMain> kopie(
        static_cast<CDebugMathMain*>(ar.ReadObject(RUNTIME_CLASS(CDebugMathMain))));
    ASSERT_NE(kopie, nullptr);
    // No hook is set, so the first attempt succeeds and is the only one recorded.
    ASSERT_EQ(kopie->GetVersuche().size(), 1u);
    const CDebugFlaechenSchnitt& versuch = *kopie->GetVersuche().front();
    EXPECT_EQ(versuch.eingaben.GetSize(), 2);
    ASSERT_EQ(versuch.ergebnisse.GetSize(), 1);
    EXPECT_NEAR(versuch.ergebnisse.GetAt(1)->GetInhalt(), 15.0, 1e-9);
}

TEST_F(DebugKopienTest, RemovingTheRecordsTakesTheRecordObjectAndTheTaggedCopiesOnly)
{
    // With both switches on, the store holds the two kinds of records that the removal has to deal
    // with: tagged body faces and the record object.
    DebugKoerperschnitt::Setze(true);
    DebugFlaechenschnitt::Setze(true);
    ASSERT_EQ(EckeAbgeschnitten().GetSize(), 1);
    ASSERT_EQ(QuadratMitLoch(), 1);
    ASSERT_NE(CDebugMathMain::Finde(), nullptr);
    // Makes sure there is something to remove; otherwise the checks after the removal would pass
    // without proving anything.
    ASSERT_FALSE(GespeicherteFlaechen().empty());
    // A face of the same class without a tag is none of the records.
    const CRefPointer<CFlaeche> pFremd(new CTFlaeche<CInfoKante>);
    ASSERT_TRUE(pFremd->Kopiere(*Rechteck(0, 0, 1, 1)));
    // Added only after both operations, so that it differs from the body copies just by its
    // missing tag and not by its class.
    pFremd->AddToDataBase(FALSE);

    CDebugMathMain::EntferneAufzeichnungen();
    EXPECT_EQ(CDebugMathMain::Finde(), nullptr);
    const auto nachWert = GespeicherteFlaechen();
    // Only the key -1 may be left, which means that all tagged faces are gone and the foreign one
    // is still there.
    ASSERT_EQ(nachWert.size(), 1u);
    EXPECT_EQ(nachWert.at(-1), std::vector<CFlaeche*>{pFremd});

    // A second removal finds no record object and no tagged face, and must leave the foreign face
    // alone.
    CDebugMathMain::EntferneAufzeichnungen();
    EXPECT_TRUE(pFremd->IsInDataBase()) << "nothing left to remove";
}
