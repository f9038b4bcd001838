/*
 * Checks how CGraphObjArray makes elements and collects snap geometry. The Add methods refuse
 * shapes whose points coincide and otherwise append a new element whose pen, layer and status come
 * from the arguments or from a source object. SammlePunkte and SammleKanten gather markers and
 * edges from the elements and, for an area other than the sheet's active one, carry them over the
 * sheet into the active area. CZweiBereicheBlatt supplies two such areas whose drawings are
 * shifted by 10 units, so a carried point is recognised by its x.
 */
#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "graphics/tests/TestArbeitsBereich.h"

#include <gtest/gtest.h>

namespace
{
// A work area on a sheet, its drawing shifted against the sheet, so that carrying a point from one
// area into another moves it.
class CBereichAufBlatt : public CTestArbeitsBereich
{
public:
    CBereichAufBlatt(CZeichenBlatt* pBlatt, double dVerschiebung) : m_pBlatt(pBlatt), m_dVerschiebung(dVerschiebung) {}
    CZeichenBlatt* GetBlatt() const override { return m_pBlatt; }
    // The shift is taken off before scaling and BlattZuWelt adds it after scaling, so the two undo
    // each other. A point at x = 1 in an area without shift lands at x = 11 in one shifted by 10.
    CPunkt2D WeltZuBlatt(const CPunkt2D& p) const override
    {
        return {(p.x - m_dVerschiebung) / kMassstab, p.y / kMassstab};
    }
    CPunkt2D BlattZuWelt(const CPunkt2D& p) const override { return {p.x * kMassstab + m_dVerschiebung, p.y * kMassstab}; }

private:
    CZeichenBlatt* m_pBlatt;
    double m_dVerschiebung;
};

// A sheet with a main and an active area. The getters are const but hand out changeable areas,
// hence the casts; the areas live as members and go with the sheet.
class CZweiBereicheBlatt : public CZeichenBlatt
{
public:
    CZeichenBereich* GetHauptBereich() const override { return const_cast<CBereichAufBlatt*>(&m_Haupt); }
    CZeichenBereich* GetAktiverBereich() const override { return const_cast<CBereichAufBlatt*>(&m_Aktiv); }
    double GetBlattBreite() const override { return 0.42; }
    double GetBlattHoehe() const override { return 0.297; }
    void GetSichtbarerBereich(CPunkt2D& linksUnten, CPunkt2D& rechtsOben) const override
    {
        linksUnten.Set(0, 0);
        rechtsOben.Set(0.42, 0.297);
    }
    double GetBeschriftungsBreite() const override { return 0; }
    int GetPixelLaenge(double dLaenge) const override { return static_cast<int>(dLaenge * 4000); }

    // Each area keeps only the pointer to the sheet, which is still being built here.
    CBereichAufBlatt m_Haupt{this, 0.0};
    CBereichAufBlatt m_Aktiv{this, 10.0};
};

// A model object that offers the given lines as its snap edges.
class CLinienQuelle : public CGraphObj
{
public:
    // Counts the lines AddLinie really made, as it returns null for coinciding ends. Pen 7 and
    // layer 9 are marks by which the carried edge is recognised later.
    WORD SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray) override
    {
        WORD wAnzahl = 0;
        for (const auto& [a, b] : m_Linien)
            wAnzahl = static_cast<WORD>(wAnzahl + (pArray->AddLinie(7, 9, a, b) != nullptr));
        return wAnzahl;
    }
    std::vector<std::pair<CPunkt, CPunkt>> m_Linien;
};

// Reads the place of a marker. The object must be one that answers GetGOPunkt with a CGOPunkt,
// because the cast does not check it.
CPunkt Punkt(const CGraphObj* pObjekt)
{
    return *static_cast<const CGOPunkt*>(const_cast<CGraphObj*>(pObjekt)->GetGOPunkt())->GetPunkt();
}
} // namespace

TEST(GraphObjArrayTest, CreationMakesNothingForCoincidingPoints)
{
    // fastA is 1e-7 away from a and counts as the same point, so the comparison has a tolerance.
    const CPunkt a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0), fastA(1e-7, 0, 0);
    CRefPointer<CGraphObj> pQuelle = new CGraphObj;
    CGraphObjArray array;
    EXPECT_EQ(array.AddViereck(3, 4, a, fastA, c, d), nullptr) << "p1 = p2";
    EXPECT_EQ(array.AddViereck(3, 4, a, b, c, c), nullptr) << "p4 = p3";
    EXPECT_EQ(array.AddKante(pQuelle, a, fastA), nullptr);
    EXPECT_EQ(array.AddLinie(3, 4, b, b), nullptr);
    // A refused shape leaves nothing behind in the array.
    EXPECT_EQ(array.GetSize(), 0);

    // The fourth corner repeats the first, so the side between them has no length. That is
    // allowed, unlike p1 = p2 or p3 = p4 above, and leaves the three edges ab, bc and ca.
    CGOFlaeche* pFlaeche = array.AddViereck(3, 4, a, b, c, a);
    ASSERT_NE(pFlaeche, nullptr) << "only the first and the last side must have a length";
    EXPECT_EQ(pFlaeche->GetFlaeche()->GetAnzahlKanten(), 3) << "the repeated corner closes a triangle";
    EXPECT_EQ(pFlaeche->GetStift(), 3);
    EXPECT_EQ(pFlaeche->GetLayer(), 4);
    EXPECT_EQ(array.Find(pFlaeche), 0);
}

TEST(GraphObjArrayTest, EdgesTakeTheirLookFromTheSourceOrTheirOwnPen)
{
    // The source is selected, so the edge made from it must show as selected through
    // GetGesamtStatus.
    CRefPointer<CGraphObj> pQuelle = new CGraphObj(nullptr, 0x80 | CGraphObjDaten::GO_AUSGEWAEHLT, 0);
    pQuelle->SetStift(12);
    pQuelle->SetLayer(30);
    CGraphObjArray array;
    CObjKante* pKante = array.AddKante(pQuelle, CPunkt(0, 0, 0), CPunkt(2, 0, 0));
    ASSERT_NE(pKante, nullptr);
    EXPECT_EQ(pKante->GetStift(), 12);
    EXPECT_EQ(pKante->GetLayer(), 30);
    EXPECT_TRUE(pKante->GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT)) << "highlighted with its source";
    EXPECT_EQ(pKante->GetRootObjekt(), pQuelle);

    // A line has no source object: pen and layer are passed in directly.
    CObjKante* pLinie = array.AddLinie(6, 9, CPunkt(0, 0, 0), CPunkt(0, 3, 0));
    ASSERT_NE(pLinie, nullptr);
    EXPECT_EQ(pLinie->GetStift(), 6);
    EXPECT_EQ(pLinie->GetLayer(), 9) << "the line kind is the layer it is drawn on";
    EXPECT_DOUBLE_EQ(pLinie->GetLaenge(), 3.0);
    EXPECT_EQ(array.GetSize(), 2);
}

TEST(GraphObjArrayTest, PointsAndTextsAreMadeAtCopiesOfTheirPlaces)
{
    // Only the root is locked, the owner between is not. The marker's status shows which of the
    // two it was taken from.
    CRefPointer<CGraphObj> pWurzel = new CGraphObj(nullptr, 0x80 | CGraphObjDaten::GO_GESPERRT, 0);
    CRefPointer<CGraphObj> pOwner = new CGraphObj(pWurzel, 0x80, 0);
    CGraphObjArray array;
    const CPunkt ort(1, 2, 3);
    CGOPunkt* pPunkt = array.AddPunkt(pOwner, ort, 15);
    ASSERT_NE(pPunkt, nullptr);
    // The marker holds its own point, so a later change of the local point cannot move it.
    EXPECT_NE(static_cast<CPunkt*>(pPunkt->GetPunkt()), &ort);
    EXPECT_EQ(*pPunkt->GetPunkt(), ort);
    EXPECT_EQ(pPunkt->GetArt(), 15);
    EXPECT_EQ(pPunkt->GetOwner(), pOwner);
    EXPECT_EQ(pPunkt->GetStatus(), 0x80u | CGraphObjDaten::GO_GESPERRT) << "the status of the owner's root";

    // The text stands at the first point and the second one gives only the direction: from (1, 1)
    // to (1, 5) is straight up, a quarter turn.
    CGOText* pText = array.AddText(pOwner, "4,20 m", CPunkt(1, 1, 0), CPunkt(1, 5, 0), 2, 0x08);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->GetText(), "4,20 m");
    EXPECT_EQ(pText->GetPosition(), CPunkt(1, 1, 0));
    EXPECT_NEAR(pText->GetWinkel(), kPi / 2, 1e-12) << "turned along the line";
    EXPECT_EQ(array.GetSize(), 2);
}

TEST(GraphObjArrayTest, SnapPointsAreCarriedIntoTheActiveArea)
{
    CZweiBereicheBlatt blatt;
    CRefPointer<CGraphObj> pOwner = new CGraphObj;
    CGraphObjArray elemente;
    // The depths differ from 0 on purpose, to show where they are kept and where they are dropped.
    const CPunkt orte[] = {{1, 2, 5}, {3, 4, -2}, {0, 0, 7}};
    for (const CPunkt& p : orte)
        elemente.AddPunkt(pOwner, p, 4)->SetStift(21);

    CGraphObjArray imAktiven;
    // The area asked for is already the active one, so nothing is converted and the first marker
    // keeps its depth of 5.
    EXPECT_EQ(elemente.SammlePunkte(&blatt.m_Aktiv, &imAktiven), 3);
    ASSERT_EQ(imAktiven.GetSize(), 3);
    EXPECT_EQ(Punkt(imAktiven.GetAt(0)), orte[0]) << "in the active area the markers stay where they are";

    // From the main area the way goes over the sheet: x = 1 becomes 1 / kMassstab there and 11 in
    // the active area. The sheet is flat, so the depth is lost.
    CGraphObjArray uebertragen;
    EXPECT_EQ(elemente.SammlePunkte(&blatt.m_Haupt, &uebertragen), 3);
    ASSERT_EQ(uebertragen.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const CGraphObj* pNeu = uebertragen.GetAt(i);
        // The results are new markers. Those of the source array are not among them and keep their
        // places.
        EXPECT_EQ(elemente.Find(pNeu), -1);
        EXPECT_EQ(Punkt(pNeu), CPunkt(orte[i].x + 10, orte[i].y, 0)) << "the same sheet place at depth 0";
        EXPECT_EQ(pNeu->GetStatus(), 0x80u);
        EXPECT_EQ(static_cast<const CGOPunkt*>(const_cast<CGraphObj*>(pNeu)->GetGOPunkt())->GetArt(),
                  CGOPunkt::kArtGesammelt)
            << "the kind of the collected marker";
    }
}

TEST(GraphObjArrayTest, SnapEdgesShrinkingToAPointInTheActiveAreaAreDropped)
{
    CZweiBereicheBlatt blatt;
    CRefPointer<CLinienQuelle> pQuelle = new CLinienQuelle;
    // The second line is 3 units long in space, so it is made at first. Both its ends lie at (5,
    // 5) in plan and fall together once the depth is dropped.
    pQuelle->m_Linien = {{CPunkt(0, 0, 0), CPunkt(2, 1, 4)}, {CPunkt(5, 5, 0), CPunkt(5, 5, 3)}};
    CGraphObjArray elemente;
    elemente.Add(pQuelle);

    CGraphObjArray uebertragen;
    // The return value tells how many edges were found, not how many were kept. Here it is 2 with
    // one element in the array, so a caller walks the array by GetSize.
    EXPECT_EQ(elemente.SammleKanten(&blatt.m_Haupt, &uebertragen), 2) << "counted before carrying over";
    ASSERT_EQ(uebertragen.GetSize(), 1) << "the upright line is a point in the plan";
    const auto* pKante = dynamic_cast<const CObjKante*>(uebertragen.GetAt(0));
    ASSERT_NE(pKante, nullptr);
    // The ends (0, 0, 0) and (2, 1, 4) move by 10 in x and lose their depth.
    EXPECT_EQ(*pKante->GetAnfangsPunkt(), CPunkt(10, 0, 0));
    EXPECT_EQ(*pKante->GetEndPunkt(), CPunkt(12, 1, 0));
    // Pen and layer survive the carrying over.
    EXPECT_EQ(pKante->GetStift(), 7);
    EXPECT_EQ(pKante->GetLayer(), 9);

    // Without conversion the upright line keeps its depth and therefore its length.
    CGraphObjArray imAktiven;
    EXPECT_EQ(elemente.SammleKanten(&blatt.m_Aktiv, &imAktiven), 2);
    EXPECT_EQ(imAktiven.GetSize(), 2) << "in the active area every edge stays";
}
