// CPfosten: the pattern of posts and wall studs, the upright members that stand in a wall's carrier
// plane at the positions of its stud division, under purlin supports and in strut trestles. The
// pattern gives a post its frame and trims, adds to and moves the contour faces the computation
// hands over; the member core cuts the body (foot and head) from them. Its values, constructors and
// stored form are here; the member building, which needs the divisions, is in
// model/computation/PfostenRahmen.cpp.
#pragma once

#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

class CTeilungsPosition;
class CTeilungsPunkt;

class CPfosten : public CHolzMuster
{
    DECLARE_SERIAL(CPfosten)
public:
    // A new post stands at right angles to its carrier plane's horizontal direction (the radians of
    // Winkel1 pi/2, its degrees and state as constructed); with bSpeichern it enters the project
    // store.
    explicit CPfosten(BOOL bSpeichern = FALSE);
    // The other's pattern part, offset and fixed-point values; the store entry only with a source.
    // Without one the three values stay unset and nothing enters the store, whatever bSpeichern
    // says.
    CPfosten(const CPfosten* pMuster, BOOL bSpeichern);
    CPfosten& operator=(const CPfosten&) = delete;

    // Version 5 written; versions 1 to 5 read. Versions 2 to 4 hold the pattern's further kind,
    // whose positive values moved up by one after version 3. The fixed-point values are not
    // stored: a loaded project takes them from the division points (TeileFestpunkteZu).
    void Serialize(CArchive& ar) override;
    int GetTyp() const override { return 5; }
    UINT GetNameID() const override { return IDS_KIND_STUD; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_STUD; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The base's value map, the additional attribute (40661), then this class's own values.
    void CreateValueMap() override;
    // The cross-section record's designation, thickness, width, offset and the two fixed-point
    // values; the null-pointer failure without a cross-section or record.
    void RegisterWerte() override;
    // Under the shoring commands a change goes to the shoring that the roof-timber sheet is
    // editing; every other change is accepted.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The pattern takes over nothing itself.
    int EndData(UINT nCBID, void* uData) override;
    // A rectangle may; a profile not while a strut trestle stands on this pattern. The null-pointer
    // failure without a cross-section.
    BOOL WerkstoffPruefen() const override;

    // ---- the member building (model/computation/PfostenRahmen.cpp)
    // The frame at the division position: M = R(plane direction, 0, plane pitch) x R(Winkel1,
    // Winkel2, Winkel3), its columns x, y, z; the reference point on the division's axis at the
    // position's place. The division is the wall's stud division, else the position's. FALSE,
    // nothing written, without carrier plane, division position or division.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // A purlin support standing on the position trims the faces, the strut trestle that owns the
    // position's division adds its bounding plane; then an offset beyond the tolerance moves every
    // face by -Versatz along the normal of a wall's carrier plane.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;

    int GetFestpunkt() const { return m_Festpunkt.m_Value; }
    // 1 when the post stands at a division point, else 0; set.
    void SetFestpunkt(const CTeilungsPunkt* pPunkt);
    int GetFestpunktArt() const { return m_FestpunktArt.m_Value; }
    // The value alone; its state stays.
    void SetFestpunktArt(int nArt) { m_FestpunktArt.m_Value = nArt; }
    // The fixed-point values of a loaded position's own post pattern from its division point: with
    // a point 1 and the point's kind (2, 3, 4 give 0, 1, 2), without one 0 and 1. A pattern the
    // division shares among its positions keeps its values.
    static void TeileFestpunkteZu(CTeilungsPosition& position);

    // The command whose dialog shows the pattern; not stored.
    void SetDialogBefehl(UINT nBefehl) { m_nDialogBefehl = nBefehl; }

    // The offset of the post out of the wall's plane, along the plane's normal.
    Double m_Versatz;

protected:
    Int m_Festpunkt;
    Int m_FestpunktArt;

private:
    UINT m_nDialogBefehl = 0;
};
DECLARE_RUNTIME_CLASS_OF(CPfosten)
