// Window, door and trimmer macros: their records against golden records with the older versions,
// their files (the bodies' versions, the reading form put back, other kinds refused), captions,
// previews and the measures and equality of their shapes.
#include "model/openings/FensterMakro.h"
#include "model/openings/FormArten.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"

#include "core/GraphObjArray.h"
#include "core/store/DBHeader.h"
#include "geometry/ObjKante.h"
#include "model/carriers/KopfMuster.h"
#include "model/macros/MakroDienste.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The caption colour the program's pen 15 gives.
class FDienste : public CMakroDienste
{
public:
    DWORD GetStiftFarbe(int nStift) const override { return nStift == 15 ? 0x00FF8000 : 0; }
};

// Shapes named in English; records in the form of this program's files.
class FensterMakroTest : public ::testing::Test
{
protected:
    // Install returns the services it replaces, and the initialiser keeps them for the destructor.
    // Tests may therefore run in any order without leaving this fixture's colours behind.
    FensterMakroTest() : m_pVorher(CMakroDienste::Install(&m_Dienste))
    {
        // Sets the reading form to the one this program writes. One test switches to 150000, so
        // the starting value must not depend on what ran before.
        m_Version.SetProjektVersion(DieseVersion());
    }
    // The body runs before the members are destroyed, so the old services are back in place while
    // m_Dienste still exists. Otherwise the installed pointer would outlive its object.
    ~FensterMakroTest() override { CMakroDienste::Install(m_pVorher); }

    static LONG DieseVersion()
    {
        CDBHeader kopf;
        kopf.InitForRead();
        return kopf.GetVersionNumber();
    }

    // The macro's file with its body replaced by the bytes given (an archive of their own).
    CString MitKoerper(const CMakro& makro, const char* pszName, const Bytes& koerper)
    {
        const CString pfad = m_Ordner / pszName;
        EXPECT_TRUE(const_cast<CMakro&>(makro).Speichern(pfad));
        // Saving first yields a real header for this kind of macro. Only its first kFileSize bytes
        // are kept, then the given body follows, so a test of an old or unknown body is not
        // refused for its header. The file is replaced under the same name.
        m_Ordner.Put(pszName, m_Ordner.Get(pszName).substr(0, CDBHeader::kFileSize) + koerper);
        return pfad;
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    ScratchFolder m_Ordner;
    // Must stay declared before m_pVorher: members are initialised in declaration order, and
    // m_pVorher's initialiser hands this object's address to Install.
    FDienste m_Dienste;
    CMakroDienste* m_pVorher;
};

// Each line of the array as its two ends.
std::vector<std::array<double, 4>> Linien(const CGraphObjArray& objekte)
{
    std::vector<std::array<double, 4>> linien;
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        const auto* pKante = dynamic_cast<const CObjKante*>(objekte.GetAt(i));
        EXPECT_NE(pKante, nullptr);
        // Pen 15 and layer 1 are checked here for each line, so the callers compare coordinates
        // only. The z values are dropped and not compared.
        EXPECT_EQ(pKante->GetStift(), 15);
        EXPECT_EQ(pKante->GetLayer(), 1);
        const CPunkt a = *pKante->GetAnfangsPunkt(), b = *pKante->GetEndPunkt();
        linien.push_back({a.x, a.y, b.x, b.y});
    }
    return linien;
}

// A triangle macro with all further values set. The three groove values differ from one another
// (0.01, 0.03, 0.02), so a record that swaps two of them no longer matches. SetMasse takes width,
// length, height.
CRefPointer<CAuswechslungsMakro> Dreiecksmakro()
{
    CRefPointer<CAuswechslungsMakro> pMakro(new CAuswechslungsMakro(CAuswechslungsMakro::kDreieck));
    pMakro->SetMasse(Double(0.8), Double(1.2), Double(2.1));
    pMakro->m_NutVersatz = Double(0.01);
    pMakro->m_NutBreite = Double(0.03);
    pMakro->m_NutTiefe = Double(0.02);
    pMakro->m_ErsteSeite = Int(1);
    pMakro->m_ZweiteSeite = Int(0);
    pMakro->m_Unten = Int(1);
    pMakro->m_Oben = Int(2);
    return pMakro;
}

TEST_F(FensterMakroTest, TheTrimmerMacroIsStoredAsItsGoldenRecordAndOlderVersionsByTheirTable)
{
    const CRefPointer<CAuswechslungsMakro> pMakro = Dreiecksmakro();
    const Bytes golden = Golden("AuswechslungsMakro-v5.hex");
    EXPECT_TRUE(GleichGolden(Store(pMakro), golden));
    const CRefPointer<CAuswechslungsMakro> pGelesen = Load<CAuswechslungsMakro>(golden);
    ASSERT_NE(pGelesen, nullptr);
    // Storing the loaded macro again ties reading to writing: a value read into the wrong member
    // or lost on the way changes the bytes, even if none of the single checks below looks at it.
    EXPECT_TRUE(GleichGolden(Store(pGelesen), golden));
    EXPECT_TRUE(pGelesen->FormGleich(*pMakro));
    EXPECT_EQ(pGelesen->m_Oben.m_Value, 2);
    EXPECT_DOUBLE_EQ(pGelesen->m_NutBreite.m_Value, 0.03);
    EXPECT_DOUBLE_EQ(pGelesen->m_Hoehe.m_Value, 2.1);
    JederAbschnittScheitert<CAuswechslungsMakro>(golden);

    // Version 4 has no further values, 3 no kind, 1 and 2 neither shapes: each ends with the
    // measures.
    const auto masse = [](CArchive& ar) { ar << Double(0.9) << Double(1.0) << Double(0.5); };
    // Writes two separate shape objects. The clone matters: an archive stores a second write of
    // the same pointer as a reference to the first object, not as a full record.
    const auto formen = [](CArchive& ar)
    {
        const CRefPointer<CForm> pForm(new CDreieck(true));
        ar.WriteObject(static_cast<CForm*>(pForm));
        ar.WriteObject(static_cast<CForm*>(pForm->Clone()));
    };
    // Each row pairs the writer of one version with what loading must give: nFormArt is the kind,
    // bFormen whether there is an outer shape. Version 4 writes the kind 2 ahead of its shapes and
    // gives 2 back; version 3 begins with the shapes and gives 0; version 1 holds measures only.
    struct Fall
    {
        WORD wVersion;
        std::function<void(CArchive&)> schreibe;
        int nFormArt;
        bool bFormen;
    } faelle[] = {
        {4,
         [&](CArchive& ar)
         {
             ar << Int(2);
             formen(ar);
             masse(ar);
         },
         2, true},
        {3,
         [&](CArchive& ar)
         {
             formen(ar);
             masse(ar);
         },
         0, true},
        {1, masse, 0, false},
    };
    for (const Fall& fall : faelle)
    {
        const Bytes alt = AlteFassung<CAuswechslungsMakro, CMakro>(fall.wVersion, fall.schreibe);
        const CRefPointer<CAuswechslungsMakro> pAlt = Load<CAuswechslungsMakro>(alt);
        ASSERT_NE(pAlt, nullptr) << fall.wVersion;
        EXPECT_EQ(pAlt->GetFormArt(), fall.nFormArt) << fall.wVersion;
        EXPECT_EQ(pAlt->GetAussenForm() != nullptr, fall.bFormen) << fall.wVersion;
        // The measures were written as 0.9, 1.0, 0.5, so 1.0 is the second, the length. A reader
        // that took one value too many or too few before them would not find it here.
        EXPECT_DOUBLE_EQ(pAlt->m_Laenge.m_Value, 1.0) << fall.wVersion;
        EXPECT_TRUE(pAlt->m_NutBreite.IsUnset()) << fall.wVersion;
        JederAbschnittScheitert<CAuswechslungsMakro>(alt);
    }
    // The numbers just outside the known versions 1 to 5. The body written is one that version 1
    // accepts, so the refusal has to come from the version number.
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CAuswechslungsMakro>(AlteFassung<CAuswechslungsMakro, CMakro>(wVersion, masse)),
                  CArchiveException::badSchema)
            << wVersion;
    // A shape's slot holding another class.
    const Bytes fremd =
        AlteFassung<CAuswechslungsMakro, CMakro>(3,
                                                 [&](CArchive& ar)
                                                 {
                                                     // A class the archive can store but which is no
                                                     // shape. The rest is laid out as version 3 wants it,
                                                     // with a null second shape and the measures. Which
                                                     // exception results is left open; loading just must
                                                     // not succeed.
                                                     const CRefPointer<CKopfMuster> pKopf(new CKopfMuster);
                                                     ar.WriteObject(pKopf);
                                                     ar.WriteObject(nullptr);
                                                     masse(ar);
                                                 });
    EXPECT_NE(Ursache<CAuswechslungsMakro>(fremd), CArchiveException::none);
}

TEST_F(FensterMakroTest, WindowAndDoorMacrosAreStoredAsTheirGoldenRecords)
{
    // The arguments are width, length, height, lath distance and the wall flag: 0 makes a roof
    // window, 1 a wall window.
    const CRefPointer<CFensterMakro> pFenster(
        new CFensterMakro(Double(0.94), Double(1.18), Double(3.2), 0.35, 0));
    const Bytes fenster = Golden("FensterMakro-v2.hex");
    EXPECT_TRUE(GleichGolden(Store(pFenster), fenster));
    const CRefPointer<CFensterMakro> pFensterGelesen = Load<CFensterMakro>(fenster);
    ASSERT_NE(pFensterGelesen, nullptr);
    EXPECT_TRUE(pFensterGelesen->IsDachFensterMakro());
    EXPECT_DOUBLE_EQ(pFensterGelesen->GetUntererLattenabstand(), 0.35);
    JederAbschnittScheitert<CFensterMakro>(fenster);
    // Version 1 stores only the wall flag of its own, so the lath distance missing from the record
    // must come out as exactly 0.
    const CRefPointer<CFensterMakro> pVersion1 = Load<CFensterMakro>(
        AlteFassung<CFensterMakro, CAuswechslungsMakro>(1, [](CArchive& ar) { ar << LONG(1); }));
    ASSERT_NE(pVersion1, nullptr);
    EXPECT_TRUE(pVersion1->IsWandFensterMakro());
    EXPECT_EQ(pVersion1->GetUntererLattenabstand(), 0.0);

    const CRefPointer<CTuerMakro> pTuer(new CTuerMakro(Double(0.885), Double(2.01), Double(0.0), 3));
    const Bytes tuer = Golden("TuerMakro-v1.hex");
    EXPECT_TRUE(GleichGolden(Store(pTuer), tuer));
    const CRefPointer<CTuerMakro> pTuerGelesen = Load<CTuerMakro>(tuer);
    ASSERT_NE(pTuerGelesen, nullptr);
    EXPECT_EQ(pTuerGelesen->GetTuerArt(), 3);
    EXPECT_TRUE(pTuerGelesen->IsTuerMakro() && !pTuerGelesen->IsFensterMakro());
    JederAbschnittScheitert<CTuerMakro>(tuer);
}

TEST_F(FensterMakroTest, ADoorFileIsItsHeaderAndItsBodyAndNoWindowReaderTakesIt)
{
    const CRefPointer<CTuerMakro> pTuer(new CTuerMakro(Double(0.885), Double(2.01), Double(0.0), 3));
    const CString pfad = m_Ordner / "tuer.tat";
    ASSERT_TRUE(pTuer->Speichern(pfad));
    const Bytes datei = m_Ordner.Get("tuer.tat");
    EXPECT_EQ(datei[102], 30);
    // The file body carries its own version, counted apart from the object record's: the door's
    // record is version 1, its body version 2. It is a 16-bit number, low byte first, at offset
    // 256.
    EXPECT_EQ(datei.substr(256, 2), Le16(2));
    const CRefPointer<CTuerMakro> pGelesen = LadeTuerMakro(pfad);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetTuerArt(), 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_Breite.m_Value, 0.885);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 2.01);
    EXPECT_EQ(LadeFensterMakro(pfad), nullptr);
    // Checked after one successful and one refused load, so the reading form has to be restored on
    // both paths.
    EXPECT_EQ(GetProjektVersion(), DieseVersion()) << "the project's reading form is put back";
    // Tries every proper prefix, from the empty file to one byte short, so the cut falls in the
    // header as well as in the body. Each must give null and not a half-filled macro.
    for (std::size_t n = 0; n < datei.size(); ++n)
    {
        m_Ordner.Put("kurz.tat", datei.substr(0, n));
        EXPECT_EQ(LadeTuerMakro(m_Ordner / "kurz.tat"), nullptr) << n << " bytes";
    }
}

TEST_F(FensterMakroTest, WindowBodiesAreReadInTheFormOfTheirVersionAndOldOnesBecomeRectangles)
{
    const CRefPointer<CFensterMakro> pFenster(new CFensterMakro(CAuswechslungsMakro::kViereck));
    pFenster->SetMasse(Double(1.2), Double(1.4), Double(0.9));
    pFenster->m_NutTiefe = Double(0.015);
    const CString pfad = m_Ordner / "fenster.taf";
    ASSERT_TRUE(pFenster->Speichern(pfad));
    EXPECT_EQ(m_Ordner.Get("fenster.taf").substr(256, 2), Le16(5));
    // An older project form is set on purpose: the loader has to choose the form by the body's
    // version, then put back 150000 and not the program's own number.
    m_Version.SetProjektVersion(150000);
    const CRefPointer<CFensterMakro> pGelesen = LadeFensterMakro(pfad);
    ASSERT_NE(pGelesen, nullptr) << "version 5 reads whole value objects whatever the project";
    EXPECT_TRUE(pGelesen->FormGleich(*pFenster));
    EXPECT_DOUBLE_EQ(pGelesen->m_NutTiefe.m_Value, 0.015);
    EXPECT_EQ(GetProjektVersion(), 150000);
    m_Version.SetProjektVersion(DieseVersion());

    // A version-2 body in the bare form of its time: kind, wall flag, measures, lath distance.
    const auto bar = [](CArchive& ar, double d) { ar << d << WORD(0); };
    const Bytes koerper = StoreWith(
        [&](CArchive& ar)
        {
            ar << WORD(2);
            // The kind is stored like the measures, a bare number followed by a WORD. The wall
            // flag after it and the lath distance at the end have no such WORD, so the fields
            // cannot all be read alike.
            ar << LONG(3) << WORD(0);
            ar << LONG(0);
            bar(ar, 0.78);
            bar(ar, 1.4);
            bar(ar, 2.2);
            ar << 0.3;
        });
    // Only the header comes from pFenster. Its measures 1.2, 1.4 and 0.9 lie in the body that is
    // replaced.
    const CRefPointer<CFensterMakro> pAlt = LadeFensterMakro(MitKoerper(*pFenster, "alt.taf", koerper));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_TRUE(pAlt->IsRechteck());
    EXPECT_TRUE(pAlt->IsDachFensterMakro());
    EXPECT_DOUBLE_EQ(pAlt->m_Breite.m_Value, 0.78);
    EXPECT_DOUBLE_EQ(pAlt->m_Hoehe.m_Value, 2.2);
    EXPECT_DOUBLE_EQ(pAlt->GetUntererLattenabstand(), 0.3);
    Double breite, hoehe;
    // The old body holds no shapes, so the loader makes one from the measures. Its extent is width
    // by length, 0.78 by 1.4; the height 2.2 does not enter.
    pAlt->GetAussenForm()->GetAusdehnung(breite, hoehe);
    EXPECT_DOUBLE_EQ(breite, 0.78);
    EXPECT_DOUBLE_EQ(hoehe, 1.4);
    EXPECT_TRUE(pAlt->m_NutVersatz.IsUnset());
    EXPECT_EQ(GetProjektVersion(), DieseVersion());

    // Bodies of a version this program does not know are refused.
    EXPECT_EQ(
        LadeFensterMakro(MitKoerper(*pFenster, "neu.taf", StoreWith([](CArchive& ar) { ar << WORD(6); }))),
        nullptr);
}

TEST_F(FensterMakroTest, CaptionsAreWidthAndLengthInCentimetres)
{
    // Metres become centimetres, with a decimal only where one is needed: 0.625 gives 62.5 and 2.4
    // gives 240. The height plays no part.
    const struct
    {
        double dBreite, dLaenge;
        const char* pszText;
    } faelle[] = {
        {0.625, 2.4, "62.5/240"}, {0.9, 1.0, "90/100"}, {0.805, 1.2, "80.5/120"}, {0.8, 1.2, "80/120"}};
    for (const auto& fall : faelle)
    {
        const CFensterMakro makro(Double(fall.dBreite), Double(fall.dLaenge), Double(1.0), 0.0, 1);
        CString text;
        DWORD dwFarbe = 0;
        EXPECT_TRUE(makro.GetVorschauText(text, dwFarbe));
        EXPECT_STREQ(text.GetString(), fall.pszText);
        // The installed services give this colour for pen 15 alone. Any other pen, or a call that
        // left dwFarbe untouched, would show as 0.
        EXPECT_EQ(dwFarbe, 0x00FF8000u);
    }
}

TEST_F(FensterMakroTest, PreviewsDrawTheFrameTheOpeningSignAndTheDoorsHinge)
{
    using Linie = std::array<double, 4>;
    const CFensterMakro wand(Double(1.0), Double(1.2), Double(0.8), 0.0, 1);
    CGraphObjArray wandLinien;
    wand.BuildGOArray(nullptr, &wandLinien);
    // The order of the lines counts too. Four form the frame, whose top is 0.8 + 1.2 = 2.0; two
    // meet at the middle of the top, x = 0.5; two meet on the left side at half height, 0.8 + 0.6
    // = 1.4.
    EXPECT_EQ(Linien(wandLinien), (std::vector<Linie>{{0, 0.8, 1, 0.8},
                                                      {1, 0.8, 1, 2.0},
                                                      {1, 2.0, 0, 2.0},
                                                      {0, 2.0, 0, 0.8},
                                                      {0, 0.8, 0.5, 2.0},
                                                      {0.5, 2.0, 1, 0.8},
                                                      {1, 0.8, 0, 1.4},
                                                      {0, 1.4, 1, 2.0}}));
    // A roof window's height is its upper edge's.
    const CFensterMakro dach(Double(1.0), Double(1.2), Double(3.0), 0.0, 0);
    CGraphObjArray dachLinien;
    dach.BuildGOArray(nullptr, &dachLinien);
    ASSERT_EQ(dachLinien.GetSize(), 4);
    // The lower edge is 3.0 - 1.2 = 1.8, compared with a tolerance because the subtraction may
    // round. The four lines are the frame alone, without the opening sign a wall window gets.
    EXPECT_NEAR(Linien(dachLinien)[0][1], 1.8, 1e-12);

    for (const int nArt : {3, 2})
    {
        const CTuerMakro tuer(Double(1.0), Double(2.0), Double(0.0), nArt);
        CGraphObjArray linien;
        tuer.BuildGOArray(nullptr, &linien);
        const std::vector<Linie> l = Linien(linien);
        ASSERT_EQ(l.size(), 7u);
        // The hinge line stands a tenth of the width in from one side: at 0.9 for kind 3, at 0.1
        // for kind 2. It comes last, after the frame (0 to 3) and the sign (4 and 5).
        const double f = nArt == 3 ? 0.9 : 0.1;
        EXPECT_EQ(l[6], (Linie{f, 0.0, f, 2.0})) << nArt;
        EXPECT_EQ(l[4], (Linie{1, 0, 0, 1})) << nArt;
    }

    // A shaped window draws the outline of its halves.
    const CFensterMakro geformt(CAuswechslungsMakro::kDreieck);
    CGraphObjArray geformtLinien;
    geformt.BuildGOArray(nullptr, &geformtLinien);
    // As many lines as ZeichneForm gives for a triangle, three for each half, so no rectangular
    // frame or opening sign is added.
    EXPECT_EQ(geformtLinien.GetSize(), 6);
}

TEST_F(FensterMakroTest, MeasuresFromTheShapesLeaveTheHeightZeroAndEqualityGoesByTheShapes)
{
    CAuswechslungsMakro dreieck(CAuswechslungsMakro::kDreieck);
    // Set beforehand so that the reset shows: MasseAusForm overwrites the height with a real 0,
    // not with an unset value.
    dreieck.m_Hoehe = Double(1.5);
    dreieck.MasseAusForm();
    // Two halves of 1 x 1, the right one mirrored beside the left: 2 wide, 1 long.
    EXPECT_DOUBLE_EQ(dreieck.m_Breite.m_Value, 2.0);
    EXPECT_DOUBLE_EQ(dreieck.m_Laenge.m_Value, 1.0);
    EXPECT_EQ(dreieck.m_Hoehe.m_Value, 0.0);
    EXPECT_FALSE(dreieck.m_Hoehe.IsUnset());

    CAuswechslungsMakro rechteck(CAuswechslungsMakro::kRechteck);
    rechteck.MasseAusForm();
    EXPECT_DOUBLE_EQ(rechteck.m_Breite.m_Value, 1.0) << "the rectangle's right half is inactive";
    // Made from measures, this macro has no shapes. MasseAusForm then turns its width 1.0 into 0
    // and does not keep it, so a caller who needs the entered measures must check for shapes
    // first.
    CAuswechslungsMakro ohneFormen(Double(1.0), Double(1.0), Double(1.0));
    ohneFormen.MasseAusForm();
    EXPECT_EQ(ohneFormen.m_Breite.m_Value, 0.0);
    CGraphObjArray keine;
    EXPECT_FALSE(ohneFormen.ZeichneForm(keine));
    CGraphObjArray umriss;
    EXPECT_TRUE(dreieck.ZeichneForm(umriss));
    EXPECT_EQ(umriss.GetSize(), 6);

    EXPECT_TRUE(dreieck.FormGleich(CAuswechslungsMakro(dreieck)));
    EXPECT_FALSE(dreieck.FormGleich(rechteck));
    EXPECT_TRUE(rechteck.FormGleich(CAuswechslungsMakro(CAuswechslungsMakro::kRechteck)));
    CAuswechslungsMakro anders(CAuswechslungsMakro::kDreieck);
    // Changes one value of the inner shape and leaves the outer one alone, so FormGleich has to
    // compare both. SetWert finds the value by its name, which the triangle supplies.
    anders.GetInnenForm()->SetWert(static_cast<CDreieck*>(anders.GetInnenForm())->GetName(CDreieck::kHoehe),
                                   Double(2.0));
    EXPECT_FALSE(dreieck.FormGleich(anders));
    // A copy carries the shapes and measures but not the further values.
    const CRefPointer<CAuswechslungsMakro> pMitWerten = Dreiecksmakro();
    const CAuswechslungsMakro kopie(*pMitWerten);
    EXPECT_DOUBLE_EQ(kopie.m_Hoehe.m_Value, 2.1);
    EXPECT_TRUE(kopie.FormGleich(*pMitWerten));
    // The shapes are equal but are separate objects, so changing the copy's shape leaves the
    // source's as it was.
    EXPECT_NE(kopie.GetAussenForm(), pMitWerten->GetAussenForm());
    // The source has 2 here. Code that copies a macro and needs the groove and side values must
    // carry them over itself.
    EXPECT_TRUE(kopie.m_Oben.IsUnset());
}

} // namespace
