// The quantity entries of the roof skin: boarding, stillage and eaves boards, the covering areas,
// the ridge, hip, valley and verge lengths, tiles, end pieces, battens and counter-battens and the
// roof insulation. Most read one value of the take-off's roof-plane information or of the pantile
// layer's result; the end pieces walk the roof planes' edges.
#pragma once

#include "model/quantities/MEXListe.h"

// The share of the roof-plane information an entry reads (the values of its information page).
enum class DachflaechenWert
{
    Bruttoflaeche, // the area inside the planes' outer boundaries, no opening deducted
    Traufe,        // the horizontal eaves length and the ascending eaves length
    Ortgang,       // the verge length
    First,         // the ridge length
    Firstkante,    // the ridge edge length
    Grat,          // the hip length
    Kehle,         // the valley length
};

// An entry whose quantity is one value of the roof-plane information, into the quantity of its
// value's unit (an area or a length).
class CMEXDachflaechenEintrag : public CMEXEintrag
{
public:
    CMEXDachflaechenEintrag(CMEXUmgebung& umgebung, DachflaechenWert wert)
        : CMEXEintrag(umgebung), m_Wert(wert)
    {
    }
    void Berechne() override;

private:
    DachflaechenWert m_Wert;
};

template <DachflaechenWert W> class CMEXDachflaechenWert : public CMEXDachflaechenEintrag
{
public:
    explicit CMEXDachflaechenWert(CMEXUmgebung& umgebung) : CMEXDachflaechenEintrag(umgebung, W) {}
};

// Eaves board: both eaves lengths.
using CMEXTraufbohle = CMEXDachflaechenWert<DachflaechenWert::Traufe>;
// Covering over rafters, and the roofing felt under it: the gross area.
using CMEXDacheindeckung = CMEXDachflaechenWert<DachflaechenWert::Bruttoflaeche>;
using CMEXUnterspannbahn = CMEXDacheindeckung;
using CMEXOrtgangbretter = CMEXDachflaechenWert<DachflaechenWert::Ortgang>;
// The ridge, for its covering and for the ridge board.
using CMEXFirst = CMEXDachflaechenWert<DachflaechenWert::First>;
using CMEXFirstlatte = CMEXFirst;
using CMEXFirstkante = CMEXDachflaechenWert<DachflaechenWert::Firstkante>;
using CMEXGrat = CMEXDachflaechenWert<DachflaechenWert::Grat>;
using CMEXKehle = CMEXDachflaechenWert<DachflaechenWert::Kehle>;

// Visible boarding in the roof pitch: the boarded roof areas.
class CMEXTraufschalung : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Visible boarding measured in plan: each boarded area times the cosine of its slope.
class CMEXTraufschalungWaagrecht : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Boarding that is not seen: the roof-plane area less the boarded areas, never below 0.
class CMEXRauheSchalung : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Stillage boards: their number and their summed length.
class CMEXStellbretter : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Covering over pantiles: the faces of the layered roof's covering.
class CMEXDacheindeckungPfannen : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The share of the pantile layer's result an entry reads.
enum class PfannenWert
{
    Firstziegel,
    Gratziegel,
    Dunstrohrziegel,
    Lattlaenge,
};

// An entry whose quantity is one value of the pantile layer's result: a count of tiles, or the
// length of the laths.
class CMEXPfannenEintrag : public CMEXNachWert<PfannenWert>
{
public:
    void Berechne() override;

protected:
    using CMEXNachWert::CMEXNachWert;
};

template <PfannenWert W> using CMEXPfannenWert = CMEXArt<CMEXPfannenEintrag, W>;

using CMEXFirstziegel = CMEXPfannenWert<PfannenWert::Firstziegel>;
using CMEXGratziegel = CMEXPfannenWert<PfannenWert::Gratziegel>;
using CMEXDunstrohrziegel = CMEXPfannenWert<PfannenWert::Dunstrohrziegel>;
using CMEXLattung = CMEXPfannenWert<PfannenWert::Lattlaenge>;

// Counter-battens, with or without body: their number and their summed body length.
class CMEXKonterlattung : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// End pieces of the ridge: a roof plane's edge shared with a neighbour whose preceding edge is a
// ridge-end edge.
class CMEXFirstabschlusskappen : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// End pieces of the hips: an edge shared with a neighbour whose preceding edge is an eaves edge
// meeting it in one point.
class CMEXWalmabschlusskappen : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Roof insulation: the insulation layers of the roof planes' layered roofs, one line per material.
class CMEXDachDaemmung : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};
