// CFreiesHolz: the user-defined timber, a member the user places by hand on the free-timber sheet
// instead of a division making it. It is a point-placed pattern whose frame follows from its three
// angles and its insertion point alone (the carrier plane is not used), and which lies
//   - between two picked points, on a rectangle of its own (Laenge by the width, in its frame);
//   - in a plane (InEbene): the same, its start and end also held as coordinates in the plane of the
//     free-timber sheet's view, with the direction in that plane and the distance from the plane;
//   - on its position's carrier plane (MitTraegerFlaeche), as the sheet builds it from a polygon.
// The connecting timber is a free timber of the variant 653 that joins two members and keeps one
// value per end for its editor. Each free timber has one surface position and one member.
//
// While the free-timber sheet is the active sheet its dialog's changes go to the sheet
// (CFreiesHolzBlattAuswahl); a free timber owned by a connecting-timber editor hands them to the
// editor (CVerbindungsholzEditor).
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/positions/HolzMuster.h"

#include <memory>

class CPositionsHolz;

class CFreiesHolz : public CAufPunktHolz
{
    DECLARE_SERIAL(CFreiesHolz)
public:
    // The point-placed pattern's defaults and every own value unset; with bSpeichern in the store.
    explicit CFreiesHolz(BOOL bSpeichern = FALSE);
    // The defaults, then of the template: the placing flag, the angles, the insertion point, the
    // length, width and thickness, the plane flag, both points and both fractions. The joined
    // members, their values, the plane coordinates and direction, the distance from the plane and
    // the values kept only in the file are not copied.
    CFreiesHolz(const CFreiesHolz& vorlage, BOOL bSpeichern);
    CFreiesHolz& operator=(const CFreiesHolz&) = delete;

    // The point-placed part, then version 8 with every row; versions 1 to 8 read (the older ones
    // in their own layouts), another version is a bad schema.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_USER; }
    int GetTyp() const override { return CAufPunktHolz::GetTyp() + 15; }
    // The variant when it has one (653 the connecting timber), else the kind.
    int GetBenutzerBezeichnungId() const override;
    // The additional attribute, the cross-section record (40561), width and thickness, the
    // distance from the plane, the length, the three angles, the insertion point, the plane
    // coordinates, the direction in the plane and the further kind attribute.
    void RegisterWerte() override;
    // A change of the dialog: handed to an owning connecting-timber editor; else the free-timber
    // sheet (while it is active) remembers the sizes, takes the points from the plane coordinates
    // (the direction moves the end only) or the values of the timber, and builds it anew. Accepts.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: the free-timber sheet takes the values over and builds the timber anew. Accepts.
    int EndData(UINT nCBID, void* uData) override;
    // The free-timber dialog (command nCBID): the cross-section with, in the plane mode, the
    // distance from the plane; the length, angles and point when an existing timber is edited;
    // the plane coordinates in the plane mode.
    void ZeigeDialog(UINT nCBID, bool bBearbeiten);

    // The width runs across the member whatever its plane.
    BOOL IstHochkant(const CBasePosition& position) const override
    {
        (void)position;
        return TRUE;
    }
    BOOL BautHoelzer() const override { return TRUE; }
    // The position's carrier plane with MitTraegerFlaeche, else the timber's own face; TRUE even
    // when there is none, so that no member strip is cut instead.
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                    const CTraegerArray& flaechen) const override;
    // The columns of the rotation from the three angles at the insertion point; the position's
    // plane is not used. TRUE.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The contour faces stay as GetKontur1 gave them.
    void FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }
    void BegradigeKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }
    // The frame's directions turned by the map's linear part give the angles, the insertion point
    // is mapped; the two points and the plane coordinates stay.
    void Transformiere(const CAffineAbbildung& abbildung) override;

    // Placed freely, its members rest on a face of their own rather than on the position's carrier
    // plane, so the position needs none.
    bool HatEigeneTraegerFlaeche() const { return m_MitTraegerFlaeche.m_Value == 0; }
    // The rectangle P0, P0 + L·X, P0 + L·X + w·Y, P0 + w·Y of the frame, facing against Z; left
    // as it is when the width or the length is not above the tolerance.
    virtual void ErzeugeEigeneTraegerFlaeche(CRefPointer<CTraegerFlaeche>& pErgebnis) const;

    // ---- the plane mode: only while the free-timber sheet is active with a current free timber
    // on a plane; otherwise nothing changes.
    // The plane coordinates of both points and the direction in the plane from the 3D data; the
    // length is marked set; the open dialog shows them.
    void AktualisiereEbenenWerte();
    // Both points from the plane coordinates.
    void PunkteAusEbenenWerten();
    // The end from the start, the length and the direction, then both points.
    void EndeAusLaengeUndWinkel();

    double GetObholzWert() const { return m_ObholzWert.m_Value; }
    // The joined members of a connecting timber, null when none or deleted.
    CPositionsHolz* GetVerbundenesHolz1() const { return m_pVerbundenesHolz1; }
    CPositionsHolz* GetVerbundenesHolz2() const { return m_pVerbundenesHolz2; }
    void SetVerbundeneHoelzer(CPositionsHolz* pErstes, CPositionsHolz* pZweites);

    // The connecting timber's values taken from the cut machinings at the joined members.
    LONG m_nVerbindungsWert1 = 0;
    LONG m_nVerbindungsWert2 = 0;
    Double m_Laenge;
    Int m_MitTraegerFlaeche;
    Double m_AnfangX;
    Double m_AnfangY;
    Double m_EndeX;
    Double m_EndeY;
    Winkel m_WinkelInEbene;
    Int m_InEbene;
    Double m_ObholzWert;
    // Where across the thickness the picked points lie on the cross-section (0.5 the middle).
    Double m_AnteilAnfang;
    Double m_AnteilEnde;
    CPunkt m_Anfangspunkt;
    CPunkt m_Endpunkt;
    // Kept in the file only: read and written again unchanged.
    Int m_Wert8;
    Double m_Wert6a;
    Double m_Wert7a;
    Double m_Wert6b;
    Double m_Wert7b;

private:
    void LiesVersion(CArchive& ar, WORD wVersion);
    // The plane system of the free-timber sheet's active area: plane coordinates (x, y, 0) to model
    // coordinates; null when there is none or the timber is not in the plane mode.
    std::unique_ptr<CAffineAbbildung> EbenenSystem() const;
    // The frame's directions from the three angles, as directions.
    void Richtungen(CPunkt& x, CPunkt& y, CPunkt& z) const;
    // The insertion point as a position.
    CPunkt Einfuegepunkt() const;

    CPtr<CPositionsHolz> m_pVerbundenesHolz1;
    CPtr<CPositionsHolz> m_pVerbundenesHolz2;
};
DECLARE_RUNTIME_CLASS_OF(CFreiesHolz)

// What a free timber owned by a connecting-timber editor hands its dialog's changes to; the editor
// derives from it, and its answer is the free timber's.
class CVerbindungsholzEditor
{
public:
    virtual bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) = 0;

protected:
    ~CVerbindungsholzEditor() = default;
};
