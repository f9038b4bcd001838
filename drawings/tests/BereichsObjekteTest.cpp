// What an area offers tools to catch from the project store: its own texts, dimensions, angle
// dimensions and CAD elements, made for its view.
#include "drawings/area/ArbeitsBereich.h"

#include "core/tests/StoreFixture.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/tests/TestBlatt.h"
#include "graphics/objects/GORegion.h"
#include "graphics/objects/GOWinkel.h"
#include "model/cad/CadObjekte.h"

#include <gtest/gtest.h>

#include <vector>

// The stored text and dimension classes, which the graphic objects bring.
class TDBText : public CDataBaseObject
{
    DECLARE_DYNAMIC(TDBText)
};
IMPLEMENT_DYNAMIC(TDBText, CDataBaseObject)
DECLARE_RUNTIME_CLASS_OF(TDBText)

class TDBMass : public CDataBaseObject
{
    DECLARE_DYNAMIC(TDBMass)
};
IMPLEMENT_DYNAMIC(TDBMass, CDataBaseObject)
DECLARE_RUNTIME_CLASS_OF(TDBMass)

// A CAD plane that shows a region, as a kind of another subsystem fills the slot.
class TCadPlaneMitRegion : public CGOCadPlane
{
    DECLARE_DYNAMIC(TCadPlaneMitRegion)
public:
    TCadPlaneMitRegion() { SetRegion(new CGORegion(0)); }
};
IMPLEMENT_DYNAMIC(TCadPlaneMitRegion, CGOCadPlane)
DECLARE_RUNTIME_CLASS_OF(TCadPlaneMitRegion)

namespace
{
class BereichsObjekte : public StoreTest
{
protected:
    BereichsObjekte()
    {
        CArbeitsZeichnung::SetMassKlasse(RUNTIME_CLASS(TDBMass));
        CArbeitsZeichnung::SetDBTextKlasse(RUNTIME_CLASS(TDBText));
    }
    ~BereichsObjekte() override
    {
        CArbeitsZeichnung::SetMassKlasse(nullptr);
        CArbeitsZeichnung::SetDBTextKlasse(nullptr);
    }
    // A stored object made for the area, or for another view kind.
    template <class T> T* Gespeichert(bool bFuerBereich = true)
    {
        T* pObjekt = Stored(new T);
        pObjekt->SetBereichsID(bFuerBereich ? m_Bereich.GetBereichsID() : m_Fremd.GetBereichsID());
        return pObjekt;
    }
    // What the area offers, appended behind an object already there; the array keeps them.
    std::vector<CGraphObj*> Angeboten()
    {
        m_Angeboten.RemoveAll();
        m_Angeboten.Add(new CGraphObj);
        const int nAnzahl = m_Bereich.AddBereichsObjekte(m_Angeboten);
        EXPECT_EQ(nAnzahl, m_Angeboten.GetSize() - 1);
        std::vector<CGraphObj*> angeboten;
        for (int i = 1; i < m_Angeboten.GetSize(); ++i)
            angeboten.push_back(m_Angeboten.GetAt(i));
        return angeboten;
    }

    CTestBlatt m_Blatt;
    CArbeitsBereich m_Bereich{501, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CArbeitsBereich m_Fremd{502, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CGraphObjArray m_Angeboten;
};

bool Enthaelt(const std::vector<CGraphObj*>& objekte, const CGraphObj* p)
{
    return std::find(objekte.begin(), objekte.end(), p) != objekte.end();
}
} // namespace

TEST_F(BereichsObjekte, TheStoreOffersWhatWasMadeForTheAreasView)
{
    CGraphObj* pText = Gespeichert<TDBText>();
    CGraphObj* pFremderText = Gespeichert<TDBText>(false);
    // A text that belongs to a model object comes with that object's build.
    CGraphObj* pModellText = Gespeichert<TDBText>();
    CRefPointer<CDataBaseObject> pModell(new CDataBaseObject);
    pModellText->GetBezugsObjekte().Add(pModell);
    CGraphObj* pMass = Gespeichert<TDBMass>();
    CGraphObj* pFremdesMass = Gespeichert<TDBMass>(false);
    CGraphObj* pWinkel = Gespeichert<CGOWinkel>();
    CGraphObj* pLinie = Gespeichert<CGOCadLine>();
    CGraphObj* pKreis = Gespeichert<CGOCadCircle>();
    CGraphObj* pFremdeLinie = Gespeichert<CGOCadLine>(false);
    // A CAD object of none of the six element kinds.
    CGraphObj* pCadBasis = Gespeichert<CGOCadObj>();

    const std::vector<CGraphObj*> angeboten = Angeboten();
    EXPECT_EQ(angeboten.size(), 5u);
    for (const CGraphObj* p : {pText, pMass, pWinkel, pLinie, pKreis})
        EXPECT_TRUE(Enthaelt(angeboten, p)) << p->GetRuntimeClass()->m_lpszClassName;
    for (const CGraphObj* p : {pFremderText, pModellText, pFremdesMass, pFremdeLinie, pCadBasis})
        EXPECT_FALSE(Enthaelt(angeboten, p)) << p->GetRuntimeClass()->m_lpszClassName;

    // The area's own objects come first.
    m_Bereich.SetFlags(CArbeitsBereich::BEREICH_BEZUGSPUNKT);
    const std::vector<CGraphObj*> mitBezugspunkt = Angeboten();
    ASSERT_EQ(mitBezugspunkt.size(), 6u);
    EXPECT_EQ(mitBezugspunkt[0]->GetLayer(), 71);
}

TEST_F(BereichsObjekte, ACadElementComesAfterItsRegionAndAnotherAreasRegionStaysOut)
{
    TCadPlaneMitRegion* pPlane = Gespeichert<TCadPlaneMitRegion>();
    Gespeichert<TCadPlaneMitRegion>(false);
    CGraphObj* pLinie = Gespeichert<CGOCadLine>();

    EXPECT_EQ(Angeboten(), (std::vector<CGraphObj*>{pPlane->GetRegion(), pPlane, pLinie}));
}

TEST_F(BereichsObjekte, AnAngleThatLostAPartnerIsLeftOutOnceAndTheEmptyEntryGoes)
{
    CGraphObj* pWinkel = Gespeichert<CGOWinkel>();
    CRefPointer<CDataBaseObject> pErster(new CDataBaseObject);
    CRefPointer<CDataBaseObject> pZweiter(new CDataBaseObject);
    pWinkel->GetBezugsObjekte().Add(pErster);
    pWinkel->GetBezugsObjekte().Add(pZweiter);
    EXPECT_EQ(Angeboten(), std::vector<CGraphObj*>{pWinkel});

    pErster = nullptr;
    EXPECT_TRUE(Angeboten().empty());
    ASSERT_EQ(pWinkel->GetBezugsObjekte().GetSize(), 1);
    EXPECT_EQ(pWinkel->GetBezugsObjekte().GetAt(pWinkel->GetBezugsObjekte().m_nBase), pZweiter);
    EXPECT_EQ(Angeboten(), std::vector<CGraphObj*>{pWinkel});
}

TEST_F(BereichsObjekte, ACollectionInsideACollectionAddsNothing)
{
    // An area whose view test asks for the area's objects again while it collects them.
    class CNeugierigerBereich : public CArbeitsBereich
    {
    public:
        using CArbeitsBereich::CArbeitsBereich;
        BOOL IstFuer(const CGraphObj& objekt) const override
        {
            CGraphObjArray innen;
            m_Innen.push_back(AddBereichsObjekte(innen));
            return CArbeitsBereich::IstFuer(objekt);
        }
        mutable std::vector<int> m_Innen;
    };
    CNeugierigerBereich bereich(501, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    Gespeichert<TDBMass>();
    bereich.SetFlags(CArbeitsBereich::BEREICH_BEZUGSPUNKT);
    CGraphObjArray a;
    EXPECT_EQ(bereich.AddBereichsObjekte(a), 2);
    EXPECT_EQ(bereich.m_Innen, std::vector<int>{0});
    CGraphObjArray danach;
    EXPECT_EQ(bereich.AddBereichsObjekte(danach), 2) << "the guard is lifted after the collection";
}
