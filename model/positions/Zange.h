// CZange: the pattern of the double ties, horizontal boards that clamp a pair of rafters from both
// sides at a common height. The tie-beam division places its positions on a level tie-beam plane;
// the pattern gives each the member frame square to the division's reference roof plane, decides
// which positions are suppressed, and cuts the contour faces at the ties' ends: it lowers the ties
// to the division's thickness, cuts a user's tie at the rafters' underside or plumb, and cuts at
// the start and length the user entered. The values, the record and the placeholder face are here;
// what needs the divisions lives with them (model/computation/ZangeRahmen.cpp, ZangeKontur.cpp).
#pragma once

#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

class CEbene;
class CTeilungsPosition;

class CZange : public CHolzMuster
{
    DECLARE_SERIAL(CZange)
public:
    // The kind of a tie position that the division places by its base rules, and the kinds of the
    // two boards beside a rafter and of a tie the user entered.
    static constexpr WORD kArtLinks = 1;
    static constexpr WORD kArtRechts = 2;
    static constexpr WORD kArtBenutzer = 4;
    static constexpr WORD kArtStandard = 16;

    // The pattern's defaults, start and length 0 unset, not inverted; with bSpeichern in the store.
    explicit CZange(BOOL bSpeichern = FALSE);
    // The pattern of that cross-section, its first angle a right angle (its state kept).
    CZange(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    // The pattern's copy, and start, length and inversion each with the other's state and flags.
    CZange(const CZange& andere, BOOL bSpeichern = FALSE);
    CZange& operator=(const CZange&) = delete;
    ~CZange() override;

    // Version 3 written: start, length and inversion as typed values. Version 2 held only the
    // inversion as a bare number (read as set by the program), version 1 none of them; any other
    // version is a bad schema.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_DOUBLE_TIE; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_DOUBLE_TIE; }
    int GetTyp() const override { return 6; }
    // After the pattern's own value, the cross-section's record designation, width and thickness,
    // start, length and the first cut angles of both ends. Throws the null-pointer failure for a
    // cross-section without a record.
    void RegisterWerte() override;
    // The tie's values depend on nothing else: every change is taken as it is.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    BOOL BautHoelzer() const override { return TRUE; }

    // A position without members shows a rhombus hanging from its reference point, the tie's width
    // across and its thickness down.
    void ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag,
                        const CBasePosition& position) const override;
    // The frame of a position of a tie-beam division with a reference plane: along the ties square
    // to the reference plane's level lines, level across, Z up, at the position's place on the
    // division's axis; then whether the position is suppressed. FALSE, nothing written, for any
    // other position.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // Height alignment, the end cuts of a user's tie, the start and length cuts; nothing without
    // faces or off a tie-beam division.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;

    // Inverts the suppression of the tie's positions (set by the program).
    void ToggleUmkehren();
    // Every head on an edge of the faces that lies in the plane gets its first cut's length and a
    // plumb cut after it: the step of a tie end seated on a rafter.
    static void SetzeKopfStufe(CTraegerArray& konturFlaechen, const CEbene& ebene, double dWert);

    // Prepares a pattern copied for one position on its own.
    virtual void Initialisiere() {}
    // Computes the four tie points of a ridge tie's position and places the position by them;
    // until the ridge ties are built, the position stays.
    virtual void PlatziereAnZangenPunkten(CTeilungsPosition& position) const { (void)position; }

    // The start cut's distance from the reference plane's reference point along the tie's axis and
    // the tie's length from it, each used while entered by the user; whether the suppression of the
    // tie's position is inverted.
    Double m_Anfang;
    Double m_Laenge;
    Int m_Umkehren;

private:
    void SetzeWerte();
    // Whether the position is kept: the floor test, the kind mask, the edge position's members and
    // the inversion.
    BOOL IstSichtbar(CTeilungsPosition& position, const CPunkt& bezug, const CPunkt& x,
                     const CPunkt& y) const;
};
DECLARE_RUNTIME_CLASS_OF(CZange)

// A division position of the kind the base rules place (16).
BOOL IstStandardZange(const CBasePosition& position);
