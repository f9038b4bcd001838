// CHolz: the timber member, as far as the solids services and the previews use it: its body, its
// kind, its name, its frame, its carrier plane, the bays beside it and whether it is joined to
// another member so that the two may overlap. The member subsystem fills the class in.
#pragma once

#include "core/GraphObj.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "platform/base/String.h"

class CGefach;
class CTraegerFlaeche;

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

    // The unit axes of the member's own frame: along its length, then across its section.
    void GetRichtungX(CPunkt& out) const { out = m_richtungX; }
    void GetRichtungY(CPunkt& out) const { out = m_richtungY; }
    void GetRichtungZ(CPunkt& out) const { out = m_richtungZ; }
    void SetRichtungen(const CPunkt& x, const CPunkt& y, const CPunkt& z);

    // The carrier plane the member's position lies on, or null.
    CTraegerFlaeche* GetTraegerFlaeche() const;
    void SetTraegerFlaeche(CTraegerFlaeche* pTraeger);
    // Appends the plane's bays beside the member, on its left and on its right, each list by rising
    // lower height; the timber-frame walls know them.
    virtual void GetNachbarGefache(CRefObjectArray<CGefach>& links, CRefObjectArray<CGefach>& rechts,
                                   const CTraegerFlaeche* pTraeger) const;

    // Whether this member is joined to the other so that their bodies may overlap; the joints of
    // the member subsystem decide.
    virtual BOOL IsUeberschneidungErlaubt(const CHolz* pAnderes) const;

private:
    int m_nArt = 0;
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    CString m_strBezeichnung;
    CPunkt m_richtungX{1.0, 0.0, 0.0};
    CPunkt m_richtungY{0.0, 1.0, 0.0};
    CPunkt m_richtungZ{0.0, 0.0, 1.0};
    CPtr<CTraegerFlaeche> m_pTraeger;
};
DECLARE_RUNTIME_CLASS_OF_AS(CHolz, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CHolz, "CRefObjectArray_CHolz")

using CHolzArray = CRefObjectArray<CHolz>;
