// CTraufschalung: the eaves boarding of the rafters, a part of the rafter pattern with one length
// (input 40081).
#pragma once

#include "values/Double.h"
#include "values/target/DialogTarget.h"

class CTraufschalung : public CDialogTarget
{
    DECLARE_SERIAL(CTraufschalung)
public:
    // What the boarding adds to its base's class number for the dialog framework.
    static constexpr int kKlassenNummer = 1;

    CTraufschalung() = default;
    CTraufschalung(const CTraufschalung& andere) : CDialogTarget(), m_Laenge(andere.m_Laenge) {}
    CTraufschalung& operator=(const CTraufschalung& andere)
    {
        m_Laenge = andere.m_Laenge;
        return *this;
    }

    // Its version word first, with no base part (SerializeTeilVersion): version 2 the length;
    // version 1 held two numbers, the first the length, the second read and dropped.
    void Serialize(CArchive& ar) override;

    // The version-1 form: two numbers, the first the length (set), the second dropped. The rafter
    // pattern's own version 1 holds them without the boarding's other parts.
    void LiesVersion1(CArchive& ar);
    // The length under 40081, which the rafter division's dialog shows on its eaves-boarding page.
    void CreateValueMap() override;
    void RegisterWerte() override;

    int GetKlassenNummer() const override { return CDialogTarget::GetKlassenNummer() + kKlassenNummer; }
    // A changed length with the roof-timber sheet open: the roof-boarding faces of each plane the
    // sheet has chosen whose rafters take an entered boarding are made anew. Defined with the
    // divisions, which find a plane's rafter pattern.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;

    Double m_Laenge;
};
DECLARE_RUNTIME_CLASS_OF(CTraufschalung)
