// The steel head plate: the axis distances that follow the plate's size, the plate on the head face
// or in place of the timber cut off, the border of the hole grid against a grid laid out here, the
// twin on the other head, OK's checks, the cancel, the last entries and the stored form.
#include "model/machining/Kopfplatte.h"

#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/NotierteMeldungen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/KopfplatteIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogMapper5.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace kopfplatte_test
{
// Acts as if the user had keyed the number. The state matters as much as the value: an entered
// axis distance no longer follows the plate's size, while one the program set does.
template <class Wert, class Zahl> void Eingegeben(Wert& wert, Zahl zahl)
{
    wert.m_Value = zahl;
    wert.m_Status = CBasisWert::kEntered;
}

// Gives the lowest and highest position of the body along the direction. If the body has no extent
// to measure, the expectation fails and the result is {0, 0}, so the test goes on and may report
// follow-up failures.
std::pair<double, double> Ausdehnung(const CMultiPlane& koerper, const CPunkt& richtung)
{
    double dMin = 0.0, dMax = 0.0;
    EXPECT_TRUE(GetKoerperAusdehnung(koerper, richtung, dMin, dMax));
    return {dMin, dMax};
}

// Picks the plates out of the member's machinings, in the order of that list. The pointers own
// nothing and are good only while the plates stay alive, so a list taken before a cancel or
// another OK should not be used after it.
std::vector<CKopfplatte*> Kopfplatten(const CHolz& holz)
{
    std::vector<CKopfplatte*> platten;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pPlatte = KindCast<CKopfplatte>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            platten.push_back(pPlatte);
    return platten;
}

// gtest builds the fixture anew for each test, so a test starts with a member that has no plates
// or holes. Within one test the member is shared, and loops over several cases have to clear it
// themselves.
class Kopfplatte : public ProjektSpeicherTest
{
protected:
    // A plate of 0.2 × 0.3 × 0.02 centred on the member's axis at the head, on the member; not in
    // the store, no dialog.
    CRefPointer<CKopfplatte> Platte(int iKopf, CHolz& holz)
    {
        CRefPointer<CKopfplatte> pPlatte(new CKopfplatte);
        // The head is set by the program and not entered, unlike the sizes below.
        SetzeGesetzt(pPlatte->m_iKopf, iKopf);
        Eingegeben(pPlatte->m_dPlattenbreite, 0.2);
        Eingegeben(pPlatte->m_dPlattenlaenge, 0.3);
        Eingegeben(pPlatte->m_dPlattenstaerke, 0.02);
        // Half the width and half the length, which puts the plate's middle on the axis. Being
        // entered, these distances do not move when a test changes the size later.
        Eingegeben(pPlatte->m_dAchsmassZurBreite, 0.1);
        Eingegeben(pPlatte->m_dAchsmassZurLaenge, 0.15);
        // From here on the member knows the plate, but its body is unchanged until ModifyKoerper
        // is called.
        pPlatte->AddHolz(&holz);
        return pPlatte;
    }

    // The member along x from 0 to 4, 0.1 wide (y) and 0.2 high (z).
    CRefPointer<CHolz> m_holz = HolzMit(HolzPosition(1203), Balken(4.0));
    // The expected messages are in English, so the English texts have to be loaded while the tests
    // run.
    ScopedLanguageLibrary m_sprache{"SpracheE.DLL"};
    CScratchSettings m_einstellungen;
};

TEST_F(Kopfplatte, AnAxisDistanceNotEnteredFollowsThePlatesMiddle)
{
    CKopfplatte platte;
    // Starts at −1 so that the 0 checked below must have been written by the calls.
    int nErgebnis = -1;
    Eingegeben(platte.m_dPlattenbreite, 0.2);
    // The new value is stored first and the update reported afterwards: the handler reads the
    // width from the plate and puts the middle, 0.2 / 2 = 0.1, into the axis distance.
    EXPECT_TRUE(platte.OnUpdateDataItemEx(IDS_KOPFPLATTE_BREITE, 0, 0, nErgebnis));
    Eingegeben(platte.m_dPlattenlaenge, 0.3);
    EXPECT_TRUE(platte.OnUpdateDataItemEx(IDS_KOPFPLATTE_LAENGE, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    EXPECT_DOUBLE_EQ(platte.m_dAchsmassZurBreite.m_Value, 0.1);
    EXPECT_DOUBLE_EQ(platte.m_dAchsmassZurLaenge.m_Value, 0.15);

    // An entered distance stays when the size changes again; one the program set follows it.
    Eingegeben(platte.m_dAchsmassZurBreite, 0.04);
    Eingegeben(platte.m_dPlattenbreite, 0.3);
    platte.OnUpdateDataItemEx(IDS_KOPFPLATTE_BREITE, 0, 0, nErgebnis);
    Eingegeben(platte.m_dPlattenlaenge, 0.5);
    platte.OnUpdateDataItemEx(IDS_KOPFPLATTE_LAENGE, 0, 0, nErgebnis);
    // The middle of the new width 0.3 would be 0.15, but the entered 0.04 wins. The length's
    // distance was set by the program and moves to 0.5 / 2 = 0.25.
    EXPECT_DOUBLE_EQ(platte.m_dAchsmassZurBreite.m_Value, 0.04);
    EXPECT_DOUBLE_EQ(platte.m_dAchsmassZurLaenge.m_Value, 0.25);
}

TEST_F(Kopfplatte, ThePlateSitsOnTheHeadOrTakesThePlaceOfTheTimberCutOff)
{
    const struct
    {
        int iKopf;
        // With 0 the timber keeps its length and the plate is added outside it; with 1 the timber
        // loses the thickness 0.02 at that head and the plate fills the gap, so the overall length
        // stays 4.
        int iKuerzen;
        std::pair<double, double> holzX, platteX;
    } faelle[] = {
        {CHolzFlaeche::kEndKopf, 0, {0.0, 4.0}, {4.0, 4.02}},
        {CHolzFlaeche::kEndKopf, 1, {0.0, 3.98}, {3.98, 4.0}},
        {CHolzFlaeche::kAnfangsKopf, 0, {0.0, 4.0}, {-0.02, 0.0}},
        {CHolzFlaeche::kAnfangsKopf, 1, {0.02, 4.0}, {0.0, 0.02}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << "head " << fall.iKopf << ", shortened " << fall.iKuerzen);
        // A new member for each case, because shortening cuts its body and the next case expects
        // the full 4.
        const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203), Balken(4.0));
        const CRefPointer<CKopfplatte> pPlatte = Platte(fall.iKopf, *holz);
        Eingegeben(pPlatte->m_iUmPlattenstaerkeKuerzen, fall.iKuerzen);
        EXPECT_TRUE(pPlatte->ModifyKoerper(holz));
        const CBlechMultiPlane* pBlech = pPlatte->GetBlech();
        ASSERT_NE(pBlech, nullptr);
        // The head body is the plate's own sheet and not a copy of it, and the flag asks for the
        // end head when true.
        EXPECT_EQ(holz->GetKopfKoerper(fall.iKopf == CHolzFlaeche::kEndKopf), pBlech)
            << "the member's head body";
        const auto [dVon, dBis] = Ausdehnung(*holz->GetKoerper(), CPunkt(1, 0, 0));
        EXPECT_NEAR(dVon, fall.holzX.first, 1e-9);
        EXPECT_NEAR(dBis, fall.holzX.second, 1e-9);
        double dLaenge = 0.0, dBreite = 0.0, dHoehe = 0.0;
        // Even when head bodies are asked for, the length is that of the timber alone: 3.98 when
        // shortened, and 4.0 and not 4.02 when the plate sits outside.
        ASSERT_TRUE(holz->GetAbmessungen(CHolz::kMitKopfKoerpern, dLaenge, dBreite, dHoehe));
        EXPECT_NEAR(dLaenge, fall.holzX.second - fall.holzX.first, 1e-9)
            << "the timber's length, without the steel";
        const auto [dPlatteVon, dPlatteBis] = Ausdehnung(*pBlech, CPunkt(1, 0, 0));
        EXPECT_NEAR(dPlatteVon, fall.platteX.first, 1e-9);
        EXPECT_NEAR(dPlatteBis, fall.platteX.second, 1e-9);
        // Centred on the axis (y 0.05, z 0.1): 0.2 across and 0.3 up.
        const auto [dYVon, dYBis] = Ausdehnung(*pBlech, CPunkt(0, 1, 0));
        EXPECT_NEAR(dYVon, -0.05, 1e-9);
        EXPECT_NEAR(dYBis, 0.15, 1e-9);
        const auto [dZVon, dZBis] = Ausdehnung(*pBlech, CPunkt(0, 0, 1));
        EXPECT_NEAR(dZVon, -0.05, 1e-9);
        EXPECT_NEAR(dZBis, 0.25, 1e-9);
    }
}

TEST_F(Kopfplatte, AnObliqueHeadGetsThePlateInItsPlane)
{
    // The end face in x = 4 + 0.5·z.
    const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203), Balken(4.0, CPunkt(), CPunkt(0, 0, 0.5)));
    const CRefPointer<CKopfplatte> pPlatte = Platte(CHolzFlaeche::kEndKopf, *holz);
    pPlatte->ModifyKoerper(holz);
    ASSERT_NE(pPlatte->GetBlech(), nullptr);
    const CBlechMultiPlane& blech = *pPlatte->GetBlech();
    // The unit vector up the sloping face: for 1 in z the face moves 0.5 in x, and the length of
    // (0.5, 0, 1) is the root of 1.25.
    const CPunkt l = (1.0 / std::sqrt(1.25)) * CPunkt(0.5, 0, 1);
    ASSERT_NE(blech.GetRichtung(1), nullptr);
    // Direction 0 is the plate's normal, 1 its width and 2 its length. Width and length are
    // compared with their sense, the normal only for being perpendicular to the cut.
    EXPECT_LT(blech.GetRichtung(1)->Abstand(CPunkt(0, 1, 0)), 1e-9) << "the width runs along Y";
    EXPECT_LT(blech.GetRichtung(2)->Abstand(l), 1e-9) << "the length runs up the cut";
    EXPECT_LT(std::fabs(blech.GetRichtung(0)->Skalarprodukt(l)), 1e-9) << "the normal stands on the cut";
    // The plate's side on the member lies in the head's plane.
    CRefObjectArray<CObjPunkt> punkte(1);
    // The array is made with base 1, so the loop below runs from 1 up to and including the upper
    // bound.
    blech.GetPunkte(punkte);
    int nImKopf = 0;
    for (int i = 1; i <= punkte.GetUpperBound(); ++i)
        nImKopf += std::fabs(punkte.GetAt(i)->x - 4.0 - 0.5 * punkte.GetAt(i)->z) < 1e-9 ? 1 : 0;
    // Exactly four points satisfy x = 4 + 0.5·z: the side towards the member is flush with the
    // cut, and the far side is held off by the thickness.
    EXPECT_EQ(nImKopf, 4);
}

// The holes of the border of the nW × nL grid on the plate's side at x = 4 (y from −0.05 over 0.2,
// z from −0.05 over 0.3), as (y, z), sorted.
std::vector<std::pair<double, double>> Gitterrand(int nW, int nL, double eW, double eL)
{
    // Worked out apart from the plate's code, so that the two can be compared. For 4 × 2 with edge
    // distances 0.03 and 0.04, y runs from −0.02 to 0.12 in three steps of 0.14 / 3, and z is
    // −0.01 or 0.21.
    std::vector<std::pair<double, double>> rand;
    // A single column has two holes, at the bottom and the top, whatever nL says. Returning here
    // also keeps nW − 1 from being a divisor of zero.
    if (nW == 1)
        return {{-0.05 + eW, -0.05 + eL}, {-0.05 + eW, 0.25 - eL}};
    // There are at least two rows, so 5 × 1 gives ten holes like 5 × 2, and nZeilen − 1 cannot be
    // zero.
    const int nZeilen = std::max(nL, 2);
    for (int i = 0; i < nW; ++i)
        for (int j = 0; j < nZeilen; ++j)
            if (i == 0 || i == nW - 1 || j == 0 || j == nZeilen - 1)
                rand.emplace_back(-0.05 + eW + i * (0.2 - 2 * eW) / (nW - 1),
                                  -0.05 + eL + j * (0.3 - 2 * eL) / (nZeilen - 1));
    // Sorted because the order in which the plate drills is not part of what is tested.
    std::ranges::sort(rand);
    return rand;
}

TEST_F(Kopfplatte, TheHolesLieOnTheBorderOfTheGrid)
{
    const struct
    {
        int nW, nL;
        // For grids of at least 2 × 2 this is the whole grid less its inside: 3 × 3 has 9 − 1 · 1
        // = 8 holes, 4 × 2 has no inside and keeps 8. With no columns there are no holes at all.
        std::size_t nBohrungen;
    } faelle[] = {{4, 2, 8}, {2, 3, 6}, {3, 2, 6}, {3, 3, 8}, {1, 4, 2}, {0, 3, 0}, {5, 1, 10}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.nW << " x " << fall.nL);
        const CRefPointer<CKopfplatte> pPlatte = Platte(CHolzFlaeche::kEndKopf, *m_holz);
        Eingegeben(pPlatte->m_iAnzahlBohrungenZurBreite, fall.nW);
        Eingegeben(pPlatte->m_iAnzahlBohrungenZurLaenge, fall.nL);
        Eingegeben(pPlatte->m_dRandabstandBreite, 0.03);
        Eingegeben(pPlatte->m_dRandabstandLaenge, 0.04);
        Eingegeben(pPlatte->m_dBohrungsdurchmesser, 0.012);
        pPlatte->ModifyKoerper(m_holz);
        const CRefObjectArray<CBohrMultiPlane>& bohrungen = pPlatte->GetBohrungen();
        ASSERT_EQ(static_cast<std::size_t>(bohrungen.GetSize()), fall.nBohrungen);
        std::vector<std::pair<double, double>> lagen;
        // The array carries its own base, so the loop starts at m_nBase and not at a fixed index.
        for (int i = bohrungen.m_nBase; i <= bohrungen.GetUpperBound(); ++i)
        {
            const CBohrMultiPlane& bohrung = *bohrungen.GetAt(i);
            EXPECT_TRUE(m_holz->HatBohrung(&bohrung)) << "a drilling of the member";
            // The drilling starts on the side that touches the timber, at x = 4, and runs outwards
            // to 4.02.
            EXPECT_NEAR(bohrung.GetStartPunkt().x, 4.0, 1e-9);
            EXPECT_NEAR(bohrung.GetDurchmesser(), 0.012, 1e-12);
            const auto [dVon, dBis] = Ausdehnung(bohrung, CPunkt(1, 0, 0));
            EXPECT_NEAR(dVon, 4.0, 1e-9) << "through the plate only";
            EXPECT_NEAR(dBis, 4.02, 1e-9);
            lagen.emplace_back(bohrung.GetStartPunkt().y, bohrung.GetStartPunkt().z);
        }
        std::ranges::sort(lagen);
        const std::vector<std::pair<double, double>> erwartet =
            fall.nW == 0 ? std::vector<std::pair<double, double>>{}
                         : Gitterrand(fall.nW, fall.nL, 0.03, 0.04);
        // The sizes have to agree before the loop, which uses one index for both lists.
        ASSERT_EQ(lagen.size(), erwartet.size());
        for (std::size_t i = 0; i < lagen.size(); ++i)
        {
            EXPECT_NEAR(lagen[i].first, erwartet[i].first, 1e-9) << i;
            EXPECT_NEAR(lagen[i].second, erwartet[i].second, 1e-9) << i;
        }
        // The next application drops the plate's holes before it drills again.
        pPlatte->ModifyKoerper(m_holz);
        // The count is the same after the second run and not doubled, which is what a preview that
        // is rebuilt again and again depends on.
        EXPECT_EQ(static_cast<std::size_t>(m_holz->GetBohrungen().GetSize()), fall.nBohrungen);
        // The member is shared by all the cases: a plate or hole left on it would end up in the
        // counts of the next one.
        pPlatte->RemoveHolz();
        m_holz->GetBohrungen().RemoveAll();
    }
}

TEST_F(Kopfplatte, OkRefusesNegativeSizesTooManyHolesAndAnEmptyPlate)
{
    CNotierteMeldungen meldungen;
    // Puts the recorder in place as the dialog environment for this scope, so messages land in
    // m_Meldungen and can be compared instead of being shown.
    const CScopedInstall<CDialogUmgebung> install(&meldungen);
    const struct
    {
        const char* pszFall;
        // Spoils one value of an otherwise acceptable plate, so the message can only come from
        // that value.
        void (*setze)(CKopfplatte&);
        // Null stands for a plate that OK accepts. The cases 100 and 101 enclose the limit on
        // holes, and the thickness is stricter than the other sizes here: 0 is already refused.
        const char* pszMeldung;
    } faelle[] = {
        {"negative width", [](CKopfplatte& p) { Eingegeben(p.m_dPlattenbreite, -0.2); },
         "Plate width: the value must not be below zero."},
        {"negative edge distance", [](CKopfplatte& p) { Eingegeben(p.m_dRandabstandLaenge, -0.01); },
         "Edge distance along the length: the value must not be below zero."},
        {"101 holes", [](CKopfplatte& p) { Eingegeben(p.m_iAnzahlBohrungenZurBreite, 101); },
         "Number of holes across the width: a plate takes at most 100 holes in a row."},
        {"no thickness", [](CKopfplatte& p) { Eingegeben(p.m_dPlattenstaerke, 0.0); },
         "Plate thickness: the value must be above zero."},
        {"100 holes", [](CKopfplatte& p) { Eingegeben(p.m_iAnzahlBohrungenZurLaenge, 100); }, nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        meldungen.m_Meldungen.clear();
        const CRefPointer<CKopfplatte> pPlatte = Platte(CHolzFlaeche::kEndKopf, *m_holz);
        fall.setze(*pPlatte);
        // EndData answers 0 when the entries are accepted and something else when they are
        // refused.
        EXPECT_EQ(pPlatte->EndData(0, nullptr) == 0, fall.pszMeldung == nullptr);
        // Compared as a whole list, so a refusal has to give exactly one message and an accepted
        // plate none.
        EXPECT_EQ(meldungen.m_Meldungen,
                  fall.pszMeldung ? std::vector<CString>{fall.pszMeldung} : std::vector<CString>{});
        pPlatte->RemoveHolz();
    }

    // The dialog's live check refuses the same entry.
    const CRefPointer<CKopfplatte> pPlatte = Platte(CHolzFlaeche::kEndKopf, *m_holz);
    meldungen.m_Meldungen.clear();
    Eingegeben(pPlatte->m_iAnzahlBohrungenZurLaenge, 250);
    int nErgebnis = 0;
    // The return value is true although the entry is refused; the refusal shows in nErgebnis,
    // which turns negative. A caller has to look at both.
    EXPECT_TRUE(pPlatte->OnUpdateDataItemEx(IDS_KOPFPLATTE_BOHRUNGEN_LAENGE, 0, 0, nErgebnis));
    EXPECT_LT(nErgebnis, 0);
    EXPECT_EQ(meldungen.m_Meldungen.size(), 1u);
}

TEST_F(Kopfplatte, BothHeadsGiveTheOtherHeadATwinThatReplacesAPlateThere)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CKopfplatte> pPlatte = Platte(CHolzFlaeche::kEndKopf, *m_holz);
    Eingegeben(pPlatte->m_iKopfplatteAnBeideKoepfe, 1);
    Eingegeben(pPlatte->m_iAnzahlBohrungenZurBreite, 3);
    // The twin is made by OK and not by the switch alone, so it can be looked up only after this
    // call.
    ASSERT_EQ(pPlatte->EndData(0, nullptr), 0);
    EXPECT_TRUE(pPlatte->IsInDataBase()) << "OK keeps the plate";
    CKopfplatte* pZwilling = CKopfplatte::FindeKopfplatte(m_holz, CHolzFlaeche::kAnfangsKopf);
    ASSERT_NE(pZwilling, nullptr);
    // The lookup goes by member and head, and the plate itself is still the one found at its own
    // head.
    EXPECT_EQ(CKopfplatte::FindeKopfplatte(m_holz, CHolzFlaeche::kEndKopf), pPlatte);
    EXPECT_EQ(pZwilling->m_iAnzahlBohrungenZurBreite.m_Value, 3);
    EXPECT_EQ(pZwilling->m_iAnzahlBohrungenZurBreite.m_Status, CBasisWert::kEntered) << "with its state";
    EXPECT_DOUBLE_EQ(pZwilling->m_dPlattenlaenge.m_Value, 0.3);

    // OK again puts a new copy where the twin was.
    Eingegeben(pPlatte->m_iAnzahlBohrungenZurBreite, 4);
    ASSERT_EQ(pPlatte->EndData(0, nullptr), 0);
    // Two plates and not three: the second OK takes the earlier twin off the member before it adds
    // the new copy.
    EXPECT_EQ(Kopfplatten(*m_holz).size(), 2u);
    // Looked up again, since pZwilling points to the twin that was just replaced and must not be
    // used any more.
    CKopfplatte* pNeu = CKopfplatte::FindeKopfplatte(m_holz, CHolzFlaeche::kAnfangsKopf);
    ASSERT_NE(pNeu, nullptr);
    EXPECT_EQ(pNeu->m_iAnzahlBohrungenZurBreite.m_Value, 4);
}

TEST_F(Kopfplatte, CancelRemovesANewPlateAndGivesAnOldOneItsValuesBack)
{
    // A new plate: made for its dialog, drilled and shown as a preview, then cancelled.
    const CRefPointer<CKopfplatte> pNeu(new CKopfplatte(m_holz, CHolzFlaeche::kEndKopf));
    pNeu->WirfDialogFehler();
    // Made with a member and a head, the plate is in the store at once, before any OK. That is why
    // cancelling has something to remove.
    EXPECT_TRUE(pNeu->IsInDataBase());
    Eingegeben(pNeu->m_dPlattenbreite, 0.2);
    Eingegeben(pNeu->m_dPlattenlaenge, 0.3);
    Eingegeben(pNeu->m_dPlattenstaerke, 0.02);
    Eingegeben(pNeu->m_iAnzahlBohrungenZurBreite, 2);
    Eingegeben(pNeu->m_dBohrungsdurchmesser, 0.01);
    pNeu->ModifyKoerper(m_holz);
    // Two holes across the width and no number for the length: the grid takes at least two rows,
    // so 2 · 2 = 4.
    ASSERT_EQ(m_holz->GetBohrungen().GetSize(), 4);
    // The answer is false for a new plate as well as for an old one, so it does not tell whether
    // the plate was removed.
    EXPECT_FALSE(pNeu->DOnRollBack(0, nullptr));
    EXPECT_TRUE(Kopfplatten(*m_holz).empty()) << "the new plate leaves the member";
    EXPECT_FALSE(pNeu->IsInDataBase()) << "and the project";
    // Holes and head body of the preview have to go together with the plate, or the member would
    // keep steel that belongs to nothing.
    EXPECT_EQ(m_holz->GetBohrungen().GetSize(), 0);
    EXPECT_EQ(m_holz->GetKopfKoerper(TRUE), nullptr);

    // A plate confirmed before keeps its place and the values it had.
    const CRefPointer<CKopfplatte> pAlt = Platte(CHolzFlaeche::kEndKopf, *m_holz);
    // The OK is what turns the plate into an existing one; without it the cancel below would treat
    // it as new and remove it.
    ASSERT_EQ(pAlt->EndData(0, nullptr), 0);
    // Opening the dialog keeps the values to go back to, so it has to come before the width is
    // changed.
    pAlt->DoDialog(FALSE, 0, nullptr);
    Eingegeben(pAlt->m_dPlattenbreite, 0.5);
    EXPECT_FALSE(pAlt->DOnRollBack(0, nullptr));
    // Compared by pointer: the same plate stays on the member, not a copy with the old values.
    EXPECT_EQ(Kopfplatten(*m_holz), std::vector<CKopfplatte*>{pAlt});
    EXPECT_TRUE(pAlt->IsInDataBase());
    EXPECT_DOUBLE_EQ(pAlt->m_dPlattenbreite.m_Value, 0.2);
}

TEST_F(Kopfplatte, TheLastEntriesFillOnlyEmptyValuesAndAreHeldToUsableOnes)
{
    // The negative width and, further down, the counts 500 and −3 are values no dialog would
    // accept, as a settings file may hold them.
    const std::pair<const char*, Double> laengen[] = {{"Plattenbreite", Double(-0.2)},
                                                      {"Plattenlaenge", Double(0.3)},
                                                      {"Plattenstaerke", Double(0.05)},
                                                      {"Achsmass_zur_Breite", Double(0.07)},
                                                      {"Bohrungsdurchmesser", Double(0.012)}};
    for (const auto& [pszSchluessel, wert] : laengen)
        wert.WriteIni(CKopfplatte::kSektion, pszSchluessel, kLastEntryFile);
    for (const auto& [pszSchluessel, nWert] :
         {std::pair{"Anzahl_Bohrungen_zur_Breite", 500}, std::pair{"Anzahl_Bohrungen_zur_Laenge", -3},
          std::pair{"um_Plattenstaerke_kuerzen", 1}})
        Int(nWert).WriteIni(CKopfplatte::kSektion, pszSchluessel, kLastEntryFile);

    const CRefPointer<CKopfplatte> pPlatte(new CKopfplatte);
    CKopfplatte& platte = *pPlatte;
    // Entered before the dialog opens, so the 0.05 in the file has to give way to it.
    Eingegeben(platte.m_dPlattenstaerke, 0.01);
    // Opening the dialog reads the last entries into the plate, and the checks below show what it
    // made of them.
    platte.DoDialog(FALSE, 0, nullptr);
    EXPECT_EQ(platte.m_dPlattenbreite.m_Status, CBasisWert::kUnset) << "a negative width is not taken";
    EXPECT_DOUBLE_EQ(platte.m_dPlattenlaenge.m_Value, 0.3);
    EXPECT_EQ(platte.m_dPlattenlaenge.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(platte.m_dPlattenstaerke.m_Value, 0.01) << "a value not 0 stays";
    EXPECT_DOUBLE_EQ(platte.m_dBohrungsdurchmesser.m_Value, 0.012);
    // Lengths and counts are treated differently: a negative length is dropped and stays unset,
    // while a count is brought into range, 500 down to the maximum and −3 up to 0.
    EXPECT_EQ(platte.m_iAnzahlBohrungenZurBreite.m_Value, CKopfplatte::kMaxBohrungen);
    EXPECT_EQ(platte.m_iAnzahlBohrungenZurLaenge.m_Value, 0);
    EXPECT_EQ(platte.m_iUmPlattenstaerkeKuerzen.m_Value, 1);

    // A distance filled from the last entries counts as entered: the width leaves it.
    Eingegeben(platte.m_dPlattenbreite, 0.3);
    int nErgebnis = 0;
    platte.OnUpdateDataItemEx(IDS_KOPFPLATTE_BREITE, 0, 0, nErgebnis);
    // Half of the new width would be 0.15.
    EXPECT_DOUBLE_EQ(platte.m_dAchsmassZurBreite.m_Value, 0.07);

    // OK remembers the keyed values.
    Eingegeben(platte.m_iAnzahlBohrungenZurBreite, 6);
    // The plate has no member here; OK accepts it all the same and writes the entries to the
    // section and file they were read from.
    ASSERT_EQ(platte.EndData(0, nullptr), 0);
    Int gemerkt;
    ASSERT_TRUE(
        gemerkt.ReadIni(CKopfplatte::kSektion, "Anzahl_Bohrungen_zur_Breite", nullptr, kLastEntryFile));
    EXPECT_EQ(gemerkt.m_Value, 6);
    Double breite;
    ASSERT_TRUE(breite.ReadIni(CKopfplatte::kSektion, "Plattenbreite", nullptr, kLastEntryFile));
    // The accepted 0.3 has replaced the unusable −0.2 in the file.
    EXPECT_DOUBLE_EQ(breite.m_Value, 0.3);
    // OK has put the plate into the store, and no member is there to take it out again, so the
    // test does it.
    platte.RemoveFromDataBase();
}
} // namespace kopfplatte_test

namespace kopfplatte_test
{
using namespace golden_satz;

// A plate as version 2 or 1 wrote it, with the fields given; the body slot holds the object given.
archiv_test::Bytes AlteKopfplatte(WORD wVersion, CObject* pKoerper, WORD wBohrungen)
{
    return archiv_fassung::AlteFassung<CKopfplatte, CBaseBearbeitung>(
        wVersion,
        [&](CArchive& ar)
        {
            // Thickness, length, width and the two counts differ from one another, so fields read
            // in the wrong order show up as wrong values.
            Double rand(0.03), d(0.012), a(0.1), t(0.02), l(0.3), w(0.2);
            Int kopf(CHolzFlaeche::kEndKopf), schalter(1), nL(2), nW(3);
            // Only version 2 begins with the two edge distances; for any other number the record
            // starts with the head.
            if (wVersion == 2)
                SerializeItems(ar, rand, rand);
            // The order is the stored form itself: the counts and sizes have the length before the
            // width. Changing it here would test a record that was never written.
            SerializeItems(ar, kopf, d, schalter, schalter, nL, nW, a, a, t, l, w);
            ar.WriteObject(pKoerper);
            // The holes in the array form: its mark, version, count and base, and no elements.
            ar << WORD(0xFFFF) << DWORD(1) << wBohrungen << LONG(1);
        });
}

TEST_F(Kopfplatte, StoredPlatesReadBackAndDamagedOnesAreRefused)
{
    // The counter belongs to the class and not to one plate, so it carries over from tests that
    // ran earlier. It is reset to make this test independent of them.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CKopfplatte> pPlatte(new CKopfplatte);
    SetzeGesetzt(pPlatte->m_iKopf, CHolzFlaeche::kEndKopf);
    Eingegeben(pPlatte->m_dRandabstandBreite, 0.03);
    Eingegeben(pPlatte->m_dRandabstandLaenge, 0.04);
    Eingegeben(pPlatte->m_dPlattenbreite, 0.2);
    Eingegeben(pPlatte->m_iAnzahlBohrungenZurBreite, 4);
    Eingegeben(pPlatte->m_iUmPlattenstaerkeKuerzen, 1);
    const CRefPointer<CKopfplatte> pGelesen = WieGolden<CKopfplatte>(*pPlatte, "Kopfplatte-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_iKopf.m_Value, CHolzFlaeche::kEndKopf);
    EXPECT_DOUBLE_EQ(pGelesen->m_dRandabstandBreite.m_Value, 0.03);
    EXPECT_DOUBLE_EQ(pGelesen->m_dRandabstandLaenge.m_Value, 0.04);
    EXPECT_DOUBLE_EQ(pGelesen->m_dPlattenbreite.m_Value, 0.2);
    EXPECT_EQ(pGelesen->m_iAnzahlBohrungenZurBreite.m_Value, 4);
    EXPECT_EQ(pGelesen->m_iUmPlattenstaerkeKuerzen.m_Value, 1);
    // States are stored along with the values: a field never touched comes back unset and not as
    // an entered 0.
    EXPECT_EQ(pGelesen->m_iKopfplatteAnBeideKoepfe.m_Status, CBasisWert::kUnset);
    // The plate was never applied to a member, so the body slot of the record is empty, and
    // reading accepts that.
    EXPECT_EQ(pGelesen->GetBlech(), nullptr);

    // Version 1 has no edge distances; version 2 of the same fields reads them.
    const CRefPointer<CKopfplatte> pEins = archiv_test::Load<CKopfplatte>(AlteKopfplatte(1, nullptr, 0));
    ASSERT_NE(pEins, nullptr);
    // With no such fields in the record the distances stay 0, and the fields after them still land
    // in the right places, as the count 3 and the width 0.2 show.
    EXPECT_EQ(pEins->m_dRandabstandBreite.m_Value, 0.0);
    EXPECT_EQ(pEins->m_dRandabstandLaenge.m_Value, 0.0);
    EXPECT_EQ(pEins->m_iAnzahlBohrungenZurBreite.m_Value, 3);
    EXPECT_DOUBLE_EQ(pEins->m_dPlattenbreite.m_Value, 0.2);
    const CRefPointer<CBlechMultiPlane> pBlech(new CBlechMultiPlane);
    const CRefPointer<CKopfplatte> pZwei = archiv_test::Load<CKopfplatte>(AlteKopfplatte(2, pBlech, 0));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_DOUBLE_EQ(pZwei->m_dRandabstandLaenge.m_Value, 0.03);
    EXPECT_NE(pZwei->GetBlech(), nullptr);

    // A sound object of the wrong class: the record can be read up to this point, and it is the
    // type of the body that has to be refused.
    const CRefPointer<CBohrMultiPlane> pFremd(new CBohrMultiPlane);
    const struct
    {
        // Versions 0 and 3 enclose the valid 1 and 2. The last case announces five holes with
        // nothing behind them, so reading has to end in an archive error and not in a plate with
        // empty holes.
        const char* pszFall;
        archiv_test::Bytes satz;
    } kaputt[] = {
        {"version 0", AlteKopfplatte(0, nullptr, 0)},
        {"version 3", AlteKopfplatte(3, nullptr, 0)},
        {"a drilling where the plate body belongs", AlteKopfplatte(2, pFremd, 0)},
        {"more holes than bytes left", AlteKopfplatte(2, nullptr, 5)},
    };
    // Any cause other than none will do, because the cases fail at different points of the
    // reading.
    for (const auto& fall : kaputt)
        EXPECT_NE(archiv_fassung::Ursache<CKopfplatte>(fall.satz), CArchiveException::none) << fall.pszFall;
}
} // namespace kopfplatte_test
