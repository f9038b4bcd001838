// CPlaneAdjuster: what carries the edge moves of a tile course over to the roof when the course is
// applied or left. Each move of a tile edge is recorded against its carrier edge, with its eaves
// shift s (in plan) and its plane shift p (along the slope). Applied together, the moves that lie
// on an eaves line of the roof change the roof itself through the house sides' roof-plane
// definitions (CHSAdjuster), and the roofs are solved again; the others move the carrier plane's
// own boundary edge on a copy that the plane then takes as its hand-edited outline. The outlines the
// planes had before their first move are kept until the work is finished, so that the moves can be
// undone.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/carriers/FlaechenEditUndo.h"
#include "platform/base/Types.h"

#include <memory>

class CHSAdjuster;
class CPfannenLage;
class CPfannenSchicht;
class CTraegerFlaeche;
class CTraegerKante;

class CPlaneAdjuster
{
public:
    // The change flags.
    static constexpr int kFlaecheVerschoben = 0x1;
    static constexpr int kDachGeaendert = 0x2;

    // One recorded move, the newest first.
    struct AnpassungsKnoten
    {
        std::unique_ptr<AnpassungsKnoten> pNaechster;
        CRefPointer<CTraegerKante> pKante;
        double s = 0.0;
        double p = 0.0;
    };

    CPlaneAdjuster() = default;
    // The pending moves dropped, the work finished.
    ~CPlaneAdjuster();
    CPlaneAdjuster(const CPlaneAdjuster&) = delete;
    CPlaneAdjuster& operator=(const CPlaneAdjuster&) = delete;

    // Records the move of the carrier edge. The first call with a course and nothing pending
    // records every carrier edge of the course's movable tile edges unmoved, so that an eaves
    // definition shared with an edge left in place is not shifted. A move of |s| <= eps, or a null
    // edge, records nothing more (0). A further move of a recorded edge adds up; when its eaves
    // shift comes back within eps of 0 the record goes (0). Otherwise 1.
    int AddVerschiebung(CTraegerKante* pKante, double s, double p, CPfannenLage* pLage);
    // Applies the pending moves to the course's roof and carrier planes and drops them; without a
    // course it only drops them. With bAbschliessen the work is finished (Abschliessen). Whether
    // the roof or a carrier plane changed.
    BOOL Anwenden(CPfannenLage* pLage, BOOL bAbschliessen);
    // After a change the building is computed again, the undo record dropped and the flags
    // cleared; 1 when there was a change, else 0.
    int Abschliessen();
    // Every carrier plane moved since the work began takes its outline back, and the tile layer
    // hears of each; the pending moves stay. The planes given back. An eaves shift of a house side
    // stays: it is the house side's own edit.
    int Rueckgaengig(CPfannenSchicht* pSchicht);

    // The recorded moves that shift something.
    int GetAnzahl() const;
    int GetFlags() const { return m_nFlags; }
    const AnpassungsKnoten* GetKnoten() const { return m_pKnoten.get(); }

protected:
    // The eaves pass: the roof changed through the house sides; the moves it carried out, and those
    // without an eaves shift, are dropped. Whether the roof changed.
    virtual BOOL Traufen(CHSAdjuster& hsAdjuster);
    // Where the course's layer lies over the carrier plane: the displacement that raises the plane
    // to the layer's level (0 when the layer lies on it).
    virtual CPunkt GetLagenVersatz(const CTraegerFlaeche& flaeche, const CPfannenLage& lage) const;

private:
    AnpassungsKnoten* Finde(const CTraegerKante* pKante) const;
    // The undo record, made at the first change.
    CFlaechenEditUndo& Undo();
    void Entferne(const AnpassungsKnoten* pKnoten);
    void Verwerfen();
    // A copy of the plane with each boundary edge that lies on a pending move's edge (collinear,
    // the same way, overlapping) moved by the move's plane shift; the moves used are dropped. The
    // eaves and free kinks of the course's layer lie raised over the plane's own, so the boundary
    // edge is raised to the layer before it is compared with them. Null when no move fits, or when
    // the matching failed: then nothing is applied.
    CRefPointer<CTraegerFlaeche> VerschobeneKopie(const CTraegerFlaeche& flaeche, const CPfannenLage& lage);

    std::unique_ptr<AnpassungsKnoten> m_pKnoten;
    // The outlines of the planes moved, from the first move to the end of the work.
    std::unique_ptr<CFlaechenEditUndo> m_pUndo;
    int m_nFlags = 0;
};
