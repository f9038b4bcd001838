// The timber macro's accessors: the roof and timber-frame sets of the member kinds, the nogs, the
// milling and post division of the timber frame, and the default cross-sections.
#include "model/settings/HolzmakroEinstellungen.h"

#include "core/ProgramExceptions.h"
#include "geometry/Dienste.h"

#include <span>
#include <stdexcept>
#include <tuple>
#include <variant>

namespace
{
using S = CHolzmakroEinstellungen;
using SMember = std::variant<int S::*, double S::*>;

// Value i of a family at index i - 1: the timber-macro member, then the timber-frame member.
struct SSetPair
{
    SMember m_Holzmakro;
    SMember m_HRB;
};

const SSetPair kSchwellenAussen[] = {
    {&S::m_Holzmakro3_1, &S::m_HRB_Schwellen_1},   {&S::m_Holzmakro3_2, &S::m_HRB_Schwellen_2},
    {&S::m_Holzmakro3_3, &S::m_HRB_Schwellen_3},   {&S::m_Holzmakro3_4, &S::m_HRB_Schwellen_4},
    {&S::m_Holzmakro3_5, &S::m_HRB_Schwellen_5},   {&S::m_Holzmakro3_6, &S::m_HRB_Schwellen_6},
    {&S::m_Holzmakro3_7, &S::m_HRB_Schwellen_7},   {&S::m_Holzmakro3_8, &S::m_HRB_Schwellen_8},
    {&S::m_Holzmakro3_9, &S::m_HRB_Schwellen_9},   {&S::m_Holzmakro3_10, &S::m_HRB_Schwellen_10},
    {&S::m_Holzmakro3_14, &S::m_HRB_Schwellen_11}, {&S::m_Holzmakro3_15, &S::m_HRB_Schwellen_12},
    {&S::m_Holzmakro3_16, &S::m_HRB_Schwellen_13},
};
const SSetPair kSchwellenInnen[] = {
    {&S::m_Holzmakro6_5, &S::m_HRB_Schwellen_14},  {&S::m_Holzmakro6_6, &S::m_HRB_Schwellen_15},
    {&S::m_Holzmakro6_3, &S::m_HRB_Schwellen_16},  {&S::m_Holzmakro6_4, &S::m_HRB_Schwellen_17},
    {&S::m_Holzmakro6_7, &S::m_HRB_Schwellen_18},  {&S::m_Holzmakro6_8, &S::m_HRB_Schwellen_19},
    {&S::m_Holzmakro6_9, &S::m_HRB_Schwellen_20},  {&S::m_Holzmakro6_10, &S::m_HRB_Schwellen_21},
    {&S::m_Holzmakro6_11, &S::m_HRB_Schwellen_22}, {&S::m_Holzmakro6_12, &S::m_HRB_Schwellen_23},
    {&S::m_Holzmakro6_24, &S::m_HRB_Schwellen_24}, {&S::m_Holzmakro6_25, &S::m_HRB_Schwellen_25},
    {&S::m_Holzmakro6_26, &S::m_HRB_Schwellen_26},
};
const SSetPair kPfostenAussen[] = {
    {&S::m_Holzmakro4_1, &S::m_HRB_Pfosten_1}, {&S::m_Holzmakro4_2, &S::m_HRB_Pfosten_2},
    {&S::m_Holzmakro4_3, &S::m_HRB_Pfosten_3}, {&S::m_Holzmakro6_1, &S::m_HRB_Pfosten_4},
    {&S::m_Holzmakro4_4, &S::m_HRB_Pfosten_5}, {&S::m_Holzmakro4_5, &S::m_HRB_Pfosten_6},
    {&S::m_Holzmakro4_6, &S::m_HRB_Pfosten_7}, {&S::m_Holzanschluesse_1, &S::m_HRB_PfostenAnschluss_1},
};
const SSetPair kPfostenInnen[] = {
    {&S::m_Holzmakro6_13, &S::m_HRB_Pfosten_8},  {&S::m_Holzmakro6_14, &S::m_HRB_Pfosten_9},
    {&S::m_Holzmakro6_15, &S::m_HRB_Pfosten_10}, {&S::m_Holzmakro6_16, &S::m_HRB_Pfosten_11},
    {&S::m_Holzmakro6_18, &S::m_HRB_Pfosten_12}, {&S::m_Holzmakro6_19, &S::m_HRB_Pfosten_13},
    {&S::m_Holzmakro6_20, &S::m_HRB_Pfosten_14}, {&S::m_Holzanschluesse_4, &S::m_HRB_PfostenAnschluss_2},
};
const SSetPair kBalken[] = {
    {&S::m_Holzmakro5_1, &S::m_HRB_Balken_1},
    {&S::m_Holzmakro5_2, &S::m_HRB_Balken_2},
    {&S::m_Holzmakro5_3, &S::m_HRB_Balken_3},
    {&S::m_Holzmakro5_4, &S::m_HRB_Balken_4},
};
const SSetPair kRandBalken[] = {
    {&S::m_Holzmakro5_5, &S::m_HRB_Randbalken_1},
    {&S::m_Holzmakro5_6, &S::m_HRB_Randbalken_2},
    {&S::m_Holzmakro5_7, &S::m_HRB_Randbalken_3},
};

std::span<const SSetPair> Family(S::EFamilie familie)
{
    switch (familie)
    {
    case S::EFamilie::SchwellenAussen:
        return kSchwellenAussen;
    case S::EFamilie::SchwellenInnen:
        return kSchwellenInnen;
    case S::EFamilie::PfostenAussen:
        return kPfostenAussen;
    case S::EFamilie::PfostenInnen:
        return kPfostenInnen;
    case S::EFamilie::Balken:
        return kBalken;
    case S::EFamilie::RandBalken:
        break;
    }
    return kRandBalken;
}

// The member of value i (from 1) of the chosen set; an i outside the family throws std::out_of_range.
const SMember& Member(S::EFamilie familie, int i, bool hrb)
{
    const std::span<const SSetPair> family = Family(familie);
    if (i < 1 || static_cast<std::size_t>(i) > family.size())
        throw std::out_of_range("no such value of the member kind");
    const SSetPair& pair = family[static_cast<std::size_t>(i - 1)];
    return hrb ? pair.m_HRB : pair.m_Holzmakro;
}
} // namespace

int CHolzmakroEinstellungen::GetInt(EFamilie familie, int i, bool hrb) const
{
    return this->*std::get<int S::*>(Member(familie, i, hrb));
}

void CHolzmakroEinstellungen::SetInt(EFamilie familie, int i, int nValue, bool hrb)
{
    this->*std::get<int S::*>(Member(familie, i, hrb)) = nValue;
}

double CHolzmakroEinstellungen::GetDouble(EFamilie familie, int i, bool hrb) const
{
    return this->*std::get<double S::*>(Member(familie, i, hrb));
}

void CHolzmakroEinstellungen::SetDouble(EFamilie familie, int i, double dValue, bool hrb)
{
    this->*std::get<double S::*>(Member(familie, i, hrb)) = dValue;
}

void CHolzmakroEinstellungen::GetQuerschnittErhalten(Int& out) const
{
    static_cast<CBasisWert&>(out) = m_Querschnitt_erhalten;
    out.m_Value = m_Querschnitt_erhalten.m_Value;
}

void CHolzmakroEinstellungen::SetQuerschnittErhalten(const Int& value)
{
    static_cast<CBasisWert&>(m_Querschnitt_erhalten) = value;
    m_Querschnitt_erhalten.m_Value = value.m_Value;
}

void CHolzmakroEinstellungen::GetRiegelAussen(int* n, double* a, double* b, double* c, double* d) const
{
    std::tie(*n, *a, *b, *c, *d) =
        std::tie(m_Riegelmakro_1, m_Riegelmakro_2, m_Riegelmakro_3, m_Riegelmakro_4, m_Riegelmakro_5);
}

void CHolzmakroEinstellungen::GetRiegelInnen(int* n, double* a, double* b, double* c, double* d) const
{
    std::tie(*n, *a, *b, *c, *d) =
        std::tie(m_Riegelmakro_6, m_Riegelmakro_7, m_Riegelmakro_8, m_Riegelmakro_9, m_Riegelmakro_10);
}

void CHolzmakroEinstellungen::SetRiegelAussen(int n, const double& a, const double& b, const double& c,
                                      const double& d)
{
    std::tie(m_Riegelmakro_1, m_Riegelmakro_2, m_Riegelmakro_3, m_Riegelmakro_4, m_Riegelmakro_5) =
        std::tie(n, a, b, c, d);
}

void CHolzmakroEinstellungen::SetRiegelInnen(int n, const double& a, const double& b, const double& c,
                                     const double& d)
{
    std::tie(m_Riegelmakro_6, m_Riegelmakro_7, m_Riegelmakro_8, m_Riegelmakro_9, m_Riegelmakro_10) =
        std::tie(n, a, b, c, d);
}

namespace
{
struct SFraesungSet
{
    int S::*m_pA;
    int S::*m_pB;
    double S::*m_pTiefe;
};

const SFraesungSet& FraesungSet(bool first, bool second)
{
    static const SFraesungSet kSets[2][2] = {
        {{&S::m_FraesungHRB_a, &S::m_FraesungHRB_b, &S::m_FraesungHRB_c},
         {&S::m_FraesungHRB_d, &S::m_FraesungHRB_e, &S::m_FraesungHRB_f}},
        {{&S::m_FraesungHRB_1, &S::m_FraesungHRB_2, &S::m_FraesungHRB_3},
         {&S::m_FraesungHRB_4, &S::m_FraesungHRB_5, &S::m_FraesungHRB_6}},
    };
    return kSets[first ? 1 : 0][second ? 1 : 0];
}
} // namespace

void CHolzmakroEinstellungen::GetFraesungHRB(int& a, int& b, double& depth, bool first, bool second) const
{
    const SFraesungSet& set = FraesungSet(first, second);
    a = this->*set.m_pA;
    b = this->*set.m_pB;
    depth = this->*set.m_pTiefe;
}

void CHolzmakroEinstellungen::SetFraesungHRB(int a, int b, double depth, bool first, bool second)
{
    const SFraesungSet& set = FraesungSet(first, second);
    this->*set.m_pA = a;
    this->*set.m_pB = b;
    this->*set.m_pTiefe = depth;
}

void CHolzmakroEinstellungen::GetPfostenTeilung(int* n, double* start, bool outer) const
{
    *n = outer ? m_StartPunktPfostenTeilung_1 : m_StartPunktPfostenTeilung_3;
    *start = outer ? m_StartPunktPfostenTeilung_2 : m_StartPunktPfostenTeilung_4;
}

void CHolzmakroEinstellungen::SetPfostenTeilung(int n, const double& start, bool outer)
{
    (outer ? m_StartPunktPfostenTeilung_1 : m_StartPunktPfostenTeilung_3) = n;
    (outer ? m_StartPunktPfostenTeilung_2 : m_StartPunktPfostenTeilung_4) = start;
}

// ----- Default cross-sections

CRefPointer<Dimension>& CHolzmakroEinstellungen::QuerschnittMember(EQuerschnitt kind)
{
    static constexpr CRefPointer<Dimension> S::*kMembers[] = {
        &S::m_QuerschnittSparren,
        &S::m_QuerschnittPfetten,
        &S::m_QuerschnittFirstPfetten,
        &S::m_QuerschnittGratSparren,
        &S::m_QuerschnittZangen,
        &S::m_QuerschnittStrebenAussen,
        &S::m_QuerschnittStrebenInnen,
        &S::m_QuerschnittRiegelAussen,
        &S::m_QuerschnittRiegelInnen,
        &S::m_QuerschnittSchwellenAussen,
        &S::m_QuerschnittSchwellenInnen,
        &S::m_QuerschnittSchwellenAussenHRB,
        &S::m_QuerschnittSchwellenAussenHRB2,
        &S::m_QuerschnittSchwellenInnenHRB,
        &S::m_QuerschnittSchwellenInnenHRB2,
        &S::m_QuerschnittPfostenAussen,
        &S::m_QuerschnittPfostenInnen,
        &S::m_QuerschnittPfostenInnenHRB,
        &S::m_QuerschnittPfostenAussenHRB,
        &S::m_QuerschnittBalken,
        &S::m_QuerschnittBalkenHRB,
        &S::m_QuerschnittRandBalken,
        &S::m_QuerschnittRandBalkenHRB,
    };
    return this->*kMembers[static_cast<std::size_t>(kind)];
}

namespace
{
// The joist kinds share their cross-section with the caller and complete its sizes from the set.
struct SSharedKind
{
    S::EQuerschnitt m_Kind;
    double S::*m_pBreite;
    double S::*m_pStaerke;
};
const SSharedKind kSharedKinds[] = {
    {S::EQuerschnitt::Balken, &S::m_Holzmakro5_2, &S::m_Holzmakro5_3},
    {S::EQuerschnitt::BalkenHRB, &S::m_HRB_Balken_2, &S::m_HRB_Balken_3},
    {S::EQuerschnitt::RandBalken, &S::m_Holzmakro5_6, &S::m_Holzmakro5_7},
    {S::EQuerschnitt::RandBalkenHRB, &S::m_HRB_Randbalken_2, &S::m_HRB_Randbalken_3},
};

const SSharedKind* SharedKind(S::EQuerschnitt kind)
{
    for (const SSharedKind& shared : kSharedKinds)
    {
        if (shared.m_Kind == kind)
            return &shared;
    }
    return nullptr;
}
} // namespace

void CHolzmakroEinstellungen::GetQuerschnitt(EQuerschnitt kind, CRefPointer<Dimension>& out)
{
    CRefPointer<Dimension>& member = QuerschnittMember(kind);
    if (const SSharedKind* pShared = SharedKind(kind))
    {
        if (member)
        {
            if (IsZero(member->Breite.m_Wert.m_Value))
                member->Breite.m_Wert.m_Value = this->*pShared->m_pBreite;
            if (IsZero(member->Staerke.m_Wert.m_Value))
                member->Staerke.m_Wert.m_Value = this->*pShared->m_pStaerke;
        }
        out = member;
        return;
    }
    if (!member)
        member = new Dimension;
    if (kind == EQuerschnitt::PfostenAussenHRB)
    {
        member->Staerke.SetStaerke(member->Staerke.m_Bezug, 0.0, member->Staerke.m_Zusatz);
        member->Querschnitt->m_Staerke = Double(0.0);
    }
    out = Dimension::New(member);
}

void CHolzmakroEinstellungen::SetQuerschnitt(EQuerschnitt kind, Dimension* pQuerschnitt)
{
    CRefPointer<Dimension>& member = QuerschnittMember(kind);
    if (SharedKind(kind))
        member = pQuerschnitt;
    else if (!pQuerschnitt)
        ThrowNullPointer();
    else
        member = Dimension::New(pQuerschnitt);
}
