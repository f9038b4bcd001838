// CDachSchalungsflaechen: the roof-boarding areas of a roof plane, which the plane owns and stores
// with itself and tells to drop what was computed. The roof layers will compute the areas; so far
// the record holds none, and its faces are those a caller laid into it.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "geometry/areas/Flaeche.h"

class CDachSchalungsflaechen : public CRefObject
{
    DECLARE_SERIAL(CDachSchalungsflaechen)
public:
    // Drops the computed boarding areas; they are computed again on demand.
    virtual void VerwerfeErgebnisse() { m_flaechen.RemoveAll(); }
    // The boarding faces; they are computed, never stored.
    CRefObjectArray<CFlaeche>& GetFlaechen() { return m_flaechen; }
    // Version word 1.
    void Serialize(CArchive& ar) override;

private:
    CRefObjectArray<CFlaeche> m_flaechen{1};
};
DECLARE_RUNTIME_CLASS_OF(CDachSchalungsflaechen)
