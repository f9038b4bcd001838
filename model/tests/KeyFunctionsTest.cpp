#include "model/keys/KeyFunctions.h"

#include "core/iter/SortIter.h"
#include "geometry/AffineAbbildung.h"
#include "model/cad/CadObjekte.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A small roof: a roof plane of kind 1 (number 4), a following plane of kind 2 whose definition
// stands third in its chain (number 2), a sprocket plane (number 6), a wall (number 3) and a
// joist layer (number 5) on one storey.
struct KeyFunctionsTest : ProjektSpeicherTest
{
    // None of the planes below is given this storey when it is built. The test that reads the
    // storey through dach assigns m_pGeschoss first.
    CRefPointer<FGeschoss> geschoss{new FGeschoss};
    // The second argument is the plane number that KeyTraegerNummer reports for a member on the
    // plane. The five numbers differ, so an answer taken from the wrong plane shows up.
    CRefPointer<FTraegerFlaeche> dach{new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 4)};
    // A rafter on this plane is expected at roof stage 4, one more than the 3 passed to the
    // definition, while one on dach is at stage 0 and one on aufschiebling at stage 1.
    CRefPointer<FTraegerFlaeche> folge{new FTraegerFlaeche(CTraegerFlaeche::kArtFolgeflaeche, 2, new FDefinition(3))};
    CRefPointer<FTraegerFlaeche> aufschiebling{new FTraegerFlaeche(CTraegerFlaeche::kArtAufschiebling, 6)};
    CRefPointer<FTraegerFlaeche> wand{new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 3)};
    CRefPointer<FTraegerFlaeche> balkenlage{new FTraegerFlaeche(CTraegerFlaeche::kArtBalkenlage, 5)};

    // A member on a surface position on the planes; the fixture keeps the position.
    CRefPointer<FHolz> Holz(UINT nName, CTraegerFlaeche* pErste, CTraegerFlaeche* pZweite = nullptr)
    {
        // emplace_back returns a reference to the new element, so the vector already holds the
        // position when the member receives it. The reference is used only within this expression,
        // because a later emplace_back may move the elements.
        return new FHolz(m_Positionen.emplace_back(new FPosition<CFlaechenPosition>(nName, pErste, pZweite)));
    }
    // Declared after the planes and therefore destroyed before them: the positions go first, then
    // the planes they were built on.
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    // Any held object as a plain shared object.
    template <class T> static CRefPointer<CRefObject> R(const CRefPointer<T>& p)
    {
        // Converts to the raw pointer and from there to the base class, so T must be a complete
        // type derived from CRefObject. This lets one table column hold members, positions,
        // divisions and planes alike.
        return CRefPointer<CRefObject>(static_cast<T*>(p));
    }
    // K is deduced from the key function and from the variable, and both must agree exactly: a key
    // that writes an unsigned long can't be called with an int variable. Turning BOOL into bool
    // lets the result be compared with the bool columns of the tables.
    template <class K> static bool Has(BOOL (*pfnKey)(CRefObject*, K*), CRefObject* pObject, K& key)
    {
        return pfnKey(pObject, &key) != FALSE;
    }
};
} // namespace

TEST_F(KeyFunctionsTest, KindNamesAreAlwaysAnswered)
{
    // An object whose class names no kind answers 0, so QueryGleich(KeyNameID, 0) selects it.
    const CRefPointer<FHolz> benannt(new FHolz);
    benannt->m_nNameID = IDS_KIND_RAFTER;
    const CRefPointer<CGOCadLine> unbenannt(new CGOCadLine);
    CQueryExpressionPTR ohneNamen = QueryGleich(KeyNameID, 0);
    EXPECT_TRUE(ohneNamen.Get()->Evaluate(unbenannt));
    EXPECT_FALSE(ohneNamen.Get()->Evaluate(benannt));
    EXPECT_TRUE(QueryGleich(KeyNameID, IDS_KIND_RAFTER).Get()->Evaluate(benannt));

    unsigned long nKey = 0;
    EXPECT_FALSE(Has(KeyBenutzerBezeichnung, unbenannt, nKey));
    ASSERT_TRUE(Has(KeyBenutzerBezeichnung, benannt, nKey));
    EXPECT_EQ(nKey, 1209u) << "a member without a position is unknown timber";
    // benannt has m_nNameID set and still came out as 1209, whereas this member leaves m_nNameID
    // alone and is expected to report the kind given to its position. For this key the position
    // counts, not the member's own field.
    const CRefPointer<FHolz> sparren = Holz(IDS_KIND_RAFTER, dach);
    ASSERT_TRUE(Has(KeyBenutzerBezeichnung, sparren, nKey));
    EXPECT_EQ(nKey, IDS_KIND_RAFTER);

    // The sill plan's selection.
    EXPECT_FALSE(Has(KeySchwellenNameID, sparren, nKey));
    // The unchecked cast holds because Holz() builds its position as exactly this type; it would
    // be wrong for a member on a division position. Until the pattern is set, KeySchwellenNameID
    // refuses the member, as the line before shows.
    static_cast<FPosition<CFlaechenPosition>*>(sparren->GetPosition())->m_pMuster = new FSchwelle;
    // The || joins two query expressions into one and doesn't evaluate them here. sparren passes
    // through the sill pattern it has just been given; benannt has no position, so no sill, and
    // its name is the rafter kind, so neither half selects it.
    CQueryExpressionPTR schwellen = QueryGleich(KeySchwellenNameID, 2070) || QueryGleich(KeyNameID, 7133);
    EXPECT_TRUE(schwellen.Get()->Evaluate(sparren));
    EXPECT_FALSE(schwellen.Get()->Evaluate(benannt));
}

// Each row gives, for two keys, whether the object answers and with what value. Where the flag is
// false the number beside it is a filler that is never compared.
TEST_F(KeyFunctionsTest, CarrierNumbersAndRoofStages)
{
    const CRefPointer<FZangenTeilung> zangen(new FZangenTeilung);
    const CRefPointer<FTraegerFlaeche> zangenFlaeche(new FTraegerFlaeche(CTraegerFlaeche::kArtZangen, 8));
    zangenFlaeche->m_pZangenTeilung = zangen;
    // The tie-beam plane has number 8 but its division refers to the wall with number 3. The row
    // "tie beam" expects 3, so the number has to come from the reference and not from the plane
    // the member lies on.
    zangen->m_pBezug = wand;
    const CRefPointer<FTeilung> teilung(new FTeilung);
    const CRefPointer<FTeilung> teilungOhneFlaeche(new FTeilung);
    teilung->m_pFlaeche = balkenlage;
    const CRefPointer<FRispenband> band(new FRispenband(dach));
    const CRefPointer<FRispenband> bandOhneFlaeche(new FRispenband);
    struct Fall
    {
        const char* name;
        CRefPointer<CRefObject> pObjekt;
        bool bNummer;
        int nNummer;
        bool bStufe;
        int nStufe;
    };
    // Having no plane isn't handled alike: a member without a position answers number 0, but a
    // division or bracing band without a plane gives no key. The member between dach (4) and wand
    // (3) reports the wall's number 3 and still has a roof stage. A carrier plane that belongs to
    // no body gives neither key, in contrast to the face tested after the loop.
    const Fall faelle[] = {
        {"member without position", new FHolz, true, 0, false, 0},
        {"rafter", R(Holz(IDS_KIND_RAFTER, dach)), true, 4, true, 0},
        {"rafter on a following plane", R(Holz(IDS_KIND_RAFTER, folge)), true, 2, true, 4},
        {"sprocket", R(Holz(IDS_KIND_RAFTER, aufschiebling)), true, 6, true, 1},
        {"stud", R(Holz(1194, wand)), true, 3, false, 0},
        {"member between two planes", R(Holz(40006, dach, wand)), true, 3, true, 0},
        {"tie beam", R(Holz(1190, zangenFlaeche)), true, 3, false, 0},
        {"division", R(teilung), true, 5, false, 0},
        {"division without plane", R(teilungOhneFlaeche), false, 0, false, 0},
        {"bracing band", R(band), true, 4, false, 0},
        {"bracing band without plane", R(bandOhneFlaeche), false, 0, false, 0},
        {"loose carrier plane", R(dach), false, 0, false, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // No row expects -1, so a function that claims to answer but writes nothing fails the
        // value check. The variable is reset before the second key for the same reason: otherwise
        // the plane number could pass for a stage.
        int nKey = -1;
        EXPECT_EQ(Has(KeyTraegerNummer, fall.pObjekt, nKey), fall.bNummer);
        if (fall.bNummer)
        {
            EXPECT_EQ(nKey, fall.nNummer);
        }
        nKey = -1;
        EXPECT_EQ(Has(KeyDachstufe, fall.pObjekt, nKey), fall.bStufe);
        if (fall.bStufe)
        {
            EXPECT_EQ(nKey, fall.nStufe);
        }
    }

    // A face of the building's carrier body answers its number.
    const CRefPointer<CTraegerMultiPlane> koerper(new CTraegerMultiPlane(geschoss));
    // Building the body is enough to make it the one GetTraegerMultiPlane returns; nothing else
    // registers it here. The face below is a raw pointer into the body, so koerper must stay alive
    // while it is used.
    ASSERT_EQ(GetTraegerMultiPlane(), koerper);
    ASSERT_TRUE(koerper->CreateQuader(1, 1, 1));
    CTraegerFlaeche* pFlaeche = koerper->GetFlaeche(1);
    pFlaeche->SetNummer(12);
    int nKey = 0;
    ASSERT_TRUE(Has(KeyTraegerNummer, pFlaeche, nKey));
    EXPECT_EQ(nKey, 12);
}

TEST_F(KeyFunctionsTest, CarrierPlanesDivisionsAndStoreys)
{
    dach->m_pGeschoss = geschoss;
    const CRefPointer<FTeilung> teilung(new FTeilung);
    teilung->m_pFlaeche = dach;
    const CRefPointer<FTeilung> leereTeilung(new FTeilung);
    const CRefPointer<FTeilungsPosition> position(new FTeilungsPosition(teilung, 1.25));
    const CRefPointer<FTeilungsPosition> leerePosition(new FTeilungsPosition(leereTeilung, 0.5));
    const CRefPointer<FTeilungsPunkt> punkt(new FTeilungsPunkt);
    // The point reaches its division and its value 1.25 only through the position it holds. Its
    // counterpart below never gets one and is expected to have no division and no storey, but
    // still a position value of 0.
    punkt->Halte(position);
    const CRefPointer<FTeilungsPunkt> punktOhnePosition(new FTeilungsPunkt);
    const CRefPointer<FHolz> sparren(
        new FHolz(m_Positionen.emplace_back(new FTeilungsPosition(teilung, 2.5))));
    const CRefPointer<FHolz> pfette = Holz(40006, wand, dach);
    const CRefPointer<FZangenTeilung> zangen(new FZangenTeilung);
    const CRefPointer<FTraegerFlaeche> zangenFlaeche(new FTraegerFlaeche(CTraegerFlaeche::kArtZangen));
    zangenFlaeche->m_pZangenTeilung = zangen;
    const CRefPointer<FZangenWechsel> wechsel(new FZangenWechsel(zangenFlaeche));
    const CRefPointer<FAuswechslung> fenster(new FAuswechslung(dach));
    const CRefPointer<FUnterzugPosition> unterzugPosition(new FUnterzugPosition);
    const CRefPointer<FHolz> unterzug(new FHolz(unterzugPosition));
    const CRefPointer<FBodenPlatten> platten(new FBodenPlatten);
    const CRefPointer<FStrebenBock> bock(new FStrebenBock);
    bock->m_dWert = 7.5;
    struct Fall
    {
        const char* name;
        CRefPointer<CRefObject> pObjekt;
        const CTeilung* pTeilung; // null: no key
        const CTraegerFlaeche* pFlaeche;
        const CTraegerFlaeche* pZweite;
        // The storey needs its own flag because a key can be answered with a null storey, as for
        // the bearer and the floor plates. For division and planes a null pointer in the row is
        // enough to mean "no key".
        bool bGeschoss;
        const CGeschoss* pGeschoss;
        bool bPosition;
        double dPosition;
    };
    // Neighbouring objects of one division answer differently: the member and the point both find
    // the storey, the division position itself doesn't, and the point has a division but no
    // carrier plane.
    const Fall faelle[] = {
        {"member of a division", R(sparren), teilung, dach, nullptr, true, geschoss, true, 2.5},
        {"purlin between two planes", R(pfette), nullptr, wand, dach, true, geschoss, false, 0},
        {"division position", R(position), teilung, dach, nullptr, false, nullptr, true, 1.25},
        // A division without a plane lets every further class be tried: none applies.
        {"division position without plane", R(leerePosition), leereTeilung, nullptr, nullptr, false, nullptr, true, 0.5},
        {"division point", R(punkt), teilung, nullptr, nullptr, true, geschoss, true, 1.25},
        {"division point without position", R(punktOhnePosition), nullptr, nullptr, nullptr, false, nullptr, true, 0},
        {"division", R(teilung), nullptr, dach, nullptr, false, nullptr, false, 0},
        {"tie-beam trimmer", R(wechsel), zangen, zangenFlaeche, nullptr, false, nullptr, false, 0},
        {"window", R(fenster), nullptr, dach, nullptr, true, geschoss, false, 0},
        // A bearer position's storey and the floor plates' answer even without a storey.
        {"bearer", R(unterzug), nullptr, nullptr, nullptr, true, nullptr, false, 0},
        {"floor plates", R(platten), nullptr, nullptr, nullptr, true, nullptr, false, 0},
        {"strut trestle", R(bock), nullptr, nullptr, nullptr, false, nullptr, true, 7.5},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // The variables start out non-null on purpose. A key function that refuses must also clear
        // its output, since the comparison with the row's null pointer would otherwise find the
        // old value.
        const CTeilung* pTeilung = teilung;
        EXPECT_EQ(Has(KeyTeilung, fall.pObjekt, pTeilung), fall.pTeilung != nullptr);
        EXPECT_EQ(pTeilung, fall.pTeilung);
        const CTraegerFlaeche* pFlaeche = dach;
        EXPECT_EQ(Has(KeyTraegerFlaeche, fall.pObjekt, pFlaeche), fall.pFlaeche != nullptr);
        EXPECT_EQ(pFlaeche, fall.pFlaeche);
        // pFlaeche still holds the first plane here. For the row "division" that is dach, and the
        // second key must replace it with null although it answers FALSE.
        EXPECT_EQ(Has(KeyZweiteTraegerFlaeche, fall.pObjekt, pFlaeche), fall.pZweite != nullptr);
        EXPECT_EQ(pFlaeche, fall.pZweite);
        const CGeschoss* pGeschoss = geschoss;
        EXPECT_EQ(Has(KeyGeschoss, fall.pObjekt, pGeschoss), fall.bGeschoss);
        EXPECT_EQ(pGeschoss, fall.pGeschoss);
        double dPosition = -1;
        EXPECT_EQ(Has(KeyTeilungsPosition, fall.pObjekt, dPosition), fall.bPosition);
        if (fall.bPosition)
        {
            EXPECT_DOUBLE_EQ(dPosition, fall.dPosition);
        }
    }
    // Restricting a selection to one storey.
    EXPECT_TRUE(QueryGleich(KeyGeschoss, static_cast<CGeschoss*>(geschoss)).Get()->Evaluate(sparren));
}

TEST_F(KeyFunctionsTest, HeightsNamesAndMachiningNumbers)
{
    const CRefPointer<FHolz> pfosten = Holz(40006, balkenlage);
    double dKey = 0;
    EXPECT_FALSE(Has(KeyHoehe, pfosten, dKey));
    // Without a pattern the member has no height. Nothing in this test sets 2.75, so it must come
    // from the pattern assigned here. The cast relies on Holz() having built the position as this
    // type.
    static_cast<FPosition<CFlaechenPosition>*>(pfosten->GetPosition())->m_pMuster = new FOrthogonalHolz;
    ASSERT_TRUE(Has(KeyHoehe, pfosten, dKey));
    EXPECT_DOUBLE_EQ(dKey, 2.75);
    const CRefPointer<FZangenTeilung> zangen(new FZangenTeilung);
    zangen->m_dHoehe = 3.1;
    ASSERT_TRUE(Has(KeyHoehe, zangen, dKey));
    EXPECT_DOUBLE_EQ(dKey, 3.1);

    const CRefPointer<FStrebenBock> bock(new FStrebenBock);
    CString strName;
    EXPECT_FALSE(Has(KeyBezeichnung, bock, strName));
    bock->m_pHolz = new FHolz(nullptr, "S12");
    ASSERT_TRUE(Has(KeyBezeichnung, bock, strName));
    EXPECT_EQ(strName, "S12");

    const CRefPointer<FRispenband> erste(new FRispenband), zweite(new FRispenband);
    int nErste = 0, nZweite = 0;
    ASSERT_TRUE(Has(KeyBearbeitungsNummer, erste, nErste));
    ASSERT_TRUE(Has(KeyBearbeitungsNummer, zweite, nZweite));
    // Only the difference is checked, so the test doesn't depend on how many numbers were handed
    // out before it ran.
    EXPECT_EQ(nZweite, nErste + 1);
    EXPECT_FALSE(Has(KeyBearbeitungsNummer, bock, nErste));
}

TEST_F(KeyFunctionsTest, WhereObjectsLie)
{
    const CRefPointer<FTeilung> teilung(new FTeilung);
    teilung->m_pFlaeche = balkenlage;
    const CRefPointer<FTeilungsPunkt> punkt(new FTeilungsPunkt);
    punkt->Halte(new FTeilungsPosition(teilung, 0));
    const CRefPointer<FHolz> rund = Holz(1153, wand);
    rund->m_bWerkstoff2 = TRUE;
    const CRefPointer<FTraegerFlaeche> schicht(new FTraegerFlaeche(CTraegerFlaeche::kArtSchichtInnen));
    struct Fall
    {
        const char* name;
        CRefPointer<CRefObject> pObjekt;
        // The predicates are compared as BOOL, which is an integer, so they must return exactly
        // TRUE; another non-zero value would fail.
        BOOL bDach, bBalkenlage, bWand, bWandOderSchicht, bAnFlaeche, bAnKante, bRund, bWerkstoff2;
    };
    // The rows separate neighbouring predicates. A member on a layer plane counts for
    // IstInWandOderSchicht but not for IstInWand. The hip rafter is in the roof through its edge
    // position, without a plane. The cleat on the wall is in the roof and in the wall at once.
    // Windows and doors follow their plane but aren't members, so IstHolzAnFlaeche refuses them.
    const Fall faelle[] = {
        {"rafter", R(Holz(IDS_KIND_RAFTER, dach)), TRUE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE},
        {"round log in a wall", R(rund), FALSE, FALSE, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE},
        {"member on a layer plane", R(Holz(1194, schicht)), FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, FALSE,
         FALSE},
        {"hip rafter on an edge", new FHolz(m_Positionen.emplace_back(new FPosition<CKantenPosition>(1188))),
         TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE},
        {"cleat on a wall", R(Holz(40015, wand)), TRUE, FALSE, TRUE, TRUE, TRUE, FALSE, FALSE, FALSE},
        {"member without position", new FHolz, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"position on a joist layer", new FPosition<CBasePosition>(0, balkenlage), FALSE, TRUE, FALSE, FALSE,
         FALSE, FALSE, FALSE, FALSE},
        {"roof window", new FAuswechslung(folge), TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"door", new FAuswechslung(wand), FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"division point on a joist layer", R(punkt), FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"CAD line", new CGOCadLine, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(IstImDach(fall.pObjekt), fall.bDach);
        EXPECT_EQ(IstInBalkenlage(fall.pObjekt), fall.bBalkenlage);
        EXPECT_EQ(IstInWand(fall.pObjekt), fall.bWand);
        EXPECT_EQ(IstInWandOderSchicht(fall.pObjekt), fall.bWandOderSchicht);
        EXPECT_EQ(IstHolzAnFlaeche(fall.pObjekt), fall.bAnFlaeche);
        EXPECT_EQ(IstHolzAnKante(fall.pObjekt), fall.bAnKante);
        EXPECT_EQ(IstRundholz(fall.pObjekt), fall.bRund);
        EXPECT_EQ(IstHolzWerkstoff2(fall.pObjekt), fall.bWerkstoff2);
    }
}

TEST_F(KeyFunctionsTest, OnlyTheSixCadKindsAreCadObjects)
{
    const std::vector<CRefPointer<CRefObject>> cad = {new CGOCadGelaende, new CGOCadPlane,  new CGOCadPolyline,
                                                      new CGOCadRectangle, new CGOCadCircle, new CGOCadLine};
    for (const CRefPointer<CRefObject>& pObjekt : cad)
        EXPECT_TRUE(IstCadObjekt(pObjekt)) << pObjekt->GetRuntimeClass()->m_lpszClassName;
    // CGOCadObj itself is among the refused classes, so being a CGOCadObj isn't enough to count as
    // a CAD object.
    const std::vector<CRefPointer<CRefObject>> andere = {new CGOCadObj, new FHolz, R(dach), new FStrebenBock,
                                                         new CDataBaseObject};
    for (const CRefPointer<CRefObject>& pObjekt : andere)
        EXPECT_FALSE(IstCadObjekt(pObjekt)) << pObjekt->GetRuntimeClass()->m_lpszClassName;
}

TEST_F(KeyFunctionsTest, RaftersAreNumberedByPlaneStageDivisionAndStart)
{
    // Three rafters of one division on the following plane, two on the roof plane, one without a
    // position; numbering puts the one without a plane first, then by plane number.
    const CRefPointer<FTeilung> teilung(new FTeilung);
    teilung->m_pFlaeche = dach;
    // Adding the member to the database is what lets the iterator find it. The lambda returns the
    // raw pointer only so that a body can be attached afterwards.
    auto Sparren = [&](CBasePosition* pPosition, const char* pszName)
    {
        FHolz* pHolz = new FHolz(pPosition ? m_Positionen.emplace_back(pPosition) : nullptr, pszName);
        pHolz->m_nNameID = IDS_KIND_RAFTER;
        pHolz->AddToDataBase(FALSE);
        return pHolz;
    };
    // The members go in as D2, F, ohne, D1 hinten, D1 vorn, which differs from the expected
    // sequence, so an iterator that merely kept the order of insertion would fail.
    Sparren(new FTeilungsPosition(teilung, 2.0), "D2");
    Sparren(new FPosition<CFlaechenPosition>(IDS_KIND_RAFTER, folge), "F");
    Sparren(nullptr, "ohne");
    // Two pieces at one place of the division, the second starting further back along x.
    for (const auto& [pszName, dAnfang] : {std::pair{"D1 hinten", 3.0}, std::pair{"D1 vorn", 1.0}})
    {
        CHolzMultiPlane* pKoerper = new CHolzMultiPlane;
        const CPunkt verschiebung(dAnfang, 0, 0);
        const CAffineAbbildung abbildung(CMatrix(), &verschiebung);
        pKoerper->CreateQuader(2, 0.1, 0.2, &abbildung);
        Sparren(new FTeilungsPosition(teilung, 1.0), pszName)->SetKoerper(pKoerper);
    }
    // This member is in the database too but has another name number. The filter has to drop it,
    // or its empty name would appear in the result.
    FHolz* pAndere = new FHolz;
    pAndere->m_nNameID = 40006;
    pAndere->AddToDataBase(FALSE);

    auto* pErster = new CValueSort<CCompare<int>>(KeyTraegerNummer);
    // The criteria apply in the order they are added. The plane number puts ohne (0) before F (2)
    // and the three division members (4). Those three share plane and stage, so the division value
    // decides: 1.0, 1.0, 2.0. The two at 1.0 are then told apart by where their bodies start, 1.0
    // before 3.0.
    CTypSortIter<CHolz> iter(QueryGleich(KeyNameID, IDS_KIND_RAFTER), pErster, TRUE, FALSE);
    iter.Add(new CValueSort<CCompare<int>>(KeyDachstufe), TRUE);
    iter.Add(new CValueSort<CCompare<double>>(KeyTeilungsPosition), TRUE);
    iter.Add(new CValueSort<CCompare<double>>(KeyLaengsAnfang), TRUE);
    iter.Reset(1);
    std::vector<CString> reihe;
    while (CHolz* pHolz = iter.GetNext())
        reihe.push_back(pHolz->GetBezeichnung());
    // The division's own plane is the roof plane (4); the following plane is number 2.
    EXPECT_EQ(reihe, (std::vector<CString>{"ohne", "F", "D1 vorn", "D1 hinten", "D2"}));
}

TEST_F(KeyFunctionsTest, AMembersAxisBeginsMidSectionAtItsBodysStart)
{
    // 2 long from x = 1, 0.1 wide and 0.2 high, its frame the world's axes.
    const CRefPointer<FHolz> holz(new FHolz);
    CHolzMultiPlane* pKoerper = new CHolzMultiPlane;
    const CPunkt verschiebung(1, 0, 0);
    const CAffineAbbildung abbildung(CMatrix(), &verschiebung);
    pKoerper->CreateQuader(2, 0.1, 0.2, &abbildung);
    holz->SetKoerper(pKoerper);
    CPunkt anfang;
    ASSERT_TRUE(Has(KeyAchsAnfang, holz, anfang));
    EXPECT_NEAR(anfang.x, 1.0, 1e-12);
    // Half the width, 0.1 / 2 = 0.05, and on the next line half the height, 0.2 / 2 = 0.1, while x
    // is the start of the shifted body and not its middle.
    EXPECT_NEAR(anfang.y, 0.05, 1e-12);
    EXPECT_NEAR(anfang.z, 0.1, 1e-12);

    // Holz() also puts the first entry into m_Positionen, which the next line reads with front().
    // The member itself is a temporary that is released at the end of this statement, which is why
    // that position then has no members. Swapping the two lines would call front() on an empty
    // vector.
    EXPECT_FALSE(Has(KeyAchsAnfang, Holz(IDS_KIND_HIP_RAFTER, dach), anfang)) << "a member without body";
    EXPECT_FALSE(Has(KeyAchsAnfang, R(m_Positionen.front()), anfang)) << "a position without members";
    const CRefPointer<FZangenTeilung> zangen(new FZangenTeilung);
    EXPECT_FALSE(Has(KeyAchsAnfang, zangen, anfang)) << "no member";
}
