// CHRBTeilung: the stud division of a timber-frame wall. A post division whose studs keep patterns
// of their own, whose corner posts (placed by the wall corners) survive every redistribution, and
// which adds studs beside opening side studs and corner posts where the spacing leaves too wide a
// gap, at every joint of the wall's panels, and at the wall end as the wall's layers ask.
#pragma once

#include "model/computation/HRBPos.h"
#include "model/computation/PfostenTeilung.h"

class CEckPfosten;

class CHRBTeilung : public CPfostenTeilung
{
    DECLARE_SERIAL(CHRBTeilung)
public:
    // The smallest widening of the spacing that makes a stud beside an opening or corner post.
    static constexpr double kSpielraum = 0.00001;
    // The wall-end methods: the start of layer 1's face 0, of layer 0's face 1, the corner with
    // the neighbouring wall, the outline over all layers.
    enum WandEndMethode
    {
        kSchicht1 = 0,
        kSchicht0Aussen = 1,
        kEcke = 2,
        kAlleSchichten = 3
    };

    // The archive's.
    CHRBTeilung();
    // A new division for a wall: the post division's, with no post at the start and type 3, at
    // once in the store.
    explicit CHRBTeilung(CWand* pWand);
    // The other's base settings and positions (which move here) and values, then the store entry.
    explicit CHRBTeilung(CPfostenTeilung& andere);
    CHRBTeilung& operator=(const CHRBTeilung& andere);
    ~CHRBTeilung() override;

    // The post division's record, then version 1 with nothing further; 1 and 2 are read.
    void Serialize(CArchive& ar) override;
    // An empty stud thickness is taken from the wall's bearing layer.
    BOOL StaerkeAusWand() const override { return TRUE; }

    // ----- Conversion. The wall's division becomes the other variant, a copy of it; the old
    // division leaves the wall and the store. Nothing without a division of the other variant.
    // Answers the wall's division afterwards.
    static CPfostenTeilung* WandleInHRBTeilung(CWand& wand);
    static CPfostenTeilung* WandleInPfostenTeilung(CWand& wand);

    // ----- Axis and positions
    // Along the wall's timber-frame reference line at the wall's lower height.
    void SetAchseVonWand(CWand& wand) override;
    // Always a new position at v with a pattern of its own, sorted in by its value; no room test.
    CTeilungsPosition* FuegePositionEin(double v, const double* pBreite = nullptr) override;
    // The positions whose pattern is a corner post, in list order; with bEntfernen taken out of the
    // list into it.
    void EntnimmEckPfosten(CTeilungsListe& eckPfosten, BOOL bEntfernen);
    // The position of the corner post: the one that carries the same post of the same corner, or
    // a new one at the head of the list; either way with layer mask 0, the post as pattern and
    // the value v, sorted in.
    CTeilungsPosition* GetEckPfostenPosition(double v, CEckPfosten& pfosten);
    CTeilungsPosition* FindeEckPfostenPosition(const CEckPfosten& pfosten) const;

    // ----- Distribution
    // Lock set: FALSE; without a wall: TRUE and nothing. Else with the corner posts set aside: the
    // positions with points at the ends of the wall's line, the wall-end stud; FALSE when a step
    // failed. The corner posts come back on every way out.
    BOOL Verteilen(CGesbeFla& set) override;
    // The stud at the wall end the wall-end method and distance ask for, in a timber-frame
    // project for type 2 (the end) and 3 (the start); whether one was inserted.
    BOOL SetzeWandEndStiel();
    // The base fill, the corners' adjustment, then the studs beside openings and corner posts and
    // at panel joints.
    void FuelleZwischenPunkten() override;
    // One entry for every position, then for every side stud of the wall's openings; unsorted.
    void SammleHRBPos(CHRBPosArr& stiele) const;
    // Between full-depth studs whose gap is wider than the spacing, a stud beside the opening stud
    // or corner post. Answers the studs inserted.
    CHRBPosArr ErgaenzeStiele(const CHRBPosArr& stiele);
    // A stud at every joint of the wall's kind-1 panels that no stud of the list covers; the studs
    // inserted join the list.
    void StieleAnPlattenStoessen(CHRBPosArr& stiele);

    // The corner posts set aside, the base's clearing by the lock.
    int VorbereitenVerteilung() override;
    // Supports first, then openings, then the rest, each set's members cut out of the planes for
    // the next; corner posts are left to their corners.
    void Berechnen(CGesbeFla& set) override;
    // Unless the wall's layer 0 is solid or log planks: the purlin supports on the wall fit
    // themselves to the division, then its openings adjust it.
    void BearbeiteWandOeffnungen() override;
};
DECLARE_RUNTIME_CLASS_OF(CHRBTeilung)
