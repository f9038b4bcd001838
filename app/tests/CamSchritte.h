// What the session tests of the member-editing sheet (Edit > 3D - CAM) share: members laid on the
// computed roof, as a project made elsewhere holds them.
#pragma once

#include "app/tests/ErstesHausSchritte.h"
#include "core/iter/SimpleIter.h"
#include "platform/base/Types.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class CArbeitsBlatt;
class CBlattFreiesHolz;
class CBlattHolzedit;
class CGenericDialog;
class CHolz;
class CPunkt;

namespace cam_schritte
{
// In the new project a storey and the roof ground plan's hipped roof of 40 degrees over its
// rectangle, computed with the building, as the first house's steps leave it; false when the roof
// could not be made.
bool BerechnetesDach();
// A member 0.1 wide and 0.2 high along the direction x on the first roof plane: its outline from a
// to b at the height of a, its body cut by the program from that outline downwards. The store keeps
// its position, as the program keeps every position it stores, and the position holds the member;
// null, with a test failure, when it has no body.
CHolz* DachHolz(const CPunkt& a, const CPunkt& b, const CPunkt& x);
// Two such members side by side beside the house at the height 0, along x from x 12 to 14.5, the
// first at y 0, the second at y 1: their far heads are the ends the sheet's picks take. False, with
// a test failure, when one has no body.
bool ParalleleHoelzer(CHolz*& pErster, CHolz*& pZweiter);
// Two such members beside the house at the height 0: one along x from x 12 to 16, and one along y
// across it from x 14.5 to 14.6 and y -1 to 1. False, with a test failure, when one has no body.
bool KreuzendeHoelzer(CHolz*& pLaengs, CHolz*& pQuer);
// The least and greatest x of the member's body.
std::pair<double, double> AusdehnungX(const CHolz& holz);
// The member of the project whose body begins at x (to 5 cm), as a project opened again holds it;
// null when there is none.
CHolz* HolzAb(double x);
// Whether the sheet's new picture (written as the file) shows only the background around the model
// point.
bool ZeigtHintergrund(CBlattHolzedit& blatt, const CPunkt& p, const char* pszBild);
// Presses OK of the open generated dialog as the user does: the button focused, then clicked, its
// messages worked off.
void BestaetigeDialog(CGenericDialog& dialog);
// The objects of the kind that the store holds, in store order.
template <class T> std::vector<T*> Alle()
{
    std::vector<T*> alle;
    CTypIter<T> iter(TRUE);
    for (T* p = iter.GetNext(); p; p = iter.GetNext())
        alle.push_back(p);
    return alle;
}
// Whether the sheet runs the pick step of the tool id (its prompt); a failure names the step it runs.
::testing::AssertionResult LaeuftSchritt(const CArbeitsBlatt& blatt, UINT nToolId);

// The program started as for the first house, with the opening steps of the member-editing sheet.
class CamTest : public erstes_haus::ErstesHausTest
{
protected:
    // File > New and the computed roof (BerechnetesDach); false without it.
    bool NeuesDach();
    // Edit > 3D - CAM as the user chooses it: the member-editing sheet, null with a test failure
    // when it did not open.
    CBlattHolzedit* CamBlatt();
    // The new project's computed roof with the joist along x from x 12 to 16 beside the house
    // (DachHolz), and the member-editing sheet open on it: the sheet and the joist, null with a test
    // failure when either is missing.
    CBlattHolzedit* CamBlattAmBalken(CHolz*& pHolz);
};

// The free-timber sheet (Edit > Roof timber... > "User defined timber") open over the new project's
// computed roof.
class FreiesHolzBlattTest : public CamTest
{
protected:
    void SetUp() override;
    // The tool id of the sheet's running pick, 0 when none runs.
    UINT WerkzeugId() const;

    CBlattFreiesHolz* m_pBlatt = nullptr;
};
} // namespace cam_schritte
