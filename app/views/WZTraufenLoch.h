// The opening tools of the eaves sheet. CWZ_TraufenLoch_Gummiband cuts a rectangular opening into
// the sheet's roof plane from a rubber band drawn over the plane's flat view: the band's corners are
// dropped onto the plane and measured along its level direction and up its slope, so that the
// opening's sides run along those two whichever way the band was drawn. CWZ_TraufenLoch_Lochwahl
// offers the plane's openings for picking and takes the picked ones out again. Both change the plane
// as a hand edit, which the recomputed plane keeps.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZGummiband.h"

class CBlattTraufe;
class CKurve;
class CTraegerFlaeche;

// The four corners of the opening whose diagonal the two points span, each dropped onto the plane
// first, as distances a along the plane's reference direction R and b up its slope S from its
// reference point O: O + amin·R + bmin·S, O + amin·R + bmax·S, O + amax·R + bmax·S, O + amax·R + bmin·S.
CRefObjectArray<CObjPunkt> TraufenLochEcken(const CTraegerFlaeche& flaeche, const CPunkt& p1,
                                            const CPunkt& p2);

class CWZ_TraufenLoch_Gummiband : public CWZGummiband, public CWZCallback
{
public:
    // The band on the sheet's flat view; the sheet starts it.
    explicit CWZ_TraufenLoch_Gummiband(CBlattTraufe& blatt);
    // The band's two corners become the opening of the sheet's plane, whose drawing is built anew.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattTraufe& m_Blatt;
};

class CWZ_TraufenLoch_Lochwahl : public CWZFlaechenAuswahl<CKurve>, public CWZCallback
{
public:
    // Offers every opening of the sheet's plane, each to be picked; the sheet starts it when there is one.
    explicit CWZ_TraufenLoch_Lochwahl(CBlattTraufe& blatt);
    bool HatLoecher() const { return m_Loecher.GetSize() > 0; }
    // The picked openings go; the plane's drawing is built anew.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattTraufe& m_Blatt;
    // The areas standing for the openings, which the candidates point at.
    CRefObjectArray<CFlaeche> m_Loecher;
};
