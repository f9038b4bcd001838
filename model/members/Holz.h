// CHolz: the timber member, as far as the solids services use it: its body, its kind, its name and
// whether it is joined to another member so that the two may overlap. The member subsystem fills
// the class in.
#pragma once

#include "core/GraphObj.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "platform/base/String.h"

class CHolz : public CGraphObj
{
public:
    // The member kind of the logs of a log wall.
    static constexpr int kArtBlockbohle = 2622;

    CHolz() = default;
    explicit CHolz(int nArt) : m_nArt(nArt) {}

    int GetArt() const { return m_nArt; }

    // The member's body; null when it has none.
    CHolzMultiPlane* GetKoerper() const { return m_pKoerper; }
    // The member holds the body from now on.
    void SetKoerper(CHolzMultiPlane* pKoerper) { m_pKoerper = pKoerper; }

    const CString& GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& strBezeichnung) { m_strBezeichnung = strBezeichnung; }

    // Whether this member is joined to the other so that their bodies may overlap; the joints of
    // the member subsystem decide.
    virtual BOOL IsUeberschneidungErlaubt(const CHolz* pAnderes) const;

private:
    int m_nArt = 0;
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    CString m_strBezeichnung;
};
DECLARE_RUNTIME_CLASS_OF_AS(CHolz, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CHolz, "CRefObjectArray_CHolz")

using CHolzArray = CRefObjectArray<CHolz>;
