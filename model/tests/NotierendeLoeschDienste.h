// The removal service while it lives: it notes the machinings it is asked to delete and deletes
// none, so that a test sees which ones a machining gives up.
#pragma once

#include "core/ScopedInstall.h"
#include "model/services/LoeschDienste.h"

#include <vector>

class CNotierendeLoeschDienste : public CLoeschDienste
{
public:
    void LoescheBearbeitung(CBaseBearbeitung* pBearbeitung, BOOL) override
    {
        geloescht.push_back(pBearbeitung);
    }
    std::vector<CBaseBearbeitung*> geloescht;

private:
    CScopedInstall<CLoeschDienste> m_Install{this};
};
