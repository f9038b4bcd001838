// CDachSchalungsflaechen: the boarding geometry a roof carrier plane keeps for its roof, which the
// plane owns, stores with itself and asks for through its boarding requests. It holds three area
// lists, each built on its first request from the roof-plane layer evaluation (CDachflaechenInfo):
// the boarding areas (boarding faces, CSchalungs_Flaeche), the layer areas (without the boarding
// step) and the outline areas (a tie-beam plane's from the storey's walls); and the boarding bodies,
// one slab of the eaves-boarding thickness under each boarding face, which the eaves boarding
// subtracts from hip and valley rafters. The layer and boarding areas are stored; outline areas and
// bodies are built again on demand. Its code lives with the computation it reads
// (model/computation/DachSchalungsflaechen.cpp).
#pragma once

#include "core/GraphObj.h"
#include "core/RefObjectArray.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/MultiPlane.h"

class CTraegerFlaeche;

class CDachSchalungsflaechen : public CGraphObj
{
    DECLARE_SERIAL(CDachSchalungsflaechen)
public:
    // The pen and second display value of every boarding body.
    static constexpr WORD kKoerperStift = 21;
    static constexpr DWORD kKoerperDarstellung = 1;
    // The least eaves-boarding thickness that makes bodies (m); a thickness not above it makes none.
    static constexpr double kMindestStaerke = 0.001;

    // For a read, which brings the plane back.
    CDachSchalungsflaechen() = default;
    explicit CDachSchalungsflaechen(CTraegerFlaeche* pTraeger);

    CTraegerFlaeche* GetTraegerFlaeche() const { return m_pTraeger; }

    // The boarding areas: boarding faces whose edges remember the carrier and wall edges they were
    // made from; built on the first call. Null without a plane.
    CRefObjectArray<CFlaeche>* GetSchalungsFlaechen();
    // The layer areas, the evaluation without its boarding step; built on the first call.
    CRefObjectArray<CFlaeche>* GetSchichtFlaechen();
    // The outline areas, built on the first call: for a tie-beam plane (bZangen) the plane cut by
    // the storey's ground plans, each outline drawn through the inner lines of its walls; else the
    // evaluation's outline variant.
    CRefObjectArray<CFlaeche>* GetUmrissFlaechen(BOOL bZangen);
    // The boarding bodies, built on the first call: null without a division on the plane, when its
    // pattern is no rafter pattern (which carries the eaves boarding) or when the eaves-boarding
    // thickness is not above kMindestStaerke.
    CRefObjectArray<CMultiPlane>* GetSchalungsKoerper();

    // Drops the bodies; the plane's division is marked for recomputation and the hip and valley
    // rafters on the plane as changed, which cut themselves by the bodies.
    void Invalidieren();
    // Drops the three area lists, then Invalidieren.
    void AllesVerwerfen();
    // Invalidieren, then drops the layer and outline areas; the boarding areas stay, the same objects.
    void VerwerfenAusserSchalung();

    // The two faces of one boarding body over the boarding face: unten a copy of it with its eaves
    // and free edges (kinds 8 and 6) moved 1 m outwards, so that the body reaches past every member
    // end there; oben that copy lowered by the thickness along the plane's normal, its hip and valley
    // edges (kinds 1 and 2) moved by their boarding-edge offsets. FALSE for an area that is no
    // boarding face and when a face cannot be built.
    static BOOL BildeSchalungsKoerperFlaechen(CRefPointer<CFlaeche>& unten, CRefPointer<CFlaeche>& oben,
                                              const CFlaeche& flaeche, double dStaerke);

    // No part of the graphic-object base; version word 1, the layer and the boarding areas, the pen
    // and the second display value as 32-bit integers, the plane.
    void Serialize(CArchive& ar) override;

private:
    // A new list (index base 1) with the evaluation's areas for the two switches.
    CRefPointer<CRefObjectArray<CFlaeche>> Auswerten(BOOL bOhneSchalung, BOOL bUmriss) const;
    CRefPointer<CRefObjectArray<CFlaeche>> ZangenUmriss() const;
    CRefPointer<CRefObjectArray<CMultiPlane>> BildeKoerper();

    CRefPointer<CRefObjectArray<CFlaeche>> m_pSchichtFlaechen;
    CRefPointer<CRefObjectArray<CFlaeche>> m_pUmrissFlaechen;
    CRefPointer<CRefObjectArray<CFlaeche>> m_pSchalungsFlaechen;
    CRefPointer<CRefObjectArray<CMultiPlane>> m_pKoerper;
    CPtr<CTraegerFlaeche> m_pTraeger;
};
DECLARE_RUNTIME_CLASS_OF(CDachSchalungsflaechen)
