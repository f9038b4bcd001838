/*
 * Puts a drawing through painting, forced rebuilds and partial updates and checks which objects
 * reach its lists and in what order. A test fills the object store of a drawing double, whose
 * build hands over the same objects again on a rebuild, so raw pointers can be compared between
 * builds. The build list is filtered by layer, status and owner into the display list, and
 * painting leaves its trace in a log shared with the fixture. The sheet's rebuild flag decides
 * whether painting builds anew, so tests clear it when they want the old objects kept.
 */
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/VerdecktRechner.h"
#include "drawings/tests/TestBlatt.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "model/cad/CadObjekte.h"
#include "model/members/Holz.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/DC.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A dimension object.
class TMass : public CDataBaseObject
{
    // Gives the class the run-time record that RUNTIME_CLASS(TMass) later passes to SetMassKlasse,
    // by which the drawing tells dimensions from other objects.
    DECLARE_DYNAMIC(TMass)
};
IMPLEMENT_DYNAMIC(TMass, CDataBaseObject)

namespace
{
// An object that notes the order it was painted in, on a layer, optionally switched off.
class CNotierObjekt : public CGraphObj
{
public:
    CNotierObjekt(std::vector<const CGraphObj*>& protokoll, WORD wLayer, DWORD dwStatus = 0) : m_Protokoll(protokoll)
    {
        SetLayer(wLayer);
        // The given bits join the status the base class starts with instead of taking its place.
        SetStatus(GetStatus() | dwStatus);
    }
    int Paint(const CZeichenBereich*, CDC*, BOOL) const override
    {
        // Painting again logs again, so the length of the log counts paint calls too: one object
        // painted three times gives 3 entries.
        m_Protokoll.push_back(this);
        return 1;
    }

private:
    // Held by reference, so the log must outlive the last painting of the object.
    std::vector<const CGraphObj*>& m_Protokoll;
};

// A drawing that builds one object per layer it is given and counts its builds.
class CTestZeichnung : public CArbeitsZeichnung
{
public:
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        ++m_nAufbauten;
        // No target list is named, so the drawing sorts the objects into its own lists, dimensions
        // apart from the rest.
        for (const CRefPointer<CGraphObj>& p : m_Objekte)
            AddGO(nullptr, p);
        return TRUE;
    }
    // Counts the filter passes and leaves the filtering to the base class; without that call the
    // display list would not follow the build list.
    void UpdateAnzeige(const CArbeitsBereich* pBereich) override
    {
        ++m_nFilterungen;
        CArbeitsZeichnung::UpdateAnzeige(pBereich);
    }
    // The counted references keep the objects alive from one build to the next, at least until a
    // test clears the vector.
    std::vector<CRefPointer<CGraphObj>> m_Objekte;
    int m_nAufbauten = 0;
    int m_nFilterungen = 0;
};

class Zeichnung : public ::testing::Test
{
protected:
    // The area takes the address of the sheet, so m_Blatt has to be declared before m_Bereich: it
    // is then constructed first and destroyed last.
    Zeichnung() : m_Bereich(100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0) {}
    // Stores a logging object for the next build. The returned pointer does not own it; the
    // reference in m_Objekte does.
    CGraphObj* Neu(WORD wLayer, DWORD dwStatus = 0)
    {
        m_Zeichnung.m_Objekte.push_back(new CNotierObjekt(m_Protokoll, wLayer, dwStatus));
        return m_Zeichnung.m_Objekte.back();
    }

    CTestBlatt m_Blatt;
    CArbeitsBereich m_Bereich;
    CTestZeichnung m_Zeichnung;
    std::vector<const CGraphObj*> m_Protokoll;
    CDC m_DC;
};
} // namespace

TEST_F(Zeichnung, WithoutTheSheetsRebuildFlagPaintingReusesTheObjects)
{
    Neu(4);
    m_Zeichnung.Paint(&m_Bereich, &m_DC);
    EXPECT_EQ(m_Zeichnung.m_nAufbauten, 1);
    // The first paint ran with the flag set and built. With it cleared, the next two paint the
    // same object again, which gives one build but three log entries.
    m_Blatt.m_bNeuAufbau = FALSE;
    m_Zeichnung.Paint(&m_Bereich, &m_DC);
    m_Zeichnung.Paint(&m_Bereich, &m_DC);
    EXPECT_EQ(m_Zeichnung.m_nAufbauten, 1);
    EXPECT_EQ(m_Protokoll.size(), 3u);
}

TEST_F(Zeichnung, PaintingKeepsTheDisplayListUntilWhatItWasFilteredWithChanges)
{
    const CGraphObj* pVier = Neu(4);
    Neu(5);
    // Switching off all layers first makes the result depend on layers 4 and 5 alone, whatever the
    // area started with.
    m_Bereich.GetLayer().SetzeAlle(0);
    m_Bereich.SetLayerFlag(4, CLayer::ZEICHNEN);
    m_Bereich.SetLayerFlag(5, CLayer::ZEICHNEN);
    m_Zeichnung.Paint(&m_Bereich, &m_DC);
    m_Blatt.m_bNeuAufbau = FALSE;
    m_Zeichnung.Paint(&m_Bereich, &m_DC);
    EXPECT_EQ(m_Zeichnung.m_nFilterungen, 1);
    // Two objects painted twice; the second round came from the display list of the first, hence
    // the single filter pass.
    EXPECT_EQ(m_Protokoll.size(), 4u);

    struct SFall
    {
        const char* pName;
        std::function<void()> aendern;
        int nAngezeigt;
    };
    CObjKante* pKante = nullptr;
    // The cases run in order and build on each other. With layer 5 off one of two objects is left;
    // filter 0 drops the layer test, so both show although layer 5 is still off; the added line
    // makes three. The rebuild starts from m_Objekte, which does not hold that line, so two are
    // left again.
    const SFall faelle[] = {
        {"a layer switched off", [&] { m_Bereich.ClearLayerFlag(5, CLayer::ZEICHNEN); }, 1},
        {"the display filter", [&] { m_Bereich.SetAnzeigeFilter(0); }, 2},
        {"an object added to the build list",
         [&] { pKante = m_Zeichnung.GetGOListe().AddLinie(1, 4, CPunkt(0, 0, 0), CPunkt(1, 0, 0)); }, 3},
        {"a rebuild of the sheet", [&] { m_Blatt.m_bNeuAufbau = TRUE; }, 2},
    };
    for (const SFall& fall : faelle)
    {
        const int nVorher = m_Zeichnung.m_nFilterungen;
        fall.aendern();
        m_Zeichnung.Paint(&m_Bereich, &m_DC);
        EXPECT_EQ(m_Zeichnung.m_nFilterungen, nVorher + 1) << fall.pName;
        EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), fall.nAngezeigt) << fall.pName;
        // The last case sets the flag, and it must be down again for the second paint to show that
        // an unchanged state causes no further filtering.
        m_Blatt.m_bNeuAufbau = FALSE;
        m_Zeichnung.Paint(&m_Bereich, &m_DC);
        EXPECT_EQ(m_Zeichnung.m_nFilterungen, nVorher + 1) << fall.pName << ", painted again";
    }
    // The rebuild has dropped the line from the lists, so the pointer may no longer be valid and
    // is compared with null, not followed.
    EXPECT_NE(pKante, nullptr);
    EXPECT_NE(m_Zeichnung.GetAnzeigeListe().Find(pVier), -1);
}

TEST_F(Zeichnung, HiddenLineModeKeepsLayersFourteenToSeventeenOutAndTheSwitchesAsTheyWere)
{
    m_Bereich.SetLayerFlag(CArbeitsZeichnung::kLayerVerdeckt, CLayer::ZEICHNEN);
    std::vector<CGraphObj*> verdeckt;
    for (WORD w = 14; w <= 17; ++w)
    {
        m_Bereich.SetLayerFlag(w, CLayer::ZEICHNEN);
        verdeckt.push_back(Neu(w));
    }
    const CGraphObj* pSichtbar = Neu(4);
    // The layer words are copied before the rebuild and compared after it, because keeping layers
    // 14 to 17 out must not alter the area's own switches.
    std::vector<DWORD> vorher;
    for (int n = 0; n < CLayer::kAnzahl; ++n)
        vorher.push_back(m_Bereich.GetLayer().GetWort(n));

    m_Zeichnung.ForceGO(&m_Bereich);
    const CGraphObjArray& anzeige = m_Zeichnung.GetAnzeigeListe();
    for (const CGraphObj* p : verdeckt)
        EXPECT_EQ(anzeige.Find(p), -1) << p->GetLayer();
    EXPECT_NE(anzeige.Find(pSichtbar), -1);
    for (int n = 0; n < CLayer::kAnzahl; ++n)
        EXPECT_EQ(m_Bereich.GetLayer().GetWort(n), vorher[static_cast<std::size_t>(n)]) << n;

    // Out of hidden-line mode the same layers pass.
    m_Bereich.ClearLayerFlag(CArbeitsZeichnung::kLayerVerdeckt, CLayer::ZEICHNEN);
    m_Zeichnung.ForceGO(&m_Bereich);
    // The four objects on layers 14 to 17 and the one on layer 4.
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 5);
}

TEST_F(Zeichnung, TheLayerFilterPassesLayerOneNeverLayerZeroAndEverythingWithoutTheFilterBit)
{
    // With every switch at zero, layer 1 still passes while layers 0 and 5 fail. The fourth object
    // is on layer 1 as well, so its status bit alone keeps it out.
    m_Bereich.GetLayer().SetzeAlle(0);
    const CGraphObj* pEins = Neu(1);
    Neu(0);
    Neu(5);
    const CGraphObj* pNichtGezeigt = Neu(1, CArbeitsZeichnung::STATUS_NICHT_GEZEIGT);
    m_Zeichnung.ForceGO(&m_Bereich);
    ASSERT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 1);
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetAt(0), pEins);

    // Without the filter bit neither layer nor status counts, so all four objects pass, the one
    // marked as not shown included.
    m_Bereich.SetAnzeigeFilter(0);
    m_Zeichnung.ForceGO(&m_Bereich);
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 4);
    EXPECT_NE(m_Zeichnung.GetAnzeigeListe().Find(pNichtGezeigt), -1);
}

TEST_F(Zeichnung, AFailingRebuildReachesThePainterAndAFailingObjectIsSkipped)
{
    // An object that cannot paint itself.
    class CKaputt : public CGraphObj
    {
    public:
        int Paint(const CZeichenBereich*, CDC*, BOOL) const override { throw new CNotSupportedException; }
    };
    const CGraphObj* pVorher = Neu(4);
    m_Zeichnung.m_Objekte.push_back(new CKaputt);
    const CGraphObj* pNachher = Neu(4);
    // Painting still answers TRUE: the exception of the middle object is swallowed, and the object
    // after it gets its turn.
    EXPECT_TRUE(m_Zeichnung.Paint(&m_Bereich, &m_DC));
    EXPECT_EQ(m_Protokoll, (std::vector<const CGraphObj*>{pVorher, pNachher}));

    // A drawing whose build fails: neither the drawing nor its area answers that it painted.
    class CBauKaputt : public CArbeitsZeichnung
    {
    public:
        BOOL BuildGOArray(const CArbeitsBereich*) override { throw new CNotSupportedException; }
    };
    // Unlike a failing object, a failing build must not be swallowed: the exception has to come
    // through Paint, through UpdateExclusive and through the area's own Paint.
    CBauKaputt kaputt;
    EXPECT_TRUE(Throws<CNotSupportedException>([&] { kaputt.Paint(&m_Bereich, &m_DC); }));
    EXPECT_TRUE(Throws<CNotSupportedException>(
        [&] { kaputt.UpdateExclusive(&m_Bereich, CArbeitsZeichnung::ART_MASS); }));
    m_Bereich.SetZeichnung(&kaputt);
    EXPECT_TRUE(Throws<CNotSupportedException>([&] { m_Bereich.Paint(&m_DC); }));
    EXPECT_EQ(m_Bereich.GetGeraeteAbbildung(), nullptr) << "the device map does not outlive the failure";
    // The drawing is local to this test while the area belongs to the fixture and lives longer, so
    // the link is cut before the drawing goes.
    m_Bereich.SetZeichnung(nullptr);
}

TEST_F(Zeichnung, OnScreenTheSwitchedOffObjectsLieUnderneath)
{
    const CGraphObj* pA = Neu(4);
    const CGraphObj* pAus = Neu(4, CArbeitsZeichnung::STATUS_AUS);
    const CGraphObj* pB = Neu(4);
    EXPECT_TRUE(m_Zeichnung.Paint(&m_Bereich, &m_DC));
    // The switched-off object was added second but is painted first, so the others cover it; those
    // keep their build order.
    EXPECT_EQ(m_Protokoll, (std::vector<const CGraphObj*>{pAus, pA, pB}));
}

TEST_F(Zeichnung, AnEmptyDrawingFitsItsAreaToTheStandardRectangle)
{
    CRect2D r;
    EXPECT_TRUE(m_Zeichnung.GetRect(&m_Bereich, r));
    EXPECT_EQ(r.GetMin(), CPunkt2D(-1, -1));
    EXPECT_EQ(r.GetMax(), CPunkt2D(20, 20));

    m_Bereich.SetZeichnung(&m_Zeichnung);
    // A different window is set first, so that the values checked below can come from the update
    // alone.
    m_Bereich.SetAusschnitt(CRect2D(0, 0, 1, 1));
    m_Bereich.UpdateAusschnitt();
    // 21 high on the A4 landscape page: the width grows about the centre to the page's aspect.
    const CRect2D& a = m_Bereich.GetAusschnitt();
    EXPECT_NEAR(a.GetMin().y, -1.0, 1e-12);
    EXPECT_NEAR(a.GetMax().y, 20.0, 1e-12);
    // The standard rectangle is 21 by 21, and 21 * 0.297 / 0.21 gives a width of 29.7 at unchanged
    // height.
    EXPECT_NEAR(a.GetBreite(), 21.0 * 0.297 / 0.21, 1e-9);
}

TEST_F(Zeichnung, UpdatingOnlyDimensionsKeepsEveryOtherKind)
{
    // The class is set for all drawings, not for this one, which is why the test sets it back to
    // null at its end.
    CArbeitsZeichnung::SetMassKlasse(RUNTIME_CLASS(TMass));
    m_Zeichnung.m_Objekte.push_back(new TMass);
    const CGraphObj* pAltesMass = m_Zeichnung.m_Objekte.back();
    m_Zeichnung.m_Objekte.push_back(new CGOText(nullptr, CString("A"), CPunkt(), 0.0, 0, 0));
    const CGraphObj* pText = m_Zeichnung.m_Objekte.back();
    m_Zeichnung.m_Objekte.push_back(new CGOCadLine);
    const CGraphObj* pCad = m_Zeichnung.m_Objekte.back();
    const CGraphObj* pLinie = Neu(4);
    m_Zeichnung.ForceGO(&m_Bereich);
    // The dimension went to the dimension list, and shows there only.
    EXPECT_EQ(m_Zeichnung.GetMassListe().Find(pAltesMass), 0);
    EXPECT_EQ(m_Zeichnung.GetGOListe().Find(pAltesMass), -1);
    // Remembered because one dimension is about to replace one other, which must leave the number
    // of displayed objects as it is.
    const int nAnzeige = m_Zeichnung.GetAnzeigeListe().GetSize();

    // The model now builds a new dimension and a new line; only the dimension is taken.
    m_Zeichnung.m_Objekte.clear();
    m_Zeichnung.m_Objekte.push_back(new TMass);
    const CGraphObj* pNeuesMass = m_Zeichnung.m_Objekte.back();
    const CGraphObj* pNeueLinie = Neu(4);
    // The build delivers the new line along with the new dimension. The update takes the dimension
    // alone and leaves text, CAD line and old line in the build list.
    m_Zeichnung.UpdateExclusive(&m_Bereich, CArbeitsZeichnung::ART_MASS);
    const CGraphObjArray& go = m_Zeichnung.GetGOListe();
    EXPECT_NE(go.Find(pText), -1);
    EXPECT_NE(go.Find(pCad), -1);
    EXPECT_NE(go.Find(pLinie), -1);
    EXPECT_EQ(go.Find(pNeueLinie), -1);
    ASSERT_EQ(m_Zeichnung.GetMassListe().GetSize(), 1);
    EXPECT_EQ(m_Zeichnung.GetMassListe().GetAt(0), pNeuesMass);
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), nAnzeige);
    CArbeitsZeichnung::SetMassKlasse(nullptr);
}

TEST_F(Zeichnung, AModelObjectThatBuildsGraphicObjectsAddsThoseInstead)
{
    // A model object whose own build gives two pieces.
    class CModell : public CGraphObj
    {
    public:
        BOOL BuildGOArray(const CZeichenBereich*, CGraphObjArray* pZiel) const override
        {
            pZiel->Add(new CGraphObj);
            pZiel->Add(new CGraphObj);
            return TRUE;
        }
    };
    CRefPointer<CGraphObj> pModell(new CModell);
    CGraphObjArray ziel;
    // An explicit target receives the two pieces in place of the model object. The null object in
    // the next call adds nothing, and the drawing's own list stays empty.
    m_Zeichnung.AddGO(&m_Bereich, pModell, &ziel);
    m_Zeichnung.AddGO(&m_Bereich, nullptr, &ziel);
    EXPECT_EQ(ziel.GetSize(), 2);
    EXPECT_EQ(ziel.Find(pModell), -1);
    EXPECT_EQ(m_Zeichnung.GetGOListe().GetSize(), 0);
}

TEST_F(Zeichnung, SwitchedOffMembersLeaveTheDisplayUnlessTheSheetShowsThem)
{
    CRefPointer<CHolz> pHolz(new CHolz);
    pHolz->SetStatusBit(CArbeitsZeichnung::STATUS_AUS);
    CGraphObj* pKante = Neu(4);
    // The edge itself is not switched off; it drops out because the member that owns it is.
    pKante->SetOwner(pHolz);
    const CGraphObj* pAndere = Neu(4);
    m_Zeichnung.ForceGO(&m_Bereich);
    ASSERT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 1);
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetAt(0), pAndere);

    // Now the sheet shows switched-off members, so the edge returns beside the other object.
    m_Blatt.m_nAusgeschalteteHoelzer = 1;
    m_Zeichnung.ForceGO(&m_Bereich);
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 2);
    // The member is local to the test, while the edge lives on in the fixture's drawing, so the
    // owner is taken off first.
    pKante->SetOwner(nullptr);
}

namespace
{
// A face that offers itself to hidden-line removal.
class CTestFlaeche : public CGraphObj
{
public:
    WORD SammleFlaechen(const CZeichenBereich*, CGraphObjArray* pArray) override
    {
        pArray->Add(this);
        return 1;
    }
};

// A solver that notes what it was given and answers one visible edge per face.
class CTestVerdeckt : public CVerdecktRechner
{
public:
    // Installs itself as the solver in use and keeps the one before, which the destructor puts
    // back, so the replacement lasts as long as the object.
    CTestVerdeckt() : m_pVorher(Install(this)) {}
    ~CTestVerdeckt() override { Install(m_pVorher); }
    void Berechne(const CArbeitsBereich&, const CGraphObjArray& flaechen, const Parameter& parameter,
                  CGraphObjArray& sichtbar) override
    {
        ++m_nAufrufe;
        m_nFlaechen = flaechen.GetSize();
        m_Parameter = parameter;
        // One edge per face lets the size of the display list tell how many faces arrived.
        for (int i = 0; i < flaechen.GetSize(); ++i)
            sichtbar.Add(new CGraphObj);
    }
    CVerdecktRechner* m_pVorher;
    int m_nAufrufe = 0;
    int m_nFlaechen = 0;
    Parameter m_Parameter;
};
} // namespace

TEST_F(Zeichnung, InHiddenLineModeTheVisibleEdgesReplaceAllButAnnotationsAndKeptObjects)
{
    CTestVerdeckt rechner;
    m_Bereich.SetLayerFlag(CArbeitsZeichnung::kLayerVerdeckt, CLayer::ZEICHNEN);
    m_Bereich.SetFlags(0x10000);
    // The two numbers of the entry reach the solver as nErste = 3 and nZweite = 1.
    m_Blatt.GetProfil()->WriteProfileString("Settings", "HiddenLine", "3,1");
    m_Zeichnung.m_Objekte.push_back(new CTestFlaeche);
    m_Zeichnung.m_Objekte.push_back(new CTestFlaeche);
    m_Zeichnung.m_Objekte.push_back(new CGOText(nullptr, CString("A"), CPunkt(), 0.0, 0, 0));
    const CGraphObj* pText = m_Zeichnung.m_Objekte.back();
    const CGraphObj* pBleibt = Neu(4, CArbeitsZeichnung::STATUS_BLEIBT_VERDECKT);
    Neu(4);

    m_Zeichnung.ForceGO(&m_Bereich);
    EXPECT_EQ(rechner.m_nAufrufe, 1);
    EXPECT_EQ(rechner.m_nFlaechen, 2);
    EXPECT_EQ(rechner.m_Parameter.nErste, 3);
    EXPECT_EQ(rechner.m_Parameter.nZweite, 1);
    EXPECT_TRUE(rechner.m_Parameter.bFlag10000);
    EXPECT_FALSE(rechner.m_Parameter.bFlag800);
    const CGraphObjArray& anzeige = m_Zeichnung.GetAnzeigeListe();
    // Text, kept object and two edges for two faces make four. The faces themselves and the plain
    // object on layer 4 are gone, and the edges follow the objects that stayed.
    ASSERT_EQ(anzeige.GetSize(), 4);
    EXPECT_EQ(anzeige.GetAt(0), pText);
    EXPECT_EQ(anzeige.GetAt(1), pBleibt);
    EXPECT_EQ(anzeige.GetAt(2), m_Zeichnung.GetVerdecktListe().GetAt(0));

    // Without the rebuild flag the edges of before are shown again, not computed anew.
    m_Blatt.m_bNeuAufbau = FALSE;
    m_Zeichnung.ForceGO(&m_Bereich);
    EXPECT_EQ(rechner.m_nAufrufe, 1);
    EXPECT_EQ(m_Zeichnung.GetAnzeigeListe().GetSize(), 4);
}

TEST_F(Zeichnung, TheAreasOwnObjectsFollowTheBuiltOnesForToolsToCatch)
{
    m_Bereich.AddPunktObjekt(3, 5, CPunkt(1, 2, 0), 7);
    m_Bereich.AddKantenObjekt(4, 6, CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    const CGraphObj* pModell = Neu(4);
    CGraphObjArray gesammelt;
    // The point and the edge; the reference point is not among them, as its flag is set further
    // down.
    EXPECT_EQ(m_Bereich.AddBereichsObjekte(gesammelt), 2);

    m_Bereich.SetFlags(CArbeitsBereich::BEREICH_BEZUGSPUNKT);
    m_Zeichnung.ForceGO(&m_Bereich);
    const CGraphObjArray& go = m_Zeichnung.GetGOListe();
    // The built object, the reference point, the copied point and the edge, in this order.
    ASSERT_EQ(go.GetSize(), 4);
    EXPECT_EQ(go.GetAt(0), pModell);
    // The reference point, at the origin.
    const auto* pBezug = dynamic_cast<const CGOPunkt*>(go.GetAt(1));
    ASSERT_NE(pBezug, nullptr);
    EXPECT_EQ(pBezug->GetArt(), 15);
    EXPECT_EQ(pBezug->GetStift(), 0);
    EXPECT_EQ(pBezug->GetLayer(), 71);
    EXPECT_EQ(static_cast<const CPunkt&>(*pBezug->GetPunkt()), CPunkt(0, 0, 0));
    // The own point as a copy of kind 2 on a point of its own; the edge itself.
    const auto* pKopie = dynamic_cast<const CGOPunkt*>(go.GetAt(2));
    const auto* pEigener = dynamic_cast<const CGOPunkt*>(m_Bereich.GetObjekte().GetAt(0));
    ASSERT_NE(pKopie, nullptr);
    EXPECT_EQ(pKopie->GetArt(), 2);
    EXPECT_EQ(pKopie->GetStift(), 3);
    EXPECT_EQ(pKopie->GetLayer(), 5);
    // The copy has a point of its own with equal coordinates, whereas the edge below is entered as
    // the very object the area holds.
    EXPECT_NE(pKopie->GetPunkt(), pEigener->GetPunkt());
    EXPECT_EQ(static_cast<const CPunkt&>(*pKopie->GetPunkt()), CPunkt(1, 2, 0));
    EXPECT_EQ(go.GetAt(3), m_Bereich.GetObjekte().GetAt(1));
    EXPECT_NE(dynamic_cast<const CObjKante*>(go.GetAt(3)), nullptr);

    m_Bereich.LoescheObjekte();
    m_Zeichnung.ForceGO(&m_Bereich);
    // The built object and the reference point are left, since the latter hangs on the area's flag
    // and not on its stored objects.
    EXPECT_EQ(m_Zeichnung.GetGOListe().GetSize(), 2);
}
