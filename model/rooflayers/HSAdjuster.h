// CHSAdjuster: an eaves move of the tile layout carried out on the roof itself. A moved tile edge
// that lies on an eaves line of the roof body at the layout's levels belongs to the roof-plane
// definitions of the house sides that made that eaves; shifting those definitions' eaves (a longer
// horizontal overhang, the eaves height lower by tan(pitch) times the shift) and solving the roofs
// again moves the eaves where the tiles want it.
//
// A definition can make several eaves edges (an L-shaped roof plane has two): the edges that share
// a definition are merged into one node, and when they ask for different shifts none is applied,
// since the definition can move all its eaves only together.
//
// The roof body at the layout's levels is the tile layer's own (CSchichtDach::
// GetGeloestenDachKoerper): the layer solves it for its faces and keeps it until the roof changes,
// so an adjuster costs no solve of its own. It is read by AddKante only; Anwenden changes the roof,
// after which the layer's body is stale and the adjuster has done its one application.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CDachFlaeche;
class CKante;
class CDachKoerper;
class CDachflaechenDialogTyp;
class CGeschoss;
class CSchichtDach;
class CTraegerKante;

// Whether the edge overlaps the segment along it by more than the tolerance: with the segment's
// direction d, start R and length L, the edge's ends project to a and b along d with
// max(a, b) >= eps and min(a, b) <= L - eps. Collinearity is the caller's test.
bool UeberlapptLaengs(const CKante& strecke, const CKante& kante);

class CHSAdjuster
{
public:
    // The edges moved together by one shift of the definitions.
    struct AnpassungsKnoten
    {
        std::unique_ptr<AnpassungsKnoten> pNaechster;
        std::vector<CTraegerKante*> kanten;
        std::vector<CDachflaechenDialogTyp*> definitionen;
        double dVerschiebung = 0.0;
    };

    // The roof body of the project's roof at the layer's levels; without a layer, or when that
    // roof failed or came out empty, no edge finds an eaves.
    explicit CHSAdjuster(CSchichtDach* pSchicht);
    virtual ~CHSAdjuster();
    CHSAdjuster(const CHSAdjuster&) = delete;
    CHSAdjuster& operator=(const CHSAdjuster&) = delete;

    // The carrier edge moved by dVerschiebung (in plan, outwards negative): when it lies on an eaves
    // line of the roof body (collinear, overlapping it by more than the tolerance), a node for the
    // definitions of that eaves. Whether a node with a shift other than 0 resulted.
    BOOL AddKante(CTraegerKante* pKante, double dVerschiebung);
    // Shifts every node's definitions and solves their storeys' roofs again. A definition that
    // refuses its shift leaves its whole node unapplied; when a roof cannot be solved afterwards,
    // or the roofs were given the same planes as before (the shift does not reach the solve), every
    // shift is undone, the roofs are solved again and the answer is FALSE. TRUE when the roofs were
    // solved with the shifts applied and their planes moved; FALSE also when there was nothing to
    // apply. The layer's roof body is then stale: it is solved again on its next read.
    BOOL Anwenden();
    // Whether an applied node moved the carrier edge.
    BOOL HatKante(const CTraegerKante* pKante) const;
    const AnpassungsKnoten* GetKnoten() const { return m_pKnoten.get(); }

protected:
    // The roofs of the storeys solved again; whether every one was solved.
    virtual BOOL LoeseDaecher(const std::vector<CGeschoss*>& geschosse);

private:
    // The node for the definitions of the face: the definitions whose kind fits the target (the
    // eaves face of a horizontal eaves, or null for a vertical one), merged with every node that
    // shares one of them. Whether its shift is other than 0.
    BOOL AddKnoten(CTraegerKante* pKante, double dVerschiebung, const CDachFlaeche& flaeche,
                   const CDachFlaeche* pZiel);
    // Every definition of the node shifted by −shift; all of them or, refused, none.
    BOOL VerschiebeKnoten(AnpassungsKnoten& knoten);
    std::vector<CGeschoss*> Geschosse() const;

    // The layer's roof body, read by AddKante; the adjuster is made for one application.
    CRefPointer<CDachKoerper> m_pDach;
    std::unique_ptr<AnpassungsKnoten> m_pKnoten;
    std::vector<CTraegerKante*> m_Bearbeitet;
};
