// CWZHolzeditSchritt: one step of a pick on the member-editing sheet, a tool of the kind Basis that
// is its own callback. The step offers its candidates in BildeKandidaten, which the derived step's
// constructor calls and every reload of its area calls again, and does its work in BeendeSchritt when
// the user ends it. A failure there ends the user's command and is told to the user, with the step's
// place under /CATCH: no step answers a failure with silence.
#pragma once

#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZCallback.h"

#include <utility>

template <class Basis> class CWZHolzeditSchritt : public Basis, public CWZCallback
{
public:
    // The candidates of the step's tool id anew; those picked so far stay picked.
    virtual void BildeKandidaten() = 0;
    void ReloadObjekte() override { BildeKandidaten(); }
    void TCB_OnEnd(const CWZBase&) final
    {
        try
        {
            BeendeSchritt();
        }
        catch (...)
        {
            MeldeBefehlsFehler(m_pszWo);
        }
    }

protected:
    // pszWo, a literal, names the step's place in a failure report; the rest makes the tool.
    template <class... Args>
    explicit CWZHolzeditSchritt(LPCTSTR pszWo, Args&&... args)
        : Basis(std::forward<Args>(args)...), m_pszWo(pszWo)
    {
    }
    // The step's work once the user ended it: the next step started, or the machining made.
    virtual void BeendeSchritt() = 0;

private:
    LPCTSTR m_pszWo;
};
