// The planes an opening cuts out of a set for the division on it: which outline the division's
// class asks for, what of it the set keeps, the heads its edges get, the opening's finish, the
// chimney in a tie plane without trimming, and openings on other planes.
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/TeilungTestHilfen.h"

#include "model/carriers/KopfMuster.h"

#include <gtest/gtest.h>

#include <vector>

namespace oeffnungs_flaechen_test
{
namespace
{
// An opening on its plane: its outlines for the layers and for the members, and what it was asked.
struct FOeffnung : FAuswechslung
{
    using FAuswechslung::FAuswechslung;
    // The outline that laths and log planks end up with in the tests below.
    void GetGegenFlaeche(CRefPointer<CTraegerFlaeche>& umriss, CPunkt& a, CPunkt& b, CTeilung&,
                         const CTraegerArray&) override
    {
        Umriss(m_pSchichtUmriss, umriss, a, b);
    }
    // The outline that rafters, boarding and ties end up with. It is kept apart from the layers'
    // one so that the area of the result tells which of the two was asked for.
    void BerechneSchnittbereich(CRefPointer<CTraegerFlaeche>& umriss, CPunkt& a, CPunkt& b, CTeilung&,
                                const CTraegerArray&) override
    {
        Umriss(m_pHolzUmriss, umriss, a, b);
    }
    // Records the call instead of trimming anything: how often it came, how many planes the copies
    // and the set held, and the first point, which shows whether the values from Umriss reach the
    // finish.
    void Auswechseln(CTeilung&, CGesbeFla& kopien, CGesbeFla& set, const CPunkt& a, const CPunkt&) override
    {
        ++m_nAbschluesse;
        m_nKopien = static_cast<int>(kopien.GetSize());
        m_nSetKopie = static_cast<int>(set.GetSize());
        m_a = a;
    }
    BOOL IsKamin() const override { return m_bKamin; }

    // Sets the two points even when there is no outline, so a caller has to look at the outline
    // itself: both overrides above return nothing and drop this answer.
    BOOL Umriss(const CRefPointer<CTraegerFlaeche>& pQuelle, CRefPointer<CTraegerFlaeche>& umriss, CPunkt& a,
                CPunkt& b) const
    {
        umriss = pQuelle;
        a = CPunkt(1, 0, 0);
        b = CPunkt(3, 0, 0);
        return pQuelle != nullptr;
    }

    // Null stands for an opening without an outline of that kind; the tests fill in only what a
    // case needs.
    CRefPointer<CTraegerFlaeche> m_pSchichtUmriss;
    CRefPointer<CTraegerFlaeche> m_pHolzUmriss;
    BOOL m_bKamin = FALSE;
    int m_nAbschluesse = 0;
    int m_nKopien = 0;
    int m_nSetKopie = 0;
    CPunkt m_a;
};

// A division of each class the cut-out tells apart.
struct FTeilung : CTeilung
{
    // The last two are the same class of division, ties, and differ only in what MitAuswechslungen
    // answers.
    enum Art
    {
        kSparren,
        kLatten,
        kSchalung,
        kBlockbohlen,
        kZangenOhneWechsel,
        kZangenMitWechsel
    };
    explicit FTeilung(Art art) : m_Art(art) { SetMuster(MusterDerBreite(0.1)); }
    BOOL IsSparrenTeilung() const override { return m_Art == kSparren; }
    BOOL IsLattenTeilung() const override { return m_Art == kLatten; }
    BOOL IsSchalungsTeilung() const override { return m_Art == kSchalung; }
    BOOL IsBlockbohlenTeilung() const override { return m_Art == kBlockbohlen; }
    BOOL IsZangenTeilung() const override
    {
        return m_Art == kZangenOhneWechsel || m_Art == kZangenMitWechsel;
    }
    BOOL MitAuswechslungen() const override { return m_Art != kZangenOhneWechsel; }
    Art m_Art;
};

// The opening's members, and the objects reported changed.
struct FPhasen : CBerechnungsPhasen
{
    // Hands over the same list whichever opening asks and without looking at planes, so leaving
    // out members on other planes is up to the computation under test.
    void SammleOeffnungsPositionen(CAuswechslung&, Feld_Ptr<CBasePosition>& positionen) override
    {
        for (CBasePosition* pPosition : m_Positionen)
            positionen.Add(pPosition);
    }
    // Plain pointers that keep nothing alive; the test that fills the list replaces it in each
    // round.
    std::vector<CBasePosition*> m_Positionen;
};
struct FDienste : CGesamtBerechnungsDienste
{
    // Keeps only reports of a change and drops other events, so the size of m_Gemeldet can be
    // compared directly with the expected number of reports.
    void MeldeAenderung(CObject* pObjekt, int nEreignis) override
    {
        if (nEreignis == kGeaendert)
            m_Gemeldet.push_back(pObjekt);
    }
    std::vector<CObject*> m_Gemeldet;
};

class OeffnungsFlaechen : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it brings the wall and the ceiling the planes are put on, and the
        // computation whose services are replaced right after.
        TeilungsKoerperTest::SetUp();
        // The computation made in the fixture installed its own services.
        m_DiensteInstall.Replace(&m_Dienste);
        m_pDach = Ablegen(m_pWand, CTraegerFlaeche::kArtDach, 0, 4);
        m_pNachbar = Ablegen(m_pWand, CTraegerFlaeche::kArtDach, 4, 8);
        // Covers the same range from 0 to 4 as m_pDach but belongs to the ceiling, so only its
        // identity sets it apart.
        m_pFremd = Ablegen(m_pDecke, CTraegerFlaeche::kArtDach, 0, 4);
        // Must stay between the planes above and m_pSpaeter below. If m_pSpaeter were stored
        // earlier, the case of a plane with the same identity outside the set would be lost.
        ASSERT_TRUE(m_Set.Init(m_pDach, CGesbeFla::kStufeUebernehmen));
        // A plane of the same identity that came after the set was made.
        m_pSpaeter = Ablegen(m_pWand, CTraegerFlaeche::kArtDach, 8, 12);
    }

    // The cut-out into a target that holds a plane before.
    BOOL Schneide(CTraegerArray& ziel, FOeffnung& oeffnung, CTeilung* pTeilung,
                  CTraegerFlaeche* pFlaeche = nullptr)
    {
        // A plane of area 1 that lies away from the roof planes. A result that still measures 1
        // was left alone, while the cut-outs in these tests measure 0.5 or 0.25.
        ziel.Add(TraegerRechteck(10, 11));
        return GetGesamtBerechnung()->BerechneOeffnungsFlaechen(ziel, m_Set, pFlaeche ? pFlaeche : m_pDach,
                                                                pTeilung, &oeffnung);
    }

    CTraegerFlaeche* m_pDach = nullptr;
    CTraegerFlaeche* m_pNachbar = nullptr;
    CTraegerFlaeche* m_pFremd = nullptr;
    CTraegerFlaeche* m_pSpaeter = nullptr;
    CGesbeFla_Dach m_Set;
    FPhasen m_Phasen;
    // Each installer is declared after the object it installs. Members are destroyed in reverse
    // order, so the installer goes while its object still exists.
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
    FDienste m_Dienste;
    CScopedInstall<CGesamtBerechnungsDienste> m_DiensteInstall{&m_Dienste};
};
} // namespace

TEST_F(OeffnungsFlaechen, TheDivisionsClassChoosesTheOutlineTheHeadsAndTheFinish)
{
    struct Fall
    {
        const char* pszWas;
        FTeilung::Art art;
        // The outlines are clipped at the roof plane's edge, so this is less than the area the
        // opening hands out.
        double dInhalt;   // of what the target keeps of the outline within the set's planes
        bool bKontur;     // the edges become outline edges with square and plumb heads
        int nAbschluesse; // the opening finishes its members
    };
    const Fall faelle[] = {
        {"rafters: the members' outline", FTeilung::kSparren, 0.5, true, 1},
        {"laths: the layers' outline, square heads", FTeilung::kLatten, 0.25, false, 0},
        {"boarding: the members' outline, square heads", FTeilung::kSchalung, 0.5, false, 0},
        {"log planks: the layers' outline, finished", FTeilung::kBlockbohlen, 0.25, true, 1},
    };
    for (const Fall& fall : faelle)
    {
        FOeffnung oeffnung(m_pDach);
        // Both reach beyond the plane's far side at y = 1.
        oeffnung.m_pHolzUmriss = TraegerRechteck(1, 2, 0.5, 1.5);
        // The widths differ so that the area names the outline. Of the members' one, 1 wide, the
        // part from y = 0.5 to 1 remains, which is 0.5; of this one, 0.5 wide, the same strip
        // gives 0.25.
        oeffnung.m_pSchichtUmriss = TraegerRechteck(1, 1.5, 0.5, 1.5);
        const CRefPointer<FTeilung> pTeilung(new FTeilung(fall.art));
        pTeilung->SetTraegerFlaeche(m_pDach);
        CTraegerArray ziel;
        ASSERT_TRUE(Schneide(ziel, oeffnung, pTeilung)) << fall.pszWas;
        ASSERT_EQ(ziel.GetSize(), 1) << fall.pszWas << ": the plane held before is gone";
        EXPECT_EQ(ziel.GetBezugsFlaeche(), m_pDach) << fall.pszWas;
        // The array counts from its own lower index m_nBase, so its first plane is found there.
        EXPECT_NEAR(ziel.GetAt(ziel.m_nBase)->BerechneInhalt(), fall.dInhalt, 1e-9) << fall.pszWas;
        int nLaengs = 0;
        int nQuer = 0;
        for (const CTraegerKante* pKante : ziel.GetAt(ziel.m_nBase)->GetTraegerKanten())
        {
            ASSERT_NE(pKante->GetKopfMuster(), nullptr) << fall.pszWas;
            CPunkt richtung;
            pKante->GetRichtung(richtung);
            // Edges are sorted by the division's direction because the expected head depends on
            // it: along the division it is square in all four cases, across it only where the
            // edges do not become outline edges.
            const bool bLaengs = richtung.IsParallel(pTeilung->GetRichtung()) != FALSE;
            ++(bLaengs ? nLaengs : nQuer);
            const int nCode = pKante->GetKopfMuster()->GetElement(0).GetArt();
            // Rafters, for example, expect two lengthwise edges with kRechtwinklig and two cross
            // edges with 0, while laths expect kRechtwinklig on all four.
            EXPECT_EQ(nCode, !fall.bKontur || bLaengs ? CAbschnittMuster::kRechtwinklig : 0) << fall.pszWas;
            EXPECT_EQ(pKante->GetArt() == CTraegerKante::kKontur, fall.bKontur) << fall.pszWas;
        }
        // Two edges each way show that the clipped plane is still a rectangle and that the loop
        // really looked at both kinds.
        EXPECT_EQ(nLaengs, 2) << fall.pszWas;
        EXPECT_EQ(nQuer, 2) << fall.pszWas;
        EXPECT_EQ(oeffnung.m_nAbschluesse, fall.nAbschluesse) << fall.pszWas;
        // The recorded values mean something only if the finish was called; otherwise they still
        // hold their starting zeros.
        if (fall.nAbschluesse)
        {
            EXPECT_EQ(oeffnung.m_nKopien, 1) << fall.pszWas;
            EXPECT_EQ(oeffnung.m_nSetKopie, m_Set.GetSize()) << fall.pszWas;
            // This is the x that Umriss put into the first point, carried through the cut-out to
            // the finish.
            EXPECT_DOUBLE_EQ(oeffnung.m_a.x, 1.0) << fall.pszWas;
        }
    }
}

TEST_F(OeffnungsFlaechen, ChimneysInUntrimmedTiePlanesTakeTheirMembersOffWithoutAnOutline)
{
    struct Fall
    {
        const char* pszWas;
        BOOL bKamin;
        FTeilung::Art art;
        // True only where a chimney, ties and missing trimming come together. Each of the other
        // two rows changes one of these conditions and must keep its members.
        bool bGeloescht;
    };
    const Fall faelle[] = {
        {"a chimney, ties without trimming", TRUE, FTeilung::kZangenOhneWechsel, true},
        {"a chimney, ties with trimming", TRUE, FTeilung::kZangenMitWechsel, false},
        {"a window, ties without trimming", FALSE, FTeilung::kZangenOhneWechsel, false},
    };
    for (const Fall& fall : faelle)
    {
        FOeffnung oeffnung(m_pDach);
        oeffnung.m_bKamin = fall.bKamin;
        // Lies wholly within the roof plane, so a cut leaves its full area of 1 by 0.5, which is
        // 0.5.
        oeffnung.m_pHolzUmriss = TraegerRechteck(1, 2, 0, 0.5);
        // The two positions share their kind and differ only in their plane. Both are handed out
        // as the opening's members, so the plane alone decides which one may be deleted.
        auto* pAufDach = Speichern(new FPosition<CBasePosition>(1182, m_pDach));
        auto* pAnderswo = Speichern(new FPosition<CBasePosition>(1182, m_pNachbar));
        m_Phasen.m_Positionen = {pAufDach, pAnderswo};
        const CRefPointer<FTeilung> pTeilung(new FTeilung(fall.art));
        CTraegerArray ziel;
        // The answer is TRUE in the chimney's case as well, although nothing is cut out there.
        EXPECT_TRUE(Schneide(ziel, oeffnung, pTeilung)) << fall.pszWas;
        EXPECT_EQ(!pAufDach->IsInDataBase(), fall.bGeloescht) << fall.pszWas;
        EXPECT_TRUE(pAnderswo->IsInDataBase()) << fall.pszWas << ": only those on the plane go";
        // The size is 1 whether the plane was replaced or kept, so the area below has to tell the
        // two apart.
        ASSERT_EQ(ziel.GetSize(), 1) << fall.pszWas;
        // Without an outline the target holds the plane it held before.
        EXPECT_NEAR(ziel.GetAt(ziel.m_nBase)->BerechneInhalt(), fall.bGeloescht ? 1.0 : 0.5, 1e-9)
            << fall.pszWas;
    }
}

TEST_F(OeffnungsFlaechen, OpeningsElsewhereAreReportedOrPassedOver)
{
    const CRefPointer<FTeilung> pTeilung(new FTeilung(FTeilung::kSparren));
    struct Fall
    {
        const char* pszWas;
        CTraegerFlaeche* pOeffnungsFlaeche;
        bool bUmriss;
        CTeilung* pTeilung;
        // TRUE does not mean that something was cut: three rows expect it with the target
        // unchanged. FALSE is expected only for a plane of another identity.
        BOOL bAntwort;
        // A report is expected where the opening belongs to the identity but cannot be cut here,
        // for want of a division or because its plane is not in the set. A missing outline alone
        // is no reason for one.
        bool bGemeldet;
    };
    const Fall faelle[] = {
        {"on the set's plane without an outline", m_pDach, false, pTeilung, TRUE, false},
        {"on the set's plane without a division", m_pDach, true, nullptr, TRUE, true},
        {"on a plane of the identity outside the set", m_pSpaeter, true, pTeilung, TRUE, true},
        {"on a plane of another identity", m_pFremd, true, pTeilung, FALSE, false},
    };
    for (const Fall& fall : faelle)
    {
        // The services live for the whole test, so without this the report from the second row
        // would be counted again in the third.
        m_Dienste.m_Gemeldet.clear();
        FOeffnung oeffnung(fall.pOeffnungsFlaeche);
        // Only the members' outline is set, as that is the one a rafter division asks for.
        if (fall.bUmriss)
            oeffnung.m_pHolzUmriss = TraegerRechteck(1, 2);
        CTraegerArray ziel;
        EXPECT_EQ(Schneide(ziel, oeffnung, fall.pTeilung), fall.bAntwort) << fall.pszWas;
        EXPECT_EQ(ziel.GetSize(), 1) << fall.pszWas << ": the target is left as it was";
        EXPECT_EQ(m_Dienste.m_Gemeldet.size(), fall.bGemeldet ? 1U : 0U) << fall.pszWas;
        EXPECT_EQ(oeffnung.m_nAbschluesse, 0) << fall.pszWas;
    }
    CTraegerArray ziel;
    // Called directly because Schneide takes the opening by reference and could not pass null. A
    // null opening is answered with FALSE.
    EXPECT_FALSE(GetGesamtBerechnung()->BerechneOeffnungsFlaechen(ziel, m_Set, m_pDach, pTeilung, nullptr));
}
} // namespace oeffnungs_flaechen_test
