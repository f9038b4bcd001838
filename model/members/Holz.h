// CHolz: the timber member, as far as the solids services, the previews and the member keys use
// it: its body, its kind, its name, its frame, its carrier plane, the bays beside it, whether it is
// joined to another member so that the two may overlap, and what it answers through the position
// that made it. The member subsystem fills the class in.
#pragma once

#include "core/store/DataBaseObject.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "platform/base/String.h"

class CBasePosition;
class CGefach;
class CHolzMuster;
class CTraegerFlaeche;

class CHolz : public CDataBaseObject
{
    DECLARE_DYNAMIC(CHolz)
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

    // The position that made the member, or null.
    virtual CBasePosition* GetPosition() const { return nullptr; }
    // The position's pattern, or null.
    CHolzMuster* GetMuster() const;
    // The language-text id of the member's kind as the user sees it: the position's kind, 1209
    // (unknown timber) without one.
    virtual UINT GetBenutzerBezeichnung() const;
    // Whether the cross-section record of the member's pattern has material code 2.
    virtual BOOL IstWerkstoff2() const { return FALSE; }
    // A round rafter, round log or first round rafter.
    BOOL IstRundholz() const;
    // Where the position lies; FALSE without one.
    BOOL IstImDach() const;
    BOOL IstInBalkenlage() const;
    BOOL IstInWand() const;
    // The number of the position's second carrier plane, else of its first, which for a tie-beam
    // plane is the plane its division refers to; 0 without.
    int GetTraegerNummer() const;
    // The corners of the body's bounding box; unchanged without a body.
    void HuellKoerper(CPunkt& minimum, CPunkt& maximum) const;

private:
    int m_nArt = 0;
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    CString m_strBezeichnung;
    CPunkt m_richtungX{1.0, 0.0, 0.0};
    CPunkt m_richtungY{0.0, 1.0, 0.0};
    CPunkt m_richtungZ{0.0, 0.0, 1.0};
    CPtr<CTraegerFlaeche> m_pTraeger;
};
DECLARE_RUNTIME_CLASS_OF(CHolz)

using CHolzArray = CRefObjectArray<CHolz>;
