// The tenon: its pin on the end of a 0.12 × 0.24 member into a beam, centred, turned, shortened by
// recesses, too thick to fit; the mortise the partner loses; the peg of the drilled tenon; the
// recess setters; the texts; the user-defined tenon's copies for further members and its dialog's
// refusal of values no pin can have.
#include "model/machining/Zapfen.h"
#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/Parameter.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "model/tests/NotierteMeldungen.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kopf_test;

namespace
{
class Zapfen : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        // The member ends at x = 4, exactly where the beam begins. Its head of 0.12 by 0.24 lies
        // wholly within the beam's side, which spans -1 to 1 in y and -0.1 to 0.4 in z, so a pin
        // of any position on the head enters the beam.
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
        m_pBalken = Holz(CPunkt(4, -1, -0.1), CPunkt(4.2, 1, 0.4), CPunkt(0, 1, 0));
    }
    // The settings' tenon at the member's end, applied; null when it built no pin.
    template <class T = CZapfen> CRefPointer<T> Angewandt(const std::function<void(T&)>& setze = {})
    {
        CRefPointer<T> pZapfen(new T(1, false, TRUE));
        // Only the member is handed over. The beam is not, yet the tests below expect it to
        // receive the mortise and the counter bore.
        pZapfen->AddHolz(m_pHolz);
        // Calling an empty std::function would throw, so the default argument has to be tested
        // before use.
        if (setze)
            setze(*pZapfen);
        // The settings must be in place by now, since this call builds the pin from them. On
        // failure the local reference goes out of scope and the caller gets null.
        if (!pZapfen->ModifyKoerper(m_pHolz))
            return nullptr;
        return pZapfen;
    }
    // The pin's box: its extent along x, y and z.
    static std::array<std::pair<double, double>, 3> Box(const CMultiPlane& koerper)
    {
        // Each pair is the lowest and highest extent along one axis, in the order in which
        // ErwarteBox compares them.
        return {Ausdehnung(koerper, CPunkt(1, 0, 0)), Ausdehnung(koerper, CPunkt(0, 1, 0)),
                Ausdehnung(koerper, CPunkt(0, 0, 1))};
    }

    CHolz* m_pHolz = nullptr;
    CHolz* m_pBalken = nullptr;
};

void ErwarteBox(const std::array<std::pair<double, double>, 3>& box,
                const std::array<std::pair<double, double>, 3>& erwartet)
{
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(box[i].first, erwartet[i].first, 1e-9) << "axis " << i;
        EXPECT_NEAR(box[i].second, erwartet[i].second, 1e-9) << "axis " << i;
    }
}
} // namespace

TEST_F(Zapfen, ACentredPinStandsOnTheHeadAndThePartnerLosesTheSameSolid)
{
    const CRefPointer<CZapfen> pZapfen = Angewandt();
    ASSERT_NE(pZapfen, nullptr);
    EXPECT_EQ(pZapfen->GetRichtung().m_Value, 0) << "the long side follows the beam";
    const CHolzMultiPlane& pin = *pZapfen->GetKopfKoerper();
    // The pin is 0.04 long and takes the full width of 0.12. Its thickness of 0.04 is centred in
    // the height of 0.24: (0.24 - 0.04) / 2 = 0.10, so it runs from 0.10 to 0.14.
    ErwarteBox(Box(pin), {{{4.0, 4.04}, {0.0, 0.12}, {0.10, 0.14}}});
    EXPECT_NEAR(Volumen(pin), 0.04 * 0.12 * 0.04, 1e-12);
    EXPECT_EQ(FlaechenDerArt(pin, CKopfBearbeitung::kKopfKoerperFlaeche), pin.GetAnzahlFlaechen());
    EXPECT_NEAR((pZapfen->GetZapfenEnde() - pZapfen->GetZapfenAnfang()).Betrag(), 0.12, 1e-9);

    // Measured after the tenon was applied but before the beam is recalculated. The pin lies
    // completely inside the beam, so the volume cut away has to equal the whole pin.
    const double dVorher = Volumen(*m_pBalken->GetKoerper());
    m_pBalken->BerechneBearbeitungen();
    EXPECT_NEAR(dVorher - Volumen(*m_pBalken->GetKoerper()), Volumen(pin), 1e-9) << "the mortise";
    const double dHolz = Volumen(*m_pHolz->GetKoerper());
    m_pHolz->BerechneBearbeitungen();
    EXPECT_NEAR(Volumen(*m_pHolz->GetKoerper()) - dHolz, Volumen(pin), 1e-9) << "the member gains the pin";
}

TEST_F(Zapfen, OrientationRecessesAndSizesShapeThePin)
{
    struct Fall
    {
        const char* pszName;
        std::function<void(CZapfen&)> setze;
        std::array<std::pair<double, double>, 3> box;
    };
    // Turned, the thickness is centred in y, (0.12 - 0.04) / 2 = 0.04, and the long side fills z.
    // Recesses shorten the long side at both ends, 0 to 0.12 becoming 0.01 to 0.11. The edge
    // distance ends the centring: the pin's top is 0.24 - 0.02 = 0.22 and its bottom 0.04 lower.
    const Fall faelle[] = {
        {"turned: the long side along z",
         [](CZapfen& z) { z.SetWendung(1); },
         {{{4, 4.04}, {0.04, 0.08}, {0, 0.24}}}},
        {"recesses of 0.01 on both sides",
         [](CZapfen& z)
         {
             z.SetAbsatzLinks(0.01);
             z.SetAbsatzRechts(0.01);
         },
         {{{4, 4.04}, {0.01, 0.11}, {0.10, 0.14}}}},
        {"an edge distance of 0.02 from the upper edge",
         [](CZapfen& z) { z.SetRandabstand(0.02); },
         {{{4, 4.04}, {0, 0.12}, {0.18, 0.22}}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CZapfen> pZapfen = Angewandt(fall.setze);
        ASSERT_NE(pZapfen, nullptr);
        ErwarteBox(Box(*pZapfen->GetKopfKoerper()), fall.box);
    }
    // The lambda has to be wrapped in std::function by hand, since the template argument cannot be
    // deduced from a bare lambda.
    EXPECT_EQ(Angewandt(std::function<void(CZapfen&)>([](CZapfen& z) { z.SetDicke(0.24); })), nullptr)
        << "a centred pin as thick as the face does not fit";
    // A tenon that does not fit must not leave a head body behind on the member.
    EXPECT_EQ(m_pHolz->GetKopfKoerper(TRUE), nullptr);
    EXPECT_EQ(Angewandt(std::function<void(CZapfen&)>(
                  [](CZapfen& z)
                  {
                      z.SetAbsatzLinks(0.06);
                      z.SetAbsatzRechts(0.06);
                  })),
              nullptr)
        << "recesses that leave nothing of the long side";
}

TEST_F(Zapfen, TheRecessSettersKeepTheOtherBitAndRefuseTinyDepths)
{
    CZapfen zapfen(1, true, FALSE);
    // Bit 0 stands for the left recess and bit 1 for the right one, so 3 means both. The
    // constructor's second argument switched on the standard values that the first setter below
    // ends.
    EXPECT_EQ(zapfen.GetAbsatz().m_Value, 3);
    EXPECT_EQ(zapfen.GetStandardwerte(), 1);
    EXPECT_TRUE(zapfen.SetAbsatzLinks(0.0));
    EXPECT_EQ(zapfen.GetAbsatz().m_Value, 2) << "bit 0 cleared, bit 1 kept";
    EXPECT_EQ(zapfen.GetStandardwerte(), 0);
    // Exactly 0 means no recess and is accepted, but a depth above 0 and below the geometric
    // tolerance is refused, as is a negative one. A refused call leaves the bits as they were.
    EXPECT_FALSE(zapfen.SetAbsatzRechts(GeoEps() / 2));
    EXPECT_FALSE(zapfen.SetAbsatzRechts(-0.01));
    EXPECT_EQ(zapfen.GetAbsatz().m_Value, 2);
    EXPECT_TRUE(zapfen.SetAbsatzLinks(0.02));
    EXPECT_EQ(zapfen.GetAbsatz().m_Value, 3);
    EXPECT_FALSE(zapfen.SetDicke(0.0));
    // A length equal to the tolerance is already too small; it has to exceed it.
    EXPECT_FALSE(zapfen.SetLaenge(GeoEps()));
    // Giving an edge distance switches centring off as a side effect.
    EXPECT_TRUE(zapfen.SetRandabstand(0.03));
    EXPECT_EQ(zapfen.GetMittig().m_Value, 0);
    EXPECT_EQ(zapfen.GetKopfAnschlussArt(), 7);
    EXPECT_EQ(CZapfenMitBohrung(0, false, FALSE).GetKopfAnschlussArt(), 9);
}

TEST_F(Zapfen, TheDrilledTenonPegsThePinAndTheWholePartner)
{
    const CRefPointer<CZapfenMitBohrung> pZapfen = Angewandt<CZapfenMitBohrung>();
    ASSERT_NE(pZapfen, nullptr);
    const CBohrMultiPlane* pBohrung = pZapfen->GetBohrung();
    const CBohrMultiPlane* pGegen = pZapfen->GetGegenbohrung();
    ASSERT_TRUE(pBohrung && pGegen);
    EXPECT_EQ(pBohrung->GetBohrart(), CZapfen::kPflockBohrart);
    EXPECT_NEAR(pBohrung->GetDurchmesser(), 0.014, 1e-12);
    // There are two bores for one peg, and each is entered with the member it goes through: the
    // pin's with the member, the counter bore with the beam.
    EXPECT_TRUE(m_pHolz->GetBohrungen().Contains(pBohrung));
    EXPECT_TRUE(m_pBalken->GetBohrungen().Contains(pGegen));
    // Across the pin's thickness at half its length, through the beam from its bottom to its top.
    EXPECT_NEAR(pBohrung->GetStartPunkt().x, 4.02, 1e-9);
    // The difference is taken without its sign, and the ends below by minimum and maximum, so the
    // test does not fix the direction of drilling.
    EXPECT_NEAR(std::fabs(pBohrung->GetEndPunkt().z - pBohrung->GetStartPunkt().z), 0.04, 1e-9);
    EXPECT_NEAR(std::min(pGegen->GetStartPunkt().z, pGegen->GetEndPunkt().z), -0.1, 1e-9);
    EXPECT_NEAR(std::max(pGegen->GetStartPunkt().z, pGegen->GetEndPunkt().z), 0.4, 1e-9);

    // Has to be in place before GetText is called, because the expected texts are the English
    // ones.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CString text;
    EXPECT_TRUE(pZapfen->GetText(text, m_pHolz));
    EXPECT_STREQ(text, "Tenon/14mm");
    EXPECT_TRUE(pZapfen->GetText(text, m_pBalken));
    EXPECT_STREQ(text, "Tenon hole/14mm");
    // Equal depths are joined into one entry for both sides; once they differ, 10mm and 13mm, the
    // text names each side separately.
    pZapfen->SetAbsatzLinks(0.01);
    pZapfen->SetAbsatzRechts(0.01);
    pZapfen->GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Tenon/14mm/Recess both sides 10mm");
    pZapfen->SetAbsatzRechts(0.013);
    pZapfen->GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Tenon/14mm/Left recess 10mm/Right recess 13mm");
}

TEST_F(Zapfen, TheUserTenonGivesEveryFurtherMemberACopyAndAnExplicitOrientationEndsTheAutomaticOne)
{
    CHolz* pZweites = Holz(CPunkt(0, 0.5, 0), CPunkt(4, 0.62, 0.24));
    // The beam stands first in the selection, yet the tenon must pick the member that ends at it.
    // The second member lies parallel to the first and ends at the beam as well.
    const std::vector<CRefPointer<CBearbeitetesHolz>> auswahl{m_pBalken, m_pHolz, pZweites};
    const CRefPointer<CZapfen> pZapfen(new CZapfen(auswahl, FALSE, 0, TRUE));
    EXPECT_EQ(pZapfen->GetErstesHolz(), m_pHolz);
    EXPECT_EQ(pZapfen->GetKopfSeite(), 1) << "the end that meets the beam";
    // Changed after construction, so the copy can have 0.03 only if it takes over the current
    // values.
    pZapfen->SetDicke(0.03);
    pZapfen->SetRichtung(1);
    // The copies are made here, on acceptance, which the answer 0 stands for. The search for the
    // copy therefore has to come after this call.
    EXPECT_EQ(pZapfen->EndData(0, nullptr), 0);
    EXPECT_EQ(pZapfen->GetAutoRichtung().m_Value, 0);
    CZapfen* pKopie = nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pZweites->GetBearbeitungen().GetFolge())
        if (auto* pZ = KindCast<CZapfen>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            pKopie = pZ;
    ASSERT_NE(pKopie, nullptr);
    EXPECT_DOUBLE_EQ(pKopie->GetDicke().m_Value, 0.03);
    EXPECT_EQ(pKopie->GetRichtung().m_Value, 1);
    EXPECT_EQ(pKopie->GetAutoRichtung().m_Value, 0);
    EXPECT_TRUE(pKopie->IsInDataBase());
}

TEST_F(Zapfen, OkRefusesAValueNoPinCanHaveNamingItAndMakesNoCopy)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CNotierteMeldungen meldungen;
    const CScopedInstall<CDialogUmgebung> install(&meldungen);
    // The value of the dialog id as the dialog writes it.
    const auto wert = [](CZapfen& zapfen, UINT nWert) -> CBasisWert&
    {
        // FindId turns the dialog id into the index that GetValue expects. The reference points
        // into the tenon's own map, so the map has to exist first and the tenon has to stay alive.
        const CValueMap& werte = *zapfen.GetValueMap();
        return *werte.GetValue(werte.FindId(static_cast<int>(nWert)));
    };
    const struct
    {
        const char* pszFall;
        UINT nWert;
        // An empty entry differs from 0.0: the first asks for a value, the second is judged by its
        // size. Zero is refused for a length but accepted for a recess, and an empty edge distance
        // matters only off centre.
        std::optional<double> wert; // none: left empty
        bool bMittig;
        const char* pszMeldung;
    } faelle[] = {
        {"empty thickness", IDS_ZAPFEN_DICKE, std::nullopt, true, "Tenon thickness: please enter a value."},
        {"negative thickness", IDS_ZAPFEN_DICKE, -0.03, true,
         "Tenon thickness: the value must be above zero."},
        {"zero length", IDS_ZAPFEN_LAENGE, 0.0, true, "Tenon length: the value must be above zero."},
        {"no edge distance off centre", IDS_ZAPFEN_RANDABSTAND, std::nullopt, false,
         "Edge distance: please enter a value."},
        {"no edge distance when centred", IDS_ZAPFEN_RANDABSTAND, std::nullopt, true, nullptr},
        {"negative recess", IDS_ZAPFEN_ABSATZ_LINKS, -0.01, true,
         "Depth of left recess: the value must not be below zero."},
        {"no recess", IDS_ZAPFEN_ABSATZ_RECHTS, 0.0, true, nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The recorder is shared by all cases, so a message from an earlier one would spoil the
        // comparison.
        meldungen.m_Meldungen.clear();
        CHolz* pZweites = Holz(CPunkt(0, 0.5, 0), CPunkt(4, 0.62, 0.24));
        const std::vector<CRefPointer<CBearbeitetesHolz>> auswahl{m_pBalken, m_pHolz, pZweites};
        const CRefPointer<CZapfen> pZapfen(new CZapfen(auswahl, FALSE, 0, TRUE));
        // Valid values come first, so that the one entry overwritten below is the only possible
        // reason for a refusal.
        pZapfen->SetDicke(0.04);
        pZapfen->SetLaenge(0.06);
        if (fall.bMittig)
            pZapfen->SetMittig();
        else
            pZapfen->SetRandabstand(0.02);
        // Must follow the setters and precede the entry below, which is written through this map.
        pZapfen->CreateValueMap();
        auto& eingabe = static_cast<Double&>(wert(*pZapfen, fall.nWert));
        // Writing into the map goes around the setters, which would refuse such a value at once;
        // SetDicke(0.0), for instance, returns FALSE. This way the bad value reaches EndData, as
        // it does from the dialog.
        eingabe = fall.wert ? Double(*fall.wert) : Double();
        const bool bKopie = [&]
        {
            const int nAntwort = pZapfen->EndData(0, nullptr);
            // A non-zero answer and an expected message have to coincide, so neither a silent
            // refusal nor a message on acceptance passes.
            EXPECT_EQ(nAntwort != 0, fall.pszMeldung != nullptr)
                << "OK keeps the dialog open only on a refusal";
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pZweites->GetBearbeitungen().GetFolge())
                if (KindCast<CZapfen>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                    return true;
            return false;
        }();
        if (fall.pszMeldung)
        {
            // Comparing the whole list also rules out a second message for the same entry.
            EXPECT_EQ(meldungen.m_Meldungen, std::vector<CString>{fall.pszMeldung});
            EXPECT_FALSE(bKopie) << "the further member gets no tenon";
        }
        else
        {
            EXPECT_TRUE(meldungen.m_Meldungen.empty());
            EXPECT_TRUE(bKopie);
        }
    }
}
