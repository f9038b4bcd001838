// What the lower folders tell the layered roof bodies and ask of them: the building's carrier body
// closed a rebuild with changed identities (every layered roof body regroups its levels and
// computes again); an opening changed (2) or goes (3); the layer plane and the lathing over a
// carrier plane, by which a roof window measures the build-up and aligns to a batten.
// The roof layers install their service as the model's library is loaded
// (model/rooflayers/SchichtDachKette.cpp); the plain one hears nothing and knows no layer.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"

class CAuswechslung;
class CPunkt;
class CTraegerFlaeche;

// The battens of a roof plane as a roof window aligns to them: their plane and the distance from a
// point on it to the batten below.
class CDachLattung
{
public:
    virtual ~CDachLattung() = default;
    virtual CEbene GetEbene() const = 0;
    virtual double GetLattenAbstand(const CPunkt& punkt) const = 0;
};

class CSchichtDachDienste : public CInstallierbar<CSchichtDachDienste>
{
public:
    virtual ~CSchichtDachDienste() = default;

    virtual void TraegerKennungenGeaendert() const {}
    virtual void AuswechslungGeaendert(CAuswechslung* pOeffnung, int nModus) const
    {
        (void)pOeffnung, (void)nModus;
    }
    // The roof's layer plane over the carrier plane and its lathing; null for none.
    virtual const CEbene* GetSchichtEbene(const CTraegerFlaeche& flaeche) const
    {
        (void)flaeche;
        return nullptr;
    }
    virtual const CDachLattung* GetLattungZuFlaeche(const CTraegerFlaeche& flaeche) const
    {
        (void)flaeche;
        return nullptr;
    }
};
