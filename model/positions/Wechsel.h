// The patterns of an opening's trimming members: the trimmer CWechsel, which takes the cut members
// at an end of the opening (and is a door's lintel and bottom plate), and the infill timber
// CFuellHolz, which fills between a trimmer and the next member. The opening that owns them sets
// their kind, point and angles; its kind names the member.
#pragma once

#include "model/positions/FlaechenHolz.h"
#include "values/Int.h"

// What both kinds share: the kind, the answer of WerkstoffPruefen and the stored form.
class CAuswechslungsHolz : public CFlaechenHolz
{
    DECLARE_DYNAMIC(CAuswechslungsHolz)
public:
    // The surface member's part, then version 5 with the material switch and the kind; versions 1
    // to 5 read: 1 holds the kind alone, 2 the switch and the kind, 4 the further kind attribute
    // before them, and 3 that attribute counted from 0 (a stored value above 0 is raised by one).
    void Serialize(CArchive& ar) override;
    int GetTyp() const override { return 2; }
    // The surface member's values, then the cross-section record's designation and the width and
    // the thickness under the kind's value ids. The cross-section needs its record: without one it
    // throws.
    void RegisterWerte() override;
    // Non-zero when the members' material code decides about IstWerkstoff2 (doors 1, windows their
    // setting).
    BOOL WerkstoffPruefen() const override { return m_nWerkstoffPruefen != 0; }
    // Their frame and contour are complete: their positions build their members.
    BOOL BautHoelzer() const override { return TRUE; }

    short GetArt() const { return m_nArt; }
    void SetArt(short nArt) { m_nArt = nArt; }
    // Takes again from the template what a copy of it takes (below): a trimming position keeps its
    // pattern from one run to the next and so stays what a new copy would be.
    virtual void WieKopieVon(const CAuswechslungsHolz& vorlage);
    void SetWerkstoffPruefen(LONG nWert) { m_nWerkstoffPruefen = nWert; }

protected:
    // For a read: kind 0.
    CAuswechslungsHolz() = default;
    // The cross-section of width and thickness and the kind.
    CAuswechslungsHolz(const CBreite& breite, const CStaerke& staerke, short nArt);
    // A default surface member with the other's kind, material switch, further kind attribute and
    // a cross-section of its own like the other's.
    explicit CAuswechslungsHolz(const CAuswechslungsHolz& andere);

    // The value ids of the width and the thickness.
    virtual UINT GetBreitenId() const = 0;
    virtual UINT GetStaerkenId() const = 0;

private:
    short m_nArt = 0;
    LONG m_nWerkstoffPruefen = 0;
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslungsHolz)

// The trimmer. Kinds: 1 chimney, 2 window (3 and 4 alike), 5 collar-tie layer, 6 joist layer, 7 a
// door's bottom plate and 8 its lintel, which the user knows as window trimmers.
class CWechsel : public CAuswechslungsHolz
{
    DECLARE_SERIAL(CWechsel)
public:
    CWechsel() = default;
    // With bSpeichern in the project store.
    CWechsel(const CBreite& breite, const CStaerke& staerke, short nArt, BOOL bSpeichern);
    CWechsel(const CWechsel& andere, BOOL bSpeichern);

    UINT GetNameID() const override;
    int GetBenutzerBezeichnungId() const override;
    // X level at the azimuth of Winkel1 when it is given (state 1), else of the plane's reference
    // direction, risen by Winkel2; Z the plane's normal, Y = Z x X; at the pattern's point as
    // stored. FALSE without a carrier plane.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The edges along the trimmer lose their heads: its members are cut only across it.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // The joint the members it interrupts get into it (0 none, 1 marker, 2 tenon, 3 dovetail, 4
    // connection comb, 7 tenon with recesses, 8 tenon with peg and recesses, 9 tenon with peg). Not
    // stored: the opening that owns the pattern sets it.
    Int GetWechselVerbindung() const { return m_WechselVerbindung; }
    void SetWechselVerbindung(int nArt) { SetzeGesetzt(m_WechselVerbindung, nArt); }

protected:
    UINT GetBreitenId() const override;
    UINT GetStaerkenId() const override;

private:
    Int m_WechselVerbindung;
};
DECLARE_RUNTIME_CLASS_OF(CWechsel)

// The infill timber. Kinds: 1 chimney, 2 window, 3 door, 4 collar-tie layer, 5 joist layer.
class CFuellHolz : public CAuswechslungsHolz
{
    DECLARE_SERIAL(CFuellHolz)
public:
    CFuellHolz() = default;
    // Winkel1 a quarter turn and the further kind attribute 0, both set; with bSpeichern in the
    // project store.
    CFuellHolz(const CBreite& breite, const CStaerke& staerke, short nArt, BOOL bSpeichern);
    // As the trimmer's copy, and the other's Winkel1.
    CFuellHolz(const CFuellHolz& andere, BOOL bSpeichern);
    void WieKopieVon(const CAuswechslungsHolz& vorlage) override;

    UINT GetNameID() const override;
    int GetBenutzerBezeichnungId() const override { return static_cast<int>(GetNameID()); }
    // X up the carrier plane, square to its reference direction, whatever the angles; Z the
    // plane's normal turned to complete the frame; at the pattern's point as stored. FALSE without
    // a carrier plane.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

protected:
    UINT GetBreitenId() const override;
    UINT GetStaerkenId() const override;

private:
    // The template's Winkel1 with its state.
    void UebernehmeWinkel1(const CHolzMuster& vorlage);
};
DECLARE_RUNTIME_CLASS_OF(CFuellHolz)
