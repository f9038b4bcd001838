// The measurement file: its records against a golden file, the damaged files it refuses, and the
// ground plans, inner walls and chimneys a storey builds from it.
#include "core/ProgramExceptions.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/exchange/AfmDatei.h"
#include "model/exchange/GrundrissImport.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissGrenzen.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/openings/Kamin.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/fuzz/ModelFuzzInputs.h"

#include "geometry/NumberFunctions.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace messdatei_test
{
namespace
{
using golden_satz::Bytes;

CCE_Double Wert(double d)
{
    return CCE_Double{CCE_Double::kGesetzt, d};
}

// A side or wall record from start to end, of that thickness.
template <class T> std::unique_ptr<T> WandSatz(double x0, double y0, double x1, double y1, double dStaerke)
{
    auto pSatz = std::make_unique<T>();
    pSatz->m_Start = {x0, y0, 0.0};
    pSatz->m_Ende = {x1, y1, 0.0};
    pSatz->m_Werte[2] = Wert(dStaerke);
    return pSatz;
}

// A triangle of three sides, the second a gable, the first carrying a chain of three inner walls;
// one chimney.
CCE_Bv Beispiel()
{
    CCE_Bv gebaeude;
    auto pKamin = std::make_unique<CCE_Kamin>();
    pKamin->m_nID = 7;
    pKamin->m_Breite = Wert(0.5);
    pKamin->m_Hoehe = Wert(0.6);
    pKamin->m_dX = 3.0;
    pKamin->m_dY = 1.5;
    pKamin->m_dZ = 4.0;
    pKamin->m_VersatzX = Wert(0.25);
    pKamin->m_VersatzY = Wert(-0.5);
    pKamin->m_Winkel = Wert(0.1);
    gebaeude.m_Kamine.push_back(std::move(pKamin));

    auto pHausGrund = std::make_unique<CCE_Hg>();
    const double ecken[][2] = {{1.0, 1.0}, {9.0, 1.0}, {9.0, 7.0}, {1.0, 1.0}};
    for (int i = 0; i < 3; ++i)
    {
        auto pSeite = WandSatz<CCE_Aw>(ecken[i][0], ecken[i][1], ecken[i + 1][0], ecken[i + 1][1], 0.3);
        pSeite->m_Werte8[0] = Wert(i == 1 ? kPi / 2 : 0.7);
        pSeite->m_Werte8[1] = Wert(0.5);
        pHausGrund->m_Seiten.push_back(std::move(pSeite));
    }
    CCE_Aw& erste = *pHausGrund->m_Seiten.front();
    erste.m_Name = "Nord";
    erste.m_Pfetten[2].m_nID = 3;
    erste.m_Pfetten[2].m_Hoehe = Wert(0.16);
    erste.m_Pfetten[2].m_Lage = {Wert(0.2), Wert(0.1), Wert(0.05)};
    auto pTeilWand = WandSatz<CCE_TWand>(3.0, 1.3, 3.0, 3.0, 0.12);
    pTeilWand->m_Segmente.push_back(WandSatz<CCE_LWand>(3.0, 3.0, 5.0, 3.0, 0.12));
    pTeilWand->m_Segmente.push_back(WandSatz<CCE_LWand>(5.0, 3.0, 5.0, 2.0, 0.12));
    erste.m_TeilWaende.push_back(std::move(pTeilWand));
    gebaeude.m_HausGruende.push_back(std::move(pHausGrund));
    return gebaeude;
}

Bytes Geschrieben(CCE_Bv& gebaeude)
{
    CMemFile datei;
    gebaeude.Schreiben(datei);
    return datei.GetData();
}

// The records read, and the cause of a refusal (none when read).
int Lies(const Bytes& bytes, CCE_Bv& gebaeude)
{
    CMemFile datei(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    try
    {
        gebaeude.Lesen(datei);
    }
    catch (CFileException* e)
    {
        const int nUrsache = e->m_cause;
        e->Delete();
        return nUrsache;
    }
    return CFileException::none;
}

// A file of the kept corpus.
Bytes Datei(const char* pszName)
{
    std::ifstream in(FuzzCorpusFolder("model", "messdatei") / pszName, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

int Ursache(const Bytes& bytes)
{
    CCE_Bv gebaeude;
    return Lies(bytes, gebaeude);
}

TEST(Messdatei, RecordsAreWrittenAsTheGoldenFileAndReadBack)
{
    CCE_Bv beispiel = Beispiel();
    const Bytes golden = golden_satz::Golden("Messdatei.afm.hex");
    EXPECT_TRUE(golden_satz::GleichGolden(Geschrieben(beispiel), golden));

    CCE_Bv gelesen;
    ASSERT_EQ(Lies(golden, gelesen), CFileException::none);
    EXPECT_TRUE(golden_satz::GleichGolden(Geschrieben(gelesen), golden));
    ASSERT_EQ(gelesen.m_HausGruende.size(), 1u);
    const CCE_Hg& hausGrund = *gelesen.m_HausGruende[0];
    ASSERT_EQ(hausGrund.m_Seiten.size(), 3u);
    EXPECT_EQ(hausGrund.m_Seiten[0]->m_Name, CString("Nord"));
    EXPECT_EQ(hausGrund.m_Seiten[0]->m_TeilWaende[0]->GetKette().size(), 3u);
    EXPECT_DOUBLE_EQ(hausGrund.m_Seiten[1]->GetNeigung().m_dWert, kPi / 2);
    ASSERT_EQ(gelesen.m_Kamine.size(), 1u);
    EXPECT_DOUBLE_EQ(gelesen.m_Kamine[0]->m_VersatzY.m_dWert, -0.5);

    for (std::size_t n = 0; n < golden.size(); ++n)
        ASSERT_NE(Ursache(golden.substr(0, n)), CFileException::none) << "cut at " << n;
}

// The golden file with the bytes at the offset replaced.
Bytes Geaendert(std::size_t nAb, const Bytes& ersatz)
{
    Bytes bytes = golden_satz::Golden("Messdatei.afm.hex");
    return bytes.replace(nAb, ersatz.size(), ersatz);
}

Bytes Int32(std::int32_t n)
{
    return Bytes(reinterpret_cast<const char*>(&n), sizeof n);
}

Bytes Zahl(double d)
{
    return Bytes(reinterpret_cast<const char*>(&d), sizeof d);
}

// Where the fields of the golden file lie: behind the root's version the chimney count, the
// chimney's x behind its id, its two values (20 bytes each) and the versions; the ground-plan count
// behind the chimney's position and three values; the first side's sub-wall count behind the
// ground plan's fields and the side's version, id and format.
constexpr std::size_t kValueBytes = 20;
constexpr std::size_t kKaminAnzahl = 4;
constexpr std::size_t kKaminX = 8 + 8 + 4 + 2 * kValueBytes + 4;
constexpr std::size_t kHausGrundAnzahl = kKaminX + 24 + 3 * kValueBytes;
constexpr std::size_t kTeilWandAnzahl = kHausGrundAnzahl + 4 + 4 + 24 + 4 + 12;

TEST(Messdatei, DamagedFilesAreRefused)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Fall
    {
        const char* pszName;
        Bytes bytes;
        int nUrsache;
    };
    const Fall faelle[] = {
        {"negative chimney count", Geaendert(kKaminAnzahl, Int32(-1)), CFileException::invalidFile},
        {"chimney count beyond the file", Geaendert(kKaminAnzahl, Int32(1 << 30)),
         CFileException::invalidFile},
        {"chimney x not a number", Geaendert(kKaminX, Zahl(dNaN)), CFileException::invalidFile},
        {"chimney x beyond reach", Geaendert(kKaminX, Zahl(2.0e5)), CFileException::invalidFile},
        {"negative ground-plan count", Geaendert(kHausGrundAnzahl, Int32(-3)), CFileException::invalidFile},
        {"negative sub-wall count", Geaendert(kTeilWandAnzahl, Int32(-1)), CFileException::invalidFile},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Ursache(fall.bytes), fall.nUrsache) << fall.pszName;
}

// Writes the example with one record changed and reads it back.
int UrsacheMit(const std::function<void(CCE_Bv&)>& aendere)
{
    CCE_Bv gebaeude = Beispiel();
    aendere(gebaeude);
    return Ursache(Geschrieben(gebaeude));
}

TEST(Messdatei, ValuesOutOfRangeAreRefused)
{
    const auto seite = [](CCE_Bv& g) -> CCE_Aw& { return *g.m_HausGruende[0]->m_Seiten[0]; };
    struct Fall
    {
        const char* pszName;
        std::function<void(CCE_Bv&)> aendere;
        int nUrsache;
    };
    const Fall faelle[] = {
        {"as written", [](CCE_Bv&) {}, CFileException::none},
        {"pitch of a quarter turn", [&](CCE_Bv& g) { seite(g).m_Werte8[0] = Wert(kPi / 2); },
         CFileException::none},
        {"pitch steeper than upright", [&](CCE_Bv& g) { seite(g).m_Werte8[0] = Wert(1.6); },
         CFileException::invalidFile},
        {"negative pitch", [&](CCE_Bv& g) { seite(g).m_Werte8[0] = Wert(-0.1); },
         CFileException::invalidFile},
        {"negative thickness", [&](CCE_Bv& g) { seite(g).m_Werte[2] = Wert(-0.3); },
         CFileException::invalidFile},
        {"thickness of 11 m", [&](CCE_Bv& g) { seite(g).m_Werte[2] = Wert(11.0); },
         CFileException::invalidFile},
        {"end point infinite",
         [&](CCE_Bv& g) { seite(g).m_Ende[1] = std::numeric_limits<double>::infinity(); },
         CFileException::invalidFile},
        {"overhang not a number",
         [&](CCE_Bv& g) { seite(g).m_Werte8[1] = Wert(std::numeric_limits<double>::quiet_NaN()); },
         CFileException::invalidFile},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(UrsacheMit(fall.aendere), fall.nUrsache) << fall.pszName;
}

TEST(Messdatei, SubWallsNestedTooDeepAreRefused)
{
    const auto verschachtelt = [](int nTiefe)
    {
        return [nTiefe](CCE_Bv& g)
        {
            CCE_Wand* pWand = g.m_HausGruende[0]->m_Seiten[0].get();
            for (int i = 1; i < nTiefe; ++i)
            {
                pWand->m_TeilWaende.push_back(WandSatz<CCE_TWand>(3.0, 2.0, 4.0, 2.0, 0.1));
                pWand = pWand->m_TeilWaende.back().get();
            }
        };
    };
    EXPECT_EQ(UrsacheMit(verschachtelt(CAscFile::kTiefsteVerschachtelung)), CFileException::none);
    EXPECT_EQ(UrsacheMit(verschachtelt(CAscFile::kTiefsteVerschachtelung + 1)), CFileException::invalidFile);
}

TEST(Messdatei, AVersionOtherThanOneSkipsOnlyWhatItGuards)
{
    // The root's version: nothing more is read.
    CCE_Bv leer;
    ASSERT_EQ(Lies(Geaendert(0, Int32(2)), leer), CFileException::none);
    EXPECT_TRUE(leer.m_Kamine.empty());
    EXPECT_TRUE(leer.m_HausGruende.empty());
    // The chimney's position group: its x, y and z are left out, its values read behind them.
    Bytes ohneLage = golden_satz::Golden("Messdatei.afm.hex");
    ohneLage.replace(kKaminX - 4, 28, Int32(0));
    CCE_Bv gebaeude;
    ASSERT_EQ(Lies(ohneLage, gebaeude), CFileException::none);
    EXPECT_EQ(gebaeude.m_Kamine[0]->m_dX, 0.0);
    EXPECT_DOUBLE_EQ(gebaeude.m_Kamine[0]->m_VersatzX.m_dWert, 0.25);
    EXPECT_EQ(gebaeude.m_HausGruende[0]->m_Seiten.size(), 3u);
}

TEST(Messdatei, KeptFuzzCorpus)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("model", "messdatei"), &FuzzMessdatei);
}

// Keeps the chimneys handed over and counts the computations started.
class CAufzeichnendeBerechnung : public CGesamtBerechnungsDienste
{
public:
    void BerechneKamine(const std::vector<CKamin*>& kamine) override
    {
        m_Kamine.assign(kamine.begin(), kamine.end());
    }
    void Berechnen() override { ++m_nBerechnungen; }

    std::vector<CRefPointer<CKamin>> m_Kamine;
    int m_nBerechnungen = 0;

private:
    CScopedInstall<CGesamtBerechnungsDienste> m_Install{this};
};

class MessdateiImport : public DachProjektTest
{
protected:
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    // The import makes the building computation where a side has a purlin, and the computation
    // installs its services: made first, it leaves the recording ones installed above its own, in
    // whatever order the tests run.
    CGesamtBerechnung* m_pGesamtBerechnung = GetGesamtBerechnung();
    CAufzeichnendeBerechnung m_Berechnung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(MessdateiImport, SidesRoofValuesInnerWallsAndChimneysAreBuilt)
{
    CCE_Bv gebaeude = Beispiel();
    CCE_Aw& ersterSatz = *gebaeude.m_HausGruende.front()->m_Seiten.front();
    ersterSatz.m_Pfetten[2].m_Breite = Wert(0.12);
    ersterSatz.m_Werte8[5] = Wert(0.05);
    auto pZweiterKamin = std::make_unique<CCE_Kamin>();
    pZweiterKamin->m_Breite = Wert(0.4);
    pZweiterKamin->m_Hoehe = Wert(0.3);
    pZweiterKamin->m_dX = 6.0;
    pZweiterKamin->m_dY = 4.0;
    pZweiterKamin->m_Winkel = Wert(-0.2);
    gebaeude.m_Kamine.push_back(std::move(pZweiterKamin));
    GrundrissImport::GrundrissImportieren(*m_pGeschoss, gebaeude);

    ASSERT_EQ(m_pGeschoss->GetAnzahlHausGruende(), 1);
    CHausGrund& hausGrund = *m_pGeschoss->GetHausGrund(1);
    ASSERT_EQ(hausGrund.GetAnzahlHausseiten(), 3);
    EXPECT_NEAR(hausGrund.m_UrsprungX, 1.0, 1e-9);
    EXPECT_NEAR(hausGrund.m_UrsprungY, 1.0, 1e-9);
    const std::vector<CPunkt> umriss = Umriss(hausGrund);
    const CPunkt erwartet[] = {{1.0, 1.0, 0.0}, {9.0, 1.0, 0.0}, {9.0, 7.0, 0.0}, {1.0, 1.0, 0.0}};
    ASSERT_EQ(umriss.size(), std::size(erwartet));
    for (std::size_t i = 0; i < umriss.size(); ++i)
    {
        EXPECT_NEAR(umriss[i].x, erwartet[i].x, 1e-9) << i;
        EXPECT_NEAR(umriss[i].y, erwartet[i].y, 1e-9) << i;
    }
    const int arten[] = {0, CKonstruktionsDachflaechenDialogTyp::kGiebel, 0};
    for (int n = 1; n <= 3; ++n)
    {
        const CKonstruktionsDachflaechenDialogTyp& ebene = *hausGrund.GetDachflaechenTyp(n);
        EXPECT_EQ(static_cast<int>(ebene.m_Dachart), arten[n - 1]) << n;
        EXPECT_DOUBLE_EQ(ebene.m_Ueberstand, 0.5) << n;
        EXPECT_NEAR(ebene.GetWandstaerke(), 0.3, 1e-12) << n;
    }
    const CKonstruktionsDachflaechenDialogTyp& erste = *hausGrund.GetDachflaechenTyp(1);
    EXPECT_DOUBLE_EQ(erste.m_Pfettenbreite, 0.12);
    EXPECT_DOUBLE_EQ(erste.m_Pfettenstaerke, 0.16);
    EXPECT_DOUBLE_EQ(erste.m_PfetteHoehe, 0.2);
    EXPECT_DOUBLE_EQ(erste.m_Obholz, 0.1);
    EXPECT_DOUBLE_EQ(erste.m_PfetteAbstand, 0.05);
    EXPECT_TRUE(hausGrund.GetDachflaechenTyp(2)->m_Pfettenstaerke.IsUnset());
    EXPECT_DOUBLE_EQ(erste.m_Zusatzwinkel, 0.05);
    EXPECT_DOUBLE_EQ(hausGrund.GetDachflaechenTyp(2)->m_Zusatzwinkel, 0.0);

    CRefObjectArray<CWand> innenwaende;
    ASSERT_EQ(m_pGeschoss->GetInnenwaende(innenwaende), 3);
    std::vector<CInnenWand*> kette;
    for (CWand* pWand = hausGrund.GetHausseite(1); kette.size() < 3;)
    {
        CInnenWand* pKind = nullptr;
        for (int i = innenwaende.m_nBase; i <= innenwaende.GetUpperBound(); ++i)
            if (auto* pInnen = dynamic_cast<CInnenWand*>(innenwaende.GetAt(i)); pInnen->GetParent() == pWand)
                pKind = pInnen;
        ASSERT_NE(pKind, nullptr) << "wall " << kette.size() + 1 << " of the chain";
        kette.push_back(pKind);
        pWand = pKind;
    }
    EXPECT_FALSE(kette[0]->IstFortsetzung());
    EXPECT_TRUE(kette[1]->IstFortsetzung());
    EXPECT_TRUE(kette[2]->IstFortsetzung());
    EXPECT_NEAR(kette[2]->GetEndPunkt().y, 2.0, 1e-6);

    // Both chimneys are in the store, on no plane until computed, with their sizes and angles.
    const struct
    {
        double x, y, z, dBreite, dTiefe, dWinkel;
    } kamine[] = {{3.25, 1.0, 4.0, 0.5, 0.6, 0.1}, {6.0, 4.0, 0.0, 0.4, 0.3, -0.2}};
    ASSERT_EQ(m_Berechnung.m_Kamine.size(), std::size(kamine));
    for (std::size_t i = 0; i < std::size(kamine); ++i)
    {
        const CKamin& kamin = *m_Berechnung.m_Kamine[i];
        const CStoerung& stoerung = *kamin.GetStoerung();
        EXPECT_TRUE(kamin.IsInDataBase()) << i;
        EXPECT_EQ(kamin.GetTraegerFlaeche(), nullptr) << i;
        EXPECT_NEAR(stoerung.m_X.m_Value, kamine[i].x, 1e-12) << i;
        EXPECT_NEAR(stoerung.m_Y.m_Value, kamine[i].y, 1e-12) << i;
        EXPECT_NEAR(stoerung.m_Z.m_Value, kamine[i].z, 1e-12) << i;
        EXPECT_DOUBLE_EQ(stoerung.GetBreite(), kamine[i].dBreite) << i;
        EXPECT_DOUBLE_EQ(stoerung.GetHoehe(), kamine[i].dTiefe) << i;
        EXPECT_DOUBLE_EQ(stoerung.m_Winkel.m_Value, kamine[i].dWinkel) << i;
        EXPECT_EQ(kamin.GetWechselUnten()->GetNameID(), static_cast<UINT>(IDS_KIND_CHIMNEY_TRIMMER)) << i;
    }
    EXPECT_EQ(m_Berechnung.m_nBerechnungen, 1);
    EXPECT_EQ(m_Umgebung.m_Eingetragen, std::vector<const CGeschoss*>{m_pGeschoss});
}

TEST_F(MessdateiImport, AFileWithoutChimneysHandsOverNone)
{
    CCE_Bv gebaeude = Beispiel();
    gebaeude.m_Kamine.clear();
    m_Berechnung.m_Kamine.emplace_back(new CKamin(CPunkt(), FALSE));
    GrundrissImport::GrundrissImportieren(*m_pGeschoss, gebaeude);
    EXPECT_TRUE(m_Berechnung.m_Kamine.empty());
}

// The storey an import built, with its pitched and gable sides, is stored and read back with its
// roof values.
TEST_F(MessdateiImport, AnImportedStoreyIsStoredAndReadBack)
{
    CAktuelleProjektVersion version;
    GrundrissImport::GrundrissImportieren(*m_pGeschoss, Beispiel());

    const archiv_test::Bytes bytes = archiv_test::Store(m_pGeschoss);
    ASSERT_FALSE(bytes.empty());
    const CRefPointer<CGeschoss> pGelesen = archiv_test::Load<CGeschoss>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetAnzahlHausGruende(), 1);
    const CHausGrund& hausGrund = *pGelesen->GetHausGrund(1);
    ASSERT_EQ(hausGrund.GetAnzahlHausseiten(), 3);
    const int arten[] = {0, CKonstruktionsDachflaechenDialogTyp::kGiebel, 0};
    for (int n = 1; n <= 3; ++n)
    {
        const CKonstruktionsDachflaechenDialogTyp* pEbene = hausGrund.GetDachflaechenTyp(n);
        ASSERT_NE(pEbene, nullptr) << n;
        EXPECT_EQ(pEbene->GetDachart(), arten[n - 1]) << n;
        EXPECT_DOUBLE_EQ(pEbene->m_Ueberstand, 0.5) << n;
        EXPECT_NEAR(pEbene->GetWandstaerke(), 0.3, 1e-12) << n;
        EXPECT_EQ(pEbene->GetHauptflaeche(), pEbene) << n;
    }
    EXPECT_DOUBLE_EQ(hausGrund.GetDachflaechenTyp(1)->m_Pfettenstaerke, 0.16);
}

// Point i of a chain of n walls from x = 1 m to 9 m, 0.3 m inside the first side, every second
// wall rising 0.1 m.
CPunkt Kettenpunkt(int i, int nWaende)
{
    return {1.0 + 8.0 * i / nWaende, i % 2 ? 0.4 : 0.3, 0.0};
}

// The 10 m × 8 m rectangle whose first side carries the chain of walls; each wall continues the
// one before.
CCE_Bv Innenwandkette(int nWaende)
{
    CCE_Bv gebaeude;
    auto pHausGrund = std::make_unique<CCE_Hg>();
    const double ecken[][2] = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 8.0}, {0.0, 8.0}};
    for (int i = 0; i < 4; ++i)
    {
        const double* b = ecken[(i + 1) % 4];
        auto pSeite = WandSatz<CCE_Aw>(ecken[i][0], ecken[i][1], b[0], b[1], 0.3);
        pSeite->m_Werte8[0] = Wert(0.7);
        pHausGrund->m_Seiten.push_back(std::move(pSeite));
    }
    const auto punkt = [nWaende](int i) { return Kettenpunkt(i, nWaende); };
    auto pKette = WandSatz<CCE_TWand>(punkt(0).x, punkt(0).y, punkt(1).x, punkt(1).y, 0.12);
    for (int i = 1; i < nWaende; ++i)
        pKette->m_Segmente.push_back(
            WandSatz<CCE_LWand>(punkt(i).x, punkt(i).y, punkt(i + 1).x, punkt(i + 1).y, 0.12));
    pHausGrund->m_Seiten.front()->m_TeilWaende.push_back(std::move(pKette));
    gebaeude.m_HausGruende.push_back(std::move(pHausGrund));
    return gebaeude;
}

// A long chain is placed and cornered wall by wall from its side. Asked for from its far end, each
// wall's line and corners are those asked for from the side down after every cache was dropped,
// bit for bit; and the chain runs the course the file gives it.
TEST_F(MessdateiImport, ALongChainOfInnerWallsStandsWhereTheFilePutsItFromEitherEnd)
{
    constexpr int kWaende = 1000;
    GrundrissImport::GrundrissImportieren(*m_pGeschoss, Innenwandkette(kWaende));

    CRefObjectArray<CWand> innenwaende;
    ASSERT_EQ(m_pGeschoss->GetInnenwaende(innenwaende), kWaende);
    std::vector<CInnenWand*> kette(kWaende, nullptr);
    for (int i = innenwaende.m_nBase; i <= innenwaende.GetUpperBound(); ++i)
    {
        auto* pInnen = dynamic_cast<CInnenWand*>(innenwaende.GetAt(i));
        ASSERT_NE(pInnen, nullptr);
        const int nTiefe = pInnen->GetKettenNummer();
        ASSERT_TRUE(nTiefe >= 1 && nTiefe <= kWaende && !kette[nTiefe - 1]) << nTiefe;
        kette[nTiefe - 1] = pInnen;
    }

    // The line's ends, then the corners A to D.
    using Lage = std::array<CPunkt, 6>;
    const auto lage = [](CInnenWand& wand)
    {
        return Lage{wand.GetStartPunkt(), wand.GetEndPunkt(), wand.GetA(),
                    wand.GetB(),          wand.GetC(),        wand.GetD()};
    };
    const auto alleVerwerfen = [&]
    {
        kette.front()->MakeDirty();
        for (CInnenWand* pWand : kette)
            ASSERT_EQ(pWand->m_LinieOk.m_Value, 0);
    };

    alleVerwerfen();
    std::vector<Lage> vomEnde(kWaende);
    for (int i = kWaende - 1; i >= 0; --i)
        vomEnde[i] = lage(*kette[i]);
    alleVerwerfen();
    for (int i = 0; i < kWaende; ++i)
    {
        const Lage vonDerSeite = lage(*kette[i]);
        for (std::size_t p = 0; p < vonDerSeite.size(); ++p)
        {
            const CPunkt& von = vonDerSeite[p];
            const CPunkt& bis = vomEnde[i][p];
            ASSERT_TRUE(von.x == bis.x && von.y == bis.y && von.z == bis.z)
                << "wall " << i + 1 << ", point " << p;
        }
        // Where the chain starts on its side is the import's own matter; its course is the file's.
        const CPunkt erwartet = Kettenpunkt(i + 1, kWaende) - Kettenpunkt(0, kWaende);
        const CPunkt gebaut = vonDerSeite[1] - vomEnde[0][0];
        ASSERT_NEAR(gebaut.x, erwartet.x, 1e-6) << "wall " << i + 1;
        ASSERT_NEAR(gebaut.y, erwartet.y, 1e-6) << "wall " << i + 1;
    }
}

// The degenerate plans of the kept corpus (measured with the device, or made from such a file):
// refused with the message that names the fault, before anything is built or computed.
TEST_F(MessdateiImport, DegeneratePlansAreRefusedWithTheirMessage)
{
    const struct
    {
        const char* pszDatei;
        UINT nText;
    } faelle[] = {
        {"afm-one-side.afm", IDS_GRUNDRISS_ZU_WENIG_ECKEN},
        {"afm-two-sides.afm", IDS_GRUNDRISS_ZU_WENIG_ECKEN},
        {"afm-all-same.afm", IDS_GRUNDRISS_SEITE_OHNE_LAENGE},
        {"afm-tiny-1e-9.afm", IDS_GRUNDRISS_SEITE_OHNE_LAENGE},
        {"afm-zero-length-side.afm", IDS_GRUNDRISS_SEITE_OHNE_LAENGE},
        {"afm-pitch-0.afm", IDS_GRUNDRISS_OHNE_NEIGUNG},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszDatei);
        CCE_Bv gebaeude;
        ASSERT_EQ(Lies(Datei(fall.pszDatei), gebaeude), CFileException::none);
        EXPECT_EQ(GrundrissImport::ImportFehler(gebaeude), fall.nText);
        UINT nGemeldet = 0;
        try
        {
            GrundrissImport::GrundrissImportieren(*m_pGeschoss, gebaeude);
        }
        catch (CLanguageTextException* e)
        {
            nGemeldet = e->m_nTextId;
            e->Delete();
        }
        EXPECT_EQ(nGemeldet, fall.nText);
        EXPECT_EQ(m_pGeschoss->GetAnzahlHausGruende(), 0);
        EXPECT_EQ(m_Berechnung.m_nBerechnungen, 0);
    }
}

// A rectangle measured clockwise becomes a ground plan that runs counter-clockwise over the same
// corners, with the orientation check's hint; each side keeps its own record's values.
TEST_F(MessdateiImport, AnOutlineMeasuredClockwiseIsTurned)
{
    CCE_Bv gebaeude;
    ASSERT_EQ(Lies(Datei("afm-clockwise.afm"), gebaeude), CFileException::none);
    ASSERT_EQ(gebaeude.m_HausGruende.size(), 1u);
    const auto& seiten = gebaeude.m_HausGruende.front()->m_Seiten;
    ASSERT_EQ(seiten.size(), 4u);
    // Distinct wall thicknesses tell which record a side was built from.
    for (std::size_t i = 0; i < seiten.size(); ++i)
        seiten[i]->m_Werte[2] = Wert(0.2 + 0.01 * static_cast<double>(i));

    GrundrissImport::GrundrissImportieren(*m_pGeschoss, gebaeude);

    ASSERT_EQ(m_pGeschoss->GetAnzahlHausGruende(), 1);
    CHausGrund& hausGrund = *m_pGeschoss->GetHausGrund(1);
    ASSERT_EQ(hausGrund.GetAnzahlHausseiten(), 4);
    EXPECT_FALSE(hausGrund.IsUngueltig());
    const std::vector<CPunkt> umriss = Umriss(hausGrund);
    ASSERT_EQ(umriss.size(), 5u);
    EXPECT_FALSE(GrundrissGrenzen::IsImUhrzeigersinn(std::span(umriss).first(4)));
    for (int n = 1; n <= 4; ++n)
    {
        // Side n runs along record 4 - n + 1, from its end to its start.
        const CCE_Aw& satz = *seiten[static_cast<std::size_t>(4 - n)];
        EXPECT_NEAR(umriss[static_cast<std::size_t>(n - 1)].x, satz.m_Ende[0], 1e-9) << n;
        EXPECT_NEAR(umriss[static_cast<std::size_t>(n - 1)].y, satz.m_Ende[1], 1e-9) << n;
        EXPECT_NEAR(umriss[static_cast<std::size_t>(n)].x, satz.m_Start[0], 1e-9) << n;
        EXPECT_NEAR(umriss[static_cast<std::size_t>(n)].y, satz.m_Start[1], 1e-9) << n;
        EXPECT_NEAR(hausGrund.GetDachflaechenTyp(n)->GetWandstaerke(), satz.GetStaerke(), 1e-12) << n;
    }
    const std::vector<std::pair<UINT, UINT>> hinweis{{IDS_UMLAUFSINN_KORRIGIERT, IDS_FALSCHER_UMLAUFSINN}};
    EXPECT_EQ(m_Umgebung.m_Hinweise, hinweis);
    EXPECT_EQ(m_Berechnung.m_nBerechnungen, 1);
}

} // namespace
} // namespace messdatei_test
