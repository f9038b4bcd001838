// CSparrenBearbeitung: the automatic machining pass of a rafter (kind "Rafters"), run by the
// building computation for every queued rafter. It decides the rafter's joints at the ridge and
// makes, keeps or deletes them, in this order:
//
// 1. The ridge lap, when the rafter's ridge head code (the first cut of its pattern's end head, as
//    it classifies on the rafter's plane) is 4 (with drillings) or 5 (without). The opposite
//    rafters are the members at the rafter's reference point in the divisions of the roof planes
//    running along the rafter's plane, nearest first. They are visited from the last to the first:
//    one the rafter does not overlap by an eighth of its width loses its lap with the rafter; one it
//    does keeps its lap with the rafter (taking the new drilling flag), while a lap with a third
//    rafter goes (its partner recomputed); a new lap joins two non-parallel rafters and queues
//    both. So the opposite rafter collected first keeps the only lap. Without an opposite rafter
//    the lap goes and its partner is recomputed.
// 2. Any other head code: the rafter's ridge lap goes.
// 3. The laps with the posts of a dormer front (fixed-rafter switch 2) that the rafter crosses;
//    without such a post every post lap of the rafter goes.
// 4. The ridge gap (CFirstSpalt) where a ridge purlin with a gap lies on a ridge of the rafter's
//    planes: made when the rafter has none, and in place of one read back from the project; a
//    rafter without such a purlin keeps no gap.
#pragma once

#include <vector>

class CFirstBlatt;
class CHolz;

class CSparrenBearbeitung
{
public:
    // The ridge head codes of the lap with and without drillings.
    static constexpr int kFirstblattMitBohrung = 4;
    static constexpr int kFirstblattOhneBohrung = 5;

    // Runs the pass; nothing for a member of another kind.
    explicit CSparrenBearbeitung(CHolz& sparren);
    CSparrenBearbeitung(const CSparrenBearbeitung&) = delete;
    CSparrenBearbeitung& operator=(const CSparrenBearbeitung&) = delete;

    // The ridge head code of the rafter; -1 without pattern or end head.
    static int FirstKopfArt(const CHolz& sparren);
    // The opposite rafters, each once, in the order met; none without a division.
    static void SammleGegensparren(const CHolz& sparren, std::vector<CHolz*>& gegensparren);
    // Whether a new lap of the rafter with the other may be made: a lap that joins them already is
    // handed out and answers FALSE; laps with a third rafter go, their partners recomputed.
    static bool DarfFirstblattEntstehen(CHolz& sparren, const CHolz& anderer, CFirstBlatt*& pVorhanden);

private:
    static void Firstblatt(CHolz& sparren, bool bMitBohrung);
    static void GaupenPfostenBlaetter(CHolz& sparren);
};
