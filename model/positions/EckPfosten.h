// CEckPfosten: the corner post, the pattern of the studs that stand in a wall corner. A wall-wall
// corner builds one for each stud of its corner macro, a wall end builds its own without a stud.
// It keeps the post's frame, offset and values and adds how the stud shapes the member: the contour
// moved by the stud's distance, a cross stud turned a quarter turn and set against the corner, the
// member stretched to the carrier plane's edge, cut at an oblique corner and at the top of the lower
// wall. Its values and stored form are here; the member building is in
// model/computation/EckPfostenKoerper.cpp.
#pragma once

#include "core/RefPointer.h"
#include "model/macros/MakroStaender.h"
#include "model/positions/Pfosten.h"

class CEckeWandWand;
class CWand;

class CEckPfosten : public CPfosten
{
    DECLARE_SERIAL(CEckPfosten)
public:
    // The bits of StaenderArt: the corner macro's stud codes, combined, and a wall end's own two.
    enum : LONG
    {
        kLaengsStaender = 0x1,
        kQuerStaender = 0x2,
        kInnenStaender = 0x4,
        kAussenStaender = 0x8,
        kAusEckDialog = 0x10,
        kAusEckMakro = 0x20,
        kWandEndeA = 0x400,
        kWandEndeB = 0x800
    };

    // The post's defaults, no stud, every own value 0 (AnKanteAusrichten unset); with bSpeichern
    // in the store.
    explicit CEckPfosten(BOOL bSpeichern = FALSE);
    // The cross-section of the width and thickness in metres and the stud it is made for, whose
    // kind, orientation and side codes become StaenderArt (its place code is left out).
    CEckPfosten(double dBreite, double dStaerke, CMakroStaender* pStaender, BOOL bSpeichern);
    CEckPfosten& operator=(const CEckPfosten&) = delete;

    // Version 9 written; versions 1 to 9 read. The stud is read as a CMakroStaender: another class
    // is refused with the archive's class error. Version 4 held the post's fixed-point values.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_CORNER_STUD; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_CORNER_STUD; }
    // The post's value map stays; the corner post registers nothing of its own.
    void RegisterWerte() override {}
    BOOL WerkstoffPruefen() const override { return TRUE; }
    // The corner post keeps all its contour faces.
    void FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }

    LONG GetStaenderArt() const { return m_nStaenderArt; }
    void SetStaenderArt(LONG nArt) { m_nStaenderArt = nArt; }
    CMakroStaender* GetStaender() const { return m_pStaender; }

    // ---- what the wall corners place the post with
    // The post stands in the corner itself.
    BOOL IstEcke() const { return (m_nStaenderArt & kLaengsStaender) != 0; }
    // The same post of the same corner: one the corner placed before.
    BOOL IstGleicherPfosten(const CEckPfosten& anderer) const
    {
        return m_pEcke == anderer.m_pEcke && m_nIndex == anderer.m_nIndex;
    }

    // ---- the member building (model/computation/EckPfostenKoerper.cpp)
    // Moves the contour by the stud's distance: along the corner's direction at a T-corner's first
    // wall (and across the wall's layers less the stud's deduction when the faces look against
    // it), else every face along its own normal. Nothing without a stud.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // The cross stud's quarter turn, the stretch to the plane's nearest parallel edge, the wall
    // end's treatment, the oblique-corner cut and the cut at the lower wall's top. A step that
    // fails ends the finishing; the body keeps what the steps before made, and the failure joins
    // the run's failures.
    void KoerperNachbearbeiten(CBasePosition& position, CHolz& holz) override;
    // Every body face parallel to the carrier plane counts for the missing faces, whatever its
    // distance: a corner post stands across the wall's layers.
    BOOL KoplanarOhneAbstand() const override { return TRUE; }
    // An interior stud: the stud's side code when the position has a wall and a corner, else bit
    // 0x4.
    BOOL IstInnenStaender(CBasePosition& position) const;
    // Of the carrier plane's edges parallel to the member's length, the one nearest its bounding
    // box's least corner, closer than 10000; null for none.
    const CTraegerKante* NaechsteParalleleKante(const CTraegerFlaeche& tf, const CHolz& holz) const;
    // A cross stud turned a quarter turn about its vertical centre line and set with its face
    // against the corner plane; a sloped head is cut again.
    void DreheQuerstaender(CBasePosition& position, CHolz& holz) const;

    // When not 0 the post's division position lies in the carrier plane of the corner's other wall.
    LONG m_nAndereWand = 0;
    // When not 0 the member is cut at the top of the lower of the corner's two walls.
    LONG m_nKappeNiedrigereWand = 0;
    // When not 0 the member's end faces are moved to the ends of the carrier plane's nearest edge.
    Int m_AnKanteAusrichten;
    // The corner that placed the post and the post's number among its posts; not stored.
    CPtr<CDialogTarget> m_pEcke;
    int m_nIndex = 0;

private:
    // The cut of a mitred stud at an oblique corner.
    void SchneideSchraegeEcke(CEckeWandWand& ecke, CWand& wand, CHolz& holz) const;
    // The cut at the top of the lower of the corner's two walls.
    void KappeNiedrigereWand(CEckeWandWand& ecke, CHolz& holz) const;

    LONG m_nStaenderArt = 0;
    CRefPointer<CMakroStaender> m_pStaender;
};
DECLARE_RUNTIME_CLASS_OF(CEckPfosten)
