// The stored forms of roof-plane definitions, constructed house sides, sprocket planes and outline
// edges: the records this program writes against golden records, every truncation refused, the
// older versions read and the outline repaired.
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/openings/Gaupe.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/DachflaechenKantenTyp.h"
#include "platform/tests/Throws.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

namespace dachflaechen_archiv_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

class DachflaechenArchiv : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
};

// Following plane 2 of a chain as entered: pitch 30 degrees, eaves height 3.1, overhang 0.4, its
// arris 1.5 in at 4.2, the purlin 0.12 by 0.16, name "Mansarde", confirmed, a compound, its foot
// point at (1, 2, 3).
CRefPointer<CDachflaechenDialogTyp> Folgeflaeche()
{
    // The values differ from one another where they could be mistaken, so an item read into the
    // wrong member shows up in the checks of DefinitionVersion6.
    CRefPointer<CDachflaechenDialogTyp> pEbene(new CDachflaechenDialogTyp);
    pEbene->SetArt(CDachflaechenDialogTyp::kFolgeflaeche);
    pEbene->Index() = 2;
    pEbene->m_Bezeichnung = String("Mansarde");
    pEbene->m_Neigung = Winkel(kPi / 6);
    pEbene->m_Traufhoehe = Double(3.1);
    pEbene->m_Ueberstand = Double(0.4);
    pEbene->m_KnickMass = Double(1.5);
    pEbene->m_KnickHoehe = Double(4.2);
    pEbene->m_Pfettenbreite = Double(0.12);
    pEbene->m_Pfettenstaerke = Double(0.16);
    // Bit 1 is what IsVerbund reports after the load; UebertrageDefinition sets the same bit when
    // it moves a definition to another edge.
    pEbene->SetVerbundFlags(1);
    pEbene->GetPunkt(3) = CPunkt(1, 2, 3);
    return pEbene;
}

// A house side with a pitch of 45 degrees, roof type 2, linked to side 3, its wall width 0.3
// entered, with one following plane and one sprocket plane in its chains.
CRefPointer<CKonstruktionsDachflaechenDialogTyp> Hausseite()
{
    CRefPointer<CKonstruktionsDachflaechenDialogTyp> pSeite(new CKonstruktionsDachflaechenDialogTyp);
    pSeite->m_Neigung = Winkel(kPi / 4);
    pSeite->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand);
    // Set after the value, so that assigning the Int cannot overwrite it. The status is part of
    // the stored record and is checked after reading.
    pSeite->m_Dachart.m_Status = CBasisWert::kEntered;
    pSeite->m_VMT = Int(3);
    pSeite->m_Wandstaerke = Double(0.3);
    pSeite->m_MauerhoeheSparren = Double(2.75);
    // Each call appends one plane to its own chain; they come back as number 1 of the following
    // planes and number 1 of the sprocket planes.
    pSeite->NeueFolgeflaeche();
    pSeite->NeuerAufschiebling();
    return pSeite;
}

// An outline edge from (0, 0, 0) to (4, 0, 0) made by the edge set, reversed, without definition.
CRefPointer<CDachflaechenKantenTyp> Kante()
{
    CRefPointer<CDachflaechenKantenTyp> pKante(
        new CDachflaechenKantenTyp(CPunktRef(new CObjPunkt(CPunkt(0, 0, 0))), CPunktRef(new CObjPunkt(CPunkt(4, 0, 0))), CKante::Strecke));
    // The stored points keep their order and the edge is marked as reversed, so as walked it
    // starts at (4, 0, 0). The copying test depends on that difference.
    pKante->Umdrehen();
    return pKante;
}

// Items 2 to 18 of a definition as version 5 stored them: kind 2, index 1, pitch 20 degrees, eaves
// height 3.1, with the given outline.
void SchreibeVersion5(CArchive& ar, CRefObjectArray<CObjPunkt>& umriss)
{
    // The sequence and the type of each item are the format itself: records carry no item names,
    // so one item added, left out or written with another width shifts everything that follows.
    for (int i = 0; i < 4; ++i)
        CObjPunkt().Serialize(ar);
    umriss.Serialize(ar);
    // The two lengths 1.5 and 4.2 are the arris measures, kPi / 9 is the pitch of 20 degrees and
    // 3.1 the eaves height. The tests of older versions check the pitch, so it differs from the
    // default.
    ar << DWORD(0) << DWORD(2) << DWORD(0) << Winkel() << DWORD(0) << String() << Double(1.5) << Double(4.2)
       << Int() << Double() << Double() << Winkel(kPi / 9) << Double(3.1) << DWORD(1) << DWORD(1);
    ar.WriteObject(nullptr);
    ar.WriteObject(nullptr);
    ar << WORD(0);
    for (int i = 0; i < 9; ++i)
        ar << Double();
    ar << DWORD(0);
    for (int i = 0; i < 5; ++i)
        ar.WriteObject(nullptr);
}

// The helper puts the version word and the part of the base class CWand around the items. Version
// 3 keeps that part elsewhere and is therefore built in its own test.
Bytes Version5(CRefObjectArray<CObjPunkt>& umriss)
{
    return AlteFassung<CDachflaechenDialogTyp, CWand>(5, [&](CArchive& ar) { SchreibeVersion5(ar, umriss); });
}

TEST_F(DachflaechenArchiv, DefinitionVersion6)
{
    // Writes the object, compares the bytes with the golden record and gives back what is read
    // from them, so a change in the written form fails here even if reading it would still work.
    const CRefPointer<CDachflaechenDialogTyp> pGelesen =
        WieGolden<CDachflaechenDialogTyp>(*Folgeflaeche(), "DachflaechenDialogTyp-v6.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetArt(), CDachflaechenDialogTyp::kFolgeflaeche);
    EXPECT_EQ(pGelesen->GetIndex(), 2);
    EXPECT_EQ(pGelesen->m_Bezeichnung.GetString(), "Mansarde");
    EXPECT_DOUBLE_EQ(pGelesen->GetNeigung(), kPi / 6);
    EXPECT_DOUBLE_EQ(pGelesen->m_Traufhoehe, 3.1);
    EXPECT_DOUBLE_EQ(pGelesen->m_KnickMass, 1.5);
    EXPECT_DOUBLE_EQ(pGelesen->m_Pfettenstaerke, 0.16);
    EXPECT_TRUE(pGelesen->IsVerbund());
    EXPECT_TRUE(pGelesen->GetPunkt(3) == CPunkt(1, 2, 3));
    // Folgeflaeche sets no outline; a definition has its four outline points all the same.
    EXPECT_EQ(pGelesen->GetUmrissAnzahl(), 4);
    EXPECT_EQ(pGelesen->GetDachschichten(), nullptr);

    // The versions just outside the range 1 to 6. The record has no items after the version word,
    // so badSchema also shows that the version is checked before anything else is read.
    for (WORD wVersion : {0, 7})
        EXPECT_EQ(Ursache<CDachflaechenDialogTyp>(AlteFassung<CDachflaechenDialogTyp, CWand>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// Files written before the roof build-up had a class of its own hold it as a plain layer set: it
// is read into a roof build-up with the same layers, which point at it, and written as one.
TEST_F(DachflaechenArchiv, ABuildUpStoredAsAPlainLayerSetIsReadAsARoofBuildUp)
{
    // An array counted from 1 and left empty; the outline is not what this test is about, and
    // reading repairs it.
    CRefObjectArray<CObjPunkt> umriss(1);
    const CRefPointer<CSchichten> pAlt(new CSchichten);
    pAlt->SetStaerke(0, 0.1);
    pAlt->SetStaerke(1, 0.005);
    pAlt->m_Name = String("Gruendach");
    // Version 6 is the version 5 record with the layer set in front, so the plain set is written
    // first and the same helper writes the rest.
    const Bytes alt = AlteFassung<CDachflaechenDialogTyp, CWand>(6,
                                                                 [&](CArchive& ar)
                                                                 {
                                                                     ar << pAlt;
                                                                     SchreibeVersion5(ar, umriss);
                                                                 });
    const CRefPointer<CDachflaechenDialogTyp> pGelesen = Load<CDachflaechenDialogTyp>(alt);
    ASSERT_NE(pGelesen, nullptr);
    CDachschichten* pDach = pGelesen->GetDachschichten();
    ASSERT_NE(pDach, nullptr);
    // The exact class is compared, so a plain CSchichten left in place would fail.
    EXPECT_EQ(pDach->GetRuntimeClass(), RUNTIME_CLASS(CDachschichten));
    EXPECT_EQ(pDach->GetArt(), CSchichten::kArtDach);
    EXPECT_EQ(pDach->m_Name.m_Text, "Gruendach");
    EXPECT_EQ(pDach->GetAufbauAnzahl(), 0);
    ASSERT_EQ(pDach->GetErsteNr(), 0);
    ASSERT_EQ(pDach->GetLetzteNr(), 1);
    for (const auto& [n, dStaerke] : {std::pair{0, 0.1}, {1, 0.005}})
    {
        EXPECT_DOUBLE_EQ(pDach->GetStaerke(n).m_Value, dStaerke) << n;
        EXPECT_EQ(pDach->GetAt(n)->m_pSchichten, pDach) << n;
    }
    // The second store must equal the first: once converted, the build-up is read and written
    // without further change. The class name stands as text in the record, which is how the new
    // form is recognised here.
    const Bytes neu = Store(pGelesen);
    EXPECT_NE(neu.find("CDachschichten"), Bytes::npos);
    const CRefPointer<CDachflaechenDialogTyp> pWieder = Load<CDachflaechenDialogTyp>(neu);
    ASSERT_NE(pWieder, nullptr);
    EXPECT_EQ(Store(pWieder), neu);
}

// A roof build-up with its build-up set of a batten and a covering layer between boarding and the
// top layer: read back the same, the layers of their kinds in their set, every truncation refused.
TEST_F(DachflaechenArchiv, ARoofBuildUpKeepsItsBuildUpSetWithItsLayerKinds)
{
    const CRefPointer<CDachschichten> pDach(new CDachschichten(nullptr));
    pDach->SetStaerke(0, 0.1);
    struct FKatalog : CDachaufbauKatalog
    {
        // Ignores the name and always fills the same three layers. The set takes the layers over,
        // so nothing here deletes them.
        BOOL Lade(const CString&, CSchichten& ziel) const override
        {
            ziel.AddSchicht(new CSchicht(0.024));
            ziel.AddSchicht(new CTraglattungschicht);
            ziel.AddSchicht(new CEindeckungschicht);
            ziel.SetStaerke(1, 0.03);
            ziel.m_Name = String("Ziegeldach");
            return TRUE;
        }
    } katalog;
    // LadeDachaufbau asks the installed catalogue, so the installation has to come before it. The
    // variable is declared after the catalogue and therefore ends first.
    const CScopedInstall<CDachaufbauKatalog> installiert(&katalog);
    ASSERT_TRUE(pDach->LadeDachaufbau("Ziegeldach"));
    // The casts are unchecked and hold because the catalogue above puts a CTraglattungschicht at
    // 1. The width is a member of the batten record and not of the general layer record, so its
    // return shows that the data record was stored with its own class.
    static_cast<Datensatz_Traglattung*>(
        static_cast<Datensatz_Schicht*>(pDach->GetAufbau(1)->GetAt(1)->m_pDatensatz))
        ->Keilbohlenbreite = Double(0.12);

    const Bytes bytes = Store(pDach);
    const CRefPointer<CDachschichten> pGelesen = Load<CDachschichten>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(Store(pGelesen), bytes);
    ASSERT_EQ(pGelesen->GetAufbauAnzahl(), 1);
    const CDachaufbauschichten& set = *pGelesen->GetAufbau(1);
    EXPECT_EQ(set.GetDachschichten(), pGelesen) << "the set's link back";
    EXPECT_EQ(set.m_Name.m_Text, "Ziegeldach");
    // Loading from the catalogue alone leaves the set at its three layers; the fourth, closing
    // layer appears in the tests that go through SetzeDachaufbau.
    ASSERT_EQ(set.GetSize(), 3);
    EXPECT_FALSE(set.GetAt(0)->IsDachschicht());
    EXPECT_TRUE(set.GetAt(1)->IsTraglattungschicht());
    EXPECT_TRUE(set.GetAt(2)->IsEindeckungschicht());
    // The distance of a layer is the thickness below it inside its set: the 0.024 of boarding
    // alone. The 0.1 of the roof's own layer 0 is not added.
    EXPECT_DOUBLE_EQ(set.GetAt(1)->GetAbstand(), 0.024);
    const Datensatz_Traglattung* pLatten =
        static_cast<CTraglattungschicht*>(set.GetAt(1))->GetTraglattungDatensatz();
    ASSERT_NE(pLatten, nullptr);
    EXPECT_DOUBLE_EQ(pLatten->Keilbohlenbreite.m_Value, 0.12);
    EXPECT_NE(static_cast<CEindeckungschicht*>(set.GetAt(2))->GetEindeckungDatensatz(), nullptr);
    EXPECT_EQ(pGelesen->GetTraglattungschicht(), set.GetAt(1));
    JederAbschnittScheitert<CDachschichten>(bytes);
}

TEST_F(DachflaechenArchiv, TheRafterDivisionComesBackAndAnObjectOfAnotherClassInItsPlaceIsRefused)
{
    const CRefPointer<CDachflaechenDialogTyp> pEbene = Folgeflaeche();
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    // Binding the definition to a carrier plane is what creates its rafter division; without this
    // call there would be nothing to store.
    pEbene->BindeAnTraegerFlaeche(*pFlaeche);
    ASSERT_NE(pEbene->GetSparrenTeilung(), nullptr);
    const Bytes record = Store(pEbene);

    const CRefPointer<CDachflaechenDialogTyp> pGelesen = Load<CDachflaechenDialogTyp>(record);
    ASSERT_NE(pGelesen, nullptr);
    const CTeilung* pTeilung = pGelesen->GetSparrenTeilung();
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_TRUE(pTeilung->IsSparrenTeilung());
    // The same object, not an equal one: the archive has to write the rafters once and restore
    // both references to them.
    EXPECT_EQ(pTeilung->GetMuster(), pGelesen->GetSparren()) << "the division lays the definition's rafters";

    // The rafter pattern's class, of the same length, where the division's class is named.
    Bytes fremd = record;
    // The archive writes a class name as a two-byte length followed by its letters. Searching with
    // the length 8 in front passes over longer names that begin with CTeilung.
    const std::size_t nKlasse = fremd.find(Le16(8) + "CTeilung");
    ASSERT_NE(nKlasse, Bytes::npos);
    // Skips the two length bytes and exchanges eight letters for eight, so no later byte moves and
    // the class is the one thing wrong with the record.
    fremd.replace(nKlasse + 2, 8, "CSparren");
    EXPECT_EQ(Ursache<CDachflaechenDialogTyp>(fremd), CArchiveException::badClass);
}

TEST_F(DachflaechenArchiv, Version5HasNoRoofLayersAndTheOutlineIsRepairedToFourPoints)
{
    struct Fall
    {
        const char* name;
        std::vector<bool> punkte; // false: a null entry
    };
    for (const Fall& fall : {Fall{"four", {true, true, true, true}}, Fall{"two", {true, true}},
                             Fall{"a null entry", {true, false, true, true}}})
    {
        CRefObjectArray<CObjPunkt> umriss(1);
        umriss.SetSize(static_cast<int>(fall.punkte.size()));
        // The array counts from 1, so entry i goes to i + 1 and the point stored at n is (n - 1,
        // 1, 0). Entries marked false are left null, and the loop below expects the origin there.
        for (std::size_t i = 0; i < fall.punkte.size(); ++i)
            if (fall.punkte[i])
                umriss.SetAt(static_cast<int>(i) + 1, new CObjPunkt(CPunkt(static_cast<double>(i), 1, 0)));
        const Bytes record = Version5(umriss);
        const CRefPointer<CDachflaechenDialogTyp> pGelesen = Load<CDachflaechenDialogTyp>(record);
        ASSERT_NE(pGelesen, nullptr) << fall.name;
        EXPECT_EQ(pGelesen->GetDachschichten(), nullptr) << fall.name;
        EXPECT_DOUBLE_EQ(pGelesen->GetNeigung(), kPi / 9) << fall.name;
        ASSERT_EQ(pGelesen->GetUmrissAnzahl(), 4) << fall.name;
        for (int n = 1; n <= 4; ++n)
        {
            ASSERT_NE(pGelesen->GetUmrissPunkt(n), nullptr) << fall.name << n;
            // The length is tested first, because the case "two" has no entry for n = 3 and 4;
            // both count as not stored and have to come back as points at the origin.
            const bool bGespeichert = n <= static_cast<int>(fall.punkte.size()) && fall.punkte[n - 1];
            EXPECT_TRUE(*pGelesen->GetUmrissPunkt(n) == (bGespeichert ? CPunkt(n - 1, 1, 0) : CPunkt()))
                << fall.name << n;
        }
    }
    // The repair covers an outline that is short but fully stored. It must not hide missing bytes,
    // so each truncation of such a record still has to fail.
    CRefObjectArray<CObjPunkt> zwei(1);
    zwei.Add(new CObjPunkt);
    zwei.Add(new CObjPunkt);
    JederAbschnittScheitert<CDachflaechenDialogTyp>(Version5(zwei));
}

TEST_F(DachflaechenArchiv, Version3FillsTheEdgeAndTheGroundPlanAndDropsItsSpareItems)
{
    // Serves as a source of graphic bodies for the record; the definition that is checked is the
    // one read back.
    const CRefPointer<CDachflaechenDialogTyp> pTraeger(new CDachflaechenDialogTyp);
    const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(nullptr));
    const CRefPointer<CDachflaechenKantenTyp> pKante = Kante();
    // CKennungsObject takes the place of CWand, because version 3 stores the side's part after the
    // points and the outline and not in front. The function below therefore writes that part
    // itself.
    const Bytes record = AlteFassung<CDachflaechenDialogTyp, CKennungsObject>(
        3,
        [&](CArchive& ar)
        {
            pTraeger->CGraphObj::Serialize(ar);
            // The points are stored from 4 down to 1, with two spare ones in between. (9, 9, 9)
            // and (8, 8, 8) must be read and thrown away; otherwise point 3 would come back as one
            // of them.
            for (const CPunkt& p : {CPunkt(4, 4, 4), CPunkt(9, 9, 9), CPunkt(8, 8, 8), CPunkt(3, 3, 3), CPunkt(2, 2, 2),
                                    CPunkt(1, 1, 1)})
                CObjPunkt(p).Serialize(ar);
            CRefObjectArray<CObjPunkt> umriss(1);
            umriss.Serialize(ar);
            // The side part of version 3: its graphic body, number 6 and values, length 3.
            pTraeger->CGraphObj::Serialize(ar);
            // The sixth value after the number is the length 3.0, which GetLaenge has to return.
            // The others differ from it, so a reading shifted by one item is noticed.
            ar << LONG(6) << Int(1) << Double(0.0) << Double(0.0) << Int(0) << Double(0.0) << Double(3.0)
               << Winkel(kPi / 2) << Double(0.0) << Double(0.2) << Double(0.25);
            ar << DWORD(0) << DWORD(0) << DWORD(0) << Winkel() << DWORD(0) << String() << Double(1.5) << Double(4.2)
               << Int() << Double() << Double() << Winkel(kPi / 9) << Double(3.1);
            // The 1 comes back as the confirmation and the 3 as the index. The 77 between them is
            // a spare item; taken by mistake it would show as index 77.
            ar << DWORD(1) << DWORD(77) << DWORD(3);
            // Version 3 holds an edge and a ground plan where SchreibeVersion5 writes two null
            // entries, so both are given here to exercise the reading of real objects.
            ar.WriteObject(pKante);
            ar.WriteObject(pHausGrund);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            ar << WORD(0);
            // All nine lengths are 0.5, so the overhang read from this group is 0.5 and stands
            // apart from the lengths written before.
            for (int i = 0; i < 9; ++i)
                ar << Double(0.5);
            ar << DWORD(88);
            for (int i = 0; i < 5; ++i)
                ar.WriteObject(nullptr);
        });
    const CRefPointer<CDachflaechenDialogTyp> pGelesen = Load<CDachflaechenDialogTyp>(record);
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_NE(pGelesen->GetKanten(), nullptr);
    // The edge was written without a definition, and reading it into this definition must not fill
    // in that link.
    EXPECT_EQ(pGelesen->GetKanten()->GetDefinition(), nullptr);
    EXPECT_EQ(pGelesen->GetIndex(), 3);
    EXPECT_TRUE(pGelesen->IstBestaetigt());
    EXPECT_TRUE(pGelesen->GetPunkt(4) == CPunkt(4, 4, 4));
    EXPECT_TRUE(pGelesen->GetPunkt(3) == CPunkt(3, 3, 3)) << "the two points after point 4 are dropped";
    EXPECT_TRUE(pGelesen->GetPunkt(1) == CPunkt(1, 1, 1));
    EXPECT_DOUBLE_EQ(pGelesen->GetLaenge(), 3.0);
    EXPECT_DOUBLE_EQ(pGelesen->m_Ueberstand, 0.5);
    EXPECT_EQ(pGelesen->GetUmrissAnzahl(), 4);
    JederAbschnittScheitert<CDachflaechenDialogTyp>(record);
}

TEST_F(DachflaechenArchiv, HouseSideVersion5)
{
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pGelesen =
        WieGolden<CKonstruktionsDachflaechenDialogTyp>(*Hausseite(), "KonstruktionsDachflaechenDialogTyp-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetDachart(), CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand);
    EXPECT_EQ(pGelesen->m_Dachart.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pGelesen->GetVMTWert(), 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_Wandstaerke, 0.3);
    EXPECT_DOUBLE_EQ(pGelesen->m_MauerhoeheSparren, 2.75);
    // A side is the head of its own chains and answers with itself, so walking up from any of its
    // planes ends here.
    EXPECT_EQ(pGelesen->GetHauptflaeche(), pGelesen);
    ASSERT_EQ(pGelesen->GetFolgeflaechenAnzahl(), 1);
    ASSERT_EQ(pGelesen->GetAufschieblingAnzahl(), 1);
    const CDachflaechenDialogTyp* pFolge = pGelesen->GetFolgeflaeche(1);
    EXPECT_EQ(pFolge->GetArt(), CDachflaechenDialogTyp::kFolgeflaeche);
    EXPECT_EQ(pFolge->GetHauptflaeche(), pGelesen);
    // Both chains start at the side: the first following plane and the first sprocket plane each
    // have the side as predecessor, not one another.
    EXPECT_EQ(pFolge->GetVorgaenger(), pGelesen);
    const CAufschiebling* pAufschiebling = pGelesen->GetAufschiebling(1);
    EXPECT_EQ(pAufschiebling->GetArt(), CDachflaechenDialogTyp::kAufschiebling);
    EXPECT_EQ(pAufschiebling->GetIndex(), 1);
    EXPECT_EQ(pAufschiebling->GetVorgaenger(), pGelesen);

    // One below and one above the versions 1 to 5 that can be read; the record is again empty
    // after its version word.
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CKonstruktionsDachflaechenDialogTyp>(
                      AlteFassung<CKonstruktionsDachflaechenDialogTyp, CDachflaechenDialogTyp>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// A constructed side as version 1 to 5 stored it, after its definition part, with its wall width
// written as the two given copies; with bLeereGaupe its dormers are one empty entry, as a damaged
// file may leave them.
Bytes AlteHausseite(WORD wVersion, double dErsteBreite, double dZweiteBreite, bool bLeereGaupe = false)
{
    return AlteFassung<CKonstruktionsDachflaechenDialogTyp, CDachflaechenDialogTyp>(
        wVersion,
        [&](CArchive& ar)
        {
            // The following planes, the sprocket planes and the dormers come first, in this order.
            // The first two are written as empty arrays, so the side read back has no further
            // planes.
            CRefObjectArray<CDachflaechenDialogTyp>(1).Serialize(ar);
            CRefObjectArray<CAufschiebling>(1).Serialize(ar);
            if (bLeereGaupe)
            {
                // The present form of an array: marker, version, count, base, then the null tag.
                ar << WORD(0xFFFF) << DWORD(1) << WORD(1) << LONG(1);
                ar.WriteObject(nullptr);
            }
            else
                CRefObjectArray<CGaupe>().Serialize(ar);
            // These two reserved words exist from version 3 on. Their values 7 and 8 serve as a
            // mark which a later test looks for in the side when it is stored again.
            if (wVersion >= 3)
                ar << DWORD(7) << DWORD(8);
            ar << DWORD(0) << DWORD(0) << Double() << Double() << Double() << Double();
            ar.WriteObject(nullptr);
            // The first copy of the wall width is the fifth item and the second stands just before
            // the last one. Int(3) is the roof type and the closing Int(2) the linked side, which
            // OlderHouseSides checks.
            ar << Double() << Int() << Double() << Double() << Double(dErsteBreite) << Double() << Double()
               << Double() << Int(3) << Winkel(kPi / 2) << Double(5.0) << Double(dZweiteBreite) << Int(2);
            for (int i = 0; i < 9; ++i)
                ar << Double();
            // The 0.0 is written as a bare double and not as a Double value. The 2.5 right after
            // it is the wall height at the rafters, so an item read with the wrong width there
            // would spoil the checked value.
            ar << DWORD(0) << DWORD(0) << 0.0 << Double(2.5) << Int() << Winkel() << Double() << Double() << Double()
               << Double() << Double() << Double() << Winkel();
        });
}

TEST_F(DachflaechenArchiv, OlderHouseSides)
{
    // The copies 0.7 and 0.3 differ, so the result shows which one counts: the second is read
    // later and replaces the first.
    for (WORD wVersion : {1, 2, 3, 4, 5})
    {
        const Bytes record = AlteHausseite(wVersion, 0.7, 0.3);
        const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pGelesen =
            Load<CKonstruktionsDachflaechenDialogTyp>(record);
        ASSERT_NE(pGelesen, nullptr) << wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->m_Wandstaerke, 0.3) << "the second copy stays, version " << wVersion;
        EXPECT_EQ(pGelesen->GetDachart(), 3) << wVersion;
        EXPECT_EQ(pGelesen->GetVMTWert(), 2) << wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->m_MauerhoeheSparren, 2.5) << wVersion;
        // Versions 1 to 3 set layer 0 from a wall width that counts.
        EXPECT_NEAR(pGelesen->GetSchichten()->GetStaerke(0).m_Value, wVersion <= 3 ? 0.3 : 0.0, 1e-12) << wVersion;
    }
    // Version 3 would set layer 0 from the wall width, but 0.00005 lies below the limit of 0.0001,
    // so the layer keeps its 0.
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pDuenn =
        Load<CKonstruktionsDachflaechenDialogTyp>(AlteHausseite(3, 0.0, 0.00005));
    ASSERT_NE(pDuenn, nullptr);
    EXPECT_DOUBLE_EQ(pDuenn->GetSchichten()->GetStaerke(0).m_Value, 0.0) << "a width below 0.0001 is not taken";
    JederAbschnittScheitert<CKonstruktionsDachflaechenDialogTyp>(AlteHausseite(2, 0.3, 0.3));
}

// The roof-ground storey and the applied side walk the side's dormers past an empty entry.
TEST_F(DachflaechenArchiv, AnEmptyDormerEntryIsPassedOver)
{
    // Version 5 reads the dormer array with its count of 1 although the entry is null; the array
    // is not shortened, so whoever walks it has to expect null.
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pSeite =
        Load<CKonstruktionsDachflaechenDialogTyp>(AlteHausseite(5, 0.3, 0.3, true));
    ASSERT_NE(pSeite, nullptr);
    ASSERT_EQ(pSeite->GetGaupenAnzahl(), 1);
    EXPECT_EQ(pSeite->GetGaupe(1), nullptr);

    const CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pDachgrund));
    // The side is attached to its ground plan and the plan then added to the storey, because the
    // storey finds sides and dormers by going through its ground plans.
    pHausGrund->AnhaengenHausseite(pSeite, FALSE);
    pDachgrund->AddHausGrund(pHausGrund);
    CRefObjectArray<CWand> seiten;
    EXPECT_EQ(pDachgrund->GetHausseiten(seiten, TRUE, FALSE), 1);
    EXPECT_EQ(pDachgrund->FindeHausseite(pSeite).nSeite, 1);
    CRefObjectArray<CGaupe> gaupen;
    // FALSE because the one entry is null; the call has to pass over it without reading a dormer.
    EXPECT_FALSE(pDachgrund->GetGaupen(gaupen));
    // Applying the side walks the dormers a second way, and 0 shows that it got through. The code
    // without checking is used so that the incomplete side is not refused first.
    EXPECT_EQ(pSeite->EndData(CKonstruktionsDachflaechenDialogTyp::kAnwendenOhnePruefung, nullptr), 0);
}

TEST_F(DachflaechenArchiv, TheReservedWordsOfVersionsOneAndTwoAreZero)
{
    // The two versions on either side of the change: 2 has no reserved words in its record, 3 has
    // them.
    for (WORD wVersion : {2, 3})
    {
        const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pGelesen =
            Load<CKonstruktionsDachflaechenDialogTyp>(AlteHausseite(wVersion, 0.3, 0.3));
        ASSERT_NE(pGelesen, nullptr);
        // Written again, the side carries the reserved words 7 and 8 only when it read them.
        const Bytes wieder = Store(pGelesen);
        // Looks for the eight bytes of 7 and 8 one after the other. Version 2 gives zeros in their
        // place, so the pair must be missing there and present for version 3.
        EXPECT_EQ(wieder.find(Le32(7) + Le32(8)) != Bytes::npos, wVersion >= 3) << wVersion;
    }
}

TEST_F(DachflaechenArchiv, AfterLoadingAPlainSideKeepsThicknessOnlyOnLayerZero)
{
    const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(nullptr));
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pSeite(new CKonstruktionsDachflaechenDialogTyp);
    pHausGrund->AnhaengenHausseite(pSeite, FALSE);
    pSeite->GetSchichten()->SetStaerke(0, 0.2);
    // The second thickness is set on purpose before storing: layer 0 has to return with 0.2, layer
    // 1 with 0 instead of 0.1. The side is stored inside its ground plan and reached again as side
    // 1.
    pSeite->GetSchichten()->SetStaerke(1, 0.1);
    const CRefPointer<CHausGrund> pGelesen = Load<CHausGrund>(Store(pHausGrund));
    ASSERT_NE(pGelesen, nullptr);
    const CKonstruktionsDachflaechenDialogTyp* pGeleseneSeite = pGelesen->GetDachflaechenTyp(1);
    ASSERT_NE(pGeleseneSeite, nullptr);
    EXPECT_DOUBLE_EQ(pGeleseneSeite->GetVorhandeneSchichten()->GetStaerke(0).m_Value, 0.2);
    EXPECT_DOUBLE_EQ(pGeleseneSeite->GetVorhandeneSchichten()->GetStaerke(1).m_Value, 0.0);
}

TEST_F(DachflaechenArchiv, SprocketPlaneVersions)
{
    const CRefPointer<CAufschiebling> pAufschiebling(new CAufschiebling);
    pAufschiebling->m_Neigung = Winkel(kPi / 12);
    const Bytes record = Store(pAufschiebling);
    // The sprocket plane's own version word closes its record.
    ASSERT_EQ(record.substr(record.size() - 2), Le16(1));
    const CRefPointer<CAufschiebling> pGelesen = Load<CAufschiebling>(record);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetArt(), CDachflaechenDialogTyp::kAufschiebling);
    EXPECT_DOUBLE_EQ(pGelesen->GetNeigung(), kPi / 12);
    JederAbschnittScheitert<CAufschiebling>(record);

    struct Fall
    {
        WORD wVersion;
        int nUrsache;
    };
    // Version 2 is accepted with the same content, although the program writes 1. Versions 0 and 3
    // lie just outside the range.
    for (const Fall& fall : {Fall{2, CArchiveException::none}, Fall{3, CArchiveException::badSchema},
                             Fall{0, CArchiveException::badSchema}})
    {
        Bytes fassung = record;
        // The word is exchanged for one of the same length at the end of the record, so the
        // definition part in front stays readable and the outcome depends on this version alone.
        fassung.replace(fassung.size() - 2, 2, Le16(fall.wVersion));
        EXPECT_EQ(Ursache<CAufschiebling>(fassung), fall.nUrsache) << fall.wVersion;
    }
}

TEST_F(DachflaechenArchiv, OutlineEdgeVersion1)
{
    const CRefPointer<CDachflaechenKantenTyp> pGelesen =
        WieGolden<CDachflaechenKantenTyp>(*Kante(), "DachflaechenKantenTyp-v1.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->IsValid());
    EXPECT_EQ(pGelesen->GetWert(), 1);
    // A default edge has no state from a record yet, so the validity checked above must have come
    // from the load.
    EXPECT_FALSE(CDachflaechenKantenTyp().IsValid()) << "a default edge is not valid before a load";

    // The state word decides validity: a stored 0 leaves the edge invalid.
    Bytes ungueltig = Golden("DachflaechenKantenTyp-v1.hex");
    // The state word is the last two bytes; exchanging it leaves the points and the value as they
    // were.
    ungueltig.replace(ungueltig.size() - 2, 2, Le16(0));
    const CRefPointer<CDachflaechenKantenTyp> pUngueltig = Load<CDachflaechenKantenTyp>(ungueltig);
    ASSERT_NE(pUngueltig, nullptr);
    EXPECT_FALSE(pUngueltig->IsValid());

    // A definition stored with the edge comes back; an object of another class there is refused.
    const CRefPointer<CDachflaechenKantenTyp> pMitDefinition = Kante();
    pMitDefinition->SetDefinition(CRefPointer<CDachflaechenDialogTyp>(new CDachflaechenDialogTyp));
    const CRefPointer<CDachflaechenKantenTyp> pZurueck = Load<CDachflaechenKantenTyp>(Store(pMitDefinition));
    ASSERT_NE(pZurueck, nullptr);
    EXPECT_NE(dynamic_cast<CDachflaechenDialogTyp*>(pZurueck->GetDefinition()), nullptr);
    // A ground plan can be set and stored as definition, since the class is checked when the edge
    // is read and not when it is written.
    pMitDefinition->SetDefinition(CRefPointer<CHausGrund>(new CHausGrund(nullptr)));
    EXPECT_EQ(Ursache<CDachflaechenKantenTyp>(Store(pMitDefinition)), CArchiveException::badClass);

    Bytes version2 = Golden("DachflaechenKantenTyp-v1.hex");
    // The version word stands before the value, the definition's null tag and the state word.
    version2.replace(version2.size() - 10, 2, Le16(2));
    EXPECT_EQ(Ursache<CDachflaechenKantenTyp>(version2), CArchiveException::badSchema);
}

TEST_F(DachflaechenArchiv, ACopyOfAReversedEdgeRunsItsWayAndTheDefinitionMoves)
{
    const CRefPointer<CDachflaechenKantenTyp> pKante = Kante();
    const CRefPointer<CDachflaechenDialogTyp> pDefinition(new CDachflaechenDialogTyp);
    pKante->SetDefinition(pDefinition);
    ASSERT_TRUE(pKante->IsUmgedreht());
    // The copy takes the direction into its points: it is not reversed but runs from (4, 0, 0) to
    // (0, 0, 0), just as the reversed original does. Copying both the swapped points and the mark
    // would turn it round again.
    const CRefPointer<CObjKante> pKopie(pKante->CreateKopie());
    // The conversion is called by name because dynamic_cast needs a plain pointer and not the
    // reference pointer.
    auto* pTypKopie = dynamic_cast<CDachflaechenKantenTyp*>(pKopie.operator CObjKante*());
    ASSERT_NE(pTypKopie, nullptr);
    EXPECT_FALSE(pTypKopie->IsUmgedreht());
    EXPECT_TRUE(*pTypKopie->GetAnfangsPunkt() == CPunkt(4, 0, 0)) << "starts at the second stored point";
    EXPECT_TRUE(*pTypKopie->GetEndPunkt() == CPunkt(0, 0, 0));
    EXPECT_EQ(pTypKopie->GetDefinition(), pDefinition);
    EXPECT_TRUE(pTypKopie->IsValid());

    CDachflaechenKantenTyp andere(CPunktRef(new CObjPunkt), CPunktRef(new CObjPunkt(CPunkt(1, 0, 0))), CKante::Strecke);
    // The definition moves and is not shared: the source edge is left without one, and the moved
    // definition gets its compound bit.
    CDachflaechenDialogTyp::UebertrageDefinition(*pKante, andere);
    EXPECT_EQ(pKante->GetDefinition(), nullptr);
    EXPECT_EQ(andere.GetDefinition(), pDefinition);
    EXPECT_EQ(pDefinition->GetVerbundFlags() & 1, 1);
    // The source gave its definition away in the first call, so a second transfer has nothing to
    // move and throws.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { CDachflaechenDialogTyp::UebertrageDefinition(*pKante, andere); }));
}

} // namespace
} // namespace dachflaechen_archiv_test
