// The timber-list tests' master data: the default settings and one priced pair, (KVH, si) at
// 350/m³ with a length surcharge of 25 from 2.5 m, a width surcharge of 10 from 0.012 m² and
// 480 kg/m³; every other pair unpriced and valid only with quality class "-".
#pragma once

#include "timberlist/services/QvDienste.h"

class CPreisDienste : public CQvDienste
{
public:
    CPreisDienste()
    {
        m_Kvh.SetPreise(350.0, 25.0, 10.0);
        m_Kvh.SetUeberlaenge(true, 2.5);
        m_Kvh.SetUeberbreite(true, 0.012);
        m_Kvh.SetGewicht(480.0);
    }
    const CHolzVorgaben& GetHolzVorgaben() const override { return m_Vorgaben; }
    CSkGkInfo GetSkGkInfo(const CString& strSk, const CString& strGk) override
    {
        return strSk == "KVH" && strGk == "si" ? m_Kvh : CSkGkInfo(strSk, strGk, false);
    }

    CHolzVorgaben m_Vorgaben;
    CSkGkInfo m_Kvh{"KVH", "si", true};
};
