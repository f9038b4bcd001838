// IKonstruktionsWand: a timber-frame wall as the construction-layer sheet works on it. The walls of
// the timber-frame subsystem fill it: their side, their plate macro and stud distribution, their
// three wall-construction passes and the recomputation mark of their storey.
#pragma once

class CPfostenTeilung;
class CSchwellenMakro;

class IKonstruktionsWand
{
public:
    virtual ~IKonstruktionsWand() = default;
    virtual bool IsInnenWand() const = 0;
    // Null when the wall has none.
    virtual CSchwellenMakro* GetSchwellenMakro() = 0;
    virtual CPfostenTeilung* GetPfostenTeilung() = 0;
    // The three wall-construction passes over the wall, with the settings and the building computation.
    virtual void Konstruieren() = 0;
    // Marks the wall's storey for recomputation.
    virtual void SetGeschossNeuBerechnen() = 0;
};
