// The quantity entries that measure timber members: construction timber by grade, bearers, the
// members of strut trestles, jack rafters, hip and valley rafters, visible member heads, planing,
// and the tenons and dovetails at member ends. The dormer entry, whose quantity is broken down by
// dormer kind, is declared with the list entries (MEXListe.h).
//
// A member counts with its body's pieces (CHolz::GetKoerperGeometrie): a member of two separate
// pieces adds two pieces; a member without body adds nothing (the tenon list alone reads only the
// machinings).
#pragma once

#include "model/quantities/MEXListe.h"

class CHolz;

// Construction timber of the roof (m_Bereich 6), the ceilings (5) or all three (7), neither round
// timber nor steel; with m_Aufteilung 11 one line per grade text (CHolz::GetGKSK), else one line.
class CMEXBauholzGKSK : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;

protected:
    // Whether the member, already neither round timber nor steel, is measured.
    virtual bool NimmtHolz(const CHolz& holz) const;
};

// The bearers, whatever carrier plane they lie on.
class CMEXUnterzuege : public CMEXBauholzGKSK
{
public:
    using CMEXBauholzGKSK::CMEXBauholzGKSK;

protected:
    bool NimmtHolz(const CHolz& holz) const override;
};

// The members of the strut trestles on one line; a member of two trestles counts twice.
class CMEXStuetzen : public CMEXBauholzGKSK
{
public:
    using CMEXBauholzGKSK::CMEXBauholzGKSK;
    void Berechne() override;
};

// Jack rafters: the summed length, or the number of pieces, by the entry's unit.
class CMEXSchifter : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Hip and valley rafters (edge and hip rafter kinds): the summed length.
class CMEXGratKehlsparren : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The visible lower heads of hip rafters, valley beams left out.
class CMEXGratKehlsparrenkoepfe : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The visible heads of the rafters, one per rafter division position.
class CMEXSparrenkoepfe : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The visible heads of the purlins, both ends tested.
class CMEXPfettenkoepfe : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The planed length of purlins, rafters, edge and hip rafters.
class CMEXHobeln : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The head joints at member ends, one line per joint text prefixed by where the member lies
// ("Roof: ", "Ceiling: ", the wall group's word, or "??"); a member with the same joint at both
// ends counts twice.
class CMEXZapfen : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};
