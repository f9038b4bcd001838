// CSchichtEditBase: what shows a layered roof body (the layer edit sheet) and is told of each of
// its changes. Observer and body know each other: the body keeps its observers, the observer the
// bodies it observes, and whichever goes first detaches from the other; neither owns the other.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CSchichtDach;
class CTraegerFlaeche;

class CSchichtEditBase
{
public:
    CSchichtEditBase() = default;
    // Detached from every body it observes, each telling it once more.
    virtual ~CSchichtEditBase();
    CSchichtEditBase(const CSchichtEditBase&) = delete;
    CSchichtEditBase& operator=(const CSchichtEditBase&) = delete;

    // The body changed: at that face, or as a whole for none.
    virtual void SchichtDachGeaendert(CSchichtDach* pDach, CTraegerFlaeche* pFlaeche)
    {
        (void)pDach;
        (void)pFlaeche;
    }

    // The same as the body's AddBeobachter and RemoveBeobachter (null: every body).
    BOOL Beobachte(CSchichtDach* pDach);
    BOOL BeobachtungBeenden(CSchichtDach* pDach);

    const std::vector<CSchichtDach*>& GetDaecher() const { return m_Daecher; }

private:
    friend class CSchichtDach;
    std::vector<CSchichtDach*> m_Daecher;
};
