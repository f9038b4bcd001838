// CPlaneBuilder: turns the roof graph that the stepping engine grew into the faces of a body. For
// every intersection plane it gathers the graph's edges that bound it (eaves, hips, valleys and
// ridges, and in the closed mode the vertical edges down to the floor level and the floor), traces
// closed boundaries through them, bridging gaps along the plane's level lines, splits boundary
// pieces where other boundary points touch them, and hands each closed boundary with its planes to
// the body. The open mode builds only the sloped planes; the closed mode also the vertical faces
// below the eaves down to kHoeheUnten and the floor there.
#pragma once

#include "model/roof/MittlungsKante.h"

#include <memory>
#include <set>
#include <tuple>
#include <vector>

class CAusmittlung;
class CDachKnoten;
class CEbenenProfil;
class CMultiPlane;

class CPlaneBuilder : public CObject
{
public:
    enum Modus
    {
        Geschlossen = 0,
        Offen = 1
    };

    explicit CPlaneBuilder(CAusmittlung& ausmittlung);
    CPlaneBuilder(const CPlaneBuilder&) = delete;
    CPlaneBuilder& operator=(const CPlaneBuilder&) = delete;
    ~CPlaneBuilder() override;

    // Builds the faces of the driver's roof graph into the body; the number of faces delivered.
    // A profile without a start node ends the run with 0.
    int Baue(CMultiPlane* pZiel, int nModus);

private:
    class CBuildHelper;
    struct CStueck;
    using CKantenListe = std::vector<std::unique_ptr<CMittlungsKante>>;

    // All eaves at once, when no corner of the roof rises.
    void BaueAlle();
    // Profile by profile from the rising corners, once more when edges were left over.
    void BaueProfile();
    // One round of the profile batches.
    void BaueProfileEinmal();
    // The edge from node O to node T with the plane it bounds; whether an edge was made that the
    // mode lets bound a face.
    BOOL NeueKante(const CDachKnoten* pO, const CDachKnoten* pT);
    // Up the profile's rising chain and down the next one; the profile where the walk came down,
    // and through bHinzu whether edges were added.
    CEbenenProfil* KantenAufwaerts(CEbenenProfil* pQ, BOOL& bHinzu);
    // A closed corner that is a summit inside the face walked round from pFlaeche: the profile's
    // chain reaches it by link b, through plain nodes and junctions it also reaches by link b; its
    // edges and those down the corner's link a bound that face.
    void KantenZurInnerenEcke(CEbenenProfil* pQ, const CEbenenProfil* pFlaeche, BOOL& bHinzu);
    // Down from X along the lower links, from the start of a run of inserts on down the line of its
    // corner; the profile of the side 2 plane where the walk ended.
    CEbenenProfil* AbwaertsVon(CDachKnoten* pX, BOOL& bHinzu);
    // Up from the profile's start node to the chain's top and down from a junction there; the
    // profile to continue with.
    CEbenenProfil* KantenAbwaerts(CEbenenProfil* pQ, BOOL& bHinzu);
    // The profile's eaves segments (and in the closed mode the wall tops and the vertical edges at
    // both ends); whether any edge was added.
    BOOL TraufKanten(CEbenenProfil* pQ);
    // A compound's eaves where its plane comes down to its wall aslope, which no level line
    // bridges: along the wall between where the lines at the side's corners reach the plane (and
    // in the closed mode the wall's top under them).
    void SchraegeTraufKante(const CEbenenProfil& profil);
    // In the closed mode the vertical edge from the node down to the floor level.
    void SenkrechteKante(int nSeite, CDachKnoten* pN);

    // Traces faces until no edge is left. An edge with a plane whose boundary does not close is
    // warned about, or kept in pUebrig when given.
    void BaueFlaechen(CKantenListe* pUebrig = nullptr);
    // The kept edges that lie in the plane of an edge of the batch join it: a face whose notch
    // another walk reached is traced with that notch.
    void NimmUebrige();
    // The kept edges that no later face took are warned about.
    void WarneUebrige();
    // A closed boundary from the start edge into m_kette; whether one was found.
    BOOL VerfolgeKette(CMittlungsKante* pE);
    // The face of m_kette delivered to the body; whether the body took any.
    BOOL ErzeugeFlaeche();
    // The pieces of the boundary in m_kette, the gaps bridged by straight connections.
    std::vector<CStueck> Stuecke() const;
    // The face normal as the vector area of the boundary.
    static CPunkt VektorFlaeche(const std::vector<CStueck>& rand);
    // Whether the boundary is narrower than the tolerance: its area against its perimeter.
    static BOOL OhneInhalt(const std::vector<CStueck>& rand);
    // The boundary split into loops where two of its pieces cross.
    std::vector<std::vector<CStueck>> Schleifen(std::vector<CStueck> rand) const;
    // One loop of the boundary: its pieces split at the boundary's corners that touch them, the
    // parts that run back over each other dropped, and the faces of their chains handed to the
    // body; whether the body took any.
    BOOL ErzeugeSchleife(const std::vector<CStueck>& schleife);
    // The floor: the connecting edges at the floor level traced as faces.
    void VerarbeiteReserve();
    void LoescheKanten() { m_kanten.clear(); }

    CAusmittlung* m_pAusmittlung;
    CMultiPlane* m_pZiel = nullptr;
    int m_nModus = Geschlossen;
    int m_nFlaechen = 0;
    std::vector<CEbenenProfil*> m_profile;
    CKantenListe m_reserve;
    // Edges without plane stand at the front, edges with a plane are appended.
    CKantenListe m_kanten;
    // The boundary being traced; null marks a gap bridged by a straight connection.
    std::vector<CMittlungsKante*> m_kette;
    // Edges of the profile batches whose boundary did not close in their batch.
    CKantenListe m_uebrig;
    // Whether the batches run a second time; then the edges of the faces built are kept in
    // m_gebaut by their points and plane.
    BOOL m_bWiederholt = FALSE;
    using CKantenSchluessel = std::tuple<const CObjPunkt*, const CObjPunkt*, const CEbenenKnoten*>;
    static CKantenSchluessel Schluessel(const CMittlungsKante& kante)
    {
        return {kante.GetAnfangsPunkt(), kante.GetEndPunkt(), kante.GetEbenenKnoten()};
    }
    std::set<CKantenSchluessel> m_gebaut;
};
