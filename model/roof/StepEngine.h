// CStepEngine: computes the hips, valleys and ridges of one roof by sweeping a rising level over
// the planes of the driver's profiles. A ring of step nodes holds the corners of the roof outline
// at the current level, each rising along its pending chain; at the lowest point where the lines
// of neighbouring corners meet, the face between them closes, the lines join and one corner fewer
// rises on. Where a corner's line runs into the face of a side beyond its neighbours first, the
// outline splits there in two rings that close one after the other. When one corner is left the
// roof graph is closed.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <vector>

class CAusmittlung;
class CDachKnoten;
class CEbenenKnoten;
class CEbenenProfil;
class CObjPunkt;
class CStepKnoten;

class CStepEngine
{
public:
    // Takes a step node for every profile whose start node has a chain above it.
    explicit CStepEngine(CAusmittlung& ausmittlung);
    CStepEngine(const CStepEngine&) = delete;
    CStepEngine& operator=(const CStepEngine&) = delete;
    ~CStepEngine();

    // The corners of the current ring; those of rings set aside by a split count too.
    int GetAnzahl() const;
    double GetEbene() const { return m_dEbene; }
    CStepKnoten* GetRing() const { return m_pRing; }
    const std::vector<CDachKnoten*>& GetGipfel() const { return m_gipfel; }

    // A node of the profile joins the ring after the first node from which the profile ring reaches
    // the profile by that node's successor's; with bAmEnde behind the last node.
    CStepKnoten* NeuerStepKnoten(CEbenenProfil* pProfil, CDachKnoten* pEckKnoten, CDachKnoten* pKette,
                                 bool bAmEnde = false);
    // The outline splits also where a corner's line runs into the face of a side that runs against
    // one of the corner's own at the same pitch, at their ridge; without, the level lines take it.
    // Its corners, also those made later, meet an eaves corner beside them above the foot their
    // chains share from either side (CStepKnoten::BitUeberFussVonTraufe). The driver's second run.
    void TeileAnFirsten();
    // Where a corner closes between a gable and the step wall of its own side in the gable's plane,
    // facing the same way, the gable goes wherever it stands, and the side's upper slope runs on over
    // it; else only where gables round it would close in a region without it. The driver's third
    // run, with the splits of the second: in the second that loses roofs whose regions behind the
    // gable other faces reach first.
    void GiebelWeichtStufenwand() { m_bGiebelWeicht = TRUE; }
    // With the splits of the second run, a ring with walls with steps splits also where a corner's
    // line runs into the face of a side of one sloped plane, at their ridge too: the second run
    // splits it only at the walls of gables. The driver's fourth run, where no run before gave a
    // sound roof: in the second it loses roofs that the level lines close along such ridges.
    void TeileAnSchraegen() { m_bAnSchraegen = TRUE; }
    // Deletes every step node of the current ring; the level goes back below everything.
    void Leere();
    // The main loop; 1 when the roof closed. With bRetro events below the level are refused, with
    // bWiederhole the loop runs until no event is left.
    int Berechne(BOOL bRetro, BOOL bWiederhole);

    // The next run of corners that vanish in one event, by the strict search, else the lenient
    // one; false when there is none.
    BOOL SucheEreignis(CStepKnoten*& rErster, CStepKnoten*& rLetzter);
    // The lowest event above the floor as a run from rErster to rLetzter, the events passed over
    // left out; events whose lines run into the face of another side on their way up after the
    // others, events outside the eaves only when no other is left.
    void SucheTiefstesEreignis(double dBoden, const std::vector<const CObjPunkt*>& uebergangen,
                               CStepKnoten*& rErster, CStepKnoten*& rLetzter) const;
    // Closes the run's faces at its event point and starts a new line at its last corner.
    int VerarbeiteEreignis(CStepKnoten* pA, CStepKnoten* pB, BOOL bRetro);
    // Starts the rising line of the corner from the planes around it.
    int StarteKante(CStepKnoten* pK);
    // Removes a corner whose new line would run between planes of one direction. Between walls of
    // one plane facing opposite ways, the side that stays rises on from where they began to run back
    // over each other (TauscheGegenwaende); in the driver's second run the right side stays where the
    // left side's stretch of the wall lies within its own. Between step walls of one plane facing the
    // same way, the right side stays where the left side's stretch closes before their profiles part.
    void EntferneStepKnoten(CStepKnoten* pK, CDachKnoten* pKette);
    // The corner's line from the height h up, computed anew between its neighbours' profiles and hung
    // from pUnten, the top of its line below h (without one the line is all of its pending chain).
    void KetteAbHoehe(CStepKnoten* pK, CDachKnoten* pUnten, double h);
    // Goes back below the level to an event at height e of the run from pA to pB: the closed
    // corners above e around the run are opened again and their lines start anew.
    void Rueckschritt(CStepKnoten* pA, CStepKnoten* pB, double e);
    // Opens the closed corner of the step node again down to height dBis: its two lower lines
    // become corners rising anew; 1 when opened. With bBesuche the lines start and the events are
    // computed at once.
    int OeffneGipfel(CStepKnoten* pK, BOOL bBesuche, double dBis);

private:
    // Where the line of pEcke runs into the face of pSeite's profile, between pSeite's line and its
    // next node's, at punkt.
    struct STeilung
    {
        CStepKnoten* pEcke = nullptr;
        CStepKnoten* pSeite = nullptr;
        CPunkt punkt;
    };
    // A ring set aside by a split, with the level of the split and the first summit of the ring
    // split off, which closes before it comes back, and whether the ring split was in order as one
    // split off.
    struct SRing
    {
        CStepKnoten* pEintrag;
        int nAnzahl;
        double dEbene;
        size_t nGipfelAb;
        BOOL bAbgeteilt;
    };

    // The lowest point above the level where a corner's line runs into the face of a side beyond
    // its neighbours: the outline splits there; false when no line does. Points above dBis (the
    // next event's height) may be left out: the event comes first there. In a ring of single
    // slopes the faces a line can reach before dBis and before the first events of both come from
    // a grid of their reaches in plan (CFlaechenRaster), so that a line meets a few faces, not all.
    BOOL SucheTeilung(double dBis, STeilung& rTeilung) const;
    // Splits the ring at the point: the corner's line ends there, the corner rises on between the
    // face's side and its own right side in a ring of the nodes up to the face's side, and a new
    // corner rises between its left side and the face's side in a ring of the others, which is set
    // aside until the first has closed.
    void Teile(const STeilung& teilung);
    // After a ring split off has closed, the ring set aside by its split comes back: the closed
    // ring's top hangs from the split point, where its last line joins the line of the split
    // corner, and the corner set aside rises from that junction.
    void NimmRingZurueck();
    // The corner nodes of the rings set aside.
    std::vector<const CDachKnoten*> AbgelegteEcken() const;
    // After a run that did not close, deletes the nodes that hang from split points (a ring's
    // return would have joined them to the eaves; it may have failed half way): nothing else owns
    // them.
    void LoescheOffeneFuesse();
    // The pending chain of the step node up to the event point, joined to its corner: the top at
    // the point.
    CDachKnoten* KetteBis(CStepKnoten* pK, CObjPunkt* pP);
    // The search of SucheEreignis before the run is checked. Strict: an event on a line that runs
    // into the face of a side beyond its neighbours below it is passed over, that face must come
    // next to the line first; and every event below the level is examined as a step back.
    // Lenient: every event is taken as it comes, only the lowest below the level examined.
    BOOL SucheLauf(BOOL bStreng, CStepKnoten*& rErster, CStepKnoten*& rLetzter);
    // Connects the corner rN to the chain rKette that does not pass through its point, where a
    // neighbouring profile ends in a vertical plane: the corner or the chain may change, and
    // rSegment becomes the segment the corner rises on when there is one. Without a way up the
    // chain is deleted. True where the corner closed instead (its step node may be gone).
    BOOL VerbindeSenkrecht(CStepKnoten* pK, CDachKnoten*& rN, CDachKnoten*& rKette, CDachKnoten*& rSegment);
    // The corner before the near end of the gable on its right, in whose plane its left side's step
    // wall faces the other way, meets the line of the corner before it at treffer, at its height:
    // the two close there as a run does at its event, and the corner rises on from the meeting.
    void TrifftVorherigeImGiebel(CStepKnoten* pK, const CPunkt& treffer);
    // The corner lies behind the vertical plane: the chain is cut where the line running from the
    // corner along side 1 (bSeite1) or side 2 reaches the plane, and the corner moves there.
    void SchneideSenkrechteEbene(CDachKnoten*& rN, CDachKnoten*& rKette, const CEbenenKnoten& ebene, BOOL bSeite1);
    // The corner lies in front of the vertical plane: the neighbouring corner on that side takes
    // the line that passes the vertical profile, and the corner's own line is computed anew.
    void FolgeSenkrechterEbene(CStepKnoten* pK, CDachKnoten*& rKette, BOOL bSeite1);
    // Moves a run whose event is a level line running into its collinear neighbour to a run at the
    // same height where lines meet in a point.
    void PasseLaufAn(CStepKnoten*& rErster, CStepKnoten*& rLetzter);
    // Leaves out of a run of three or more corners an end whose level line reaches the event on its
    // far side, at the same height, first.
    void LasseDurchlaufendeLinienAus(CStepKnoten*& rErster, CStepKnoten*& rLetzter) const;
    // Takes into the run the corners beside it whose chains share their wall foot with the run's
    // end and whose lines pass through its event.
    void ErweitereLauf(CStepKnoten*& rErster, CStepKnoten*& rLetzter) const;
    // A step back below the level to an event of a corner whose other event lies between that
    // event and the corner: the run moves to the other event, the nearer step back.
    void WaehleNaeherenRueckschritt(CStepKnoten*& rErster, CStepKnoten*& rLetzter) const;
    // Down from the node along links a to the first node that is not a plain chain node or stands
    // no higher than dBis, which loses its upward link; the nodes passed are deleted. What lies below the
    // height stepped back to stays: a line may have changed its planes there, where a corner closed beside
    // it. With bAufHoehe (the driver's second run) the edge up from that node is cut at dBis where it passes
    // that height, and the node at the cut answered: the corner rises again from its line at the height
    // stepped back to.
    static CDachKnoten* OeffneAbwaerts(CDachKnoten* pUnten, double dBis, BOOL bAufHoehe);
    // For the corner closing between two walls in one plane that face opposite ways: where the line
    // of a neighbouring corner in its wall crossed a line below the corner in the other wall, the
    // walls have run back over each other since. From there up the line below the corner bounds the
    // other wall's face; rAb becomes the crossing's height, and the answer says which neighbour
    // crossed (SeiteLinks: the previous one, whose side then gives way; SeiteRechts: the next one),
    // 0 for none.
    int TauscheGegenwaende(CStepKnoten* pK, double& rAb);
    // Links every closed corner that stands inside a level edge of the closed roof into that edge.
    void VerbindeGipfel();
    void KlassifiziereAlle();
    void Entferne(CStepKnoten* pK);

    CAusmittlung& m_ausmittlung;
    std::vector<CDachKnoten*> m_gipfel;
    CStepKnoten* m_pRing = nullptr;
    double m_dEbene;
    int m_nAnzahl = 0;
    std::vector<SRing> m_abgelegt;
    // The summits of the current ring start here: a step back opens none of the rings before.
    size_t m_nGipfelAb = 0;
    // Whether the current ring takes its events in order of height: none below its level, and none
    // passed over for a line that runs into another side's face, which a split takes. So does a
    // ring split off from a roof without gables and walls with steps, and every ring of a roof
    // whose sides are all plain sloped planes, no two of them running parallel at one pitch (their
    // ridge is a level line that the corners beside it reach at one height, which the steps back
    // take).
    BOOL InOrdnung() const { return m_bAbgeteilt || m_bGeordnet; }

    // The current ring was split off from a roof without gables and walls with steps.
    BOOL m_bAbgeteilt = FALSE;
    // All sides are plain sloped planes, no two of them parallel at one pitch.
    BOOL m_bGeordnet = FALSE;
    BOOL m_bAnFirsten = FALSE;
    BOOL m_bGiebelWeicht = FALSE;
    BOOL m_bAnSchraegen = FALSE;
};
