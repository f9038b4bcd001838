// CPfettenAuflager: the purlin support, the bearing built into a timber-frame wall where a purlin
// (or, in beam mode, a joist or bearer) rests on it. Under the bearing zone stand support studs,
// flanked by two edge studs, all positions of the wall's stud division so that the division places
// them with its own; nogs lie stacked under the bearing as face positions on the wall's carrier
// plane; a cut body clears the wall's other members above the zone. CPfettenWandKnoten is a
// candidate place for a support: one member crossing one timber-frame wall, with the bearing body
// of that crossing. The building computation, the stud division, the stud pattern and the wall
// set call in here; the supports are made and edited by the timber-frame sheet's tools.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/identity/KennungsObject.h"

#include <vector>

class CBasePosition;
class CFlaechenPosition;
class CGeschoss;
class CHolz;
class CHolzMultiPlane;
class CTeilung;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerFlaeche;
class CWand;

// One member crossing one timber-frame wall square to it, and the bearing body of the crossing;
// never stored. The references empty themselves when their objects die.
class CPfettenWandKnoten : public CRefObject
{
    DECLARE_DYNAMIC(CPfettenWandKnoten)
public:
    CPfettenWandKnoten(CHolz* pHolz, CWand* pWand, CHolzMultiPlane* pKoerper);
    ~CPfettenWandKnoten() override;
    CHolz* GetHolz() const;
    CWand* GetWand() const;
    CHolzMultiPlane* GetKoerper() const { return m_pKoerper; }

private:
    // The wall's first carrier plane, on which the nogs lie and the cut body stands.
    CTraegerFlaeche* GetWandTraegerFlaeche() const;
    void LegeRiegel();

    CPtr<CHolz> m_pHolz;
    CPtr<CWand> m_pWand;
    CRefPointer<CHolzMultiPlane> m_pKoerper;
};
DECLARE_RUNTIME_CLASS_OF(CPfettenWandKnoten)
using CArrPfettenWandKnoten = CRefObjectArray<CPfettenWandKnoten>;

class CPfettenAuflager : public CKennungsObject
{
    DECLARE_SERIAL(CPfettenAuflager)
public:
    // The kinds of support in m_Modus.
    static constexpr int kPfette = 0;
    static constexpr int kBalken = 1;

    // A purlin support with one stud and one nog of 0.06, not stored.
    CPfettenAuflager();
    // A support at the node with the template's values, edge studs, studs, nogs and zone; with
    // bSpeichern it enters the project store.
    CPfettenAuflager(const CPfettenAuflager& vorlage, const CPfettenWandKnoten& knoten, BOOL bSpeichern);
    ~CPfettenAuflager() override;

    // After the dialog target's part a version word, 3, and the seventeen fields; versions 1 and 2
    // read with Modus (and, in version 1, PfostenBreite) left at their defaults, any other refused.
    void Serialize(CArchive& ar) override;

    // The nine values, with their states.
    void UebernehmeWerte(const CPfettenAuflager& quelle);

    CHolz* GetHolz() const;
    CWand* GetWand() const;

    // ---- wall nodes
    // Every crossing of a timber-frame wall by a purlin (kPfette) or by a bearer or joist
    // (kBalken) that has a bearing body; walls whose first layer is solid offer none. Members and
    // walls are walked last first, as the tools offer them.
    static void SucheWandKnoten(CArrPfettenWandKnoten& knoten, int nModus);
    // The prism through the wall's load-bearing layer on which the member rests: the member's box
    // (its long edges lengthened by the tolerance at each end) cut by the wall's first carrier
    // plane. False, the body empty, unless the member has a body, runs square to the wall in plan
    // (|d·x| < 0.01), reaches either face of the load-bearing layer and meets the wall's face
    // between its ends.
    static BOOL BerechneAuflagerKoerper(CHolzMultiPlane& koerper, const CHolz& holz, CWand& wand);

    // ---- computation
    // Recomputes the support: deleted when its member or wall is gone, when the wall's first layer
    // is solid or when it has no bearing zone; else its nogs are laid anew under the zone on the
    // wall's first carrier plane, top first, each RiegelStaerke high and as thick as the wall's
    // load-bearing layer, along the zone; for types 0 and 3 the lowest reaches a stud width
    // further at both ends, under the edge studs. Nogs beyond the count are deleted.
    virtual void Berechnen();
    // The bearing zone from the bearing body: m_Anfang and m_Ende at its ends along the wall (the
    // lower vertex where two are level), widened by Ueberstand, m_Anfang at the lower of both
    // heights. False without member, wall or bearing body.
    BOOL BerechneGeometrie();
    // Places the edge studs beside the zone and the support studs, centred or flush, in the
    // wall's stud division (which calls it while it lays out its positions).
    virtual void ErzeugePfosten(CTeilung& teilung);
    // Trims the contour faces of one of the support's studs: support studs keep what lies below the
    // bearing zone (and above the gable level, types 0 to 2), edge studs what lies above the zone
    // (types 0 and 3) or the gable level (types 1 and 4).
    void FiltereKontur(CTraegerArray& konturFlaechen, const CBasePosition& position) const;
    // The body the wall's other members are cut by: the vertical rectangle over the zone on the
    // wall's first carrier plane, up to 1.0 above the highest of the wall's carrier planes. False,
    // the body empty, without wall, carrier plane or zone.
    BOOL ErzeugeSchnittKoerper(CHolzMultiPlane& koerper) const;
    // What the support takes out of its wall for the wall's members: the cut body's face on the
    // wall's first carrier plane. False, the area null, without a cut body.
    BOOL ErzeugeFehlFlaeche(CRefPointer<CTraegerFlaeche>& flaeche) const;

    // ---- what the support holds
    // Append the support studs, resp. the two edge studs, that still exist.
    void SammlePfosten(std::vector<CTeilungsPosition*>& pfosten) const;
    void SammleRandpfosten(std::vector<CTeilungsPosition*>& pfosten) const;
    // Edge studs, support studs and nogs; their count.
    int SammlePositionen(Feld_Ptr<CBasePosition>& positionen) const;
    // Every member of those positions; their count.
    int SammleHoelzer(CRefObjectArray<CHolz>& hoelzer) const;
    CPunkt GetMitte() const { return 0.5 * (m_Anfang + m_Ende); }
    BOOL IstPfosten(const CBasePosition* pPosition) const;
    // A support stud or an edge stud.
    BOOL IstEigenePosition(const CBasePosition* pPosition) const;
    // Whether the supported member belongs to the position.
    BOOL TraegtPosition(const CBasePosition* pPosition) const;

    // ---- the supports of the store
    static std::vector<CPfettenAuflager*> FindeAuflagerAnWand(const CWand& wand);
    static std::vector<CPfettenAuflager*> FindeAuflagerAnHolz(const CHolz& holz);
    // Marks the walls of the member's supports for recomputation, each once.
    static void MarkiereWaende(const CHolz& holz);

    // ---- what the timber-frame sheet's tools do
    // The supports of the mode (kPfette, kBalken) whose wall exists: that wall's, or without one
    // those on the walls of the storey (none without a storey).
    static std::vector<CPfettenAuflager*> FindeAuflagerZurWahl(int nModus, const CWand* pWand,
                                                               const CGeschoss* pGeschoss);
    // A stored support from the template at each node, the last node first; each wall marked.
    static void ErzeugeAuflager(const CPfettenAuflager& vorlage,
                                const std::vector<CPfettenWandKnoten*>& knoten);
    // The further supports take the first's values, the last first; the wall of each is marked.
    static void UebertrageWerte(const std::vector<CPfettenAuflager*>& auflager);
    // Deletes the support's positions with their members, takes it out of the store and marks its
    // wall for recomputation.
    static void LoescheAuflager(CPfettenAuflager& auflager);
    // The stud width of the division's pattern; without one the global timber-frame stud width.
    static double StandardPfostenBreite(const CTeilung& teilung);

    Int m_Modus;
    // Support type 0 to 5: which faces the studs keep and whether the lowest nog reaches under the
    // edge studs.
    Int m_Typ;
    Int m_PfostenAnzahl;
    // 0 centred, 1 flush with the ends of the zone.
    Int m_PfostenLage;
    Int m_RiegelAnzahl;
    Double m_RiegelStaerke;
    // How far the zone reaches beyond the bearing at each end.
    Double m_Ueberstand;
    // Each support stud's width along the wall, also their spacing.
    Double m_PfostenBreite;
    // 0 with the oblique head-plate cut, 1 without; edited and stored, read by nothing yet.
    Int m_Kopfschnitt;
    // The bearing zone's ends along the wall.
    CPunkt m_Anfang;
    CPunkt m_Ende;
    // The edge studs beside the zone, the support studs in order and the nogs, top first; the
    // studs belong to the wall's stud division.
    CPtr<CTeilungsPosition> m_pRandpfosten1;
    CPtr<CTeilungsPosition> m_pRandpfosten2;
    Feld_Ptr<CTeilungsPosition> m_Pfosten;
    Feld_Ptr<CFlaechenPosition> m_Riegel;

private:
    // The wall's first carrier plane, on which the nogs lie and the cut body stands.
    CTraegerFlaeche* GetWandTraegerFlaeche() const;
    void LegeRiegel();

    CPtr<CHolz> m_pHolz;
    CPtr<CWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CPfettenAuflager)
using CArrPfettenAuflager = CRefObjectArray<CPfettenAuflager>;
