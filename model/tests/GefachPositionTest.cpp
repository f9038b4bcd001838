// Bays and bay positions: their stored forms against golden records with the older versions, the
// links between them restored on reading and let go when the other side goes; the members of stud
// braces and struts built on their bay's area, a strut over two bays on a face of its own checked
// against the strip clipped to the two bays' box; and a wall with a stud brace pair and a strut
// saved and opened again with the same members.
#include "model/tests/GefachTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/walls/Gefach.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "geometry/HuellQuader.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/walls/Band.h"
#include "model/walls/GefachUmriss.h"
#include "model/walls/Strebe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace gefach_position_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;
using gefach_test::Gefach;

constexpr double kBreite = 0.12;

// A point of the wall plane of direction 0 as (along the wall, height).
struct SWandPunkt
{
    double x, z;
};

// The area of the polygon in the wall plane.
double Inhalt(const std::vector<SWandPunkt>& ecken)
{
    double d = 0.0;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const SWandPunkt& a = ecken[i];
        const SWandPunkt& b = ecken[(i + 1) % ecken.size()];
        d += a.x * b.z - b.x * a.z;
    }
    return std::fabs(d) / 2.0;
}

// The polygon's part on the side of the line through p along d where n·(q - p) >= 0.
std::vector<SWandPunkt> Halbebene(const std::vector<SWandPunkt>& ecken, SWandPunkt p, SWandPunkt n)
{
    const auto seite = [&](const SWandPunkt& q) { return n.x * (q.x - p.x) + n.z * (q.z - p.z); };
    std::vector<SWandPunkt> ergebnis;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const SWandPunkt& a = ecken[i];
        const SWandPunkt& b = ecken[(i + 1) % ecken.size()];
        const double sa = seite(a), sb = seite(b);
        if (sa >= 0.0)
            ergebnis.push_back(a);
        if ((sa >= 0.0) != (sb >= 0.0))
        {
            const double t = sa / (sa - sb);
            ergebnis.push_back({a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)});
        }
    }
    return ergebnis;
}

// The least and the greatest corner of the body's box.
std::pair<CPunkt, CPunkt> Box(const CHolzMultiPlane& koerper)
{
    CRefObjectArray<CObjPunkt> punkte;
    koerper.GetPunkte(punkte);
    CPunkt lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
    {
        const CPunkt& p = *punkte.GetAt(i);
        lo = CPunkt(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = CPunkt(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    return {lo, hi};
}

// A bay position read back with what the project's store would hold of it: the positions of its
// plane's bays, their partners and studs (the links hold them without owning them).
struct SGelesen
{
    CRefPointer<CGefachPosition> pPosition;
    std::vector<CRefPointer<CRefObject>> gehalten;
    int nUrsache = CArchiveException::none;
};
SGelesen LiesGehalten(const Bytes& bytes)
{
    SGelesen g;
    g.nUrsache = LoadWith(bytes,
                          [&](CArchive& ar)
                          {
                              g.pPosition = dynamic_cast<CGefachPosition*>(ar.ReadObject(nullptr));
                              std::vector<CGefachPosition*> offen{g.pPosition};
                              const auto halte = [&](CRefObject* pObjekt)
                              {
                                  if (!pObjekt || std::find(g.gehalten.begin(), g.gehalten.end(), pObjekt) !=
                                                      g.gehalten.end())
                                      return false;
                                  g.gehalten.emplace_back(pObjekt);
                                  return true;
                              };
                              const auto halteGefach = [&](CGefach* pGefach)
                              {
                                  if (!halte(pGefach))
                                      return;
                                  for (int i = 0; i < pGefach->Positionen.GetAnzahl(); ++i)
                                      offen.push_back(pGefach->Positionen.GetAt(i));
                              };
                              while (!offen.empty())
                              {
                                  CGefachPosition* p = offen.back();
                                  offen.pop_back();
                                  if (!halte(p))
                                      continue;
                                  offen.push_back(p->GetPartner());
                                  if (p->GetHolz())
                                      halte(p->GetHolz()->AlsHolz());
                                  if (CGefach* pGefach = p->GetGefach())
                                      halteGefach(pGefach);
                                  if (const CTraegerFlaeche* pTraeger = p->GetTraegerFlaeche())
                                      for (int i = 0; i < pTraeger->GetGefachAnzahl(); ++i)
                                          halteGefach(pTraeger->GetGefach(i));
                              }
                          });
    return g;
}

class GefachPositionTest : public ProjektSpeicherTest
{
protected:
    // The stud between the bays, in the store; the computation on, which builds the bodies.
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pStiel->SetKoerper(HolzKisten({{CPunkt(2.0, 0, 0), CPunkt(2.12, 0.12, 2.0)}}));
        m_pStiel->AddToDataBase(FALSE);
        m_bBerechnungWarAn = GetGesamtBerechnung()->IsAktiv();
        GetGesamtBerechnung()->Einschalten();
    }
    void TearDown() override
    {
        if (!m_bBerechnungWarAn)
            GetGesamtBerechnung()->Abschalten();
        ProjektSpeicherTest::TearDown();
    }

    // A diagonal strut rising from the lower corner before to the upper corner after, over that
    // many columns further.
    static CRefPointer<CStrebe> Strebe(int nSpalten = 0)
    {
        CRefPointer<CStrebe> strebe(new CStrebe(TRUE));
        strebe->SetQuerschnitt(kBreite, kBreite);
        strebe->m_nSpaltenVersatz = nSpalten;
        return strebe;
    }
    // A head brace at 45 degrees, 0.5 m from the stud's top.
    static CRefPointer<CBand> Band()
    {
        CRefPointer<CBand> band(new CBand(TRUE));
        band->SetQuerschnitt(kBreite, kBreite);
        band->m_BandAbstand.m_Value = 0.5;
        band->m_BandNeigung.SetRadians(kPi / 4);
        return band;
    }
    CRefPointer<CGefachPosition> Position(CHolzMuster* pMuster, CGefach* pGefach) const
    {
        CRefPointer<CGefachPosition> p(new CGefachPosition(pMuster, m_pWand, pGefach, 1));
        p->AddToDataBase(FALSE);
        return p;
    }
    // The braces at the stud, laid out from its bays: before and after it, each the other's
    // partner.
    std::pair<CRefPointer<CGefachPosition>, CRefPointer<CGefachPosition>> Baender() const
    {
        return ErzeugeBaender(*m_pStiel, *m_pWand, Band());
    }
    // The member's body, built on the bay by the position.
    static const CHolzMultiPlane* Koerper(CGefachPosition& position)
    {
        CTraegerArray keine;
        if (!position.Berechnen(keine) || position.GetHolzAnzahl() != 1)
            return nullptr;
        return position.GetHolzNr(1)->GetKoerper();
    }
    // The member's contour face in the wall plane, as (along the wall, height).
    static std::vector<SWandPunkt> Kontur(const CGefachPosition& position)
    {
        std::vector<SWandPunkt> ecken;
        const CTraegerFlaeche* pFlaeche = position.GetHolzNr(1)->GetTraegerKoerper()->GetFlaeche(1);
        const CKurve* pKurve = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
        for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
        {
            const CPunkt& p = *pKurve->GetKante(j)->GetAnfangsPunkt(pKurve);
            ecken.push_back({p.x, p.z});
        }
        return ecken;
    }

    CRefPointer<CTraegerFlaeche> m_pWand = gefach_test::Wandebene();
    // Two bays 2 m high either side of a stud from 2.0 to 2.12 along the wall.
    CRefPointer<CGefach> m_pVorher = Gefach(m_pWand, 1.0, 0.0, 2.0, 2.0, 0, 0);
    CRefPointer<CGefach> m_pNachher = Gefach(m_pWand, 2.12, 0.0, 3.12, 2.0, 1, 0);
    CRefPointer<CHolz> m_pStiel{new CHolz};
    BOOL m_bBerechnungWarAn = FALSE;
};

// A stud's bays are those whose height overlaps its own and one of whose corners lies at either
// side of it, before or after it, the lowest first; none without a body or bays.
TEST_F(GefachPositionTest, TheBaysBesideAStudTouchItBeforeOrAfterLowestFirst)
{
    const CRefPointer<CGefach> pUnten = Gefach(m_pWand, 0.5, -1.0, 2.0, 0.5);
    Gefach(m_pWand, 1.0, 2.0, 2.0, 2.5);
    Gefach(m_pWand, 2.5, 0.0, 3.0, 2.0);
    CRefObjectArray<CGefach> links, rechts;
    m_pStiel->GetNachbarGefache(links, rechts, m_pWand);
    ASSERT_EQ(links.GetSize(), 2)
        << "the bay above the stud's top and the one apart from it are not beside it";
    EXPECT_EQ(links.GetAt(links.m_nBase), pUnten);
    EXPECT_EQ(links.GetAt(links.m_nBase + 1), m_pVorher);
    ASSERT_EQ(rechts.GetSize(), 1);
    EXPECT_EQ(rechts.GetAt(rechts.m_nBase), m_pNachher);

    const auto [pVorher, pNachher] = Baender();
    ASSERT_NE(pVorher, nullptr);
    ASSERT_NE(pNachher, nullptr);
    EXPECT_EQ(pVorher->GetGefach(), m_pVorher) << "a head brace in the uppermost bay";
    EXPECT_EQ(pVorher->GetPartner(), pNachher);

    links.RemoveAll();
    rechts.RemoveAll();
    m_pStiel->GetNachbarGefache(
        links, rechts, TraegerRechteck(0, 8, 0, 4, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1)));
    m_pStiel->SetKoerper(nullptr);
    m_pStiel->GetNachbarGefache(links, rechts, m_pWand);
    EXPECT_EQ(links.GetSize() + rechts.GetSize(), 0) << "a plane without bays, a stud without a body";
}

// The bay without a plane, with its row, column and ranges; the position in it without pattern or
// plane, a single one on side 2, its bay (listing it back) read in full within it.
TEST_F(GefachPositionTest, BayAndPositionAreStoredAsTheirGoldenRecords)
{
    const CRefPointer<CGefach> pGefach(new CGefach);
    pGefach->Zeile = 2;
    pGefach->Spalte = 3;
    pGefach->XVon = 0.5;
    pGefach->ZVon = 0.25;
    pGefach->XBis = 1.5;
    pGefach->ZBis = 2.0;
    const CRefPointer<CGefach> pGelesen = WieGolden<CGefach>(*pGefach, "Gefach-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->Zeile, 2);
    EXPECT_EQ(pGelesen->Spalte, 3);
    EXPECT_DOUBLE_EQ(pGelesen->XVon, 0.5);
    EXPECT_DOUBLE_EQ(pGelesen->ZVon, 0.25);
    EXPECT_DOUBLE_EQ(pGelesen->XBis, 1.5);
    EXPECT_DOUBLE_EQ(pGelesen->ZBis, 2.0);
    EXPECT_EQ(pGelesen->Traeger, nullptr);
    EXPECT_EQ(pGelesen->Flaeche, nullptr) << "the face is not stored";

    const CRefPointer<CGefachPosition> pPosition(new CGefachPosition(nullptr, nullptr, pGefach, 0));
    pPosition->SetSeite(2);
    pPosition->SetLagenFlag(1);
    // Nothing holds the bay read but the store, which a record alone does not reach.
    WieGolden<CGefachPosition>(*pPosition, "GefachPosition-v3.hex", false);
    const Bytes golden = Golden("GefachPosition-v3.hex");
    const SGelesen g = LiesGehalten(golden);
    ASSERT_NE(g.pPosition, nullptr);
    EXPECT_TRUE(GleichGolden(Store(g.pPosition), golden)) << "read and written again";
    EXPECT_EQ(g.pPosition->GetSeite(), 2);
    EXPECT_EQ(g.pPosition->GetLagenFlag(), 1);
    EXPECT_EQ(g.pPosition->GetPartner(), nullptr);
    EXPECT_EQ(g.pPosition->GetHolz(), nullptr);
    const CGefach* pSeinGefach = g.pPosition->GetGefach();
    ASSERT_NE(pSeinGefach, nullptr);
    EXPECT_EQ(pSeinGefach->Zeile, 2);
    ASSERT_EQ(pSeinGefach->Positionen.GetAnzahl(), 1);
    EXPECT_EQ(pSeinGefach->Positionen.GetAt(0), g.pPosition);
}

TEST_F(GefachPositionTest, OlderVersionsKeepTheDefaultsOfWhatTheyLack)
{
    const CRefPointer<CGefach> pGefach(new CGefach);
    const CRefPointer<CGefachPosition> pPartner(new CGefachPosition);
    const CObject* const pNichts = nullptr;
    for (const WORD wVersion : {1, 2})
    {
        const Bytes alt = AlteFassung<CGefachPosition, CFlaechenPosition>(wVersion,
                                                                          [&](CArchive& ar)
                                                                          {
                                                                              if (wVersion == 2)
                                                                                  ar.WriteObject(pPartner);
                                                                              ar.WriteObject(pGefach);
                                                                              ar << pNichts << LONG{2};
                                                                          });
        const SGelesen g = LiesGehalten(alt);
        ASSERT_NE(g.pPosition, nullptr) << wVersion;
        EXPECT_EQ(g.pPosition->GetLagenFlag(), 0) << wVersion;
        EXPECT_EQ(g.pPosition->GetPartner() != nullptr, wVersion == 2) << wVersion;
        EXPECT_EQ(g.pPosition->GetSeite(), 2) << wVersion;
        ASSERT_NE(g.pPosition->GetGefach(), nullptr) << wVersion;
        EXPECT_EQ(g.pPosition->GetGefach()->Positionen.GetAt(0), g.pPosition) << "it enters its bay's list";
        JederAbschnittScheitert<CGefachPosition>(alt);
    }
    for (const WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CGefachPosition>(
                      AlteFassung<CGefachPosition, CFlaechenPosition>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;

    // A bay's version 2 is read as version 1; others are refused.
    const auto gefach = [&](WORD wVersion)
    {
        return AlteFassung<CGefach, CKennungsObject>(wVersion,
                                                     [&](CArchive& ar)
                                                     {
                                                         ar.WriteCount(0);
                                                         ar << pNichts << LONG{4} << LONG{5} << 0.0 << 0.0
                                                            << 1.0 << 2.0;
                                                     });
    };
    const CRefPointer<CGefach> p2 = Load<CGefach>(gefach(2));
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->Zeile, 4);
    EXPECT_EQ(p2->Spalte, 5);
    EXPECT_DOUBLE_EQ(p2->ZBis, 2.0);
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CGefach>(gefach(wVersion)), CArchiveException::badSchema) << wVersion;
}

// A bay lists its positions in the order they came; a position moved leaves the old bay's list,
// one that goes leaves every list and its partner's link; a bay that goes leaves its positions
// without one. Read back, the two braces at the stud are partners again, with their one stud and
// in their bays' lists in the record's order, whichever of them the record starts from.
TEST_F(GefachPositionTest, TheLinksAreRestoredOnReadingAndLetGoWhenTheOtherSideGoes)
{
    auto [pVorher, pNachher] = Baender();
    const auto pStrebe = Position(Strebe(), m_pVorher);
    ASSERT_EQ(m_pVorher->Positionen.GetAnzahl(), 2);
    EXPECT_EQ(m_pVorher->Positionen.GetAt(0), pVorher);
    EXPECT_EQ(m_pVorher->Positionen.GetAt(1), pStrebe);
    EXPECT_EQ(m_pVorher->Positionen.GetAt(2), nullptr);

    for (const bool bVorherZuerst : {true, false})
    {
        SCOPED_TRACE(bVorherZuerst ? "from the brace before" : "from the brace after");
        const SGelesen g = LiesGehalten(Store(bVorherZuerst ? pVorher : pNachher));
        ASSERT_NE(g.pPosition, nullptr);
        CGefachPosition* pAndere = g.pPosition->GetPartner();
        ASSERT_NE(pAndere, nullptr);
        EXPECT_EQ(pAndere->GetPartner(), g.pPosition);
        ASSERT_NE(g.pPosition->GetHolz(), nullptr);
        EXPECT_EQ(g.pPosition->GetHolz(), pAndere->GetHolz()) << "one stud";
        EXPECT_NE(g.pPosition->GetHolz()->GetKoerper(), nullptr);
        const CGefachPosition* pGelesenVorher =
            bVorherZuerst ? g.pPosition.operator CGefachPosition*() : pAndere;
        const CGefach* pGefachVorher = pGelesenVorher->GetGefach();
        ASSERT_NE(pGefachVorher, nullptr);
        ASSERT_EQ(pGefachVorher->Positionen.GetAnzahl(), 2) << "the strut came along";
        EXPECT_EQ(pGefachVorher->Positionen.GetAt(0), pGelesenVorher) << "the record's order";
        EXPECT_NE(dynamic_cast<const CStrebe*>(pGefachVorher->Positionen.GetAt(1)->GetMuster()), nullptr);
        ASSERT_NE(pGefachVorher->Traeger, nullptr);
        EXPECT_EQ(pGefachVorher->Traeger->GetGefachAnzahl(), 2) << "the plane's bays";
    }

    pStrebe->SetGefach(m_pNachher);
    EXPECT_EQ(m_pVorher->Positionen.GetAnzahl(), 1);
    EXPECT_EQ(m_pNachher->Positionen.GetAt(1), pStrebe);

    const CPtr<CGefachPosition> pNachherGesehen(pNachher);
    pNachher->RemoveFromDataBase();
    pNachher = nullptr;
    ReleaseDeferred();
    ASSERT_EQ(pNachherGesehen, nullptr);
    EXPECT_EQ(pVorher->GetPartner(), nullptr);
    EXPECT_EQ(m_pNachher->Positionen.GetAnzahl(), 1);
    EXPECT_EQ(m_pNachher->Positionen.GetAt(0), pStrebe);

    m_pWand->EntferneGefach(m_pVorher);
    m_pVorher = nullptr;
    EXPECT_EQ(pVorher->GetGefach(), nullptr);
}

// A head brace on either side of the stud from its face up to the bay's top, 45 degrees up and
// away from the stud, its contact 0.5 below the stud's top; a strut from corner to corner of its
// bay.
TEST_F(GefachPositionTest, BracesAndStrutsBuildTheirMembersOnTheirBay)
{
    const double h2 = kBreite / std::cos(kPi / 4);
    const auto [pVorher, pNachher] = Baender();
    const auto pStrebe = Position(Strebe(), m_pNachher);
    struct Fall
    {
        const char* pszName;
        CGefachPosition* pPosition;
        double x0, x1, z0, z1;
    } const faelle[] = {
        {"head brace before the stud", pVorher, 1.5, 2.0, 1.5, 2.0},
        {"head brace after the stud", pNachher, 2.12, 2.62, 1.5, 2.0},
        {"strut", pStrebe, 2.12, 3.12, 0.0, 2.0},
    };
    for (const Fall& f : faelle)
    {
        const CHolzMultiPlane* pKoerper = Koerper(*f.pPosition);
        ASSERT_NE(pKoerper, nullptr) << f.pszName;
        const auto [lo, hi] = Box(*pKoerper);
        EXPECT_NEAR(lo.x, f.x0, 1e-9) << f.pszName;
        EXPECT_NEAR(hi.x, f.x1, 1e-9) << f.pszName;
        EXPECT_NEAR(lo.z, f.z0, 1e-9) << f.pszName;
        EXPECT_NEAR(hi.z, f.z1, 1e-9) << f.pszName;
        EXPECT_NEAR(hi.y - lo.y, kBreite, 1e-9) << f.pszName << ": its thickness across the wall";
    }
    // The brace before the stud: its long edges leave the stud face at 1.5 and 1.5 + h2 and reach
    // the bay's top 0.5 and 0.5 - h2 further on.
    EXPECT_NEAR(Inhalt(Kontur(*pVorher)), Inhalt({{2, 1.5}, {2, 1.5 + h2}, {1.5 + h2, 2}, {1.5, 2}}), 1e-9);

    // Without a bay, or with one of no extent, the members stay as they were.
    CTraegerArray keine;
    pStrebe->SetGefach(nullptr);
    EXPECT_FALSE(pStrebe->Berechnen(keine));
    EXPECT_EQ(pStrebe->GetHolzAnzahl(), 1);
    m_pNachher->ZBis = m_pNachher->ZVon;
    m_pNachher->Flaeche = nullptr;
    pStrebe->SetGefach(m_pNachher);
    EXPECT_FALSE(pStrebe->Berechnen(keine));
    EXPECT_EQ(pStrebe->GetHolzAnzahl(), 1);
}

// A diagonal strut over both bays crosses the stud between them: its face is the strip of its
// width along the diagonal of the two bays' box clipped to that box, whichever way its axis
// points; a strut in one bay, a stud brace, or a strut whose long edges miss an outline, has no
// face of its own.
TEST_F(GefachPositionTest, AStrutOverTwoBaysHasAFaceOfItsOwnAcrossTheStud)
{
    const auto pStrebe = Position(Strebe(1), m_pVorher);
    ASSERT_NE(Koerper(*pStrebe), nullptr);
    const std::vector<SWandPunkt> kontur = Kontur(*pStrebe);
    EXPECT_EQ(kontur.size(), 6u) << "two corners of the box and two ends on each long edge";

    // The oracle: the box [1, 3.12] x [0, 2] clipped to both sides of the strip.
    const double l = std::hypot(2.12, 2.0);
    const SWandPunkt a{2.12 / l, 2.0 / l};
    const SWandPunkt b{-a.z, a.x};
    const double h = kBreite / 2.0;
    std::vector<SWandPunkt> streifen = {{1, 0}, {3.12, 0}, {3.12, 2}, {1, 2}};
    streifen = Halbebene(streifen, {1 - h * b.x, -h * b.z}, b);
    streifen = Halbebene(streifen, {1 + h * b.x, h * b.z}, {-b.x, -b.z});
    EXPECT_NEAR(Inhalt(kontur), Inhalt(streifen), 1e-9);
    for (const SWandPunkt& p : kontur)
    {
        EXPECT_LE(std::fabs((p.x - 1.0) * b.x + p.z * b.z), h + 1e-9) << "within the strip";
        EXPECT_TRUE(p.x > 1.0 - 1e-9 && p.x < 3.12 + 1e-9 && p.z > -1e-9 && p.z < 2.0 + 1e-9)
            << "within the box";
    }

    CHolzMuster& muster = *pStrebe->GetMuster();
    // The same face with the axis turned down.
    std::array<CPunkt, 4> rahmen = pStrebe->GetRahmen();
    rahmen[0] = -rahmen[0];
    rahmen[1] = -rahmen[1];
    pStrebe->SetRahmen(rahmen);
    CTraegerArray umgekehrt;
    ASSERT_TRUE(muster.GetKontur1(umgekehrt, *pStrebe, CTraegerArray()));
    ASSERT_EQ(umgekehrt.GetSize(), 1);
    EXPECT_NEAR(umgekehrt.GetAt(1)->GetInhalt(), Inhalt(streifen), 1e-9);

    CTraegerArray keine;
    const auto pEinfach = Position(Strebe(), m_pVorher);
    EXPECT_FALSE(pEinfach->GetMuster()->GetKontur1(keine, *pEinfach, keine)) << "one bay";
    const auto pBand = Baender().first;
    EXPECT_FALSE(pBand->GetMuster()->GetKontur1(keine, *pBand, keine)) << "a stud brace";
    // The long edges raised above the second bay.
    auto& strebe = dynamic_cast<CStrebe&>(muster);
    strebe.SetBezugspunkt(strebe.GetBezugspunkt() + CPunkt(-5, 0, 5, FALSE, FALSE));
    EXPECT_FALSE(muster.GetKontur1(keine, *pStrebe, keine));
    EXPECT_EQ(keine.GetSize(), 0);
}

// Saved as a project and opened again, the wall's bays, the stud brace pair and the strut give
// the same members: as read and as built again.
TEST_F(GefachPositionTest, AWallWithBracesAndAStrutOpensAgainWithTheSameMembers)
{
    const auto [pVorher, pNachher] = Baender();
    const auto pStrebe = Position(Strebe(1), m_pVorher);
    std::vector<std::pair<CPunkt, CPunkt>> gebaut;
    for (CGefachPosition* pPosition :
         {pVorher.operator CGefachPosition*(), pNachher.operator CGefachPosition*(),
          pStrebe.operator CGefachPosition*()})
    {
        const CHolzMultiPlane* pKoerper = Koerper(*pPosition);
        ASSERT_NE(pKoerper, nullptr);
        gebaut.push_back(Box(*pKoerper));
    }
    const std::string pfad = m_folder.Path() + "/Fachwerk.tam";
    GetDataBase()->CheckBuckets();
    GetDataBase()->Save(pfad.c_str());
    GetDataBase()->Clear();
    ReleaseDeferred();
    int nUrsache = CDataBaseException::none;
    ASSERT_TRUE(GetDataBase()->Load(pfad.c_str(), &nUrsache)) << nUrsache;

    std::vector<CGefachPosition*> positionen;
    CTypIter<CGefachPosition> iter;
    for (CGefachPosition* p = static_cast<CGefachPosition*>(iter.GetNext()); p;
         p = static_cast<CGefachPosition*>(iter.GetNext()))
        positionen.push_back(p);
    ASSERT_EQ(positionen.size(), 3u);
    // The brace before the stud, the one after it, the strut.
    const auto art = [](const CGefachPosition* p)
    { return dynamic_cast<const CStrebe*>(p->GetMuster()) ? 2 : p->GetSeite() - 1; };
    std::sort(positionen.begin(), positionen.end(),
              [&](const CGefachPosition* x, const CGefachPosition* y) { return art(x) < art(y); });
    EXPECT_EQ(positionen[0]->GetPartner(), positionen[1]);
    EXPECT_EQ(positionen[1]->GetPartner(), positionen[0]);
    ASSERT_NE(positionen[2]->GetGefach(), nullptr);
    EXPECT_EQ(positionen[2]->GetGefach(), positionen[0]->GetGefach());
    EXPECT_EQ(positionen[2]->GetGefach()->Positionen.GetAnzahl(), 2);
    for (int i = 0; i < 3; ++i)
        for (const bool bNeu : {false, true})
        {
            SCOPED_TRACE(std::to_string(i) + (bNeu ? " built again" : " as read"));
            const CHolzMultiPlane* pKoerper =
                bNeu ? Koerper(*positionen[i])
                     : (positionen[i]->GetHolzAnzahl() == 1 ? positionen[i]->GetHolzNr(1)->GetKoerper()
                                                            : nullptr);
            ASSERT_NE(pKoerper, nullptr);
            const auto [lo, hi] = Box(*pKoerper);
            EXPECT_TRUE(PunktNahe(lo, gebaut[static_cast<std::size_t>(i)].first, 1e-9));
            EXPECT_TRUE(PunktNahe(hi, gebaut[static_cast<std::size_t>(i)].second, 1e-9));
        }
}

} // namespace
} // namespace gefach_position_test
