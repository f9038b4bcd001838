// CFreierWechsel: the user-defined trimmer, which the user puts between two members of a division
// (as a rule two rafters) on a carrier plane instead of an opening making it. It runs level along
// the plane's reference direction from the inner side face of the lower member to that of the
// upper one (lower and upper by their place along the division), is cut back at the side faces of
// the division's nearest members, and tells the rafters of its plane whether it interrupts them
// above it, below it, both or neither.
//
// Its point (PunktX along the division, PunktY across in the plane's plan frame, PunktZ above the
// active storey) lies at the timber above (the surface member's CObholz value) behind the plane
// along its normal; while the trimmer sheet is the active sheet an entered PunktY gives PunktZ and
// the other way round. The members it was made from are not kept: PunktX and PunktXEnde are taken
// from them once.
//
// The code that reads the divisions (the two-member constructor, the contour and its neighbour
// search) lives with them, model/computation/FreierWechselTeilung.cpp.
#pragma once

#include "model/positions/Wechsel.h"

class CHolz;
class CTeilung;

class CFreierWechsel : public CWechsel
{
    DECLARE_SERIAL(CFreierWechsel)
public:
    // Kind 9, interrupting value 0 and unset, width 0 until the dialog gives one; with bSpeichern
    // in the project store.
    explicit CFreierWechsel(BOOL bSpeichern = FALSE);
    // The same, between the two members: when both lie on division positions, ordered by their
    // place a along the division (equal places keep the given order), PunktX is the lower's
    // a + half its width (set) and PunktXEnde the upper's a - half its width. With fewer than two
    // such members both ends stay at PunktX and the trimmer is cut at neither.
    CFreierWechsel(const CHolz* pErstes, const CHolz* pZweites, BOOL bSpeichern);

    // The trimmer's part, then version 2 with PunktXEnde (a bare double) and the interrupting
    // value; version 1, read alike, leaves the kind 9 and the material switch 0 whatever the
    // trimmer's part held.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override;
    int GetBenutzerBezeichnungId() const override;
    int GetTyp() const override { return CWechsel::GetTyp() + 7; }
    // The additional attribute (40661), the cross-section record (40561), width and thickness
    // (40197, 40198), then PunktY (40398), PunktZ (40399), the timber above (40397), the further
    // kind attribute (40400) and the interrupting value (40401).
    void RegisterWerte() override;
    // PunktY and PunktZ follow each other (and the timber above) while the trimmer sheet is the
    // active sheet; on a level or a plumb plane they stay as entered. Always accepts.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // X level along the plane's reference direction whatever the angles, Z the plane's normal,
    // Y = Z x X; at the point carried from the plane's plan frame into the model (its height above
    // the active storey), moved by the timber above along the normal. FALSE without a carrier
    // plane.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The trimmer's contour step, the faces moved back by the timber above against the plane's
    // normal, then cut at the inner side faces of the neighbours FindeNachbarn finds; a missing
    // neighbour leaves that end uncut.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // The trimmer dialog (command nCBID): one page of the cross-section record, width, thickness,
    // the point's plan y and height side by side (one given, the other following), the timber
    // above, the further kind attribute and the interrupting value; the width and thickness fixed
    // by a record that gives them.
    void ZeigeDialog(UINT nCBID);
    // OK refuses a trimmer without a width and a thickness; else the trimmer sheet builds it anew.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the trimmer sheet takes back a trimmer made for the dialog.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The body's faces whose normal is the plane's and that lie at the timber above behind the
    // plane, each moved onto the plane with its edges contour edges with a head.
    void FehlFlaechenKoplanar(CTraegerArray& fehlFlaechen, const CHolzMultiPlane* pKoerper,
                              const CTraegerFlaeche& tf) const override;

    // Whether the trimmer interrupts the members above it (values 1 and 3) and below it (0 and 3),
    // whatever the value's state: a new trimmer interrupts those below.
    BOOL SchneidetOben() const;
    BOOL SchneidetUnten() const;

    // The division's members nearest to the trimmer's start (N1) and end (N2) along its side
    // faces, among the positions with a contour, their frames recomputed; TRUE when both were
    // found. Of equally near ones the first in the division's list is kept. A trimmer whose end
    // does not lie beyond its start has no end neighbour.
    BOOL FindeNachbarn(CBasePosition& position, const CTeilung& teilung, CBasePosition*& pAnfang,
                       CBasePosition*& pEnde) const;

    double GetPunktXEnde() const { return m_dPunktXEnde; }

    // The plan y and the height of the point that lies at the timber above behind a plane of the
    // pitch whose reference point is dHoehe above the active storey: each the inverse of the other.
    // Defined only on a pitched plane, neither level nor plumb.
    static double PunktZAusY(double dPunktY, double dNeigung, double dObholz, double dHoehe);
    static double PunktYAusZ(double dPunktZ, double dNeigung, double dObholz, double dHoehe);

    // Where the trimmer ends along the division: the inner side face of the upper member.
    double m_dPunktXEnde = 0.0;
    // Which members it interrupts (input 40401): 0 below, 1 above, 2 none, 3 both.
    Int m_Unterbrechung;
};
DECLARE_RUNTIME_CLASS_OF(CFreierWechsel)
