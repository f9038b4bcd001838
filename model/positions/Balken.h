// CBalken: the member pattern of ceiling joists, "Joist". It adds no values to the pattern base;
// the joist division hands it, or copies of it, to its positions. Its member frame stands at the
// position's place along the division (model/computation/BalkenRahmen.cpp).
#pragma once

#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

class CBalken : public CHolzMuster
{
    DECLARE_SERIAL(CBalken)
public:
    // With bSpeichern the pattern enters the project store.
    explicit CBalken(BOOL bSpeichern = FALSE);
    // A copy of the pattern's values; with bSpeichern in the store.
    CBalken(const CHolzMuster& andere, BOOL bSpeichern);

    UINT GetNameID() const override { return IDS_KIND_JOIST; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_JOIST; }
    int GetTyp() const override { return 3; }
    // The joist's positions build their members on their contour faces.
    BOOL BautHoelzer() const override { return TRUE; }
    // The pattern base's values, then the cross-section record (40561), width (40375), thickness
    // (40378) and additional type (40377); throws the null-pointer failure without a record.
    void RegisterWerte() override;
    // The pattern base, then version 3 with nothing after it; versions 1 and 2 held the additional
    // type, which version 1 counted from 0.
    void Serialize(CArchive& ar) override;

    // The frame of a division position: the carrier plane's direction and pitch turned by the
    // three angles, the reference point at the position's place along its division. FALSE, the
    // frame untouched, for a position that is no division position or has no plane or division.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
};
DECLARE_RUNTIME_CLASS_OF(CBalken)
