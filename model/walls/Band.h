// CBand: the brace at a stud of a timber-frame wall, a head brace that leaves the stud near its
// top for the head plate or a foot brace that leaves it near its bottom for the sill. One pattern
// serves the braces on both sides of the stud, each at a bay position that knows the stud and its
// side (1 before the stud along the wall, 2 after it).
//
// Laying a brace (BerechneLage): the stud's body vertices in the wall face give its extent along
// the wall (p-min, p-max, measured from the plane through the carrier plane's reference point
// square to the wall) and in height (z-min, z-max). The brace's contact with the stud face is
// h = width / cos(inclination) / 2 high on each side of the reference point, which lies on the
// stud face towards the brace's side:
//
//   head brace, side 1: p-min, z-max - distance + h, azimuth wall direction + pi
//   head brace, side 2: p-max, z-max - distance + h, azimuth wall direction
//   foot brace, side 1: p-min, z-min + distance - h, azimuth wall direction
//   foot brace, side 2: p-max, z-min + distance - h, azimuth wall direction + pi
//
// the elevation the brace's inclination. So the distance runs from the stud's end to the far edge
// of the contact.
#pragma once

#include "model/walls/Gefach.h"
#include "values/Winkel.h"

#include <utility>

class CPositionsHolz;
class CZeichenBereich;

class CBand : public CGefachHolz
{
    DECLARE_SERIAL(CBand)
public:
    // A head brace on both sides, its distance and inclination unset; with bSpeichern in the
    // project store.
    explicit CBand(BOOL bSpeichern = FALSE);
    // The other's bay-member part and its four values and additional type.
    CBand(const CBand& andere, BOOL bSpeichern);

    // The bay member's part, then version 3 with kind, sides, distance and inclination; versions
    // 1 and 2 (read) hold the additional type after them, raised by one in version 1 when above 0
    // (a 4 becoming 5).
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override;
    // "Brace" for a head brace, "Floor brace" for a foot brace.
    int GetBenutzerBezeichnungId() const override;
    int GetTyp() const override { return 7; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The additional attribute, the cross-section record (40561), thickness and width, kind,
    // sides, distance, inclination, additional type and the timber above.
    void RegisterWerte() override;
    // Under the roof-timber sheet's shoring commands the shoring in its edit answers
    // (CHolzBlattAuswahl::GetAbstuetzungFuer). Else, while the brace sheet is open with an active
    // drawing area: the braces of its first brace placement for its new and row commands, those
    // of its first selected bay position for its edit and change commands; accepted.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The brace dialog (command nCBID): one page of the cross-section record, thickness, width,
    // kind, sides, distance, inclination, additional type and timber above.
    void ZeigeDialog(UINT nCBID);
    // OK is always accepted and changes nothing: the sheet that opened the dialog takes the values.
    int EndData(UINT nCBID, void* uData) override;
    // No graphic face; the position's switched-off flag stays as it is.
    void ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag,
                        const CBasePosition& position) const override;
    // Every face moved back by the timber above against its own normal, unless that is 0.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // The brace laid (when that fails, the current reference point and angles): X along the
    // first two angles, Z the carrier plane's normal ((0, 0, 1) without its geometric plane),
    // Y = Z x X. FALSE without a carrier plane.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    // A head brace rises on side 2, a foot brace on side 1.
    BOOL IstSteigend(const CGefachPosition& position) const override;
    BOOL IstFallend(const CGefachPosition& position) const override;
    // See above; FALSE, nothing changed, without a stud, its body or a carrier plane, or at an
    // inclination whose cosine is 0.
    BOOL BerechneLage(const CGefachPosition& position) override;
    // The reference point and first angle of the brace on that side of the stud, the pattern left
    // as it is; FALSE where BerechneLage is. A side other than 1 and 2 leaves both and answers
    // TRUE.
    BOOL Lege(const CPositionsHolz& stud, const CTraegerFlaeche& traeger, int nSeite, CPunkt& bezug,
              double& dWinkel1) const;

    BOOL IstKopfband() const { return m_BandArt.m_Value == 0; }
    // Whether the braces stay switched on at that side of the stud.
    BOOL IstEingeschaltet(int nSeite) const;

    // 0 head brace, 1 foot brace.
    Int m_BandArt;
    // The sides switched on: 0 both, 1 only side 1, 2 only side 2, 3 none.
    Int m_BandPosition;
    // From the stud's end to the far edge of the brace's contact with it.
    Double m_BandAbstand;
    // Against the horizontal.
    Winkel m_BandNeigung;
};
DECLARE_RUNTIME_CLASS_OF(CBand)

// The braces at the stud: a new pattern (a copy of the template, else a default one) in the
// project store, and a bay position of it for each side of the stud that has bays on the plane,
// in the uppermost bay there for a head brace and the lowest for a foot brace, each the other's
// partner and switched off where the pattern's sides say so. Nothing without a bay beside the
// stud. The positions before and after the stud, null for a side without one.
std::pair<CRefPointer<CGefachPosition>, CRefPointer<CGefachPosition>>
ErzeugeBaender(CPositionsHolz& stud, CTraegerFlaeche& traeger, const CBand* pVorlage);
