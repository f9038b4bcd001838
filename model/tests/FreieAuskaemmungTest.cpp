// The free notching on two crossing members: a 2 m member along x, 0.1 wide and 0.2 high, and a
// member across it on top. The notches of the valid steps (checked against the body of the expected
// side profile), the steps skipped, the direction choice, the reference point at the far end, the
// paging through the steps and the stored form.
#include "model/machining/FreieAuskaemmung.h"

#include "model/services/LoeschDienste.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace freie_auskaemmung_test
{
using namespace kopf_test;

namespace
{
// Distance, width and depth of one step in metres, in the order the brace lists give them. The
// distance counts from the end of the notch before: {0.1, 0.2, 0.03} then {0.3, 0.2, 0.05} cut
// from 0.1 to 0.3 and from 0.1 + 0.2 + 0.3 = 0.6 to 0.8.
struct SSchritt
{
    double d, w, t;
};

// A body's corners, rounded to a tenth of a millimetre.
std::set<std::array<long, 3>> Ecken(const CMultiPlane& koerper)
{
    CRefObjectArray<CObjPunkt> punkte;
    koerper.GetPunkte(punkte);
    // The set sorts the corners and drops repeated ones, so two bodies built in different ways
    // compare equal when their corners lie at the same places.
    std::set<std::array<long, 3>> ecken;
    // The array counts from 1, so the last valid index is GetSize() itself.
    for (int i = 1; i <= punkte.GetSize(); ++i)
    {
        const CPunkt& p = *punkte.GetAt(i);
        // Rounding takes out the floating-point noise of the cuts: a z of 0.17 becomes 1700,
        // whichever way it was computed.
        ecken.insert({std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)});
    }
    return ecken;
}

// Gives each test the two crossing members and builds a notching step by step the way the dialog
// does: page to the step, enter the values, take them over.
class FreieAuskaemmung : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.2));
        // The crossing member lies over x = 0.1 to 0.3, and its underside at 0.17 reaches 0.03
        // below the notched member's top at 0.2. The step {0.1, 0.2, 0.03} is just this overlap.
        m_pQuer = Holz(CPunkt(0.1, -0.5, 0.17), CPunkt(0.3, 0.6, 0.37), CPunkt(0, 1, 0));
    }
    // The notching from the point with the steps entered.
    CRefPointer<CFreie_Auskaemmung> Auskaemmung(const CPunkt& punkt, int nRichtungswahl,
                                                const std::vector<SSchritt>& schritte)
    {
        CRefPointer<CFreie_Auskaemmung> p(new CFreie_Auskaemmung(*m_pHolz, punkt, nRichtungswahl, TRUE));
        for (std::size_t i = 0; i < schritte.size(); ++i)
        {
            // A new notching already stands on its first step, so paging starts with the second
            // entry. Paging before the first would leave an empty step in front; an empty list
            // leaves the notching as constructed.
            if (i > 0)
                p->NaechsterSchritt();
            Eingeben(*p, schritte[i]);
        }
        return p;
    }
    // Fills the three shown values as entered ones and then takes them over into the current step.
    // The step keeps its old values until UebernimmSchritt runs, so that call comes after all
    // three.
    static void Eingeben(CFreie_Auskaemmung& auskaemmung, const SSchritt& schritt)
    {
        // The pairs hold pointers to the members; with copies of the values the loop would leave
        // the notching unchanged.
        for (const auto& [pWert, dWert] :
             {std::pair{&auskaemmung.m_Abstand, schritt.d}, std::pair{&auskaemmung.m_Breite, schritt.w},
              std::pair{&auskaemmung.m_Tiefe, schritt.t}})
        {
            pWert->m_Value = dWert;
            pWert->m_Status = CBasisWert::kEntered;
        }
        auskaemmung.UebernimmSchritt();
    }

    CHolz* m_pHolz = nullptr;
    CHolz* m_pQuer = nullptr;
};
} // namespace

// Compares the cut body with one built from the expected side profile. The volume alone would not
// notice a notch of the right size at the wrong place, so the corners are compared too.
TEST_F(FreieAuskaemmung, TwoStepsNotchTheMemberAsTheProfileWithTheirGaps)
{
    struct SFall
    {
        const char* pszName;
        CPunkt bezugspunkt;
        // The outline in x and z. From the far end the distances run back along the member: 2 -
        // 0.1 = 1.9 to 1.7 for the first notch, 1.7 - 0.3 = 1.4 to 1.2 for the second.
        std::vector<CPunkt2D> profil;
    } faelle[] = {
        {"from the start",
         CPunkt(0, 0, 0.2),
         {{0, 0},
          {2, 0},
          {2, 0.2},
          {0.8, 0.2},
          {0.8, 0.15},
          {0.6, 0.15},
          {0.6, 0.2},
          {0.3, 0.2},
          {0.3, 0.17},
          {0.1, 0.17},
          {0.1, 0.2},
          {0, 0.2}}},
        {"from the far end, back along the member",
         CPunkt(2, 0.1, 0.2),
         {{0, 0},
          {2, 0},
          {2, 0.2},
          {1.9, 0.2},
          {1.9, 0.17},
          {1.7, 0.17},
          {1.7, 0.2},
          {1.4, 0.2},
          {1.4, 0.15},
          {1.2, 0.15},
          {1.2, 0.2},
          {0, 0.2}}},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // The case before has cut this member, so each case starts from the whole box again.
        SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.2));
        const double dQuer = Volumen(*m_pQuer->GetKoerper());
        const CRefPointer<CFreie_Auskaemmung> p =
            Auskaemmung(fall.bezugspunkt, 0, {{0.1, 0.2, 0.03}, {0.3, 0.2, 0.05}});
        // A single notch gives three planes, as the tests below show; two notches together give
        // one more than twice that.
        EXPECT_EQ(p->Schnittebenen(*m_pHolz).size(), 4u + 3u);
        ASSERT_TRUE(p->ModifyKoerper(m_pHolz));
        const CRefPointer<CHolzMultiPlane> pErwartet = Profilkoerper(fall.profil);
        // The box of 0.04 loses 0.2 * 0.03 * 0.1 = 0.0006 and 0.2 * 0.05 * 0.1 = 0.001, which
        // leaves 0.0384.
        EXPECT_NEAR(Volumen(*m_pHolz->GetKoerper()), Volumen(*pErwartet), 1e-9);
        EXPECT_EQ(Ecken(*m_pHolz->GetKoerper()), Ecken(*pErwartet));
        EXPECT_DOUBLE_EQ(Volumen(*m_pQuer->GetKoerper()), dQuer) << "the crossing member keeps its body";
        CLoeschDienste::Get().LoescheBearbeitung(p, TRUE);
    }
}

TEST_F(FreieAuskaemmung, StepsNotEnteredOrTooSmallCutNothingAndTakeNoLength)
{
    const double dGanz = 2 * 0.1 * 0.2;
    // What the second step alone removes: 0.001 of the whole 0.04. The cases with a skipped first
    // step must therefore end at 0.039.
    const double dZweiter = 0.2 * 0.05 * 0.1;
    struct SFall
    {
        const char* pszName;
        std::vector<SSchritt> schritte;
        std::size_t nEbenen;
        double dVolumen;
    } faelle[] = {
        {"a fresh notching", {}, 0, dGanz},
        {"width 1 mm", {{0.1, 0.001, 0.03}, {0.3, 0.2, 0.05}}, 3, dGanz - dZweiter},
        {"depth 0", {{0.1, 0.2, 0.0}, {0.3, 0.2, 0.05}}, 3, dGanz - dZweiter},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.2));
        const CRefPointer<CFreie_Auskaemmung> p = Auskaemmung(CPunkt(0, 0, 0.2), 0, fall.schritte);
        const std::vector<CEbene> ebenen = p->Schnittebenen(*m_pHolz);
        ASSERT_EQ(ebenen.size(), fall.nEbenen);
        // Having nothing to cut counts as success, also for the fresh notching without a single
        // plane.
        EXPECT_TRUE(p->ModifyKoerper(m_pHolz));
        EXPECT_NEAR(Volumen(*m_pHolz->GetKoerper()), fall.dVolumen, 1e-9);
        // The fresh notching has no planes, and front() on an empty vector is undefined.
        if (!ebenen.empty())
        {
            // The first plane is the near side of the second notch, at its own distance of 0.3
            // from the reference point. If the skipped step counted, it would stand at 0.401 after
            // the narrow one and at 0.6 after the flat one.
            EXPECT_NEAR(ebenen.front().Abstand(CPunkt(0.3, 0, 0)), 0.0, 1e-12)
                << "the skipped step does not move the next";
        }
        CLoeschDienste::Get().LoescheBearbeitung(p, TRUE);
    }
}

TEST_F(FreieAuskaemmung, TheDirectionChoiceTurnsTheDepthToTheSecondAxis)
{
    // The reference point lies on the edge y = 0, z = 0.2, so both depth directions, down and
    // along y, lead into the member.
    for (const auto& [nWahl, tiefe] : {std::pair{0, CPunkt(0, 0, -1)}, std::pair{1, CPunkt(0, 1, 0)}})
    {
        SCOPED_TRACE(nWahl);
        SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.2));
        const CRefPointer<CFreie_Auskaemmung> p = Auskaemmung(CPunkt(0, 0, 0.2), nWahl, {{0.1, 0.2, 0.03}});
        const std::vector<CEbene> ebenen = p->Schnittebenen(*m_pHolz);
        ASSERT_EQ(ebenen.size(), 3u);
        // The floor is the middle one of the three planes. Its normal is opposite to the depth
        // direction, so their sum has to vanish.
        EXPECT_LT((ebenen[1].GetNormale() + tiefe).Betrag(), 1e-12) << "the notch's floor faces out";
        ASSERT_TRUE(p->ModifyKoerper(m_pHolz));
        // The notch runs through the whole member square to its depth: 0.1 when cut from the top,
        // 0.2 when cut from the side. This leaves 0.0394 and 0.0388.
        const double dQuerschnitt = nWahl == 0 ? 0.1 : 0.2;
        EXPECT_NEAR(Volumen(*m_pHolz->GetKoerper()), 2 * 0.1 * 0.2 - 0.2 * 0.03 * dQuerschnitt, 1e-9);
        CLoeschDienste::Get().LoescheBearbeitung(p, TRUE);
    }
}

TEST_F(FreieAuskaemmung, PagingAppendsAStepWithTheShownValuesAndLoadsTheOneBefore)
{
    const CRefPointer<CFreie_Auskaemmung> p = Auskaemmung(CPunkt(0, 0, 0.2), 1, {{0.1, 0.2, 0.03}});
    EXPECT_EQ(p->GetAktuellerSchritt(), 1);
    // On the last step, paging forward appends a new one; further down the same call only loads,
    // because a second step exists by then.
    p->NaechsterSchritt();
    ASSERT_EQ(p->GetSchrittAnzahl(), 2);
    EXPECT_EQ(p->GetAktuellerSchritt(), 2);
    EXPECT_DOUBLE_EQ(p->GetBreite(2).m_Value, 0.2) << "a new step starts with the values before it";
    EXPECT_EQ(p->GetBreite(2).m_Status, CBasisWert::kEntered);
    EXPECT_EQ(p->GetDialogTitel().Right(8), CString(" Nr. = 2"));
    // The second step gets a width of its own, so that the checks after paging can tell which step
    // is loaded.
    Eingeben(*p, {0.3, 0.25, 0.05});
    p->VorigerSchritt();
    EXPECT_EQ(p->GetAktuellerSchritt(), 1);
    EXPECT_DOUBLE_EQ(p->m_Breite.m_Value, 0.2);
    p->VorigerSchritt();
    EXPECT_EQ(p->GetAktuellerSchritt(), 1) << "nothing before the first step";
    p->NaechsterSchritt();
    EXPECT_EQ(p->GetSchrittAnzahl(), 2) << "the existing step is loaded, not appended";
    EXPECT_DOUBLE_EQ(p->m_Breite.m_Value, 0.25);
}

TEST_F(FreieAuskaemmung, TextAndStoredForm)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CFreie_Auskaemmung> p =
        Auskaemmung(CPunkt(0, 0, 0.2), 1, {{0.1, 0.2, 0.03}, {0.3, 0.2, 0.05}});
    CString text;
    p->GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Comb, user defined");
    EXPECT_EQ(p->GetTyp(), 4);
    // The member is taken out again before the notching is stored; only the text above needed it.
    p->EntferneHolz(*m_pHolz);

    const CRefPointer<CFreie_Auskaemmung> pGelesen = golden_satz::WieGolden(*p, "FreieAuskaemmung-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetSchrittAnzahl(), 2);
    EXPECT_DOUBLE_EQ(pGelesen->GetTiefe(2).m_Value, 0.05);
    EXPECT_EQ(pGelesen->GetRichtungswahl().m_Value, 1);
    ASSERT_NE(pGelesen->GetBezugspunkt(), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetBezugspunkt()->z, 0.2);

    using archiv_fassung::AlteFassung;
    using archiv_fassung::Ursache;
    // Builds a record with the given version word and fields behind the base class part, so that
    // versions and contents can be tried which the class itself does not write.
    const auto fassung = [](WORD wVersion, const std::function<void(CArchive&)>& felder)
    { return AlteFassung<CFreie_Auskaemmung, CBaseBearbeitung>(wVersion, felder); };
    // The smallest valid field list, in stored order: three arrays without entries, the direction
    // choice and a null reference point.
    const auto leer = [](CArchive& ar)
    {
        CRefObjectArray<Double> keine;
        Int wahl;
        CRefPointer<CObjPunkt> pPunkt;
        for (int i = 0; i < 3; ++i)
            keine.Serialize(ar);
        SerializeItems(ar, wahl, pPunkt);
    };
    EXPECT_EQ(Ursache<CFreie_Auskaemmung>(fassung(2, leer)), CArchiveException::none)
        << "version 2 holds the fields of version 1";
    // The versions just outside the accepted range of 1 to 2.
    for (const WORD wVersion : {WORD(0), WORD(3)})
        EXPECT_EQ(Ursache<CFreie_Auskaemmung>(fassung(wVersion, leer)), CArchiveException::badSchema)
            << wVersion;
    // An array that claims more entries than bytes are left, and arrays of different lengths.
    EXPECT_NE(Ursache<CFreie_Auskaemmung>(fassung(
                  1, [](CArchive& ar) { ar << WORD(0xFFFF) << DWORD(1) << WORD(0xFFF0) << LONG(1); })),
              CArchiveException::none);
    // Distance, width and depth are stored as separate arrays with one entry per step, so their
    // lengths must agree. Lengths 1, 0, 0 are refused, while 0, 0, 0 was accepted above.
    EXPECT_EQ(Ursache<CFreie_Auskaemmung>(fassung(1,
                                                  [](CArchive& ar)
                                                  {
                                                      CRefObjectArray<Double> eine;
                                                      eine.Add(new Double(0.1));
                                                      CRefObjectArray<Double> keine;
                                                      Int wahl;
                                                      CRefPointer<CObjPunkt> pPunkt;
                                                      eine.Serialize(ar);
                                                      keine.Serialize(ar);
                                                      keine.Serialize(ar);
                                                      SerializeItems(ar, wahl, pPunkt);
                                                  })),
              CArchiveException::badSchema);
}
} // namespace freie_auskaemmung_test
