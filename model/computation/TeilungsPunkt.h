// CTeilungsPunkt: the point that fixes a division position. The points cut the division's axis into
// fields; each point governs the field from its position to the next point's: how many members the
// field gets and where they stand. It also tells whether its own position carries a member, and it
// owns the small marker body the sheets draw and pick.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/TMultiPlane.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CTeilung;
class CTeilungsPosition;

class CTeilungsPunkt : public CDialogTarget
{
    DECLARE_SERIAL(CTeilungsPunkt)
public:
    // The spacing rules of a field; the same numbers are a division's type.
    enum ETyp : int
    {
        kGleich = 0,        // even bays not wider than the distance
        kHalbesFeld = 1,    // a half bay at the point, no member at the point
        kRestAmAnfang = 2,  // fixed bays, the remainder at the start
        kAbErstemFeld = 3,  // fixed bays, starting one bay after the point
        kRestBeidseits = 4, // fixed bays, the remainder split between both ends
        kGleich5 = 5,       // as type 0
    };
    // The drawing layer of the marker.
    static constexpr WORD kLayer = 14;

    // A point with a member, type 0, no distance; the archive's constructor.
    CTeilungsPunkt();
    // The point of a position: it enters the store, which lets it go with the position, is linked
    // with the position both ways and takes the type, distance and lock of the position's division.
    explicit CTeilungsPunkt(CTeilungsPosition* pPosition);
    ~CTeilungsPunkt() override;

    // The dialog-target part, then version 1: distance, field spacing, member flag (16 bits),
    // position, type, lock, marker body. Another version is refused as a bad schema.
    void Serialize(CArchive& ar) override;
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The fixed rafter's dialog (TeilungsPositionDialoge.cpp): the neighbours counted over the
    // division's points; 0, nothing shown, without the roof-timber sheet, a position or its
    // pattern, else 1.
    int ZeigeDialog(UINT nCBID, void* uData);
    // OK: the pattern cuts as a point's; on the open roof-timber sheet the division is locked (1)
    // and aligns no more with its neighbours, a fixed rafter's boundary switch makes the point a
    // field boundary (type 1), which carries no member, and the position alone is computed again
    // with its machinings; a failure of the computation is shown. 0.
    int EndData(UINT nCBID, void* uData) override;
    // The cross-section's button chooses the position's cross-section from the material database.
    int OnDialogButton(UINT nCommandId) override;
    // The marker body, owned by the point for drawing, when there is one.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

    // ----- Values
    double GetAbstand() const { return m_Abstand.m_Value; }
    void SetAbstand(double dAbstand);
    double GetFeldAbstand() const { return m_dFeldAbstand; }
    void SetFeldAbstand(double dFeldAbstand) { m_dFeldAbstand = dFeldAbstand; }
    int GetTyp() const { return m_Typ.m_Value; }
    // Stores the type, lets a type other than 1 carry a member and writes the type into the
    // position's layer mask.
    void SetTyp(int nTyp);
    int GetSperre() const { return m_Sperre.m_Value; }
    // Whether the point's position carries a member.
    virtual BOOL IstMitHolz() const { return m_nMitHolz != 0; }
    // A non-zero flag turns a field boundary (type 1) into type 0.
    void SetMitHolz(int nMitHolz);

    // ----- Position
    CTeilungsPosition* GetPosition() const { return m_pPosition; }
    void SetPosition(CTeilungsPosition* pPosition) { m_pPosition = pPosition; }
    // The position's value along the axis; 0 without a position.
    double GetPositionsWert() const;
    // The position's division; null without position or division.
    CTeilung* GetTeilung() const;

    // ----- The field up to the next point
    // Computes the spacing of the field up to the next point; true when members stand inside it.
    BOOL BerechneFeldAbstand(const CTeilungsPunkt& naechster);
    // Appends the values of the members inside the field up to the next point; a is the offset of
    // the fixed-bay rules.
    void ErzeugeFeldPositionen(std::vector<double>& werte, const CTeilungsPunkt& naechster,
                               double a = 0.0) const;

    // ----- Marker
    // Rebuilds the marker body on the division's carrier plane, a square prism of the member's width
    // for every kind the sheets ask for; without division or plane the old marker goes.
    void BerechneKoerper(int nArt);
    void LoescheKoerper() { m_pKoerper = nullptr; }
    CSimplePlaneMultiPlane* GetKoerper() const { return m_pKoerper; }

private:
    void Init();

    Double m_Abstand;
    double m_dFeldAbstand = 0.0;
    int m_nMitHolz = 1;
    CPtr<CTeilungsPosition> m_pPosition;
    Int m_Typ;
    Int m_Sperre;
    CRefPointer<CSimplePlaneMultiPlane> m_pKoerper;
    // Shown in the dialog only, never stored.
    Int m_Grenze;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsPunkt)
