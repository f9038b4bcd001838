// CWandhoehe: the vertical measures of walls: the lower height (top of the ceiling below, the
// bottom of the wall), the ceiling thickness, the exterior and interior wall heights and the
// distance between roof and wall. Every storey, ground plan and wall owns one; a value unset at a
// level is taken from the next level up (wall, ground plan, storey, then the global setting).
#pragma once

#include "core/RefPointer.h"
#include "values/Double.h"

class CGeschoss;
class CHausGrund;
class CWand;

class CWandhoehe : public CRefObject
{
    DECLARE_SERIAL(CWandhoehe)
public:
    // The number a reset value keeps, so that a wall's own values can be told from inherited ones.
    static constexpr double kZurueckgesetzt = -999999999999.0;

    // A storey's record: no owner, every value unset.
    CWandhoehe() = default;
    explicit CWandhoehe(CHausGrund* pHausGrund);
    // A wall's record, with the values of the source (not its reserved value) when given.
    CWandhoehe(CWand* pWand, const CWandhoehe* pQuelle);
    ~CWandhoehe() override;
    CWandhoehe(const CWandhoehe&) = delete;
    CWandhoehe& operator=(const CWandhoehe&) = delete;

    // Stored in version 5; versions 1 to 5 are read.
    void Serialize(CArchive& ar) override;

    // The value of this record, else of the next level up; 0 where the chain breaks. The
    // roof-wall distance of a storey without one is the global setting of the construction mode.
    double GetUntereHoehe() const;
    double GetDeckenstaerke() const;
    double GetWandhoehe() const;
    double GetInnenwandhoehe() const;
    double GetDachWandangleich() const;

    void SetUntereHoehe(double dWert);
    void SetDeckenstaerke(double dWert);
    void SetWandhoehe(double dWert);
    void SetInnenwandhoehe(double dWert);
    void SetDachWandangleich(double dWert);

    // The value is cleared on every wall of the ground plan (number kZurueckgesetzt, unset) and on
    // this record (unset), so that the ground plan's storey decides.
    void ResetUntereHoehe(CHausGrund* pHausGrund);
    void ResetDeckenstaerke(CHausGrund* pHausGrund);
    void ResetWandhoehe(CHausGrund* pHausGrund);
    void ResetInnenwandhoehe(CHausGrund* pHausGrund);
    // The same for every ground plan of the storey; the storey's own value stays.
    static void ResetUntereHoehe(CGeschoss* pGeschoss);
    static void ResetDeckenstaerke(CGeschoss* pGeschoss);
    static void ResetWandhoehe(CGeschoss* pGeschoss);
    static void ResetInnenwandhoehe(CGeschoss* pGeschoss);
    // This record's value is cleared and the wall made dirty.
    void ResetDachWandangleich(CWand* pWand);

    // Owners and the five values of the source; the reserved value stays.
    CWandhoehe& Kopieren(const CWandhoehe& quelle);

    void SetHausGrund(CHausGrund* pHausGrund);
    void SetWand(CWand* pWand);

    Double m_UntereHoehe;
    Double m_Deckenstaerke;
    Double m_Wandhoehe;
    Double m_Innenwandhoehe;
    Double m_DachWandangleich;
    Double m_Reserve;

private:
    using Wert = Double CWandhoehe::*;

    // The value of this record or, while it is unset, of the next level up.
    double ImZug(Wert pWert) const;
    // The record of the next level up, null where the chain breaks; bOben: this is the top.
    const CWandhoehe* Darueber(bool& bOben) const;
    void Reset(Wert pWert, CHausGrund* pHausGrund);
    static void Reset(Wert pWert, CGeschoss* pGeschoss);

    CPtr<CHausGrund> m_pHausGrund;
    CPtr<CWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CWandhoehe)
