// The trimmer values of the window and door macros.
#pragma once

#include "model/settings/AuswechslungsWerte.h"

class COeffnungsEinstellungen
{
public:
    // Fills the caller's object and returns that same object, so the call can stand inside an
    // expression. The reference never leads to the member itself; changes go back through the
    // setter.
    CAuswechslungsWerte& GetDachfenstermakro(CAuswechslungsWerte& out) const
    {
        return out = m_Dachfenstermakro;
    }
    CAuswechslungsWerte& GetWandfenstermakro(CAuswechslungsWerte& out) const
    {
        return out = m_Wandfenstermakro;
    }
    CAuswechslungsWerte& GetTuermakro(CAuswechslungsWerte& out) const { return out = m_Tuermakro; }
    void SetDachfenstermakro(const CAuswechslungsWerte& values) { m_Dachfenstermakro = values; }
    void SetWandfenstermakro(const CAuswechslungsWerte& values) { m_Wandfenstermakro = values; }
    void SetTuermakro(const CAuswechslungsWerte& values) { m_Tuermakro = values; }

    // Archived in this order inside group 1, each through its own Serialize.
    CAuswechslungsWerte m_Dachfenstermakro;
    CAuswechslungsWerte m_Wandfenstermakro;
    CAuswechslungsWerte m_Tuermakro;
};
