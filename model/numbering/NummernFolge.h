// The order a numbering pass walks its objects in: a list of sort keys (key functions of
// model/keys/KeyFunctions.h), each ascending, an object without a key's value after those with
// one, and objects equal in every key in store order, so that each run gives the same names. Each
// key is read once per object, not once per comparison. Points compare by x, then y, then z, each
// within kPunktToleranz, so that rounding noise never decides between two places.
#pragma once

#include "core/RefObject.h"
#include "geometry/Punkt.h"
#include "platform/base/String.h"

#include <initializer_list>
#include <variant>
#include <vector>

class CHolz;

class CNummernSchluessel
{
public:
    // What an object answers for a key: nothing, a number, a text or a place.
    using Wert = std::variant<std::monostate, double, CString, CPunkt>;
    // Metres within which two coordinates of a place count as equal.
    static constexpr double kPunktToleranz = 1e-6;

    CNummernSchluessel(BOOL (*pfnInt)(CRefObject*, int*)) : m_pfnInt(pfnInt) {}
    CNummernSchluessel(BOOL (*pfnDouble)(CRefObject*, double*)) : m_pfnDouble(pfnDouble) {}
    CNummernSchluessel(BOOL (*pfnText)(CRefObject*, CString*)) : m_pfnText(pfnText) {}
    CNummernSchluessel(BOOL (*pfnPunkt)(CRefObject*, CPunkt*)) : m_pfnPunkt(pfnPunkt) {}

    Wert Lies(CRefObject* pObjekt) const;

private:
    BOOL (*m_pfnInt)(CRefObject*, int*) = nullptr;
    BOOL (*m_pfnDouble)(CRefObject*, double*) = nullptr;
    BOOL (*m_pfnText)(CRefObject*, CString*) = nullptr;
    BOOL (*m_pfnPunkt)(CRefObject*, CPunkt*) = nullptr;
};

// The places of the objects (given in store order) in the order of the keys.
std::vector<std::size_t> NummernReihenfolge(const std::vector<CRefObject*>& objekte,
                                            std::initializer_list<CNummernSchluessel> schluessel);

// The objects in the order of the keys.
template <class T>
std::vector<T*> InNummernFolge(const std::vector<T*>& objekte,
                               std::initializer_list<CNummernSchluessel> schluessel)
{
    const std::vector<CRefObject*> basis(objekte.begin(), objekte.end());
    std::vector<T*> geordnet;
    geordnet.reserve(objekte.size());
    for (const std::size_t i : NummernReihenfolge(basis, schluessel))
        geordnet.push_back(objekte[i]);
    return geordnet;
}

// The members of the store in store order whose kind (the position's kind-name id) is one of the
// kinds; with bGenau only those of exactly the class CHolz.
std::vector<CHolz*> HoelzerDerArten(std::initializer_list<UINT> arten, BOOL bGenau = FALSE);
